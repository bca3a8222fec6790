# Run by ctest (through kv_add_test_groups' include file) when the test
# program is newer than its list of tests: lists the program's cases and
# writes kv_list_file, a test for each group of cases and one for each case.
# A program that cannot list its cases gets one failing test in their place
# (kv_tests_file names it), and the other programs' tests stand.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(kv_cases_a_group 10)
# A case of the long suites counts as a whole group: ctest starts the
# longest first.
math(EXPR kv_long_case_cost "${kv_cost} * ${kv_cases_a_group}")
# A case's own test only reads its verdict from its group's log.
set(kv_verdict_timeout 30)

set(kv_list_arguments --gtest_list_tests)
if(kv_filter)
  list(APPEND kv_list_arguments "--gtest_filter=${kv_filter}")
endif()
execute_process(COMMAND "${kv_program}" ${kv_list_arguments}
                WORKING_DIRECTORY "${kv_working_dir}"
                OUTPUT_VARIABLE kv_listing RESULT_VARIABLE kv_result ERROR_VARIABLE kv_errors
                TIMEOUT 60)
if(NOT kv_result EQUAL 0)
  get_filename_component(kv_program_name "${kv_program}" NAME)
  set(kv_failure_script "${kv_list_file}.failed.cmake")
  file(WRITE "${kv_failure_script}"
    "message(FATAL_ERROR [==[${kv_program_name} could not list its test cases (${kv_result}):\n${kv_errors}]==])\n")
  set(kv_tests_file "${kv_list_file}.failed")
  file(WRITE "${kv_tests_file}"
    "add_test([==[${kv_prefix}ListsItsTestCases]==] [==[${kv_cmake}]==] -P [==[${kv_failure_script}]==])\n"
    "set_tests_properties([==[${kv_prefix}ListsItsTestCases]==] PROPERTIES LABELS [==[${kv_labels}]==])\n")
  file(REMOVE "${kv_list_file}")
  cmake_policy(POP)
  return()
endif()

# A parameterised case is listed with its parameter after "#": only the
# name counts, and the parameter's text may hold what a CMake list cannot.
string(REGEX REPLACE "  #[^\n]*" "" kv_listing "${kv_listing}")
string(REPLACE ";" "" kv_listing "${kv_listing}")
string(REPLACE "\n" ";" kv_lines "${kv_listing}")

set(kv_suites)
foreach(line IN LISTS kv_lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND kv_suites "${suite}")
    set(kv_cases_${suite})
  elseif(line MATCHES "^  ([^ ]+)$")
    set(case "${CMAKE_MATCH_1}")
    if(NOT case MATCHES "^DISABLED_")
      list(APPEND kv_cases_${suite} "${case}")
    endif()
  endif()
endforeach()

set(kv_log_dir "${kv_working_dir}/case_logs")
file(MAKE_DIRECTORY "${kv_log_dir}")
set(kv_out "")
set(kv_group_number 0)
set(kv_test_properties
    "WORKING_DIRECTORY [==[${kv_working_dir}]==] LABELS [==[${kv_labels}]==] ENVIRONMENT \"${kv_environment}\"")

# The cases of one process: the group runs them and writes their log; each
# case is a test of its own that reads its verdict there. ctest runs a
# group before its cases (a fixture), also when asked for one case alone.
# TIMEOUT and COST are a case's times the number of cases.
function(kv_write_group name)
  set(cases ${ARGN})
  list(LENGTH cases count)
  math(EXPR timeout "${kv_timeout} * ${count}")
  math(EXPR cost "${kv_cost} * ${count}")
  math(EXPR number "${kv_group_number} + 1")
  set(log "${kv_log_dir}/${kv_name}_${number}.log")
  set(fixture "${kv_name}_${number}")
  list(JOIN cases "]==] [==[" case_arguments)
  string(APPEND kv_out
    "add_test([==[${name}]==] [==[${kv_runner}]==] group [==[${log}]==] [==[${kv_program}]==] [==[${case_arguments}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ${kv_test_properties}"
    " TIMEOUT ${timeout} COST ${cost} FIXTURES_SETUP ${fixture})\n")
  foreach(case IN LISTS cases)
    string(APPEND kv_out
      "add_test([==[${kv_prefix}${case}]==] [==[${kv_runner}]==] case [==[${log}]==] [==[${case}]==])\n"
      "set_tests_properties([==[${kv_prefix}${case}]==] PROPERTIES LABELS [==[${kv_labels}]==]"
      " TIMEOUT ${kv_verdict_timeout} SKIP_RETURN_CODE 77 FIXTURES_REQUIRED ${fixture})\n")
  endforeach()
  set(kv_out "${kv_out}" PARENT_SCOPE)
  set(kv_group_number ${number} PARENT_SCOPE)
endfunction()

# A case in a process of its own: the one test runs it and gives its verdict.
function(kv_write_alone case)
  math(EXPR number "${kv_group_number} + 1")
  set(log "${kv_log_dir}/${kv_name}_${number}.log")
  string(APPEND kv_out
    "add_test([==[${kv_prefix}${case}]==] [==[${kv_runner}]==] alone [==[${log}]==] [==[${kv_program}]==] [==[${case}]==])\n"
    "set_tests_properties([==[${kv_prefix}${case}]==] PROPERTIES ${kv_test_properties}"
    " TIMEOUT ${kv_timeout} COST ${kv_long_case_cost} SKIP_RETURN_CODE 77)\n")
  set(kv_out "${kv_out}" PARENT_SCOPE)
  set(kv_group_number ${number} PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS kv_suites)
  set(cases)
  foreach(case IN LISTS kv_cases_${suite})
    list(APPEND cases "${suite}.${case}")
  endforeach()
  list(LENGTH cases count)
  if(count EQUAL 0)
    continue()
  endif()
  string(REGEX REPLACE "^.*/" "" bare_suite "${suite}")
  if(bare_suite IN_LIST kv_left_out_suites OR suite IN_LIST kv_left_out_suites)
    continue()
  elseif(bare_suite IN_LIST kv_one_case_suites OR suite IN_LIST kv_one_case_suites)
    foreach(case IN LISTS cases)
      kv_write_alone("${case}")
    endforeach()
  elseif(count LESS_EQUAL kv_cases_a_group)
    kv_write_group("${kv_prefix}${suite}" ${cases})
  else()
    # Groups as even as they come: 23 cases make 8, 8 and 7.
    math(EXPR groups "(${count} + ${kv_cases_a_group} - 1) / ${kv_cases_a_group}")
    set(first 0)
    foreach(group RANGE 1 ${groups})
      math(EXPR last "${count} * ${group} / ${groups} - 1")
      math(EXPR length "${last} - ${first} + 1")
      list(SUBLIST cases ${first} ${length} group_cases)
      kv_write_group("${kv_prefix}${suite} [${group}/${groups}]" ${group_cases})
      math(EXPR first "${last} + 1")
    endforeach()
  endif()
endforeach()

file(WRITE "${kv_list_file}" "${kv_out}")
file(REMOVE "${kv_list_file}.failed")
cmake_policy(POP)
