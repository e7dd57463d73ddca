// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "db/BaseDatos.h"

namespace vorsel {

namespace {

/// The file in carpeta whose name is one of the spellings of the settings
/// file name, "Vorsel.INI" before "Vorsel.ini" before any other.
QString BuscaVariante(const QString& carpeta) {
  // Finds the settings file in a folder and reads its first line as a database path, or writes a
  // path into it. It also decides which database the program opens at startup. Ubicaciones picks
  // the folders: beside the program when that folder is writable, otherwise the user's
  // configuration and data locations. AbrirBaseDatosInicial tries the path from the settings, then
  // the default database, creating it if needed. The settings are rewritten only after a database
  // has opened.
  const QDir dir(carpeta);
  const QStringList preferidos = {Ajustes::NombreLeido(), Ajustes::NombreEscrito()};
  for (const auto& nombre : preferidos) {
    const QString ruta = dir.filePath(nombre);
    if (QFileInfo(ruta).isFile()) return ruta;
  }
  // Hidden files are included, and names are sorted so that the result is repeatable. A
  // case-insensitive match catches spellings such as "VORSEL.ini".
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
  // A UTF-8 byte order mark before the path is dropped.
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
  // An empty carpetaTrabajo means the current directory.
  const QString carpeta = carpetaTrabajo.isEmpty() ? QDir::currentPath() : carpetaTrabajo;
  // The user's configuration folder may not exist before the first start.
  QDir().mkpath(carpeta);
  // Whichever spelling already exists is overwritten, so a second settings file is never created
  // beside it.
  QString ruta = BuscaVariante(carpeta);
  if (ruta.isEmpty()) ruta = QDir(carpeta).filePath(NombreEscrito());
  QSaveFile fichero(ruta);
  if (fichero.open(QIODevice::WriteOnly)) {
    // The file holds only the path in UTF-8 and a LF, the same form LeerRutaBaseDatos reads back.
    fichero.write(rutaBaseDatos.toUtf8());
    fichero.write("\n");
    if (fichero.commit()) return true;
  }
  // If open or commit fails, the error names the file and gives QSaveFile's reason.
  if (error)
    *error = QStringLiteral("No se puede escribir el fichero de configuración «%1»: %2")
                 .arg(ruta, fichero.errorString());
  return false;
}

QString Ajustes::RutaBaseDatosInicial(const QString& carpetaPrograma) {
  const QString leida = LeerRutaBaseDatos(carpetaPrograma);
  // A settings file whose first line is empty counts as no setting.
  if (!leida.isEmpty()) return leida;
  return QDir(carpetaPrograma).filePath(NombreBaseDatosPorDefecto());
}

ResultadoInicio Ajustes::AbrirBaseDatosInicial(const QString& carpetaPrograma,
                                               const QString& carpetaTrabajo) {
  Ubicaciones donde;
  // An empty carpetaPrograma means the folder of the running executable.
  donde.programa = carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma;
  donde.trabajo = carpetaTrabajo;
  return AbrirBaseDatosInicial(donde);
}

namespace {

/// Opens ruta and, on success, writes it in the settings file.
bool Abre(const QString& ruta, const QString& carpetaAjustes, ResultadoInicio* r) {
  // The attempted path is stored first, so a failed open still reports which file it was.
  r->ruta = ruta;
  if (!BaseDatos::AbrirBaseDatos(ruta, &r->error)) return false;
  r->abierta = true;
  r->error.clear();
  // On success the path becomes the one BaseDatos reports for the open database, and that is what
  // the settings keep.
  r->ruta = BaseDatos::Ruta();
  // A failure to save the settings goes to avisoAjustes; it does not mark the start as failed.
  Ajustes::GuardarConfiguracion(r->ruta, &r->avisoAjustes, carpetaAjustes);
  return true;
}

}  // namespace

ResultadoInicio Ajustes::AbrirBaseDatosInicial(const Ubicaciones& donde, const CrearBaseDatosInicial& crear) {
  ResultadoInicio r;
  const QString leida = LeerRutaBaseDatos(donde.CarpetaLectura());
  const QString defecto = donde.BaseDatosPorDefecto();
  if (donde.escribible) {
    // With a writable program folder there is no fallback: either the settings path or the default
    // opens, or r carries the error. The settings are saved to carpetaTrabajo, which is the
    // current directory when it is empty.
    Abre(leida.isEmpty() ? defecto : leida, donde.CarpetaEscritura(), &r);
    return r;
  }
  // The default database is tried when the settings name no database or when the one they name
  // fails to open.
  if (!leida.isEmpty() && Abre(leida, donde.CarpetaEscritura(), &r)) return r;
  // The error of the database named by the settings is kept to be shown;
  // the program goes on with the user's own default database.
  const QString errorLeida = r.error;
  if (!QFileInfo::exists(defecto)) {
    QString error;
    // The folder is created first, then the database, using the supplied crear if given or
    // BaseDatos::Crear otherwise.
    const bool creada = QDir().mkpath(QFileInfo(defecto).absolutePath()) &&
                        (crear ? crear(defecto, &error) : BaseDatos::Crear(defecto, &error));
    if (!creada) {
      r.ruta = defecto;
      // A creator that fails without a message still yields an error naming the default path.
      r.error = error.isEmpty() ? QStringLiteral("No se ha podido crear la base de datos «%1».").arg(defecto)
                                : error;
      return r;
    }
  }
  Abre(defecto, donde.CarpetaEscritura(), &r);
  // When the default opens, the settings path's error is put back so it can still be shown beside
  // the open database. That error is empty if no path was read.
  if (r.abierta) r.error = errorLeida;
  return r;
}

Ubicaciones Ubicaciones::DelPrograma(const QString& programa, const QString& trabajo) {
  Ubicaciones u;
  u.programa = programa.isEmpty() ? QCoreApplication::applicationDirPath() : programa;
  u.trabajo = trabajo;
  // The writable test decides the layout: settings and default database beside the program, or in
  // the per-user locations.
  u.escribible = QFileInfo(u.programa).isWritable();
  u.configuracion = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  u.datos = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return u;
}

// When the program folder is not writable, settings are read from and written to the same
// configuration folder.
QString Ubicaciones::CarpetaLectura() const { return escribible ? programa : configuracion; }

// In the portable layout, settings are read from the program folder but written to the working
// folder.
QString Ubicaciones::CarpetaEscritura() const { return escribible ? trabajo : configuracion; }

QString Ubicaciones::BaseDatosPorDefecto() const {
  return QDir(escribible ? programa : datos).filePath(Ajustes::NombreBaseDatosPorDefecto());
}

}  // namespace vorsel
