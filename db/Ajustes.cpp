// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "db/BaseDatos.h"

namespace vorsel {

namespace {

/// The file in carpeta whose name is one of the spellings of the settings
/// file name, "Vorsel.INI" before "Vorsel.ini" before any other.
QString BuscaVariante(const QString& carpeta) {
  const QDir dir(carpeta);
  const QStringList preferidos = {Ajustes::NombreLeido(), Ajustes::NombreEscrito()};
  for (const auto& nombre : preferidos) {
    const QString ruta = dir.filePath(nombre);
    if (QFileInfo(ruta).isFile()) return ruta;
  }
  const QStringList todos = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const auto& nombre : todos)
    if (nombre.compare(Ajustes::NombreEscrito(), Qt::CaseInsensitive) == 0) return dir.filePath(nombre);
  return {};
}

}  // namespace

QString Ajustes::NombreLeido() { return QStringLiteral("Vorsel.INI"); }
QString Ajustes::NombreEscrito() { return QStringLiteral("Vorsel.ini"); }
QString Ajustes::NombreBaseDatosPorDefecto() { return QStringLiteral("Vorsel.abs"); }

QString Ajustes::FicheroAjustes(const QString& carpeta) { return BuscaVariante(carpeta); }

QString Ajustes::LeerRutaBaseDatos(const QString& carpetaPrograma) {
  const QString ruta = FicheroAjustes(carpetaPrograma);
  if (ruta.isEmpty()) return {};
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  QByteArray linea = fichero.readLine();
  if (linea.startsWith("\xEF\xBB\xBF")) linea.remove(0, 3);
  // A line ends at CR or LF, so files written with old Mac line endings (CR
  // alone) give their first line, not the whole file.
  const qsizetype fin = linea.indexOf('\r');
  if (fin >= 0) linea.truncate(fin);
  while (linea.endsWith('\n')) linea.chop(1);
  return QString::fromUtf8(linea);
}

bool Ajustes::GuardarConfiguracion(const QString& rutaBaseDatos, QString* error,
                                   const QString& carpetaTrabajo) {
  const QString carpeta = carpetaTrabajo.isEmpty() ? QDir::currentPath() : carpetaTrabajo;
  QString ruta = BuscaVariante(carpeta);
  if (ruta.isEmpty()) ruta = QDir(carpeta).filePath(NombreEscrito());
  QSaveFile fichero(ruta);
  if (fichero.open(QIODevice::WriteOnly)) {
    fichero.write(rutaBaseDatos.toUtf8());
    fichero.write("\n");
    if (fichero.commit()) return true;
  }
  if (error)
    *error = QStringLiteral("No se puede escribir el fichero de configuración «%1»: %2")
                 .arg(ruta, fichero.errorString());
  return false;
}

QString Ajustes::RutaBaseDatosInicial(const QString& carpetaPrograma) {
  const QString leida = LeerRutaBaseDatos(carpetaPrograma);
  if (!leida.isEmpty()) return leida;
  return QDir(carpetaPrograma).filePath(NombreBaseDatosPorDefecto());
}

ResultadoInicio Ajustes::AbrirBaseDatosInicial(const QString& carpetaPrograma,
                                               const QString& carpetaTrabajo) {
  const QString programa =
      carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma;
  ResultadoInicio r;
  r.ruta = RutaBaseDatosInicial(programa);
  r.abierta = BaseDatos::AbrirBaseDatos(r.ruta, &r.error);
  if (r.abierta) {
    r.ruta = BaseDatos::Ruta();
    GuardarConfiguracion(r.ruta, &r.avisoAjustes, carpetaTrabajo);
  }
  return r;
}

}  // namespace vorsel
