# The Qt Widgets and QCustomPlot headers are most of the work of compiling a
# window or a window's test (about 60 % of a test program's compile time).
# They are compiled once per build folder, into one precompiled header that
# every project target using widgets reuses. The compiler cache keeps the
# precompiled header as it keeps an object file (scripts/cache-compilador.sh
# sets the sloppiness it needs), so a fresh clone hits both.
#
# Only widget and chart headers go in: Qt Sql stays out, so that a file
# outside db/ still has to include it to use it, and the layer check sees it.
# Targets that do not use widgets (the engine, db/, the command line, their
# tests) never see these headers.
option(VORSEL_PCH "Precompile the Qt Widgets and QCustomPlot headers for the targets that use widgets" ON)
if(NOT VORSEL_GUI OR NOT VORSEL_PCH)
  return()
endif()

set(_vorsel_widgets Qt6::Widgets)

# The compiler takes a precompiled header only where every macro defined on
# the command line when it was made is defined the same way: the header is
# made with the definitions of Qt Widgets alone (which every target using
# widgets has), and it finds the print support and chart headers through
# their folders only.
add_library(vorsel_cabeceras_widgets STATIC ${CMAKE_CURRENT_LIST_DIR}/CabecerasWidgets.cpp)
target_link_libraries(vorsel_cabeceras_widgets PRIVATE Qt6::Widgets)
target_include_directories(vorsel_cabeceras_widgets SYSTEM PRIVATE
  $<TARGET_PROPERTY:Qt6::PrintSupport,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:QCustomPlotQt6::QCustomPlotQt6,INTERFACE_INCLUDE_DIRECTORIES>)
target_precompile_headers(vorsel_cabeceras_widgets PRIVATE <QtWidgets> <QtPrintSupport> <qcustomplot.h>)
vorsel_target(vorsel_cabeceras_widgets)

# Whether <target> links widgets, directly or through a project library.
function(_vorsel_usa_widgets target resultado)
  get_property(_hecho GLOBAL PROPERTY _VORSEL_WIDGETS_${target} SET)
  if(_hecho)
    get_property(_si GLOBAL PROPERTY _VORSEL_WIDGETS_${target})
    set(${resultado} ${_si} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY _VORSEL_WIDGETS_${target} OFF)
  set(_si OFF)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_lib IN LISTS _libs)
    if(_lib IN_LIST _vorsel_widgets)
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
        _vorsel_usa_widgets(${_real} _suyo)
        if(_suyo)
          set(_si ON)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _VORSEL_WIDGETS_${target} ${_si})
  set(${resultado} ${_si} PARENT_SCOPE)
endfunction()

get_property(_vorsel_targets GLOBAL PROPERTY VORSEL_TARGETS)
foreach(_t IN LISTS _vorsel_targets)
  if(_t STREQUAL vorsel_cabeceras_widgets)
    continue()
  endif()
  _vorsel_usa_widgets(${_t} _usa)
  if(_usa)
    target_precompile_headers(${_t} REUSE_FROM vorsel_cabeceras_widgets)
  endif()
endforeach()
