# Run after the program is built: puts a fresh shop database "Vorsel.abs"
# next to it unless one is there already (an existing file is never touched).
# Arguments: -DCLI=<vorsel-cli> -DBD=<path of Vorsel.abs>
if(NOT EXISTS "${BD}")
  execute_process(COMMAND "${CLI}" crear-bd "${BD}" RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "No se ha podido crear ${BD}")
  endif()
endif()
