#pragma once
// Paths the build gives a test (vorsel_ruta_prueba in cmake/Opciones.cmake)
// are relative to the folder of the test's own program, so that the compile
// command is the same in every clone of the sources.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

/// The full path of `relativa`, a path relative to this program's folder.
/// Usable before the application object exists (namespace-scope constants).
inline QString RutaPrueba(const char* relativa) {
  static const QString carpeta = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
  return QDir::cleanPath(carpeta + QLatin1Char('/') + QString::fromUtf8(relativa));
}
