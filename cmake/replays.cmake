# The bot replays of the built-in tracks: tools/replay_tool drives every row of the Tracks table
# once per name of tools/replay_tool/replay_names.txt, after the track lines are written.
set(NIGHTLANE_REPLAY_NAMES ${PROJECT_SOURCE_DIR}/tools/replay_tool/replay_names.txt)
set(NIGHTLANE_REPLAYS_STAMP ${CMAKE_BINARY_DIR}/generated/replays.stamp)

# Called once replay_tool and the track lines exist.
function(nightlane_make_replays)
  add_custom_command(
    OUTPUT ${NIGHTLANE_REPLAYS_STAMP}
    COMMAND replay_tool ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json ${NIGHTLANE_REPLAY_NAMES}
            ${PROJECT_SOURCE_DIR}/assets ${NIGHTLANE_GENERATED_RESOURCES_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${NIGHTLANE_REPLAYS_STAMP}
    DEPENDS replay_tool ${NIGHTLANE_REPLAY_NAMES} ${NIGHTLANE_TRACK_LINES_STAMP} ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json
    COMMENT "Recording the bot replays of the built-in tracks"
    VERBATIM)
  add_custom_target(nightlane_replays ALL DEPENDS ${NIGHTLANE_REPLAYS_STAMP})
  add_dependencies(nightlane_replays nightlane_track_lines nightlane_builtin_config)
endfunction()
