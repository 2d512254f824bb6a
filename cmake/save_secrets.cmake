# The cipher's pass phrases and salt are build settings. They are scrambled into a generated
# header at build time and never printed; a build that must read existing saves needs the same
# save pass phrase and salt.
set(NIGHTLANE_SAVE_PASSPHRASE "kV7#rQ2m!xL9pWe" CACHE STRING "Pass phrase of the profile save cipher")
set(NIGHTLANE_SALT "t3Rb8-Yq0xWsE" CACHE STRING "Salt of every key derivation of the cipher")
set(NIGHTLANE_CONFIG_PASSPHRASE "qbzmtrwkelvoan" CACHE STRING "Pass phrase of the built-in configuration")
mark_as_advanced(NIGHTLANE_SAVE_PASSPHRASE NIGHTLANE_SALT NIGHTLANE_CONFIG_PASSPHRASE)
foreach(var NIGHTLANE_SAVE_PASSPHRASE NIGHTLANE_CONFIG_PASSPHRASE)
  if("${${var}}" STREQUAL "")
    message(WARNING "${var} is empty: the game will refuse to encipher or decipher with it")
  endif()
endforeach()

# Hex keeps any character safe in the file that hands the values to the build step.
string(HEX "${NIGHTLANE_SAVE_PASSPHRASE}" _save_hex)
string(HEX "${NIGHTLANE_SALT}" _salt_hex)
string(HEX "${NIGHTLANE_CONFIG_PASSPHRASE}" _config_hex)
set(_secrets_input ${CMAKE_BINARY_DIR}/save_secrets.values)
file(CONFIGURE OUTPUT ${_secrets_input} CONTENT "save=${_save_hex}\nsalt=${_salt_hex}\nconfig=${_config_hex}\n")

add_executable(save_secrets_header ${PROJECT_SOURCE_DIR}/cmake/save_secrets_header.cpp
                                   ${PROJECT_SOURCE_DIR}/src/profile/scramble.cpp)
target_include_directories(save_secrets_header PRIVATE ${PROJECT_SOURCE_DIR}/src)

set(_secrets_header ${CMAKE_BINARY_DIR}/generated/save_secrets.h)
add_custom_command(
  OUTPUT ${_secrets_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND save_secrets_header ${_secrets_input} ${_secrets_header}
  DEPENDS save_secrets_header ${_secrets_input}
  COMMENT "Scrambling the cipher settings"
  VERBATIM)
target_sources(nightlane_game PRIVATE ${_secrets_header})
