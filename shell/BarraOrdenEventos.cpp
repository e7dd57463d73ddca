// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BarraOrdenEventos.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

namespace vorsel {

namespace {

// kLado is the side of each square button in pixels. The bar's height, kLado plus 4, leaves the
// 2-pixel margin that Colocar uses above each button.
constexpr int kLado = 20;
// There are two tags per column of kColumnas: 7 columns give 14 buttons.
constexpr int kEtiquetas = 14;
// These names appear only in tooltips. Tag t uses index (t - 1) / 2, so tags 1 and 2 point to
// IdEvento and tags 13 and 14 to Ejecutado.
const char* const kColumnas[] = {"IdEvento", "TEvento", "CodPieza", "CodMaquina",
                                 "Fase",     "Evento",  "Ejecutado"};

}  // namespace

QString BarraOrdenEventos::NombreBoton(int etiqueta) {
  if (etiqueta == 1) return QStringLiteral("SBaba1");
  if (etiqueta == 2) return QStringLiteral("SBarr1");
  // Tags from 3 upward are shifted by 21: tag 3 gives SpeedButton24 and tag 14 gives
  // SpeedButton35.
  return QStringLiteral("SpeedButton%1").arg(etiqueta + 21);
}

BarraOrdenEventos::BarraOrdenEventos(QTableView* rejilla, QWidget* parent)
    : QWidget(parent), rejilla_(rejilla) {
  setObjectName(QStringLiteral("Panel27"));
  grupo_ = new QButtonGroup(this);
  // In an exclusive group, clicking the button that is already down leaves it down. Once tag 1 is
  // checked below, exactly one button stays down.
  grupo_->setExclusive(true);
  for (int etiqueta = 1; etiqueta <= kEtiquetas; ++etiqueta) {
    auto* boton = new QToolButton(this);
    boton->setObjectName(NombreBoton(etiqueta));
    boton->setCheckable(true);
    // Framed, so that the button that is down shows as pressed.
    boton->setAutoRaise(false);
    // Odd tags sort ascending and show a down arrow; even tags sort descending and show an up
    // arrow.
    const bool ascendente = etiqueta % 2 == 1;
    boton->setArrowType(ascendente ? Qt::DownArrow : Qt::UpArrow);
    const QString columna = QString::fromLatin1(kColumnas[(etiqueta - 1) / 2]);
    boton->setToolTip(ascendente ? tr("Ordenar por %1 de menor a mayor").arg(columna)
                                 : tr("Ordenar por %1 de mayor a menor").arg(columna));
    boton->setFixedSize(kLado, kLado);
    // The group id equals the tag, so idClicked reports the tag, and Boton finds a button by its
    // tag.
    grupo_->addButton(boton, etiqueta);
  }
  Boton(1)->setChecked(true);
  connect(grupo_, &QButtonGroup::idClicked, this, &BarraOrdenEventos::ordenElegido);

  QHeaderView* cabecera = rejilla_->horizontalHeader();
  // The pairs are placed again whenever a column is resized, the header's geometry changes or the
  // grid scrolls sideways.
  connect(cabecera, &QHeaderView::sectionResized, this, &BarraOrdenEventos::Colocar);
  connect(cabecera, &QHeaderView::geometriesChanged, this, &BarraOrdenEventos::Colocar);
  connect(rejilla_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &BarraOrdenEventos::Colocar);
  setFixedHeight(kLado + 4);
}

QToolButton* BarraOrdenEventos::Boton(int etiqueta) const {
  return qobject_cast<QToolButton*>(grupo_->button(etiqueta));
}

QSize BarraOrdenEventos::sizeHint() const { return QSize(kEtiquetas * kLado, kLado + 4); }

void BarraOrdenEventos::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Colocar();
}

void BarraOrdenEventos::Colocar() {
  // The grid's header starts after its vertical header and frame; each pair
  // is centred over the section of its column.
  QHeaderView* cabecera = rejilla_->horizontalHeader();
  // Mapping both widgets to window coordinates gives the viewport's x offset from this bar,
  // whatever widgets lie between them.
  const int origen = rejilla_->viewport()->mapTo(window(), QPoint(0, 0)).x() -
                     mapTo(window(), QPoint(0, 0)).x();
  for (int columna = 0; columna < kEtiquetas / 2; ++columna) {
    const int inicio = origen + cabecera->sectionViewportPosition(columna);
    const int ancho = cabecera->sectionSize(columna);
    // The pair is 2 * kLado wide and centred on its section. For a section 100 pixels wide, x =
    // inicio + (100 - 40) / 2 = inicio + 30.
    const int x = inicio + (ancho - 2 * kLado) / 2;
    // A pair is hidden when its column is missing or hidden, or when it has scrolled out of the
    // bar. It may stick out past the left edge by up to one button width.
    const bool visible = columna < cabecera->count() && !cabecera->isSectionHidden(columna) &&
                         x >= origen - kLado && x < width();
    for (int k = 0; k < 2; ++k) {
      QToolButton* boton = Boton(2 * columna + 1 + k);
      // The ascending button (odd tag) sits at x, and the descending one kLado pixels to its
      // right.
      boton->move(x + k * kLado, 2);
      boton->setVisible(visible);
    }
  }
}

}  // namespace vorsel
