# Installs the build BUILD into the scratch root RAIZ under /usr, as the
# package does, and builds the MIME database there as the package's
# installation does: update-mime-database also refuses definitions it
# cannot read.
# Arguments: -DBUILD=<build folder> -DRAIZ=<scratch root>
file(REMOVE_RECURSE ${RAIZ})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${RAIZ}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --install ha fallado (${resultado})")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(NOT UPDATE_MIME_DATABASE)
  message(FATAL_ERROR "Falta update-mime-database: ejecute scripts/dependencias.sh")
endif()
# It warns about a folder outside the desktop's data folders; the scratch
# root is one for the tests.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${RAIZ}/usr/share
                        ${UPDATE_MIME_DATABASE} ${RAIZ}/usr/share/mime
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT resultado EQUAL 0 OR NOT salida STREQUAL "")
  message(FATAL_ERROR "update-mime-database (${resultado}):\n${salida}")
endif()
