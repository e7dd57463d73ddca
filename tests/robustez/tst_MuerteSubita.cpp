// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation or an import killed with SIGKILL at any moment must leave a
// sound database: it opens, passes SQLite's integrity check and holds the
// problem either as before or, for an import, wholly the new one.
#include "Apoyo.h"

#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorsel;
using namespace vorsel::prueba;

class tst_MuerteSubita : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void calculoMatado_data();
  void calculoMatado();
  void importacionMatada_data();
  void importacionMatada();

 private:
  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  QString Copia(const QString& origen, const QString& nombre) const;
  static void Fracciones();

  QTemporaryDir dir_;
  QByteArray problemaGrande_;    // problem file bytes of the large problem
  QByteArray problemaPequeno_;   // and of the small one
  qint64 eventosCompletos_ = 0;  // events of an uninterrupted calculation
  qint64 msCalculo_ = 0;
  qint64 msImportacion_ = 0;
};

QString tst_MuerteSubita::Copia(const QString& origen, const QString& nombre) const {
  const QString destino = Ruta(nombre);
  // A killed run leaves its rollback journal beside the file; a fresh copy
  // must not inherit it.
  for (const char* sufijo : {"", "-journal", "-wal", "-shm"}) QFile::remove(destino + QLatin1String(sufijo));
  if (!QFile::copy(origen, destino)) return {};
  return destino;
}

void tst_MuerteSubita::initTestCase() {
  QVERIFY(dir_.isValid());
  const QLocale ingles(QLocale::English, QLocale::UnitedStates);
  QString error;

  // The database the calculations start from: the large problem, no results.
  QVERIFY2(BaseDatos::Crear(Ruta("grande.abs"), &error), qPrintable(error));
  QVERIFY2(BaseDatos::AbrirBaseDatos(Ruta("grande.abs"), &error), qPrintable(error));
  QVERIFY2(ProblemaBD::ReemplazarProblema(ProblemaGrande(6000), &error), qPrintable(error));
  BaseDatos::Cerrar();
  problemaGrande_ = ProblemaDe(Ruta("grande.abs"), &error);
  QVERIFY2(!problemaGrande_.isEmpty(), qPrintable(error));

  // The database the imports start from: a small problem.
  QVERIFY2(BaseDatos::Crear(Ruta("pequena.abs"), &error), qPrintable(error));
  QVERIFY2(BaseDatos::AbrirBaseDatos(Ruta("pequena.abs"), &error), qPrintable(error));
  QVERIFY2(ProblemaBD::ReemplazarProblema(ProblemaGrande(5), &error), qPrintable(error));
  BaseDatos::Cerrar();
  problemaPequeno_ = ProblemaDe(Ruta("pequena.abs"), &error);
  QVERIFY(!problemaPequeno_.isEmpty());
  QVERIFY(problemaPequeno_ != problemaGrande_);

  // The file the imports read, in the point locale the child process is given.
  const auto escrito = FicheroProblema::Escribir(Ruta("grande.tlx"), ProblemaGrande(6000), ingles);
  QVERIFY2(escrito.ok(), qPrintable(escrito.error()));
  qputenv("LANG", "en_US.UTF-8");
  qputenv("LC_ALL", "en_US.UTF-8");

  // One uninterrupted run of each, to know how long they take and what a
  // finished calculation leaves.
  const QString referencia = Copia(Ruta("grande.abs"), "referencia.abs");
  QElapsedTimer reloj;
  reloj.start();
  const Salida calculo = Ejecutar({"calcular", referencia});
  msCalculo_ = reloj.elapsed();
  QVERIFY2(calculo.estado == 0, qPrintable(calculo.errores));
  eventosCompletos_ = FilasDe(referencia, "Eventos");
  QVERIFY(eventosCompletos_ > 0);
  const QString importada = Copia(Ruta("pequena.abs"), "importada.abs");
  msImportacion_ = Cronometrar({"importar", Ruta("grande.tlx"), "--bd", importada});
  QCOMPARE(ProblemaDe(importada), problemaGrande_);
}

void tst_MuerteSubita::Fracciones() {
  QTest::addColumn<double>("fraccion");
  for (double f : {0.2, 0.5, 0.8, 0.9, 0.97})
    QTest::newRow(qPrintable(QStringLiteral("al %1%").arg(qRound(f * 100)))) << f;
}

void tst_MuerteSubita::calculoMatado_data() { Fracciones(); }

void tst_MuerteSubita::calculoMatado() {
  QFETCH(double, fraccion);
  const QString copia = Copia(Ruta("grande.abs"), "calculo.abs");
  const bool matado = EjecutarYMatar({"calcular", copia}, static_cast<int>(msCalculo_ * fraccion));
  if (matado && QFile::exists(copia + QStringLiteral("-journal"))) qInfo("muerto a mitad de una escritura");

  QCOMPARE(Integridad(copia), QStringLiteral("ok"));
  QCOMPARE(ProblemaDe(copia), problemaGrande_);
  // The events are written in one transaction: none, or all of them.
  const qint64 eventos = FilasDe(copia, "Eventos");
  QVERIFY2(eventos == 0 || eventos == eventosCompletos_,
           qPrintable(QStringLiteral("%1 de %2 eventos").arg(eventos).arg(eventosCompletos_)));
}

void tst_MuerteSubita::importacionMatada_data() { Fracciones(); }

void tst_MuerteSubita::importacionMatada() {
  QFETCH(double, fraccion);
  const QString copia = Copia(Ruta("pequena.abs"), "importacion.abs");
  const bool matado =
      EjecutarYMatar({"importar", Ruta("grande.tlx"), "--bd", copia}, static_cast<int>(msImportacion_ * fraccion));
  if (matado && QFile::exists(copia + QStringLiteral("-journal"))) qInfo("muerto a mitad de una escritura");

  QCOMPARE(Integridad(copia), QStringLiteral("ok"));
  const QByteArray problema = ProblemaDe(copia);
  QVERIFY2(problema == problemaPequeno_ || problema == problemaGrande_,
           "la base de datos tiene medio problema");
}

QTEST_GUILESS_MAIN(tst_MuerteSubita)
#include "tst_MuerteSubita.moc"
