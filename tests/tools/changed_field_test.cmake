# A value changed on purpose is named by what a maintainer reads when a stored
# replay differs: the comparison (COMPARE) names its area at the first
# differing dump, and the driver's --fields names its area, name, index and
# field with the stored and the new value, and nothing else. A short title run
# is stored; a copy of its script sets one value on frame 8, between the dumps
# of frames 5 and 10. WORK is a scratch folder.
cmake_minimum_required(VERSION 3.25)

# target and value of the set line | the areas named | the line --fields prints
set(cases
    "PlayerShotPoolB[4].y 7|Weapons|Weapons PlayerShotPoolB 4 y 0 7"
    "Boss1.HitPoints 5|Bosses|Bosses Boss1 - HitPoints 0 5"
    "HighScore 12|Session|Session HighScore - - 500 12")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(script ${WORK}/title.txt)
file(WRITE ${script} "5 dump\n10 dump\n")
execute_process(COMMAND ${DRIVER} ${script} 12 OUTPUT_FILE ${WORK}/title.expected COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DRIVER} --values ${script} 10 OUTPUT_FILE ${WORK}/title.values COMMAND_ERROR_IS_FATAL ANY)

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 change)
  list(GET parts 1 areas)
  list(GET parts 2 field_line)
  set(changed ${WORK}/changed.txt)
  file(WRITE ${changed} "5 dump\n8 set ${change}\n10 dump\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -DDRIVER=${DRIVER} -DSCRIPT=${changed} -DEXPECTED=${WORK}/title.expected
                          -P ${COMPARE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(named "at the first differing dump, line 2 (frame 10), these areas differ: ${areas}\n")
  if(status EQUAL 0)
    string(APPEND failures "'${change}': the comparison passed\n")
  elseif(NOT out MATCHES "first differing line, 2:\n--- expected\n{[^\n]*\"frame\":10,")
    string(APPEND failures "'${change}': the comparison does not show line 2 first:\n${out}\n")
  else()
    string(FIND "${out}" "${named}" at)
    if(at EQUAL -1)
      string(APPEND failures "'${change}': the comparison does not say '${named}':\n${out}\n")
    endif()
  endif()

  execute_process(COMMAND ${DRIVER} --fields ${WORK}/title.values ${changed} 10
                  OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
  if(NOT fields STREQUAL "area name index field stored new\n${field_line}\n")
    string(APPEND failures "'${change}': --fields printed\n${fields}instead of\n${field_line}\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(NOTICE "${failures}")
  message(FATAL_ERROR "a changed value was not named")
endif()
