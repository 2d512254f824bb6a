# The silent clips: tools/sound_clips writes a WAV file for every clip name the game plays, and
# for every engine sound the Cars table names, into "Sounds/" of the generated resources.
set(NIGHTLANE_SOUND_CLIPS_LIST ${PROJECT_SOURCE_DIR}/tools/sound_clips/clips.txt)
set(NIGHTLANE_SOUND_CLIPS_STAMP ${CMAKE_BINARY_DIR}/generated/sound_clips.stamp)
add_custom_command(
  OUTPUT ${NIGHTLANE_SOUND_CLIPS_STAMP}
  COMMAND sound_clips ${NIGHTLANE_SOUND_CLIPS_LIST} ${NIGHTLANE_CONFIG_TABLES_DIR}/Cars.json
          ${NIGHTLANE_GENERATED_RESOURCES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${NIGHTLANE_SOUND_CLIPS_STAMP}
  DEPENDS sound_clips ${NIGHTLANE_SOUND_CLIPS_LIST} ${NIGHTLANE_CONFIG_TABLES_DIR}/Cars.json
  COMMENT "Writing the silent sound clips"
  VERBATIM)
add_custom_target(nightlane_sound_clips ALL DEPENDS ${NIGHTLANE_SOUND_CLIPS_STAMP})
add_dependencies(nightlane nightlane_sound_clips)
