# The layers of the sources: each folder may include its own headers and
# those of the folders listed after it, nothing else. The engine's public
# headers are "vorsel/engine/..."; its src/ is private to it. Tests may
# include every layer but the engine's private headers.
#
# A folder's files are those directly in it; a subfolder without a line of
# its own follows the nearest folder above it that has one.
set(VORSEL_CAPAS
  "engine: vorsel/engine"
  "base: vorsel/engine"
  "db: base vorsel/engine"
  "files: db base vorsel/engine"
  "modelos: db base vorsel/engine"
  "generators: db base vorsel/engine"
  "generators/dialogos: generators db base vorsel/engine"
  "calc: db base vorsel/engine"
  "cli: calc generators files db base vorsel/engine"
  "results/graficos: base vorsel/engine"
  "results/estadisticas: results/graficos db base vorsel/engine"
  "results/gantt: results/graficos calc db base vorsel/engine"
  "results/cargas: results/graficos db base vorsel/engine"
  "results/comparacion: results/graficos calc db base vorsel/engine"
  "results/decisiones: results/gantt results/graficos calc db base vorsel/engine"
  "results/calculo: results/comparacion results/gantt results/cargas results/graficos calc modelos files db base vorsel/engine"
  "about:"
  "shell: about results/calculo results/comparacion results/decisiones results/gantt results/cargas results/estadisticas results/graficos generators/dialogos generators calc modelos files db base vorsel/engine"
  "app: shell results/calculo about"
  "app/capturas: shell results/calculo about db base vorsel/engine"
  "bench: shell results/calculo results/decisiones results/gantt results/graficos modelos calc db base vorsel/engine"
  "tests: *"
)

# The folders whose files may include the database's own headers (Qt Sql,
# SQLite): every SQL statement lives in db/, so no other layer needs them.
set(VORSEL_CAPAS_SQL db tests)

# The layer check's own test tree, wrong on purpose.
set(VORSEL_CAPAS_FUERA tests/capas/arbol)

# The first path component of every folder of the project's own headers: an
# include that starts with one of these is checked, any other (Qt, the
# system, a test's support folder) is not.
set(VORSEL_RAICES_INCLUDE engine base db modelos files generators calc cli results about shell app bench tests vorsel)

# vorsel_comprobar_capas(): a build step that checks every include of the
# sources against VORSEL_CAPAS before any project target compiles; a wrong
# include fails the build.
function(vorsel_comprobar_capas)
  set(_carpetas "")
  foreach(_linea IN LISTS VORSEL_CAPAS)
    string(REGEX MATCH "^[^:]+" _c "${_linea}")
    string(REGEX REPLACE "/.*" "" _c "${_c}")
    list(APPEND _carpetas ${_c})
  endforeach()
  list(REMOVE_DUPLICATES _carpetas)
  set(_patrones "")
  foreach(_c IN LISTS _carpetas)
    list(APPEND _patrones ${PROJECT_SOURCE_DIR}/${_c}/*.h ${PROJECT_SOURCE_DIR}/${_c}/*.cpp)
  endforeach()
  file(GLOB_RECURSE _fuentes CONFIGURE_DEPENDS ${_patrones})
  set(_marca ${PROJECT_BINARY_DIR}/capas.comprobadas)
  add_custom_command(OUTPUT ${_marca}
    COMMAND ${CMAKE_COMMAND} -DRAIZ=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/ComprobarCapas.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${_marca}
    DEPENDS ${_fuentes} ${PROJECT_SOURCE_DIR}/cmake/Capas.cmake ${PROJECT_SOURCE_DIR}/cmake/ComprobarCapas.cmake
    COMMENT "Comprobando las capas de los includes"
    VERBATIM)
  add_custom_target(vorsel_capas DEPENDS ${_marca})
endfunction()
