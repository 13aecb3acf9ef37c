# Runs one harness script in a fresh, empty data folder; screenshots land in WORK/shots.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/shots)
execute_process(
  COMMAND ${DEGUCHI} --headless --data-dir ${WORK}/data --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}/shots
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${result})")
endif()
