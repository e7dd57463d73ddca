// SPDX-License-Identifier: GPL-3.0-or-later
// The information window, the rule selection window and the date window.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "TallerPrueba.h"
#include "base/Formato.h"
#include "results/calculo/FormHastaFecha.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/gantt/CajaFecha.h"

using namespace vorsel;
using namespace vorsel::prueba;

namespace {
// Two locales whose short dates put day and month in opposite order: 15 March 2023 is "15/03/2023"
// in kEs and "03/15/2023" in kEn.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);
}  // namespace

class TestFormularios : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test function and every data row, so a locale set by hastaFechaInicial or a
  // hastaFecha row does not carry into the next test.
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void info();
  void infoFocoEnAceptar();
  void infoAceptar_data();
  void infoAceptar();
  void selRegla();
  void selReglaSinBase();
  void hastaFechaInicial();
  void hastaFecha_data();
  void hastaFecha();
};

// A read-only Courier New memo without border on the dialog's colour, which
// the Tab key passes by, and a progress bar from 0 to 100.
void TestFormularios::info() {
  FormInfo info;
  QCOMPARE(info.windowTitle(), QStringLiteral("Información sobre cálculos"));
  QPlainTextEdit* memo = info.Memo();
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->frameShape(), QFrame::NoFrame);
  // The font is fixed pitch only if the narrow 'i' and the wide 'M' have the same advance.
  const QFontMetrics medida(memo->font());  // fixed pitch: labels line up
  QCOMPARE(medida.horizontalAdvance(QLatin1Char('i')), medida.horizontalAdvance(QLatin1Char('M')));
  // The memo's base colour must equal the dialog's window colour, so the memo shows no background
  // of its own.
  QCOMPARE(memo->palette().color(QPalette::Base), info.palette().color(QPalette::Window));
  // Only the TabFocus bit is tested, so the memo may still take focus by click.
  QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
  QCOMPARE(info.BotonAceptar()->text(), QStringLiteral("&Aceptar"));
  QCOMPARE(info.BotonEnviar()->text(), QStringLiteral("&Enviar a datos"));
  QCOMPARE(info.BarraProgreso()->minimum(), 0);
  QCOMPARE(info.BarraProgreso()->maximum(), 100);

  // A fresh window holds no report: TieneLineas is false and Lineas is an empty list.
  QVERIFY(!info.TieneLineas());
  QCOMPARE(info.Lineas(), QStringList());
  // The leading spaces and the trailing tab must survive PonerLineas and Lineas unchanged.
  const QStringList informe{QStringLiteral("             Experimento nº 1\t"), QStringLiteral("x\ty")};
  info.PonerLineas(informe);
  QVERIFY(info.TieneLineas());
  QCOMPARE(info.Lineas(), informe);
}

void TestFormularios::infoFocoEnAceptar() {
  FormInfo info;
  // Runs twice: focus was moved to "&Enviar a datos" before hiding, so the second showing proves
  // that focus goes back to "&Aceptar" each time.
  for (int vez = 0; vez < 2; ++vez) {
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(info.focusWidget(), static_cast<QWidget*>(info.BotonAceptar()));
    info.BotonEnviar()->setFocus();
    info.hide();
  }
}

// "&Aceptar" closes the window shown modally; shown without blocking (the
// run over all rules) the window stays.
void TestFormularios::infoAceptar_data() {
  QTest::addColumn<bool>("sinBloquear");
  QTest::newRow("modal") << false;
  QTest::newRow("sin bloquear") << true;
}

void TestFormularios::infoAceptar() {
  QFETCH(bool, sinBloquear);
  FormInfo info;
  if (sinBloquear) {
    info.MuestraSinBloquear();
    // While the window is shown without blocking, the click leaves it visible; only
    // OcultaSinBloquear hides it.
    info.BotonAceptar()->click();
    QVERIFY(info.isVisible());
    info.OcultaSinBloquear();
    QVERIFY(!info.isVisible());
    QCOMPARE(info.windowModality(), Qt::NonModal);
    return;
  }
  // exec() blocks in its own event loop, so the click is queued with a zero timer to run inside
  // that loop; a direct click here would come before exec and the call would never return.
  QTimer::singleShot(0, &info, [&info] { info.BotonAceptar()->click(); });
  QCOMPARE(info.exec(), int(QDialog::Accepted));
  QVERIFY(!info.isVisible());
}

// The rules of ReglasSec, name and description side by side; none selected
// at first; reading them again keeps the selection.
void TestFormularios::selRegla() {
  // BaseConProblema gives Recargar a database holding the example shop; if Lista is false, Error
  // gives the reason.
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  FormSelRegla sel;
  QCOMPARE(sel.windowTitle(), QStringLiteral("Selección"));
  QCOMPARE(sel.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
           QStringLiteral("Seleccione la regla de secuenciación para todas las máquinas:"));
  QCOMPARE(sel.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("&Aceptar"));
  QCOMPARE(sel.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("&Cancelar"));

  QString error;
  // Recargar reads the rules from the database, and on failure writes the reason to error.
  QVERIFY2(sel.Recargar(&error), qPrintable(error));
  QCOMPARE(sel.Lista()->topLevelItemCount(), 16);
  QCOMPARE(sel.Lista()->columnCount(), 2);
  // The expected texts come from the database itself, so the test does not depend on the rule
  // names.
  QCOMPARE(sel.Lista()->topLevelItem(0)->text(0),
           Valor(QStringLiteral("SELECT ReglaSec FROM ReglasSec WHERE IdReglaSec = 1")).toString());
  QCOMPARE(sel.Lista()->topLevelItem(15)->text(1),
           Valor(QStringLiteral("SELECT Descripcion FROM ReglasSec WHERE IdReglaSec = 16")).toString());
  QCOMPARE(sel.Seleccion(), std::nullopt);

  // Row 11 holds id 12, and after Recargar the same rule is still selected.
  QVERIFY(sel.Seleccionar(12));
  QVERIFY(sel.Recargar(&error));
  QVERIFY(sel.Seleccion());
  QCOMPARE(sel.Seleccion()->id, 12);
  QCOMPARE(sel.Seleccion()->nombre, sel.Lista()->topLevelItem(11)->text(0));
  // There are only 16 rules, so id 17 cannot be selected and Seleccionar returns false.
  QVERIFY(!sel.Seleccionar(17));
}

// With no BaseConProblema, reloading must fail and give a non-empty message.
void TestFormularios::selReglaSinBase() {
  FormSelRegla sel;
  QString error;
  QVERIFY(!sel.Recargar(&error));
  QVERIFY(!error.isEmpty());
}

void TestFormularios::hastaFechaInicial() {
  QLocale::setDefault(kEs);
  FormHastaFecha ventana;
  QCOMPARE(ventana.windowTitle(), QStringLiteral("FormHastaFecha"));
  QCOMPARE(ventana.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Simulación hasta:"));
  QCOMPARE(ventana.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("&Generar"));
  QCOMPARE(ventana.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("&Cancelar"));
  QVERIFY(ventana.FechaVacia());
  // The empty date mask shows blanks between the slashes; the time field starts at midnight and
  // takes at most 8 characters.
  QCOMPARE(ventana.HastaF()->Edicion()->displayText(), QStringLiteral("  /  /    "));
  QCOMPARE(ventana.HastaH()->text(), QStringLiteral("00:00:00"));
  QCOMPARE(ventana.HastaH()->maxLength(), 8);
  // Typing keeps the colons and shows untyped positions as "_".
  ventana.HastaH()->clear();
  QTest::keyClicks(ventana.HastaH(), QStringLiteral("9"));
  QCOMPARE(ventana.HastaH()->displayText(), QStringLiteral("9_:__:__"));
}

// The date and time typed, read in the regional formats.
void TestFormularios::hastaFecha_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("fecha");
  QTest::addColumn<QString>("hora");
  QTest::addColumn<double>("dias");  // -1: not a date
  QTest::newRow("es") << kEs << "15/03/2023" << "08:10:00" << A(8, 10);
  QTest::newRow("en") << kEn << "03/15/2023" << "08:10:00" << A(8, 10);
  QTest::newRow("es: medianoche") << kEs << "15/03/2023" << "00:00:00" << kDia;
  // A one-digit hour is accepted, and the 30 seconds add 30/86400 of a day.
  QTest::newRow("es: una cifra de hora") << kEs << "15/03/2023" << "8:10:30" << A(8, 10) + 30 / 86400.0;
  // An incomplete seconds field, a date that does not exist and, in kEn, month 15 must all be
  // refused.
  QTest::newRow("es: segundos a medias") << kEs << "15/03/2023" << "08:10:3" << -1.0;
  QTest::newRow("es: 30 de febrero") << kEs << "30/02/2023" << "08:10:00" << -1.0;
  QTest::newRow("en: mes 15") << kEn << "15/03/2023" << "08:10:00" << -1.0;
}

void TestFormularios::hastaFecha() {
  QFETCH(QLocale, locale);
  QFETCH(QString, fecha);
  QFETCH(QString, hora);
  QFETCH(double, dias);
  // The default locale is set before the window is built, and the same locale goes to FechaLimite
  // through Formato.
  QLocale::setDefault(locale);
  FormHastaFecha ventana;
  ventana.HastaF()->PonerTexto(fecha);
  ventana.HastaH()->setText(hora);
  QVERIFY(!ventana.FechaVacia());
  double leida = 0.0;
  QString error;
  const bool ok = ventana.FechaLimite(Formato(locale), &leida, &error);
  // A negative dias marks a row that must fail with a message.
  if (dias < 0) {
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    return;
  }
  QVERIFY2(ok, qPrintable(error));
  // Both sides are rounded to the millisecond, so floating-point differences below 1 ms do not
  // fail the comparison.
  QCOMPARE(RedondeaAlMilisegundo(leida), RedondeaAlMilisegundo(dias));
}

QTEST_MAIN(TestFormularios)
#include "tst_formularios.moc"
