# Runs the replay driver on SCRIPT for as many frames as the expected output's
# last line names and fails when its output differs from EXPECTED.
file(STRINGS ${EXPECTED} expected_lines)
list(GET expected_lines -1 last_line)
string(REGEX MATCH "\"frame\":([0-9]+)" unused "${last_line}")
set(frames ${CMAKE_MATCH_1})
execute_process(COMMAND ${DRIVER} ${SCRIPT} ${frames}
                OUTPUT_VARIABLE actual RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay driver failed with status ${status}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the replay differs from ${EXPECTED}:\n--- expected\n${expected}--- actual\n${actual}")
endif()
message(STATUS "replay matches ${EXPECTED}")
