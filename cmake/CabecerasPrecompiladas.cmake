# Qt's headers are most of the work of compiling a window or a test (about
# 60 % of a window test's compile time). They are compiled once per build
# folder, into precompiled headers that the project's targets reuse. The
# compiler cache keeps a precompiled header as it keeps an object file
# (scripts/cache-compilador.sh sets the sloppiness it needs), so a fresh clone
# hits both.
#
# Two of them:
# - widgets (Qt Widgets, print support, QCustomPlot), for every target that
#   uses widgets. Qt Sql stays out, so that a file outside db/ still has to
#   include it to use it, and the layer check sees it.
# - Qt tests (Qt Core, Qt Sql, Qt Test), for the test programs that use
#   neither widgets nor Qt Gui.
# The engine and the layers below the windows never see either.
option(VORSEL_PCH "Precompile Qt's headers for the windows and the tests" ON)
if(NOT VORSEL_GUI OR NOT VORSEL_PCH)
  return()
endif()

# The compiler takes a precompiled header only where every macro defined on
# the command line when it was made is defined the same way: each header is
# made with the definitions of the one Qt module that all its users link
# (Qt Widgets; Qt Test), and it finds the other headers through their
# folders only.
add_library(vorsel_cabeceras_widgets STATIC ${CMAKE_CURRENT_LIST_DIR}/CabecerasPrecompiladas.cpp)
target_link_libraries(vorsel_cabeceras_widgets PRIVATE Qt6::Widgets)
target_include_directories(vorsel_cabeceras_widgets SYSTEM PRIVATE
  $<TARGET_PROPERTY:Qt6::PrintSupport,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:QCustomPlotQt6::QCustomPlotQt6,INTERFACE_INCLUDE_DIRECTORIES>)
target_precompile_headers(vorsel_cabeceras_widgets PRIVATE <QtWidgets> <QtPrintSupport> <qcustomplot.h>)
vorsel_target(vorsel_cabeceras_widgets)

add_library(vorsel_cabeceras_pruebas STATIC ${CMAKE_CURRENT_LIST_DIR}/CabecerasPrecompiladas.cpp)
target_link_libraries(vorsel_cabeceras_pruebas PRIVATE Qt6::Test)
target_include_directories(vorsel_cabeceras_pruebas SYSTEM PRIVATE
  $<TARGET_PROPERTY:Qt6::Sql,INTERFACE_INCLUDE_DIRECTORIES>)
target_precompile_headers(vorsel_cabeceras_pruebas PRIVATE <QtCore> <QtSql> <QtTest>)
vorsel_target(vorsel_cabeceras_pruebas)

# Whether <target> links <modulo> (an imported target), directly or through
# project libraries.
function(_vorsel_alcanza target modulo resultado)
  set(_clave _VORSEL_ALCANZA_${target}_${modulo})
  get_property(_hecho GLOBAL PROPERTY ${_clave} SET)
  if(_hecho)
    get_property(_si GLOBAL PROPERTY ${_clave})
    set(${resultado} ${_si} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY ${_clave} OFF)
  set(_si OFF)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib STREQUAL modulo)
      set(_si ON)
      break()
    endif()
    if(TARGET ${_lib})
      get_target_property(_real ${_lib} ALIASED_TARGET)
      if(NOT _real)
        set(_real ${_lib})
      endif()
      get_target_property(_importado ${_real} IMPORTED)
      if(NOT _importado)
        _vorsel_alcanza(${_real} ${modulo} _suyo)
        if(_suyo)
          set(_si ON)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ${_clave} ${_si})
  set(${resultado} ${_si} PARENT_SCOPE)
endfunction()

get_property(_vorsel_targets GLOBAL PROPERTY VORSEL_TARGETS)
foreach(_t IN LISTS _vorsel_targets)
  if(_t MATCHES "^vorsel_cabeceras_")
    continue()
  endif()
  _vorsel_alcanza(${_t} Qt6::Widgets _widgets)
  _vorsel_alcanza(${_t} Qt6::Gui _gui)
  _vorsel_alcanza(${_t} Qt6::Test _test)
  get_target_property(_tipo ${_t} TYPE)
  if(_widgets)
    target_precompile_headers(${_t} REUSE_FROM vorsel_cabeceras_widgets)
  elseif(_test AND NOT _gui AND _tipo STREQUAL "EXECUTABLE")
    target_precompile_headers(${_t} REUSE_FROM vorsel_cabeceras_pruebas)
  else()
    continue()
  endif()
  # A program's moc file is nearly always empty (its classes are in the .cpp,
  # which includes its own moc output): loading the precompiled header would
  # cost it seconds for nothing.
  if(_tipo STREQUAL "EXECUTABLE")
    get_target_property(_carpeta ${_t} BINARY_DIR)
    set_source_files_properties(${_carpeta}/${_t}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${_t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endforeach()
