# Run by ctest (through kv_add_test_groups' include file) when the test
# program is newer than its list of tests: lists the program's cases and
# writes kv_list_file, a test for each group of cases.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(kv_cases_a_group 10)
# A case of the long suites counts as a whole group: ctest starts the
# longest first.
math(EXPR kv_long_case_cost "${kv_cost} * ${kv_cases_a_group}")

execute_process(COMMAND "${kv_program}" --gtest_list_tests
                WORKING_DIRECTORY "${kv_working_dir}"
                OUTPUT_VARIABLE kv_listing RESULT_VARIABLE kv_result ERROR_VARIABLE kv_errors
                TIMEOUT 60)
if(NOT kv_result EQUAL 0)
  message(FATAL_ERROR "${kv_program} could not list its tests (${kv_result}):\n${kv_errors}")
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

set(kv_out "")
# One test: its name, the cases' --gtest_filter, and how many cases it runs.
# The environment's variables go in as one quoted list: set_tests_properties
# takes one value a property.
macro(kv_write_test name filter count cost_a_case)
  math(EXPR timeout "${kv_timeout} * ${count}")
  math(EXPR cost "${cost_a_case} * ${count}")
  string(APPEND kv_out
    "add_test([==[${name}]==] [==[${kv_program}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${kv_working_dir}]==]"
    " LABELS [==[${kv_labels}]==] TIMEOUT ${timeout} COST ${cost} SKIP_RETURN_CODE 77"
    " ENVIRONMENT \"${kv_environment}\")\n")
endmacro()

foreach(suite IN LISTS kv_suites)
  set(cases ${kv_cases_${suite}})
  list(LENGTH cases count)
  if(count EQUAL 0)
    continue()
  endif()
  string(REGEX REPLACE "^.*/" "" bare_suite "${suite}")
  if(bare_suite IN_LIST kv_one_case_suites OR suite IN_LIST kv_one_case_suites)
    foreach(case IN LISTS cases)
      kv_write_test("${kv_prefix}${suite}.${case}" "${suite}.${case}" 1 ${kv_long_case_cost})
    endforeach()
  elseif(count LESS_EQUAL kv_cases_a_group)
    kv_write_test("${kv_prefix}${suite}" "${suite}.*" ${count} ${kv_cost})
  else()
    # Groups as even as they come: 23 cases make 8, 8 and 7.
    math(EXPR groups "(${count} + ${kv_cases_a_group} - 1) / ${kv_cases_a_group}")
    set(first 0)
    foreach(group RANGE 1 ${groups})
      math(EXPR last "${count} * ${group} / ${groups} - 1")
      set(filter "")
      set(size 0)
      foreach(i RANGE ${first} ${last})
        list(GET cases ${i} case)
        if(size GREATER 0)
          string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.${case}")
        math(EXPR size "${size} + 1")
      endforeach()
      kv_write_test("${kv_prefix}${suite} [${group}/${groups}]" "${filter}" ${size} ${kv_cost})
      math(EXPR first "${last} + 1")
    endforeach()
  endif()
endforeach()

file(WRITE "${kv_list_file}" "${kv_out}")
cmake_policy(POP)
