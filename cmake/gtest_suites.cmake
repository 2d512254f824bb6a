# Run by ctest before the tests (a directory's TEST_INCLUDE_FILES): one test per test suite of a
# gtest binary, that runs the suite's cases in one process. The list is made again whenever the
# binary is newer than it.
# In: NIGHTLANE_SUITES_EXE, NIGHTLANE_SUITES_NAME (the binary's target), NIGHTLANE_SUITES_FILE (the
# list written), NIGHTLANE_SUITES_DIR (the working directory), NIGHTLANE_SUITES_ENV (ENVIRONMENT).
if(NOT EXISTS "${NIGHTLANE_SUITES_EXE}")
  add_test("${NIGHTLANE_SUITES_NAME}_NOT_BUILT" "${NIGHTLANE_SUITES_NAME}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${NIGHTLANE_SUITES_FILE}" OR NOT "${NIGHTLANE_SUITES_FILE}" IS_NEWER_THAN "${NIGHTLANE_SUITES_EXE}")
  execute_process(COMMAND "${NIGHTLANE_SUITES_EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${NIGHTLANE_SUITES_DIR}"
                  OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NIGHTLANE_SUITES_EXE} --gtest_list_tests failed (${status}):\n${listed}${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listed}")
  set(tests "")
  foreach(line IN LISTS lines)
    # A suite's line is its name and a dot, then perhaps "  # TypeParam = ..."; cases are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      set(test "${NIGHTLANE_SUITES_NAME}:${suite}")
      string(APPEND tests
        "add_test([==[${test}]==] [==[${NIGHTLANE_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==] --gtest_also_run_disabled_tests)\n"
        "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${NIGHTLANE_SUITES_DIR}]==] ENVIRONMENT [==[${NIGHTLANE_SUITES_ENV}]==])\n")
    endif()
  endforeach()
  file(WRITE "${NIGHTLANE_SUITES_FILE}" "${tests}")
endif()
include("${NIGHTLANE_SUITES_FILE}")
