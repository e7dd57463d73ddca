// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its layout, the links it opens and the e-mail message.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include "about/AboutBox.h"

using namespace vorsel;

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name runs once per row.
class PruebaAboutBox : public QObject {
  Q_OBJECT

 private slots:
  void ventana();
  void posiciones_data();
  void posiciones();
  void sinSolapes();
  void enlaces_data();
  void enlaces();
  void correo();
  void correoQueNoSeAbre();
  void aceptarCierra();
};

void PruebaAboutBox::ventana() {
  AboutBox caja;
  QCOMPARE(caja.windowTitle(), QStringLiteral("Acerca de ..."));
  // Equal minimum and maximum sizes mean the box cannot be resized.
  QCOMPARE(caja.size(), QSize(489, 285));
  QCOMPARE(caja.minimumSize(), caja.maximumSize());
  auto* nombre = caja.findChild<QLabel*>(QStringLiteral("ProductName"));
  QCOMPARE(nombre->text(), QStringLiteral("Vorsel"));
  QVERIFY(nombre->font().bold());
  QCOMPARE(nombre->font().pixelSize(), 19);
  QCOMPARE(caja.findChild<QLabel*>(QStringLiteral("Version"))->text(), QStringLiteral("2014 · A"));
  QCOMPARE(caja.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Versión"));
  // Tahoma at 11 pixels, smaller only where a wider replacement font would
  // not fit.
  for (QLabel* l : caja.findChildren<QLabel*>()) {
    // The product name is skipped because it is checked above as bold at 19 pixels.
    if (l == nombre) continue;
    QVERIFY(l->font().pixelSize() <= 11 && l->font().pixelSize() >= 8);
  }
  QVERIFY(!caja.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
  QVERIFY(!caja.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
  QCOMPARE(caja.accionEnviarCorreo()->text(), QStringLiteral("&Enviar email..."));
  QCOMPARE(caja.accionEnviarCorreo()->toolTip(), QStringLiteral("Enviar email"));
}

// Expected top-left corners in pixels, relative to the dialog, one row per control.
void PruebaAboutBox::posiciones_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("posicion");
  QTest::newRow("ProgramIcon") << "ProgramIcon" << QPoint(24, 8);
  QTest::newRow("ProductName") << "ProductName" << QPoint(67, 10);
  QTest::newRow("Label4") << "Label4" << QPoint(197, 15);
  QTest::newRow("Version") << "Version" << QPoint(237, 15);
  QTest::newRow("Comments") << "Comments" << QPoint(67, 37);
  QTest::newRow("Label2") << "Label2" << QPoint(369, 37);
  QTest::newRow("Label3") << "Label3" << QPoint(67, 52);
  QTest::newRow("Label5") << "Label5" << QPoint(67, 67);
  QTest::newRow("Label1") << "Label1" << QPoint(396, 52);
  QTest::newRow("Label9") << "Label9" << QPoint(407, 67);
  QTest::newRow("Label7") << "Label7" << QPoint(192, 92);
  QTest::newRow("Image1") << "Image1" << QPoint(170, 115);
  QTest::newRow("Label8") << "Label8" << QPoint(67, 162);
  QTest::newRow("BitBtn1") << "BitBtn1" << QPoint(205, 239);
}

void PruebaAboutBox::posiciones() {
  QFETCH(QString, control);
  QFETCH(QPoint, posicion);
  AboutBox caja;
  auto* w = caja.findChild<QWidget*>(control);
  QVERIFY(w);
  QCOMPARE(w->pos(), posicion);
  // Nothing sticks out of the window.
  QVERIFY2(QRect(QPoint(0, 0), caja.size()).contains(w->geometry()), qPrintable(control));
}

// Texts on one line do not run into each other, whatever font replaces
// Tahoma.
void PruebaAboutBox::sinSolapes() {
  AboutBox caja;
  const QStringList nombres = {"ProductName", "Label4", "Version", "Comments", "Label2", "Label3",
                               "Label5", "Label1", "Label9", "Label7", "Image1", "Label8", "BitBtn1"};
  for (const QString& a : nombres) {
    for (const QString& b : nombres) {
      // Skipping a >= b visits each unordered pair once and never compares a label with itself.
      if (a >= b) continue;
      auto* wa = caja.findChild<QLabel*>(a);
      auto* wb = caja.findChild<QLabel*>(b);
      // Names that are not labels, such as the push button BitBtn1, give null here and drop out of
      // the check.
      if (!wa || !wb) continue;
      // Compare the room the texts take, not the label boxes.
      const QRect ra(wa->pos(), wa->sizeHint().boundedTo(wa->size()));
      const QRect rb(wb->pos(), wb->sizeHint().boundedTo(wb->size()));
      QVERIFY2(!ra.intersects(rb), qPrintable(a + QStringLiteral(" / ") + b));
    }
  }
}

void PruebaAboutBox::enlaces_data() {
  QTest::addColumn<QString>("etiqueta");
  QTest::addColumn<QUrl>("direccion");
  QTest::newRow("sitio web") << "Label1" << AboutBox::SitioWeb();
  QTest::newRow("segundo sitio web") << "Label9" << AboutBox::SegundoSitioWeb();
  QTest::newRow("licencia") << "Label7" << QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"));
  QTest::newRow("correo") << "Label2" << AboutBox::MensajeCorreo();
}

// A press on a link hands its address to the desktop; the pointer over a
// link is a pointing hand.
void PruebaAboutBox::enlaces() {
  QFETCH(QString, etiqueta);
  QFETCH(QUrl, direccion);
  AboutBox caja;
  QList<QUrl> abiertas;
  // The opener records every address it gets and reports success, so the test sees exactly what a
  // press hands to the desktop.
  caja.PonerAbridorEnlaces([&](const QUrl& u) {
    abiertas << u;
    return true;
  });
  auto* enlace = caja.findChild<QLabel*>(etiqueta);
  QCOMPARE(enlace->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(enlace, Qt::LeftButton);
  QCOMPARE(abiertas, QList<QUrl>{direccion});
  // A right click must not open the link again, so the list keeps its one address.
  QTest::mouseClick(enlace, Qt::RightButton);
  QCOMPARE(abiertas.size(), 1);
}

// The new message has no recipient and no subject, and its body is the
// project's address and "Vorsel 2014" on two lines.
void PruebaAboutBox::correo() {
  const QUrl mensaje = AboutBox::MensajeCorreo();
  QCOMPARE(mensaje.scheme(), QStringLiteral("mailto"));
  // An empty path is what gives the message no recipient.
  QVERIFY(mensaje.path().isEmpty());
  const QUrlQuery consulta(mensaje);
  QVERIFY(!consulta.hasQueryItem(QStringLiteral("subject")));
  // FullyDecoded turns the encoded line break back into CRLF before comparing with the expected
  // body.
  QCOMPARE(consulta.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
           AboutBox::DireccionCorreo() + QStringLiteral("\r\nVorsel 2014"));
}

void PruebaAboutBox::correoQueNoSeAbre() {
  AboutBox caja;
  QStringList errores;
  // An opener that always returns false stands for a desktop that cannot open anything.
  caja.PonerAbridorEnlaces([](const QUrl&) { return false; });
  caja.PonerAvisoError([&](const QString& t) { errores << t; });
  caja.accionEnviarCorreo()->trigger();
  // Exactly one message, with this text, comes from the failed e-mail action.
  QCOMPARE(errores, QStringList{QStringLiteral("Error sending mail")});
  // A web address that cannot be opened is left to the desktop.
  QTest::mouseClick(caja.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
  // The count staying at 1 shows that a failed web link raises no message of its own.
  QCOMPARE(errores.size(), 1);
}

void PruebaAboutBox::aceptarCierra() {
  AboutBox caja;
  auto* aceptar = caja.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
  QCOMPARE(aceptar->text(), QStringLiteral("Aceptar"));
  QVERIFY(aceptar->isDefault());
  // The box is shown first so that the visibility check after the click is meaningful.
  caja.show();
  aceptar->click();
  // Clicking the default button accepts the dialog and hides it.
  QCOMPARE(caja.result(), int(QDialog::Accepted));
  QVERIFY(!caja.isVisible());
}

// QTEST_MAIN builds the application object that the widgets need and runs every test slot.
QTEST_MAIN(PruebaAboutBox)
#include "tst_aboutbox.moc"
