# Run after a test binary is built: lists its suites and writes one ctest entry per suite (see TestSuites.cmake).
# Inputs: EXE (the binary), OUT (the file to write), TIMEOUT (seconds per suite), WORKDIR.
execute_process(COMMAND "${EXE}" --gtest_list_tests --gtest_also_run_disabled_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${listing}")
endif()
# Suite lines start in the first column and end with '.', optionally followed by a comment; the indented lines
# below them are the cases. Semicolons could only come from comments, and would split the list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(text "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND text "add_test([=[${suite}]=] \"${EXE}\" [=[--gtest_filter=${suite}.*]=] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY \"${WORKDIR}\" TIMEOUT ${TIMEOUT})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no test suites:\n${listing}")
endif()
file(WRITE "${OUT}" "${text}")
