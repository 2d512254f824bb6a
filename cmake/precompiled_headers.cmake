# Nearly every translation unit parses the same standard headers and the JSON library before a line
# of its own; precompiled once per library (and once for all the tests), they cost a build about a
# third of its compile time. The headers stay included where they are used, so a build with
# NIGHTLANE_PCH=OFF still checks that every file includes what it uses.
option(NIGHTLANE_PCH "Precompile the standard, JSON and test framework headers" ON)

set(NIGHTLANE_PCH_HEADERS
    <algorithm> <any> <array> <atomic> <charconv> <chrono> <cmath> <cstddef> <cstdint> <cstdio>
    <cstdlib> <exception> <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <thread> <type_traits>
    <unordered_map> <utility> <vector> <nlohmann/json.hpp>)

if(NIGHTLANE_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # A compiler cache can reuse what a precompiled header built only when the header carries no
  # time stamp.
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

# The library's own precompiled header.
function(nightlane_precompile target)
  if(NIGHTLANE_PCH)
    target_precompile_headers(${target} PRIVATE ${NIGHTLANE_PCH_HEADERS})
  endif()
endfunction()

# Test programs share one precompiled header, made by the first of them; the test framework's
# headers are in it too.
function(nightlane_precompile_test target)
  if(NOT NIGHTLANE_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY NIGHTLANE_TEST_PCH_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${NIGHTLANE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    set_property(GLOBAL PROPERTY NIGHTLANE_TEST_PCH_OWNER ${target})
  endif()
endfunction()
