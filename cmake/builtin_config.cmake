# The built-in configuration: the tables under assets/Configs/Tables joined into one document,
# then enciphered into the text resource "Configs/Config" of the generated resources folder.
set(NIGHTLANE_CONFIG_TABLES_DIR ${PROJECT_SOURCE_DIR}/assets/Configs/Tables)
set(NIGHTLANE_BUILTIN_CONFIG_JSON ${CMAKE_BINARY_DIR}/generated/Configs/config.json)
# Resources the build makes; the engine searches them after assets/.
set(NIGHTLANE_GENERATED_RESOURCES_DIR ${CMAKE_BINARY_DIR}/generated/resources)
set(NIGHTLANE_BUILTIN_CONFIG_TEXT ${NIGHTLANE_GENERATED_RESOURCES_DIR}/Configs/Config.txt)
file(GLOB NIGHTLANE_CONFIG_TABLES CONFIGURE_DEPENDS ${NIGHTLANE_CONFIG_TABLES_DIR}/*.json)
add_custom_command(
  OUTPUT ${NIGHTLANE_BUILTIN_CONFIG_JSON}
  COMMAND ${CMAKE_COMMAND} -DTABLES=${NIGHTLANE_CONFIG_TABLES_DIR} -DOUTPUT=${NIGHTLANE_BUILTIN_CONFIG_JSON}
          -P ${PROJECT_SOURCE_DIR}/cmake/join_config.cmake
  DEPENDS ${NIGHTLANE_CONFIG_TABLES} ${NIGHTLANE_CONFIG_TABLES_DIR}/ORDER ${PROJECT_SOURCE_DIR}/cmake/join_config.cmake
  COMMENT "Joining the built-in configuration tables"
  VERBATIM)

# Called once save_tool exists. The tool enciphers with this build's own configuration pass
# phrase, so the phrase never appears on a command line or in the build log.
function(nightlane_encipher_builtin_config)
  add_custom_command(
    OUTPUT ${NIGHTLANE_BUILTIN_CONFIG_TEXT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NIGHTLANE_GENERATED_RESOURCES_DIR}/Configs
    COMMAND save_tool encipher-config ${NIGHTLANE_BUILTIN_CONFIG_JSON} ${NIGHTLANE_BUILTIN_CONFIG_TEXT}
    DEPENDS save_tool ${NIGHTLANE_BUILTIN_CONFIG_JSON}
    COMMENT "Enciphering the built-in configuration"
    VERBATIM)
  add_custom_target(nightlane_builtin_config ALL DEPENDS ${NIGHTLANE_BUILTIN_CONFIG_JSON} ${NIGHTLANE_BUILTIN_CONFIG_TEXT})
endfunction()
