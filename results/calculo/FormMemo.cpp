// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/FormMemo.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QTextOption>
#include <QToolBar>
#include <QVBoxLayout>

#include "files/Cp1252.h"
#include "results/calculo/DialogosCalculo.h"
#include "results/calculo/FuenteMemo.h"

namespace vorsel {

// The dialogos_ reference must outlive the window. Every file and printer question goes through
// it, so a test double can answer them.
FormMemo::FormMemo(DialogosCalculo& dialogos, QWidget* parent) : QDialog(parent), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormMemo"));
  setWindowTitle(tr("Repositorio de información"));
  // A dialog has no maximize button by default; this flag adds one to the frame.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(760, 540);

  barra_ = new QToolBar(this);
  barra_->setObjectName(QStringLiteral("ToolBar1"));
  barra_->setIconSize(QSize(24, 24));
  // Each action gets the same text as its tooltip, and the object name under which it can be
  // found.
  const auto boton = [this](const QString& nombre, const QString& icono, const QString& pista) {
    QAction* accion = barra_->addAction(QIcon(icono), pista);
    accion->setObjectName(nombre);
    accion->setToolTip(pista);
    return accion;
  };
  QAction* cerrar = boton(QStringLiteral("ToolButton1"), QStringLiteral(":/graficos/iconos/cerrar.svg"), tr("Cerrar"));
  barra_->addSeparator();
  QAction* copiar = boton(QStringLiteral("ToolButton3"), QStringLiteral(":/graficos/iconos/copiar.svg"), tr("Copiar"));
  QAction* guardar =
      boton(QStringLiteral("ToolButton4"), QStringLiteral(":/graficos/iconos/guardar.svg"), tr("Guardar"));
  QAction* imprimir =
      boton(QStringLiteral("ToolButton5"), QStringLiteral(":/graficos/iconos/imprimir.svg"), tr("Imprimir"));
  barra_->addSeparator();
  QAction* borrar = boton(QStringLiteral("ToolButton7"), QStringLiteral(":/calculo/iconos/borrar.svg"), tr("Borrar"));

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const QFont fuente = FuenteMemo::Fuente();
  memo_->setFont(fuente);
  // Tabs stop every eight spaces of the memo's font, the same spacing ImprimirEn uses on paper.
  memo_->setTabStopDistance(FuenteMemo::Tabulador(fuente));

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(barra_);
  capa->addWidget(memo_, 1);

  // Cerrar closes the window through accept.
  connect(cerrar, &QAction::triggered, this, &QDialog::accept);
  connect(copiar, &QAction::triggered, this, &FormMemo::Copiar);
  connect(guardar, &QAction::triggered, this, &FormMemo::Guardar);
  connect(imprimir, &QAction::triggered, this, &FormMemo::Imprimir);
  connect(borrar, &QAction::triggered, this, &FormMemo::Borrar);
}

void FormMemo::AnadeLineas(const QStringList& lineas) {
  // An empty list adds nothing, not even a line break.
  if (lineas.isEmpty()) return;
  // An empty memo has no lines yet: the first one starts it. Otherwise every
  // line goes after the last one, which may itself be empty.
  const QString texto = lineas.join(QLatin1Char('\n'));
  if (memo_->document()->isEmpty())
    memo_->setPlainText(texto);
  else
    memo_->appendPlainText(texto);
  // The cursor goes to the end so that the lines just added are scrolled into view.
  memo_->moveCursor(QTextCursor::End);
}

// For example, {"x", "y"} appends "x", "y" and an empty line, so the next report is set apart by a
// blank line.
void FormMemo::EnviarARepositorio(const QStringList& lineas) { AnadeLineas(QStringList(lineas) << QString()); }

QStringList FormMemo::Lineas() const {
  const QString texto = memo_->toPlainText();
  // Splitting an empty text would give one empty line, so an empty memo is reported as having no
  // lines.
  if (texto.isEmpty()) return {};
  return texto.split(QLatin1Char('\n'));
}

void FormMemo::Copiar() {
  // The whole text stays selected in the memo after the copy.
  memo_->selectAll();
  memo_->copy();
}

void FormMemo::Borrar() {
  memo_->clear();
}

void FormMemo::Guardar() {
  const QString ruta = dialogos_.FicheroTexto(this);
  // An empty path means the user cancelled, and nothing is written.
  if (ruta.isEmpty()) return;
  QString error;
  if (!GuardarEn(ruta, &error)) dialogos_.Error(this, error);
}

void FormMemo::Imprimir() {
  QPrinter* impresora = dialogos_.Impresora(this);
  if (!impresora) return;
  // ImprimirEn returns 0 pages only when printing failed or was aborted.
  if (ImprimirEn(impresora) == 0) dialogos_.Error(this, tr("No se ha podido imprimir el repositorio."));
}

bool FormMemo::GuardarEn(const QString& ruta, QString* error) const {
  QString texto;
  // Every line, the last included, ends in CR LF: {"a", "b"} gives "a\r\nb\r\n", and an empty memo
  // gives an empty file.
  for (const QString& linea : Lineas()) texto += linea + QStringLiteral("\r\n");
  QByteArray bytes;
  if (!Cp1252::Codificar(texto, &bytes)) bytes = QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any existing file as it was.
  QSaveFile fichero(ruta);
  // A short write counts as a failure, just as a failed open or commit does.
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit()) {
    if (error) *error = tr("No se puede escribir el fichero %1:\n%2.").arg(ruta, fichero.errorString());
    return false;
  }
  return true;
}

int FormMemo::ImprimirEn(QPrinter* impresora) const {
  QPainter pintor;
  if (!pintor.begin(impresora)) return 0;
  // The font is rebuilt for the printer as the paint device, so its point size is scaled to the
  // printer's resolution.
  const QFont fuente(memo_->font(), impresora);
  pintor.setFont(fuente);
  const QFontMetricsF medida(fuente, impresora);
  QTextOption opcion;
  opcion.setWrapMode(QTextOption::NoWrap);
  // Tab stops are eight spaces measured with the printer's metrics, matching the memo's tabs.
  opcion.setTabStopDistance(medida.horizontalAdvance(QLatin1Char(' ')) * 8);
  const double alto = medida.lineSpacing();
  const QRectF area(0, 0, impresora->width(), impresora->height());
  int paginas = 1;
  double y = 0;
  for (const QString& linea : Lineas()) {
    // Testing y > 0 puts at least one line on every page, so a line taller than the page cannot
    // start new pages without end.
    if (y > 0 && y + alto > area.height()) {
      if (!impresora->newPage()) {
        // A page that cannot be started ends the whole job: nothing half
        // printed stays queued.
        impresora->abort();
        pintor.end();
        return 0;
      }
      ++paginas;
      y = 0;
    }
    pintor.drawText(QRectF(0, y, area.width(), alto), linea, opcion);
    y += alto;
  }
  // A painter that fails to end, or a printer left in its error state, aborts the job and reports
  // 0 pages.
  if (!pintor.end() || impresora->printerState() == QPrinter::Error) {
    impresora->abort();
    return 0;
  }
  // An empty memo never enters the loop and still returns 1.
  return paginas;
}

}  // namespace vorsel
