# Runs ctest on the case runner's fixture folder (see tests/CMakeLists.txt)
# and checks that each case's own verdict is what ctest shows.
#   cmake -DFIXTURE_DIR=<folder> -DCTEST=<ctest> -P check_case_verdicts.cmake
cmake_policy(VERSION 3.25)

set(failures "")

function(run_ctest out)
  execute_process(COMMAND "${CTEST}" --test-dir "${FIXTURE_DIR}" --output-on-failure -j4 ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
  set(${out} "${output}${errors}" PARENT_SCOPE)
endfunction()

function(escape_for_regex text out)
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each entry: a test's name and what ctest must say of it.
function(expect_results output)
  foreach(entry IN LISTS ARGN)
    string(REGEX MATCH "^(.*)=(.*)$" unused "${entry}")
    set(name "${CMAKE_MATCH_1}")
    set(verdict "${CMAKE_MATCH_2}")
    escape_for_regex("${name}" pattern)
    if(NOT output MATCHES "Test +#[0-9]+: ${pattern} [ .*]*(Passed|Failed|Skipped|Not Run|Exception|Timeout)")
      string(APPEND failures "${name}: not in ctest's results\n")
    elseif(NOT CMAKE_MATCH_1 STREQUAL verdict)
      string(APPEND failures "${name}: ${CMAKE_MATCH_1}, expected ${verdict}\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_text output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND failures "not shown: ${text}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_no_text output text)
  string(FIND "${output}" "${text}" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "shown, though it should not be: ${text}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The whole folder.
run_ctest(all)
expect_results("${all}"
  "fixture.EndsTheProcess=Passed"
  "fixture.EndsTheProcess.BeforeIt=Passed"
  "fixture.EndsTheProcess.ExitsWithCodeZero=Failed"
  "fixture.EndsTheProcess.AfterItPasses=Passed"
  "fixture.EndsTheProcess.AfterItFails=Failed"
  "fixture.Crashes.BeforeIt=Passed"
  "fixture.Crashes.Aborts=Failed"
  "fixture.Crashes.AfterIt=Passed"
  "fixture.SkipsBesidePasses.Passes=Passed"
  "fixture.SkipsBesidePasses.Skips=Skipped"
  "fixture.SkipsBesidePasses.AlsoPasses=Passed"
  "fixture.LeavesTheApplicationChanged.OpensAWindowAndChangesTheLook=Passed"
  "fixture.LeavesTheApplicationChanged.TheNextCaseStartsAsTheFirstDid=Passed"
  "fixture.Passes.Alone=Passed"
  "unlisted.ListsItsTestCases=Failed")
expect_text("${all}" "The test process ended (exit code 0) during this case, before the case reported its verdict.")
expect_text("${all}" "the case's own failure")
# Only a failed test's output is shown: the crash's own words come with the
# case's verdict.
expect_text("${all}" "the last words before the crash")
expect_text("${all}" "The test process ended (killed by signal 6) during this case")
expect_text("${all}" "kv_case_fixture_unlisted could not list its test cases (3):")
expect_text("${all}" "cannot start: no display")

# One case asked for by name runs with its group, and nothing else runs.
run_ctest(one -R "^fixture\\.SkipsBesidePasses\\.Skips$")
expect_results("${one}" "fixture.SkipsBesidePasses=Passed" "fixture.SkipsBesidePasses.Skips=Skipped")
expect_text("${one}" "out of 2")
expect_no_text("${one}" "fixture.EndsTheProcess")

if(failures)
  message(FATAL_ERROR "ctest on the fixture folder:\n${failures}\nWhat ctest said:\n${all}\n${one}")
endif()
