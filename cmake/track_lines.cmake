# The track lines of the built-in tracks: tools/track_tool writes "center", "jitter" and
# "lane_1" to "lane_4" of every row of the Tracks table into the generated resources folder.
set(NIGHTLANE_TRACK_SOURCES_DIR ${PROJECT_SOURCE_DIR}/tools/track_tool/tracks)
set(NIGHTLANE_TRACK_LINES_STAMP ${CMAKE_BINARY_DIR}/generated/track_lines.stamp)

# Called once track_tool exists.
function(nightlane_make_track_lines)
  file(GLOB sources CONFIGURE_DEPENDS ${NIGHTLANE_TRACK_SOURCES_DIR}/*.track)
  add_custom_command(
    OUTPUT ${NIGHTLANE_TRACK_LINES_STAMP}
    COMMAND track_tool ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json ${NIGHTLANE_TRACK_SOURCES_DIR}
            ${NIGHTLANE_GENERATED_RESOURCES_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${NIGHTLANE_TRACK_LINES_STAMP}
    DEPENDS track_tool ${sources} ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json
    COMMENT "Writing the track lines of the built-in tracks"
    VERBATIM)
  add_custom_target(nightlane_track_lines ALL DEPENDS ${NIGHTLANE_TRACK_LINES_STAMP})
endfunction()
