# Shared helpers for the build.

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
  nightlane_precompile_test(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "NIGHTLANE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
