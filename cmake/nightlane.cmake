# Shared helpers for the build.

# Under the sanitizers starting a test process costs more than most single cases take (the game
# library's relocations), so each suite runs as one test; elsewhere each case is a test of its own.
if(NOT DEFINED NIGHTLANE_TESTS_BY_SUITE)
  set(NIGHTLANE_TESTS_BY_SUITE ${NIGHTLANE_SANITIZE})
endif()
set(NIGHTLANE_TESTS_BY_SUITE ${NIGHTLANE_TESTS_BY_SUITE} CACHE BOOL "One ctest test per gtest suite, in place of one per case")

# A test file's own code is small beside the headers it pulls in, which every file compiled alone
# parses and instantiates again; compiled in units of several files the tests build in a sixth of
# the processor time under the sanitizers. The files of one test program therefore share one
# anonymous namespace: two of them may not define one name differently. 1 compiles each file alone.
set(NIGHTLANE_TEST_BATCH 16 CACHE STRING "How many files of a test program are compiled as one unit")

# One test binary per folder of tests/: tests/car/look -> test_car_look.
# mode is RECURSE or FLAT (a folder whose sub-folders are binaries of their own).
function(nightlane_add_test_folder dir mode)
  if(mode STREQUAL "FLAT")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE NIGHTLANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A test's own code is compiled for a quick build, in every configuration: what it tests is the
  # libraries', optimised as the build asks. Line tables are enough for a failure's stack trace.
  target_compile_options(${name} PRIVATE -O0 -g1)
  if(NIGHTLANE_TEST_BATCH GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NIGHTLANE_TEST_BATCH})
    # gcc takes the files of a unit for headers and so warns on each fixture of an anonymous
    # namespace; compiled alone, none of them would be warned on.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  nightlane_precompile_test(${name})
  set(environment "NIGHTLANE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(NIGHTLANE_TESTS_BY_SUITE)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(NIGHTLANE_SUITES_EXE [==[$<TARGET_FILE:${name}>]==])
set(NIGHTLANE_SUITES_NAME [==[${name}]==])
set(NIGHTLANE_SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(NIGHTLANE_SUITES_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(NIGHTLANE_SUITES_ENV [==[${environment}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/gtest_suites.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()
