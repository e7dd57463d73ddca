// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/BaseDatos.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include "db/Esquema.h"
#include "db/SentenciaSqlite.h"
#include "db/Transaccion.h"

namespace vorsel {

namespace {

// Holds the message of the most recent failed Crear or AbrirBaseDatos. It is a function-local
// static, so it exists before first use. Both public calls clear it at their start and Falla sets
// it, so UltimoError reports only the latest attempt.
QString& Error() {
  static QString error;
  return error;
}

// Set only after every check in AbrirBaseDatos passes and cleared by Cerrar, so Ruta stays empty
// while no database is open.
QString& RutaAbierta() {
  static QString ruta;
  return ruta;
}

// SQLite's result codes as QSqlError::nativeErrorCode() gives them.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

/// A file URI with the given SQLite open mode. mode=rw never creates the file.
QString UriDe(const QString& ruta, const char* modo) {
  return QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) +
         QStringLiteral("?mode=") + QLatin1String(modo);
}

QSqlDatabase NuevaConexion(const QString& nombre, const QString& ruta, const char* modo) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
  db.setDatabaseName(UriDe(ruta, modo));
  // QSQLITE_OPEN_URI makes the driver take the mode from the URI. A busy timeout of 0 makes a
  // locked file fail at once with code 5, which Explica turns into the "open by another program"
  // message.
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
  return db;
}

/// A Spanish explanation of why the file could not be used.
QString Explica(const QString& ruta, const QSqlError& e) {
  // The native code is SQLite's result code as text, so "5" gives 5. Any unlisted code, or text
  // that is not a number (toInt gives 0), falls to the default with the driver's own message.
  switch (e.nativeErrorCode().toInt()) {
    case kSqliteBusy:
    case kSqliteLocked:
      return QStringLiteral("La base de datos «%1» está abierta por otro programa.").arg(ruta);
    case kSqliteNotADb:
    case kSqliteCorrupt:
      return QStringLiteral("El fichero «%1» no es una base de datos válida.").arg(ruta);
    default:
      return QStringLiteral("No se puede usar el fichero «%1»: %2").arg(ruta, e.text());
  }
}

/// Every table and column the program uses must be there; extra ones are
/// allowed.
bool CompruebaEsquema(QSqlDatabase& db, const QString& ruta, QString* error) {
  QSqlQuery q(db);
  // One prepared statement serves every table; only :tabla is rebound on each pass.
  if (!q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(:tabla)"))) {
    *error = Explica(ruta, q.lastError());
    return false;
  }
  for (const auto& tabla : Esquema::Tablas()) {
    q.bindValue(QStringLiteral(":tabla"), tabla.nombre);
    if (!q.exec()) {
      *error = Explica(ruta, q.lastError());
      return false;
    }
    QStringList presentes;
    while (q.next()) presentes << q.value(0).toString();
    if (presentes.isEmpty()) {
      *error = QStringLiteral("Falta la tabla %1 en la base de datos «%2».").arg(tabla.nombre, ruta);
      return false;
    }
    for (const auto& c : tabla.columnas) {
      if (!presentes.contains(c.nombre, Qt::CaseInsensitive)) {
        *error = QStringLiteral("Falta el campo %1 de la tabla %2 en la base de datos «%3».")
                     .arg(c.nombre, tabla.nombre, ruta);
        return false;
      }
    }
  }
  return true;
}

/// SQLite falls back to reading only when the file may not be written; the
/// program writes on every edit, so such a file is refused at once.
bool SePuedeEscribir(const QSqlDatabase& db, const QString& ruta, QString* error) {
  sqlite3* h = SentenciaSqlite::Manejador(db);
  // A null handle counts as not writable, so the file is refused.
  if (h && sqlite3_db_readonly(h, "main") == 0) return true;
  *error = QStringLiteral("No se puede escribir en el fichero «%1».").arg(ruta);
  return false;
}

bool Ejecuta(QSqlDatabase& db, const QString& sql, const QString& ruta, QString* error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  *error = Explica(ruta, q.lastError());
  return false;
}

void Quita(const QString& nombre) {
  if (!QSqlDatabase::contains(nombre)) return;
  {
    // The inner block destroys this handle before removeDatabase runs, so no QSqlDatabase copy of
    // the connection is still alive at removal.
    QSqlDatabase db = QSqlDatabase::database(nombre, false);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

// Always returns false, so callers can return its result directly. error may be null; the shared
// last error is set either way.
bool Falla(QString* error, const QString& texto) {
  Error() = texto;
  if (error) *error = texto;
  return false;
}

bool CreaTablas(const QString& nombre, const QString& ruta, QString* error) {
  // Crear has already made the empty file, so opening in rw mode here never creates one.
  QSqlDatabase db = NuevaConexion(nombre, ruta, "rw");
  if (!db.open()) {
    *error = Explica(ruta, db.lastError());
    return false;
  }
  Transaccion t(db);
  if (!t.Iniciada()) {
    *error = t.Error();
    return false;
  }
  for (const auto& sql : Esquema::SentenciasCreacion())
    if (!Ejecuta(db, sql, ruta, error)) return false;
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "INSERT INTO ReglasSec (IdReglaSec, ReglaSec, Descripcion) VALUES (:id, :nombre, :descripcion)"));
  for (const auto& r : Esquema::ReglasSec()) {
    q.bindValue(QStringLiteral(":id"), r.id);
    q.bindValue(QStringLiteral(":nombre"), r.nombre);
    q.bindValue(QStringLiteral(":descripcion"), r.descripcion);
    if (!q.exec()) {
      *error = Explica(ruta, q.lastError());
      return false;
    }
  }
  // Releases the insert statement before the transaction commits.
  q.finish();
  return t.Confirmar(error);
}

}  // namespace

QString BaseDatos::NombreConexion() { return QStringLiteral("SecTaller"); }

QString BaseDatos::MensajeNoAbierta() {
  return QStringLiteral("No ha sido posible abrir la base de datos");
}

bool BaseDatos::Crear(const QString& ruta, QString* error) {
  Error().clear();
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  // A symbolic link whose target is missing is not reported by exists() but is still caught by
  // isSymLink(), so it is refused too.
  if (QFileInfo(absoluta).exists() || QFileInfo(absoluta).isSymLink())
    return Falla(error, QStringLiteral("El fichero «%1» ya existe; no se sobrescribe.").arg(absoluta));
  {
    // NewOnly creates the file only if nobody else did in the meantime.
    QFile fichero(absoluta);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return Falla(error, QStringLiteral("No se puede crear el fichero «%1»: %2")
                              .arg(absoluta, fichero.errorString()));
  }
  // A separate connection name keeps creation from touching the program's "SecTaller" connection.
  const QString nombre = NombreConexion() + QStringLiteral(".crear");
  QString texto;
  const bool creada = CreaTablas(nombre, absoluta, &texto);
  // The connection is removed before the file is deleted, so SQLite no longer holds the file when
  // QFile::remove runs.
  Quita(nombre);
  if (!creada) {
    QFile::remove(absoluta);
    return Falla(error, texto);
  }
  return true;
}

bool BaseDatos::AbrirBaseDatos(const QString& ruta, QString* error) {
  // Closing first means a failed open leaves no database open, not even the previous one.
  Cerrar();
  Error().clear();
  const QFileInfo info(ruta);
  const QString absoluta = info.absoluteFilePath();
  // Checking existence here means SQLite never sees a missing path.
  if (ruta.isEmpty() || !info.exists())
    return Falla(error, QStringLiteral("El fichero «%1» no existe.").arg(absoluta));
  if (!info.isFile())
    return Falla(error, QStringLiteral("«%1» no es un fichero.").arg(absoluta));

  QString texto;
  bool abierta = false;
  {
    QSqlDatabase db = NuevaConexion(NombreConexion(), absoluta, "rw");
    if (!db.open()) {
      texto = Explica(absoluta, db.lastError());
    } else {
      // Exclusive locking mode keeps every lock taken; the empty exclusive
      // transaction takes the write lock now, which shuts other programs out
      // (readers included) until the connection closes.
      abierta = Ejecuta(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), absoluta, &texto) &&
                CompruebaEsquema(db, absoluta, &texto) && SePuedeEscribir(db, absoluta, &texto) &&
                Ejecuta(db, QStringLiteral("BEGIN EXCLUSIVE"), absoluta, &texto) &&
                Ejecuta(db, QStringLiteral("COMMIT"), absoluta, &texto);
    }
  }
  if (!abierta) {
    // Removes the failed connection, so EstaAbierta stays false and no half-checked connection
    // remains.
    Quita(NombreConexion());
    return Falla(error, texto);
  }
  RutaAbierta() = absoluta;
  return true;
}

void BaseDatos::Cerrar() {
  Quita(NombreConexion());
  RutaAbierta().clear();
}

bool BaseDatos::EstaAbierta() {
  return QSqlDatabase::contains(NombreConexion()) &&
         QSqlDatabase::database(NombreConexion(), false).isOpen();
}

QSqlDatabase BaseDatos::Conexion() { return QSqlDatabase::database(NombreConexion(), false); }

QString BaseDatos::Ruta() { return RutaAbierta(); }

QString BaseDatos::UltimoError() { return Error(); }

bool BaseDatos::ConexionAbierta(QSqlDatabase* db, QString* error) {
  if (!EstaAbierta()) {
    if (error) *error = QStringLiteral("No hay ninguna base de datos abierta.");
    return false;
  }
  *db = Conexion();
  return true;
}

bool BaseDatos::AjustesDeTemporal(QString* error) {
  QSqlDatabase db;
  if (!ConexionAbierta(&db, error)) return false;
  QString texto;
  for (const char* sql : {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = OFF"})
    if (!Ejecuta(db, QString::fromLatin1(sql), Ruta(), &texto)) {
      if (error) *error = texto;
      return false;
    }
  return true;
}

}  // namespace vorsel
