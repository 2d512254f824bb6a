# The built-in configuration: the tables under assets/Configs/Tables joined into one document.
set(NIGHTLANE_CONFIG_TABLES_DIR ${PROJECT_SOURCE_DIR}/assets/Configs/Tables)
set(NIGHTLANE_BUILTIN_CONFIG_JSON ${CMAKE_BINARY_DIR}/generated/Configs/config.json)
file(GLOB NIGHTLANE_CONFIG_TABLES CONFIGURE_DEPENDS ${NIGHTLANE_CONFIG_TABLES_DIR}/*.json)
add_custom_command(
  OUTPUT ${NIGHTLANE_BUILTIN_CONFIG_JSON}
  COMMAND ${CMAKE_COMMAND} -DTABLES=${NIGHTLANE_CONFIG_TABLES_DIR} -DOUTPUT=${NIGHTLANE_BUILTIN_CONFIG_JSON}
          -P ${PROJECT_SOURCE_DIR}/cmake/join_config.cmake
  DEPENDS ${NIGHTLANE_CONFIG_TABLES} ${NIGHTLANE_CONFIG_TABLES_DIR}/ORDER ${PROJECT_SOURCE_DIR}/cmake/join_config.cmake
  COMMENT "Joining the built-in configuration tables"
  VERBATIM)
add_custom_target(nightlane_builtin_config ALL DEPENDS ${NIGHTLANE_BUILTIN_CONFIG_JSON})
