# Runs the content checker in a fixture folder and compares what it prints with the folder's expected text.
# -DCHECKER=... -DDIR=... -DLANG=... -DEXPECTED=...
execute_process(
  COMMAND ${CHECKER} --lang ${LANG} --warnings --lexicon lexicon ${LANG}.txt
  WORKING_DIRECTORY ${DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${status}\n${out}${err}")
endif()
if(NOT "${out}${err}" STREQUAL "${expected}")
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}${err}")
endif()
