// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutBox.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrlQuery>

#include "about/EtiquetaEnlace.h"
#include "about/IconoVorsel.h"
#include "about/InsigniaLicencia.h"

namespace vorsel {

namespace {

// The client area is fixed at 489 × 285 pixels, and every label's place and the room Encajar gives
// it are measured against these; for example, the last link starts at x = 407 and gets 489 − 407 −
// 6 = 76 pixels.
constexpr int kAnchoCliente = 489;
constexpr int kAltoCliente = 285;

// Sizes are in pixels rather than points, so the letters keep the same size relative to the fixed
// pixel places whatever the screen's resolution.
QFont LetraTahoma(int pixeles, bool negrita = false) {
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  return letra;
}

// Places a label by its top-left corner and sizes it to its text; padre owns the label, so it is
// destroyed along with the panel.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setObjectName(nombre);
  etiqueta->move(x, y);
  etiqueta->adjustSize();
  return etiqueta;
}

/// The places of the labels are fixed; where the desktop lacks Tahoma and
/// its replacement is wider, a label's letters are made smaller until its
/// text fits the room it has (ancho × alto pixels), so that no text runs
/// into its neighbour.
void Encajar(QLabel* etiqueta, int ancho, int alto = 1000) {
  QFont letra = etiqueta->font();
  // Counts down one pixel at a time from the current size; if even 8 pixels does not fit, the loop
  // ends with the letters at 8 and the text left too wide; a font sized in points reports -1 here,
  // so the loop does not run and the font is kept.
  for (int pixeles = letra.pixelSize(); pixeles >= 8; --pixeles) {
    letra.setPixelSize(pixeles);
    const QFontMetrics medida(letra);
    // Wrapped text is measured across the given width with a very tall box, so the height test
    // decides; single-line text is measured as one run.
    const QRect ocupa = etiqueta->wordWrap()
                            ? medida.boundingRect(QRect(0, 0, ancho, 10000), Qt::TextWordWrap, etiqueta->text())
                            : medida.boundingRect(etiqueta->text());
    if (ocupa.width() <= ancho && ocupa.height() <= alto) break;
  }
  etiqueta->setFont(letra);
  // Wrapped labels take exactly the given room so that the text breaks at ancho; other labels
  // shrink to fit the new letters.
  if (etiqueta->wordWrap())
    etiqueta->resize(ancho, alto);
  else
    etiqueta->adjustSize();
}

}  // namespace

// By default, addresses go to QDesktopServices and errors appear in a critical box under the
// dialog's title; either handler can be swapped through PonerAbridorEnlaces and PonerAvisoError.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent),
      abridor_([](const QUrl& u) { return QDesktopServices::openUrl(u); }),
      avisoError_([this](const QString& texto) {
        QMessageBox::critical(this, windowTitle(), texto);
      }) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("Acerca de ..."));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The size is fixed because every child is placed at absolute pixel positions.
  setFixedSize(kAnchoCliente, kAltoCliente);
  // Labels inherit this 11-pixel font, so Encajar starts from 11 unless a label is given its own
  // font, as the program name is.
  setFont(LetraTahoma(11));

  // The mail link triggers this action instead of calling enviarCorreo directly, so a press on the
  // link and a trigger from outside through accionEnviarCorreo run the same path.
  sendMail1_ = new QAction(tr("&Enviar email..."), this);
  sendMail1_->setObjectName(QStringLiteral("SendMail1"));
  sendMail1_->setToolTip(tr("Enviar email"));
  sendMail1_->setStatusTip(tr("Enviar email"));
  connect(sendMail1_, &QAction::triggered, this, &AboutBox::enviarCorreo);
  addAction(sendMail1_);

  // Must come after sendMail1_ is created, because the mail link's handler triggers it.
  construirPanel();
}

void AboutBox::construirPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(0, 0, kAnchoCliente, kAltoCliente);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  QPalette blanco = panel->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  blanco.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(blanco);

  auto* icono = new QLabel(panel);
  icono->setObjectName(QStringLiteral("ProgramIcon"));
  icono->setGeometry(24, 8, 33, 33);
  icono->setPixmap(IconoVorsel::Pixmap(33));

  QLabel* nombre = Etiqueta(panel, QStringLiteral("ProductName"), QStringLiteral("Vorsel"), 67, 10);
  nombre->setFont(LetraTahoma(19, true));
  nombre->setStyleSheet(QStringLiteral("color: maroon;"));
  // The name may run until the "Versión" label at x = 197, less a 4-pixel gap: 197 − 67 − 4 = 126
  // pixels.
  Encajar(nombre, 197 - 67 - 4);

  // Each row's room ends at the next label to its right, less a small gap; for example, "Versión"
  // gets 237 − 197 − 3 = 37 pixels before the version text.
  Encajar(Etiqueta(panel, QStringLiteral("Label4"), tr("Versión"), 197, 15), 237 - 197 - 3);
  Encajar(Etiqueta(panel, QStringLiteral("Version"), QStringLiteral("2014 · A"), 237, 15), 120);
  // The comment row ends where the mail link starts, at x = 369.
  Encajar(Etiqueta(panel, QStringLiteral("Comments"), tr("Hecho por el Proyecto Vorsel"), 67, 37),
          369 - 67 - 4);
  Encajar(Etiqueta(panel, QStringLiteral("Label3"), tr("Proyecto Vorsel"), 67, 52), 396 - 67 - 4);
  Encajar(Etiqueta(panel, QStringLiteral("Label5"), tr("Software libre para la enseñanza"), 67, 67),
          407 - 67 - 4);

  struct Enlace {
    const char* nombre;
    QString texto;
    int x;
    int y;
    std::function<void()> accion;
  };
  // The mail link shows the address itself; the web links show only the host part of their
  // address.
  const QList<Enlace> enlaces = {
      {"Label2", DireccionCorreo(), 369, 37, [this] { sendMail1_->trigger(); }},
      {"Label1", SitioWeb().host(), 396, 52, [this] { abrir(SitioWeb()); }},
      {"Label9", SegundoSitioWeb().host(), 407, 67, [this] { abrir(SegundoSitioWeb()); }},
      {"Label7", tr("Licencia GNU GPL v3 o posterior"), 192, 92,
       [this] { abrir(PaginaLicencia()); }},
  };
  for (const Enlace& e : enlaces) {
    auto* etiqueta = new EtiquetaEnlace(e.texto, panel);
    etiqueta->setObjectName(QString::fromLatin1(e.nombre));
    etiqueta->move(e.x, e.y);
    // Each link may reach to 6 pixels before the right edge; the licence link at x = 192 gets 489
    // − 192 − 6 = 291 pixels.
    Encajar(etiqueta, kAnchoCliente - e.x - 6);
    // The dialog is the context object, so each connection is removed when the dialog is
    // destroyed.
    connect(etiqueta, &EtiquetaEnlace::pulsada, this, e.accion);
  }

  auto* imagen = new QLabel(panel);
  imagen->setObjectName(QStringLiteral("Image1"));
  imagen->setGeometry(170, 115, 136, 46);
  imagen->setPixmap(InsigniaLicencia::Pixmap(136, 46));

  auto* terminos = new QLabel(
      tr("Vorsel es software libre: puede redistribuirlo y modificarlo según la Licencia "
         "Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior. "
         "Se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA, ni "
         "siquiera la implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR."),
      panel);
  terminos->setObjectName(QStringLiteral("Label8"));
  terminos->setWordWrap(true);
  terminos->move(67, 162);
  terminos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The terms wrap between x = 67 and 24 pixels short of the right edge (398 pixels wide) and must
  // end 3 pixels above the button: 239 − 162 − 3 = 74 pixels high. Encajar shrinks the letters
  // until the paragraph fits both limits.
  Encajar(terminos, kAnchoCliente - 67 - 24, 239 - 162 - 3);

  auto* aceptar = new QPushButton(tr("Aceptar"), panel);
  aceptar->setObjectName(QStringLiteral("BitBtn1"));
  // Together these make Enter accept the dialog.
  aceptar->setDefault(true);
  aceptar->setAutoDefault(true);
  aceptar->setGeometry(205, 239, 75, 25);
  connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
  aceptar->setFocus();
}

// The handler must not be empty: abrir and enviarCorreo call it without checking.
void AboutBox::PonerAbridorEnlaces(AbridorEnlaces abridor) { abridor_ = std::move(abridor); }

void AboutBox::PonerAvisoError(AvisoError aviso) { avisoError_ = std::move(aviso); }

QString AboutBox::DireccionCorreo() { return QStringLiteral("vorsel@example.org"); }

// Neutral placeholder addresses (reserved example domains) until the project
// has pages of its own.
QUrl AboutBox::SitioWeb() { return QUrl(QStringLiteral("https://example.org")); }

QUrl AboutBox::SegundoSitioWeb() { return QUrl(QStringLiteral("https://example.net")); }

QUrl AboutBox::PaginaLicencia() {
  return QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"));
}

// The body travels as a query item, so QUrlQuery encodes the CR LF break. The mail program
// receives two lines, and nothing after "mailto:" means no recipient.
QUrl AboutBox::MensajeCorreo() {
  QUrlQuery consulta;
  consulta.addQueryItem(QStringLiteral("body"),
                        DireccionCorreo() + QStringLiteral("\r\nVorsel 2014"));
  QUrl mensaje(QStringLiteral("mailto:"));
  mensaje.setQuery(consulta);
  return mensaje;
}

// Used by the three web links; unlike enviarCorreo, it ignores the opener's result.
void AboutBox::abrir(const QUrl& direccion) {
  // A web address that cannot be opened is left to the desktop.
  abridor_(direccion);
}

void AboutBox::enviarCorreo() {
  // Only the mail action reports a failure, through avisoError_, and its text does not pass
  // through tr.
  if (!abridor_(MensajeCorreo())) avisoError_(QStringLiteral("Error sending mail"));
}

}  // namespace vorsel
