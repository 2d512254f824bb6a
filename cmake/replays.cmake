# The bot replays of the built-in tracks: tools/replay_tool drives every row of the Tracks table
# once per name of tools/replay_tool/replay_names.txt, after the track lines are written; the
# build fails when the game names a replay the list does not hold.
set(NIGHTLANE_REPLAY_NAMES ${PROJECT_SOURCE_DIR}/tools/replay_tool/replay_names.txt)
set(NIGHTLANE_REPLAYS_STAMP ${CMAKE_BINARY_DIR}/generated/replays.stamp)
# Each run has its own seed, whatever else the tool records, so the names are recorded by several
# tools at once: the recording is a long single-threaded step at the end of the build.
set(NIGHTLANE_REPLAY_PARTS 8 CACHE STRING "How many replay tools record the bot replays at once")

# Called once replay_tool and the track lines exist.
function(nightlane_make_replays)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NIGHTLANE_REPLAY_NAMES})
  file(STRINGS ${NIGHTLANE_REPLAY_NAMES} lines)
  set(names "")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(line AND NOT line MATCHES "^#")
      list(APPEND names "${line}")
    endif()
  endforeach()
  list(LENGTH names count)
  set(parts ${NIGHTLANE_REPLAY_PARTS})
  if(count LESS parts)
    set(parts ${count})
  endif()
  if(parts LESS 1)
    set(parts 1)
  endif()
  set(stamps "")
  math(EXPR last "${parts} - 1")
  foreach(part RANGE ${last})
    # Every parts-th name from this part's own: one file of names per tool.
    set(mine "")
    set(index 0)
    foreach(name ${names})
      math(EXPR owner "${index} % ${parts}")
      if(owner EQUAL part)
        string(APPEND mine "${name}\n")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    set(list_file ${CMAKE_BINARY_DIR}/generated/replay_names_${part}.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${mine}")
    set(stamp ${CMAKE_BINARY_DIR}/generated/replays_${part}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND replay_tool ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json ${list_file}
              ${PROJECT_SOURCE_DIR}/assets ${NIGHTLANE_GENERATED_RESOURCES_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS replay_tool ${list_file} ${NIGHTLANE_TRACK_LINES_STAMP} ${NIGHTLANE_CONFIG_TABLES_DIR}/Tracks.json
      COMMENT "Recording bot replays of the built-in tracks (part ${part} of ${parts})"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  # A replay the configuration's races or the tutorial name that no run records fails the build.
  set(checked ${CMAKE_BINARY_DIR}/generated/replays_named.stamp)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND replay_tool --check ${NIGHTLANE_REPLAY_NAMES} ${PROJECT_SOURCE_DIR}/assets ${NIGHTLANE_GENERATED_RESOURCES_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS replay_tool ${NIGHTLANE_REPLAY_NAMES} ${NIGHTLANE_BUILTIN_CONFIG_TEXT}
    COMMENT "Checking that every replay the game names is recorded"
    VERBATIM)
  add_custom_command(
    OUTPUT ${NIGHTLANE_REPLAYS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E touch ${NIGHTLANE_REPLAYS_STAMP}
    DEPENDS ${stamps} ${checked}
    VERBATIM)
  add_custom_target(nightlane_replays ALL DEPENDS ${NIGHTLANE_REPLAYS_STAMP})
  add_dependencies(nightlane_replays nightlane_track_lines nightlane_builtin_config)
endfunction()
