// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "generators/dialogos/TFormGeneradorMaq.h"
#include "generators/dialogos/ComandosGenerador.h"
#include "generators/dialogos/TFormGeneradorHR.h"
#include "generators/dialogos/TFormGeneradorPedidos.h"
#include "generators/dialogos/TFormGeneradorPiezas.h"

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

using Comando = bool (*)(QWidget*, const DialogoGenerador::Avisar&, QString*);

/// Runs accion on the next modal window that opens (the generator window or
/// a message box), from inside its own event loop.
void AlAbrirse(std::function<void(QWidget*)> accion) {
  // The timer polls every 10 ms instead of acting at once because the caller opens a modal window
  // right afterwards, and that window's exec() blocks; each tick then runs inside the modal's own
  // event loop. The timer has no parent and keeps firing until some modal window is active.
  auto* reloj = new QTimer;
  reloj->setInterval(10);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, accion] {
    // activeModalWidget() is null until the window has opened, so earlier ticks return and the
    // timer keeps running.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The timer is stopped and queued for deletion before accion runs, so a message box that
    // accion opens is caught by a new AlAbrirse timer and not by this one; deleteLater waits for
    // the event loop, so the running lambda is not destroyed under itself.
    reloj->stop();
    reloj->deleteLater();
    accion(modal);
  });
  reloj->start();
}

// A missing button fails the test, but QVERIFY returns only from Pulsa; the calling lambda or slot
// goes on after it.
void Pulsa(QWidget* ventana, const char* boton) {
  auto* b = ventana->findChild<QPushButton*>(QString::fromLatin1(boton));
  QVERIFY(b);
  b->click();
}

/// The text of the message box that the next action opens; the box is
/// closed at once.
QString MensajeDe(const std::function<void()>& accion) {
  // The text lives in a shared_ptr captured by the timer's lambda. If the modal that opens is not
  // a QMessageBox, it is still closed and the result is an empty string.
  auto texto = std::make_shared<QString>();
  AlAbrirse([texto](QWidget* modal) {
    if (auto* caja = qobject_cast<QMessageBox*>(modal)) *texto = caja->text();
    modal->close();
  });
  // accion must open the box; the lambda runs inside the box's exec() loop and closes it, so when
  // accion returns the text is already filled in.
  accion();
  return *texto;
}

// Maps a name to a window. Any name other than the three tested first gives the orders window. The
// machines window is given a two-rule list as (id, name, description).
std::unique_ptr<DialogoGenerador> Ventana(const QString& nombre) {
  if (nombre == QLatin1String("maquinas"))
    return std::make_unique<TFormGeneradorMaq>(QList<ReglaSecInicial>{{1, "Aleatoria", "Al azar"}, {2, "FIFO", "Primero en llegar"}});
  if (nombre == QLatin1String("piezas")) return std::make_unique<TFormGeneradorPiezas>();
  if (nombre == QLatin1String("hojas")) return std::make_unique<TFormGeneradorHR>();
  return std::make_unique<TFormGeneradorPedidos>();
}

}  // namespace

class TstVentanasGenerador : public QObject {
  Q_OBJECT

 private slots:
  // Every slot starts on a comma-decimal locale; cleanup restores C so the next slot and data row
  // do not inherit a locale set inside a test.
  void init() { QLocale::setDefault(QLocale(QStringLiteral("es_ES"))); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // Caption, labels, buttons and the initial value of every box, on a
  // comma and on a point locale; every window opens centred.
  void ventanas_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("etiquetas");
    QTest::addColumn<QString>("aceptar");
    // Each entry is "objectName=value", split at its first '=' in ventanas().
    QTest::addColumn<QStringList>("iniciales");  // objectName=value

    // Each window is checked on both locales with the same expected texts, so captions, labels and
    // initial values must not change with the decimal separator; TUMin shows "0.5" even on es_ES.
    for (const QString locale : {"es_ES", "en_US"}) {
      const QByteArray l = locale.toLatin1();
      QTest::newRow(l + " máquinas") << locale << "maquinas" << "Generar máquinas"
                                     << QStringList{"Nº de máquinas a añadir:"} << "&Aceptar"
                                     << QStringList{"RxSpinEdit1=0"};
      QTest::newRow(l + " piezas") << locale << "piezas" << "Generar piezas"
                                   << QStringList{"Nº de piezas a añadir:"} << "&Generar"
                                   << QStringList{"RxSpinEdit1=0"};
      QTest::newRow(l + " hojas de ruta")
          << locale << "hojas" << "Generador de Hojas de Ruta"
          << QStringList{"Fases mínimas:", "Fases máximas:", "Tiempo preparación mínimo:",
                         "Tiempo preparación máximo:", "Tiempo unitario mínimo:", "Tiempo unitario máximo:",
                         "minutos"}
          << "&Generar"
          << QStringList{"FasesMin=2", "FasesMax=5", "TPMin=10", "TPMax=60", "TUMin=0.5", "TUMax=5"};
      QTest::newRow(l + " pedidos")
          << locale << "pedidos" << "Generador de Pedidos"
          << QStringList{"Desde:", "Hasta:", "Probabilidad de pedido:", "%", "Lote mínimo:", "Lote máximo:",
                         "Factor mínimo\nfecha de entrega:", "Factor máximo\nfecha de entrega:",
                         "Se recalculan las fechas de entrega de todos los pedidos, también las de los que ya "
                         "existían."}
          << "&Generar"
          << QStringList{"DesdeH=08:00:00", "HastaH=15:00:00", "ProbPedido=100", "LoteMin=10",
                         "LoteMax=100", "FMinFE=1", "FMaxFE=2"};
    }
  }
  void ventanas() {
    QFETCH(QString, locale);
    QFETCH(QString, ventana);
    QFETCH(QString, titulo);
    QFETCH(QStringList, etiquetas);
    QFETCH(QString, aceptar);
    QFETCH(QStringList, iniciales);
    // The row's locale replaces the es_ES set by init, and it is set before the window is built.
    QLocale::setDefault(QLocale(locale));
    const auto v = Ventana(ventana);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    QCOMPARE(v->windowTitle(), titulo);
    QStringList textos;
    // All label texts are gathered so each expected label is checked only for presence, not for
    // order or for the number of labels.
    for (const auto* e : v->findChildren<QLabel*>()) textos << e->text();
    for (const auto& e : etiquetas) QVERIFY2(textos.contains(e), qPrintable(e));
    // In every window BitBtn1 accepts (with a per-window caption) and BitBtn2 is "&Cancelar".
    QCOMPARE(v->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), aceptar);
    QCOMPARE(v->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("&Cancelar"));
    for (const auto& par : iniciales) {
      // section(…, 1) keeps everything after the first '=' as the value.
      const QString nombre = par.section(QLatin1Char('='), 0, 0);
      const QString valor = par.section(QLatin1Char('='), 1);
      auto* w = v->findChild<QWidget*>(nombre);
      QVERIFY2(w, qPrintable(nombre));
      if (auto* s = qobject_cast<QSpinBox*>(w)) {
        // Spin values are compared as text; QString::number drops trailing zeros, so a value of
        // 5.0 would match "5".
        QCOMPARE(QString::number(s->value()), valor);
        // No practical bound in either direction.
        QCOMPARE(s->minimum(), std::numeric_limits<int>::min());
        // Integer boxes must accept the whole int range, which numeroEnorme relies on to type
        // INT_MAX.
        QCOMPARE(s->maximum(), std::numeric_limits<int>::max());
      } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        QCOMPARE(QString::number(d->value()), valor);
        QCOMPARE(d->singleStep(), 0.1);
        // Decimal spin boxes need only reach ±1e9 and must step by 0.1.
        QVERIFY(d->minimum() <= -1e9 && d->maximum() >= 1e9);
      } else {
        // Any other named box is read as a QLineEdit, so time and decimal-text boxes are compared
        // on their raw text, e.g. "08:00:00" or "0.5".
        QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), valor);
      }
    }
    // The frame centre may be off by at most 2 pixels (Manhattan distance) from the centre of the
    // available screen area; on failure the actual centre is printed.
    const QPoint centro = v->screen()->availableGeometry().center();
    QVERIFY2((v->frameGeometry().center() - centro).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(v->frameGeometry().center().x()).arg(v->frameGeometry().center().y())));
  }

  // Cancel closes the window and writes nothing, whatever was typed.
  void cancelar_data() {
    QTest::addColumn<QString>("comando");
    QTest::newRow("máquinas") << "maquinas";
    QTest::newRow("piezas") << "piezas";
    QTest::newRow("hojas de ruta") << "hojas";
    QTest::newRow("pedidos") << "pedidos";
  }
  void cancelar() {
    QFETCH(QString, comando);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    // A small problem (two machines, two parts, one phase, one order) is written first, so "writes
    // nothing" is checked against tables that already have rows.
    QVERIFY(AnadirMaquinas({"M1", "M2"}) && AnadirPiezas({"P1", "P2"}));
    QVERIFY(BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M1"), 10, 5, 1));
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P1"), 5, 45000.5, 45000.5));
    const QStringList antes = FilasProblema();

    // Each command takes a parent, a notifier and an error string; all four have the Comando
    // signature.
    const QHash<QString, Comando> comandos{{"maquinas", &ComandosGenerador::GenerarMaquinas},
                                           {"piezas", &ComandosGenerador::GenerarPiezas},
                                           {"hojas", &ComandosGenerador::GenerarHojasRuta},
                                           {"pedidos", &ComandosGenerador::GenerarPedidos}};
    // Only the machines and parts windows have RxSpinEdit1; the other two are cancelled without
    // typing anything.
    AlAbrirse([](QWidget* v) {
      // Something worth writing is typed before cancelling.
      if (auto* n = v->findChild<QSpinBox*>(QStringLiteral("RxSpinEdit1"))) n->setValue(5);
      Pulsa(v, "BitBtn2");
    });
    QString error;
    // Cancelling makes the command return false while leaving error empty; an empty error is what
    // separates a cancel from a failure.
    QVERIFY(!comandos.value(comando)(nullptr, {}, &error));
    QCOMPARE(error, QString());
    QCOMPARE(FilasProblema(), antes);
  }

  // The rule list starts with nothing selected; the selected row gives the
  // new machines its id. Without a rule the window says so and stays open,
  // as a machine without a rule would never start anything.
  void reglaElegida_data() {
    // -1 leaves the list without a selection.
    QTest::addColumn<int>("fila");  // -1: none
    QTest::addColumn<QString>("esperadas");
    QTest::newRow("ninguna") << -1 << "";
    // Row 1 is FIFO with id 2; asking for two machines after M1 gives M2 and M3, listed as
    // "CodMaquina|IdReglaSec".
    QTest::newRow("FIFO") << 1 << "M2|2,M3|2";
  }
  void reglaElegida() {
    QFETCH(int, fila);
    QFETCH(QString, esperadas);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirMaquinas({"M1"}));
    QStringList avisos;  // through the notices the command is given
    // The notifier records title and text in place of a message box, so the missing-rule notice is
    // checked without another modal window.
    const DialogoGenerador::Avisar avisar = [&avisos](QWidget*, const QString& titulo, const QString& texto) {
      avisos << titulo << texto;
    };
    AlAbrirse([fila](QWidget* v) {
      auto* lista = v->findChild<QTreeWidget*>(QStringLiteral("DBLookupListBox1"));
      QVERIFY(lista);
      // The list filled by the command has 16 rules; row 1 must be FIFO with a non-empty
      // description.
      QCOMPARE(lista->topLevelItemCount(), 16);
      QVERIFY(lista->selectedItems().isEmpty());
      QCOMPARE(lista->topLevelItem(1)->text(0), QStringLiteral("FIFO"));
      QVERIFY(!lista->topLevelItem(1)->text(1).isEmpty());
      if (fila >= 0) lista->topLevelItem(fila)->setSelected(true);
      v->findChild<QSpinBox*>(QStringLiteral("RxSpinEdit1"))->setValue(2);
      // With a rule, accepting closes the window. Without one, accepting must leave it visible,
      // and the test then cancels, so the command returns false.
      if (fila >= 0) {
        Pulsa(v, "BitBtn1");
        return;
      }
      Pulsa(v, "BitBtn1");
      QVERIFY(v->isVisible());
      Pulsa(v, "BitBtn2");
    });
    QString error;
    QCOMPARE(ComandosGenerador::GenerarMaquinas(nullptr, avisar, &error), fila >= 0);
    QCOMPARE(error, QString());
    // rowid > 1 skips M1; when no rule is chosen no machines are added, so the joined result is
    // "".
    QCOMPARE(FilasSql(QStringLiteral("SELECT CodMaquina, IdReglaSec FROM Maquinas WHERE rowid > 1 ORDER BY rowid"))
                 .join(QLatin1Char(',')),
             esperadas);
    // A notice adds two entries (title, text), so 2 means exactly one notice, and only in the
    // no-rule case.
    QCOMPARE(avisos.size(), fila < 0 ? 2 : 0);
    if (fila < 0) {
      QCOMPARE(avisos.first(), QStringLiteral("Generar máquinas"));
      QVERIFY2(avisos.last().contains(QStringLiteral("regla de secuenciación")), qPrintable(avisos.last()));
    }
  }

  // A count this computer cannot hold is refused in the window, naming the
  // field, before anything is allocated; the window stays open.
  void numeroEnorme_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("campo");
    // The expected message starts with the field's label, followed by the count and "no caben".
    QTest::newRow("máquinas") << "maquinas" << "Nº de máquinas a añadir: 2147483647 máquinas no caben";
    QTest::newRow("piezas") << "piezas" << "Nº de piezas a añadir: 2147483647 piezas no caben";
  }
  void numeroEnorme() {
    QFETCH(QString, comando);
    QFETCH(QString, campo);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirMaquinas({"M1"}));
    const QStringList antes = FilasProblema();
    QString mensaje;
    AlAbrirse([&mensaje](QWidget* v) {
      // The machines window also gets a rule selected, so the count is the only thing it can
      // refuse; the parts window has no list and findChild returns null.
      v->findChild<QSpinBox*>(QStringLiteral("RxSpinEdit1"))->setValue(std::numeric_limits<int>::max());
      if (auto* lista = v->findChild<QTreeWidget*>(QStringLiteral("DBLookupListBox1")))
        lista->topLevelItem(1)->setSelected(true);
      // MensajeDe arms a new timer from inside the generator window's loop; the outer timer has
      // already stopped, so the message box is caught only by the inner one.
      mensaje = MensajeDe([v] { Pulsa(v, "BitBtn1"); });
      QVERIFY(v->isVisible());
      Pulsa(v, "BitBtn2");
    });
    const Comando orden =
        comando == QLatin1String("maquinas") ? &ComandosGenerador::GenerarMaquinas : &ComandosGenerador::GenerarPiezas;
    QString error;
    // The command still ends as a cancel: false with an empty error, because the refusal happens
    // inside the window.
    QVERIFY(!orden(nullptr, {}, &error));
    QCOMPARE(error, QString());
    QVERIFY2(mensaje.startsWith(campo), qPrintable(mensaje));
    QCOMPARE(FilasProblema(), antes);
  }

  // The time boxes read with the user's separator. A text that does not read
  // names its field and keeps the window open; the corrected text goes
  // through.
  void tiemposHojaRuta_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mensaje");   // empty when "0.5" reads
    QTest::addColumn<QString>("corregido");
    // On es_ES "0.5" does not read; the message names the field, quotes the text and gives the
    // comma as the separator, and "0,5" is then accepted.
    QTest::newRow("es_ES") << "es_ES"
                           << "Tiempo unitario mínimo: «0.5» no es un número válido: el separador decimal es «,»."
                           << "0,5";
    // On en_US "0.5" reads at once, so no message and no correction are expected.
    QTest::newRow("en_US") << "en_US" << QString() << QString();
  }
  void tiemposHojaRuta() {
    QFETCH(QString, locale);
    QFETCH(QString, mensaje);
    QFETCH(QString, corregido);
    QLocale::setDefault(QLocale(locale));
    TFormGeneradorHR v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* tuMin = v.findChild<QLineEdit*>(QStringLiteral("TUMin"));
    if (!mensaje.isEmpty()) {
      QCOMPARE(MensajeDe([&] { Pulsa(&v, "BitBtn1"); }), mensaje);
      QVERIFY(v.isVisible());
      // A refused accept leaves the result at Rejected and selects the bad text, so typing
      // replaces it.
      QCOMPARE(v.result(), int(QDialog::Rejected));
      QCOMPARE(tuMin->selectedText(), QStringLiteral("0.5"));
      tuMin->setText(corregido);
    }
    Pulsa(&v, "BitBtn1");
    QCOMPARE(v.result(), int(QDialog::Accepted));
    // After the correction the value is 0.5 whatever the separator; tpMax and fasesMax keep their
    // defaults.
    QCOMPARE(v.Parametros().tuMin, 0.5);
    QCOMPARE(v.Parametros().tpMax, 60.0);
    QCOMPARE(v.Parametros().fasesMax, 5);
  }

  // The date boxes show today each time the window is shown; the time boxes
  // must hold a time of day, and the message names the box.
  void fechasPedidos_data() {
    QTest::addColumn<QString>("desdeH");
    QTest::addColumn<QString>("hastaH");
    QTest::addColumn<QString>("mensaje");  // start of the message; empty when it reads
    QTest::newRow("iniciales") << "08:00:00" << "15:00:00" << QString();
    // One digit for the hour is accepted, matching the H:mm:ss format used below to read the
    // expected time.
    QTest::newRow("una cifra de hora") << "8:30:00" << "15:00:00" << QString();
    QTest::newRow("hora 25 en Desde") << "25:00:00" << "15:00:00" << "Desde: «25:00:00» no es una hora válida";
    // The quoted text is the box's text as the window reads it, «15::», not the typed «15:».
    QTest::newRow("a medias en Hasta") << "08:00:00" << "15:" << "Hasta: «15::» no es una hora válida";
  }
  void fechasPedidos() {
    QFETCH(QString, desdeH);
    QFETCH(QString, hastaH);
    QFETCH(QString, mensaje);
    TFormGeneradorPedidos v;
    auto* desdeF = v.findChild<QDateEdit*>(QStringLiteral("DesdeF"));
    auto* hastaF = v.findChild<QDateEdit*>(QStringLiteral("HastaF"));
    QVERIFY(desdeF->calendarPopup());
    QVERIFY(desdeF->displayFormat().contains(QStringLiteral("yyyy")));
    // A date set before show must be replaced by today when the window is shown.
    desdeF->setDate(QDate(2001, 2, 3));
    hastaF->setDate(QDate(2001, 2, 3));
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(desdeF->date(), QDate::currentDate());
    QCOMPARE(hastaF->date(), QDate::currentDate());

    auto* cajaDesde = v.findChild<QLineEdit*>(QStringLiteral("DesdeH"));
    auto* cajaHasta = v.findChild<QLineEdit*>(QStringLiteral("HastaH"));
    cajaDesde->setText(desdeH);
    cajaHasta->setText(hastaH);
    if (!mensaje.isEmpty()) {
      const QString texto = MensajeDe([&] { Pulsa(&v, "BitBtn1"); });
      QVERIFY2(texto.startsWith(mensaje), qPrintable(texto));
      QVERIFY(v.isVisible());
      // On a refused time the window stays open and no parameters are checked.
      return;
    }
    Pulsa(&v, "BitBtn1");
    QCOMPARE(v.result(), int(QDialog::Accepted));
    // Dates are days since 1899-12-30 plus the fraction of the day: 8:30:00 is 30600000 / 86400000
    // = 0.354166…, and 15:00:00 is 15/24 = 0.625.
    const double hoy = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    const QTime desde = QTime::fromString(desdeH, QStringLiteral("H:mm:ss"));
    QCOMPARE(v.Parametros().desde, hoy + desde.msecsSinceStartOfDay() / 86400000.0);
    // No row that reaches this point changes HastaH, so hasta is always today plus 15/24.
    QCOMPARE(v.Parametros().hasta, hoy + 15.0 / 24.0);
    QCOMPARE(v.Parametros().probPedido, 100);
    QCOMPARE(v.Parametros().factorMax, 2.0);
  }
};

// QTEST_MAIN creates a QApplication, which the windows and message boxes shown in this test need.
QTEST_MAIN(TstVentanasGenerador)
#include "tst_VentanasGenerador.moc"
