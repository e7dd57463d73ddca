// SPDX-License-Identifier: GPL-3.0-or-later
#include "Apoyo.h"
#include "RutaPrueba.h"

#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QSqlQuery>

#include <cstdint>

namespace vorsel::prueba {

namespace {

// A small linear congruential generator: the problem must not depend on the
// standard library's distributions.
class Azar {
 public:
  // Any seed is accepted; ProblemaGrande always feeds it the same one, so the same sequence, and
  // so the same problem, comes out on every call.
  explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
  int Entre(int desde, int hasta) {
    estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes the top 31 bits of the new state and folds them into the closed range [desde, hasta];
    // Entre(1, 20) reduces modulo 20 and adds 1, giving 1..20. Needs desde <= hasta.
    return desde + static_cast<int>((estado_ >> 33) % static_cast<std::uint64_t>(hasta - desde + 1));
  }

 private:
  std::uint64_t estado_;
};

// The process is returned unstarted, and the caller owns it and must delete it.
QProcess* NuevoProceso(const QStringList& argumentos) {
  auto* p = new QProcess;
  p->setProgram(RutaPrueba(VORSEL_CLI));
  p->setArguments(argumentos);
  return p;
}

}  // namespace

DatosProblema ProblemaGrande(int nPedidos) {
  // Every draw comes from this one generator in loop order, so reordering the loops or adding a
  // draw changes the whole problem.
  Azar azar(20261213);
  DatosProblema d;
  const int nMaquinas = 20;
  const int nPiezas = 100;
  for (int m = 1; m <= nMaquinas; ++m)
    d.maquinas.append({QStringLiteral("M%1").arg(m), QString(), QVariant(1 + (m - 1) % 16)});
  for (int p = 1; p <= nPiezas; ++p) {
    // The modulo keeps the value within 0..16777215; part 100 gives 997300.
    d.piezas.append({QStringLiteral("P%1").arg(p), QStringLiteral("Pieza %1").arg(p), QVariant(p * 9973 % 16777216)});
    // Ten phases, numbered 10, 20 ... 100, each on a random machine, with a value of 0..60 and one
    // of 0.1..5.0.
    for (int f = 1; f <= 10; ++f)
      d.hojaRuta.append({QStringLiteral("P%1").arg(p), QStringLiteral("M%1").arg(azar.Entre(1, nMaquinas)),
                         QVariant(10 * f), QVariant(azar.Entre(0, 60) * 1.0), QVariant(azar.Entre(1, 50) / 10.0)});
  }
  const double inicio = 46000.0 + 8.0 / 24.0;  // 8:00 on a day in 2025
  for (int i = 0; i < nPedidos; ++i) {
    // Order dates fall on whole minutes within the seven days after inicio: 1440 minutes make one
    // day unit, so a draw of 720 adds half a day.
    const double fecha = inicio + azar.Entre(0, 7 * 24 * 60) / 1440.0;
    // The due date is 1 to 20 whole days after the order date.
    d.pedidos.append({QStringLiteral("P%1").arg(azar.Entre(1, nPiezas)), QVariant(azar.Entre(1, 100) * 1.0),
                      QVariant(fecha), QVariant(fecha + azar.Entre(1, 20))});
  }
  return d;
}

QByteArray ProblemaDe(const QString& ruta, QString* error) {
  QByteArray bytes;
  // BaseDatos::Cerrar runs below on every path, so a failed open, read or encoding leaves nothing
  // open for the next helper.
  if (BaseDatos::AbrirBaseDatos(ruta, error)) {
    DatosProblema d;
    if (ProblemaBD::LeerDatosProblema(&d, error)) {
      // Encoded with the English locale, so two calls give comparable bytes whatever locale this
      // process runs in.
      auto cod = FicheroProblema::Codificar(d, QLocale(QLocale::English, QLocale::UnitedStates));
      if (cod) bytes = cod.valor();
      else if (error) *error = cod.error();
    }
  }
  BaseDatos::Cerrar();
  return bytes;
}

qint64 FilasDe(const QString& ruta, const QString& tabla) {
  // -1 covers a database that does not open and a query that fails, so a real count of 0 stays
  // distinguishable.
  qint64 n = -1;
  if (BaseDatos::AbrirBaseDatos(ruta)) {
    // The table name comes from the test's own fixed list, never from input.
    QSqlQuery q(BaseDatos::Conexion());
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)) && q.next()) n = q.value(0).toLongLong();
  }
  BaseDatos::Cerrar();
  return n;
}

QString Integridad(const QString& ruta) {
  QString r = QStringLiteral("no se abre: ");
  QString error;
  if (BaseDatos::AbrirBaseDatos(ruta, &error)) {
    QSqlQuery q(BaseDatos::Conexion());
    // integrity_check yields the single row "ok" for a sound file; only the first row is returned.
    r = (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()) ? q.value(0).toString()
                                                                       : QStringLiteral("sin respuesta");
  } else {
    r += error;
  }
  BaseDatos::Cerrar();
  return r;
}

Salida Ejecutar(const QStringList& argumentos) {
  QProcess* p = NuevoProceso(argumentos);
  p->start();
  // No timeout: a child that hangs blocks the test.
  p->waitForFinished(-1);
  Salida s;
  // A crash or a kill gives -1, so callers can tell it apart from any exit code the child chose.
  s.estado = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  s.salida = QString::fromUtf8(p->readAllStandardOutput());
  s.errores = QString::fromUtf8(p->readAllStandardError());
  delete p;
  return s;
}

bool EjecutarYMatar(const QStringList& argumentos, int ms) {
  QProcess* p = NuevoProceso(argumentos);
  p->start();
  // The ms budget starts only once the child is running, so its start-up is not counted.
  p->waitForStarted(-1);
  const bool termino = p->waitForFinished(ms);
  if (!termino) p->kill();  // SIGKILL on Unix
  // Waits again after the kill so the child has fully ended before the caller inspects the files
  // it wrote.
  p->waitForFinished(-1);
  delete p;
  // False when the child ended on its own within ms.
  return !termino;
}

qint64 Cronometrar(const QStringList& argumentos) {
  QElapsedTimer t;
  t.start();
  // Includes the child's start-up time; the run's result is discarded.
  Ejecutar(argumentos);
  return t.elapsed();
}

}  // namespace vorsel::prueba
