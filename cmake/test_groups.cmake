# kv_add_test_groups(<target> PREFIX <p> TIMEOUT <s> COST <c>
#                    [ONE_CASE_A_PROCESS <suite>...] ENVIRONMENT <vars>)
#
# Makes the GoogleTest cases of <target> ctest tests, a few cases of one
# suite to a test. Each test program starts a Qt application under the
# sanitizers, which costs more than most cases take: ten cases a process
# save nine of those starts. The cases of the suites named after
# ONE_CASE_A_PROCESS (long ones) run a case a process, so that ctest can
# spread them over the cores.
#
# The cases are listed when ctest starts, from the built program, as
# gtest_discover_tests does in its PRE_TEST mode. A test is named
# <p><suite>, or <p><suite> [k/n] where the suite takes n tests, and
# <p><suite>.<case> for a case of its own. TIMEOUT and COST are a case's;
# a test of several takes their sum.
set(kv_test_groups_script ${CMAKE_CURRENT_LIST_DIR}/test_groups_list.cmake)

function(kv_add_test_groups target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT;COST" "ONE_CASE_A_PROCESS;ENVIRONMENT;LABELS")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT "\
set(kv_program [==[$<TARGET_FILE:${target}>]==])
set(kv_list_file [==[${list_file}]==])
if(NOT EXISTS \"\${kv_program}\")
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${kv_list_file}\" OR NOT \"\${kv_list_file}\" IS_NEWER_THAN \"\${kv_program}\"
   OR NOT \"\${kv_list_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
  set(kv_prefix [==[${arg_PREFIX}]==])
  set(kv_timeout ${arg_TIMEOUT})
  set(kv_cost ${arg_COST})
  set(kv_one_case_suites [==[${arg_ONE_CASE_A_PROCESS}]==])
  set(kv_labels [==[${arg_LABELS}]==])
  set(kv_environment [==[${arg_ENVIRONMENT}]==])
  set(kv_working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
  include([==[${kv_test_groups_script}]==])
endif()
include(\"\${kv_list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
