# kv_add_test_groups(<target> PREFIX <p> TIMEOUT <s> COST <c>
#                    [ONE_CASE_A_PROCESS <suite>...] [LEFT_OUT <suite>...]
#                    [LABELS <label>...] ENVIRONMENT <vars>)
#
# Makes every GoogleTest case of <target> a ctest test of its own, named
# <p><suite>.<case>, whose verdict is the case's: passed, failed (with its
# messages), skipped, or failed when it did not run or did not report.
# Each test program starts a Qt application under the sanitizers, which
# costs more than most cases take, so up to ten cases of one suite run in
# one process: the group's test, <p><suite> or <p><suite> [k/n] where the
# suite takes n groups, runs them (kv_case_runner, tests/support/runner)
# and the cases' tests read their verdicts from its log. ctest runs a group
# before its cases, also for `ctest -R <case>`. The cases of the suites
# named after ONE_CASE_A_PROCESS (long ones) run a case a process, so that
# ctest can spread them over the cores; the suites after LEFT_OUT are not
# listed (cases that only mean something in a run set up for them).
#
# With NAME <n> and FILTER <f> (a --gtest_filter), only the cases the
# filter takes are listed, under a list of their own named <n>: the same
# program's cases run once more in a run of other settings (ENVIRONMENT).
#
# With INCLUDE_FILE_VAR <var>, the tests are not the directory's: <var>
# names the file that makes them, for a test directory of its own.
#
# The cases are listed when ctest starts, from the built program, as
# gtest_discover_tests does in its PRE_TEST mode. TIMEOUT and COST are a
# case's; a group takes their sum.
set(kv_test_groups_script ${CMAKE_CURRENT_LIST_DIR}/test_groups_list.cmake)

function(kv_add_test_groups target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;FILTER;PREFIX;TIMEOUT;COST;INCLUDE_FILE_VAR"
                        "ONE_CASE_A_PROCESS;LEFT_OUT;ENVIRONMENT;LABELS")
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_groups_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT "\
set(kv_program [==[$<TARGET_FILE:${target}>]==])
set(kv_runner [==[$<TARGET_FILE:kv_case_runner>]==])
set(kv_list_file [==[${list_file}]==])
set(kv_tests_file \"\${kv_list_file}\")
if(NOT EXISTS \"\${kv_program}\" OR NOT EXISTS \"\${kv_runner}\")
  add_test([==[${arg_NAME}_NOT_BUILT]==] [==[${arg_NAME}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${kv_list_file}\" OR NOT \"\${kv_list_file}\" IS_NEWER_THAN \"\${kv_program}\"
   OR NOT \"\${kv_list_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"
   OR NOT \"\${kv_list_file}\" IS_NEWER_THAN [==[${kv_test_groups_script}]==])
  set(kv_name [==[${arg_NAME}]==])
  set(kv_filter [==[${arg_FILTER}]==])
  set(kv_prefix [==[${arg_PREFIX}]==])
  set(kv_timeout ${arg_TIMEOUT})
  set(kv_cost ${arg_COST})
  set(kv_one_case_suites [==[${arg_ONE_CASE_A_PROCESS}]==])
  set(kv_left_out_suites [==[${arg_LEFT_OUT}]==])
  set(kv_labels [==[${arg_LABELS}]==])
  set(kv_environment [==[${arg_ENVIRONMENT}]==])
  set(kv_working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
  set(kv_cmake [==[${CMAKE_COMMAND}]==])
  include([==[${kv_test_groups_script}]==])
endif()
include(\"\${kv_tests_file}\")
")
  if(arg_INCLUDE_FILE_VAR)
    set(${arg_INCLUDE_FILE_VAR} "${include_file}" PARENT_SCOPE)
  else()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  endif()
endfunction()
