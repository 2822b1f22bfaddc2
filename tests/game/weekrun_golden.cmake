# Runs weekrun for the kept seed and compares its standard output with the golden text.
execute_process(
  COMMAND ${WEEKRUN} --origin 騎士 --name アレン --seed 7 --weeks 100 --data ${DATA}
  OUTPUT_FILE ${OUTPUT}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "weekrun ended with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${GOLDEN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "weekrun's output ${OUTPUT} differs from ${GOLDEN}")
endif()
