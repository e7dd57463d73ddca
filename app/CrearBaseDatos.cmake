# Run after the program is built: puts a shop database "Vorsel.abs" holding
# the first example next to it unless one is there already (an existing file
# is never touched), so that a first start has something to calculate.
# Arguments: -DCLI=<vorsel-cli> -DBD=<path of Vorsel.abs> -DEJEMPLO=<problem file>
if(NOT EXISTS "${BD}")
  execute_process(COMMAND "${CLI}" crear-bd "${BD}" RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "No se ha podido crear ${BD}")
  endif()
  execute_process(COMMAND "${CLI}" importar "${EJEMPLO}" --bd "${BD}" RESULT_VARIABLE resultado OUTPUT_QUIET)
  if(NOT resultado EQUAL 0)
    file(REMOVE "${BD}")
    message(FATAL_ERROR "No se ha podido cargar ${EJEMPLO} en ${BD}")
  endif()
endif()
