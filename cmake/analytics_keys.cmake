# The analytics services' keys are build settings, empty unless a build supplies them; the stand-in
# services send nothing, so an empty key only shows in the adapters' logs.
set(NIGHTLANE_DEVTODEV_APP_ID "" CACHE STRING "DevToDev application key (Android)")
set(NIGHTLANE_DEVTODEV_APP_SECRET "" CACHE STRING "DevToDev application secret (Android)")
set(NIGHTLANE_DEVTODEV_PUSH_SENDER_ID "" CACHE STRING "Push sender id of the project")
set(NIGHTLANE_APPSFLYER_DEV_KEY "" CACHE STRING "AppsFlyer developer key")
set(NIGHTLANE_ORVANE_APP_ID "" CACHE STRING "Orvane application id")
set(NIGHTLANE_ORVANE_APP_SECRET "" CACHE STRING "Orvane application secret")
set(NIGHTLANE_ORVANE_SDK_KEY "" CACHE STRING "Orvane tracker SDK key")
mark_as_advanced(NIGHTLANE_DEVTODEV_APP_ID NIGHTLANE_DEVTODEV_APP_SECRET NIGHTLANE_DEVTODEV_PUSH_SENDER_ID
                 NIGHTLANE_APPSFLYER_DEV_KEY NIGHTLANE_ORVANE_APP_ID NIGHTLANE_ORVANE_APP_SECRET NIGHTLANE_ORVANE_SDK_KEY)

# Hex keeps any character safe in the generated header.
set(_analytics_lines "")
foreach(var DEVTODEV_APP_ID DEVTODEV_APP_SECRET DEVTODEV_PUSH_SENDER_ID APPSFLYER_DEV_KEY ORVANE_APP_ID
            ORVANE_APP_SECRET ORVANE_SDK_KEY)
  string(HEX "${NIGHTLANE_${var}}" _hex)
  string(APPEND _analytics_lines "inline constexpr const char* k${var} = \"${_hex}\";\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/analytics_keys.h CONTENT
     "// Generated from the build's cache: hex of each analytics key.\n#pragma once\nnamespace AnalyticsKeysHex {\n${_analytics_lines}}\n")
