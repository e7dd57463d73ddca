# The Debian package: `cpack --config build/CPackConfig.cmake` (see
# scripts/paquete.sh). Its contents are what `cmake --install` puts under
# /usr; its dependencies are the libraries the programs link, found by
# dpkg-shlibdeps, plus what they load at run time without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorsel)
set(CPACK_PACKAGE_VENDOR "Proyecto Vorsel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Secuenciación de talleres por reglas de prioridad")
# Lines of the package's long description (the package tools keep them).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Programa para estudiantes y profesores de dirección de la producción: se"
  "describe un taller pequeño (máquinas, piezas, hojas de ruta y pedidos), se da a"
  "cada máquina una de dieciséis reglas de prioridad y Vorsel simula el taller"
  "suceso a suceso: registro de eventos, diagrama de Gantt, cargas, gráficos"
  "estadísticos y un resumen de cada cálculo. Incluye vorsel-cli, el mismo"
  "programa sin ventanas, ejemplos y una guía de uso.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquete)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Proyecto Vorsel <vorsel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time: the SQLite driver of Qt Sql and the Spanish
# texts of Qt's own dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")

include(CPack)
