# Runs one scenario script headless on an empty data folder; a script may name its start time on a
# first line "# now: ISO" and extra environment on "# env: NAME=VALUE".
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(args --headless --data-dir ${WORK}/data --script ${SCRIPT})
set(envs "LANG=en_US.UTF-8" "LC_ALL=" "LC_MESSAGES=")
foreach(line ${header})
  if(line MATCHES "^# now: (.+)$")
    list(APPEND args --now ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# env: (.+)$")
    list(APPEND envs ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${envs} ${TAVRIN} ${args}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with status ${rc}")
endif()
