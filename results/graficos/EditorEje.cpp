// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/EditorEje.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/Grafico.h"

namespace vorsel {

namespace {
QDoubleSpinBox* CampoNumero(QWidget* padre) {
  auto* campo = new QDoubleSpinBox(padre);
  campo->setRange(-1e12, 1e12);
  campo->setDecimals(3);
  // Without keyboard tracking, valueChanged comes only when editing finishes, so a half-typed
  // number never reaches the axis.
  campo->setKeyboardTracking(false);
  return campo;
}

QDateTimeEdit* CampoFecha(QWidget* padre) {
  auto* campo = new QDateTimeEdit(padre);
  campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  campo->setTimeSpec(Qt::UTC);
  campo->setCalendarPopup(true);
  campo->setKeyboardTracking(false);
  return campo;
}
}  // namespace

// fecha_ is fixed here from the axis type. Only one pair of range fields is made, the other stays
// nullptr, and every later step chooses by fecha_.
EditorEje::EditorEje(const QString& titulo, Grafico* grafico, QCPAxis* eje, QWidget* padre)
    : QGroupBox(titulo, padre), grafico_(grafico), eje_(eje) {
  fecha_ = grafico->TipoDeEje(eje) == Grafico::TipoEje::Tiempo;
  auto* forma = new QFormLayout(this);
  titulo_ = new QLineEdit(this);
  titulo_->setObjectName(QStringLiteral("tituloEje"));
  automatica_ = new QCheckBox(tr("Escala automática"), this);
  automatica_->setObjectName(QStringLiteral("escalaAutomatica"));
  forma->addRow(tr("Título:"), titulo_);
  forma->addRow(automatica_);
  if (fecha_) {
    fechaMinima_ = CampoFecha(this);
    fechaMaxima_ = CampoFecha(this);
    forma->addRow(tr("Mínimo:"), fechaMinima_);
    forma->addRow(tr("Máximo:"), fechaMaxima_);
    // These fields are connected before LeeEje fills them; LeeEje blocks their signals, so filling
    // them does not apply a range.
    connect(fechaMinima_, &QDateTimeEdit::dateTimeChanged, this, &EditorEje::AplicaRango);
    connect(fechaMaxima_, &QDateTimeEdit::dateTimeChanged, this, &EditorEje::AplicaRango);
  } else {
    minimo_ = CampoNumero(this);
    maximo_ = CampoNumero(this);
    forma->addRow(tr("Mínimo:"), minimo_);
    forma->addRow(tr("Máximo:"), maximo_);
    connect(minimo_, &QDoubleSpinBox::valueChanged, this, &EditorEje::AplicaRango);
    connect(maximo_, &QDoubleSpinBox::valueChanged, this, &EditorEje::AplicaRango);
  }
  // The title field and the checkbox are connected only after this first read, so filling them
  // does not write back to the chart.
  LeeEje();

  connect(titulo_, &QLineEdit::textChanged, this, [this](const QString& texto) {
    eje_->setLabel(texto);
    // A queued replot gathers several changes into one repaint.
    grafico_->replot(QCustomPlot::rpQueuedReplot);
  });
  // Ticking hands the range back to the chart, recomputes it and shows the new ends. Unticking
  // fixes the axis on the ends already in the fields.
  connect(automatica_, &QCheckBox::toggled, this, [this](bool automatica) {
    grafico_->PonerRangoFijo(eje_, !automatica);
    if (automatica) {
      grafico_->AjustaRangos();
      LeeEje();
    } else {
      AplicaRango();
    }
    grafico_->replot(QCustomPlot::rpQueuedReplot);
  });
}

void EditorEje::LeeEje() {
  // Signals are blocked so that showing the axis does not write back to it.
  const QSignalBlocker b1(titulo_), b2(automatica_);
  titulo_->setText(eje_->label());
  automatica_->setChecked(!grafico_->RangoFijo(eje_));
  const QCPRange r = eje_->range();
  if (fecha_) {
    const QSignalBlocker b3(fechaMinima_), b4(fechaMaxima_);
    fechaMinima_->setDateTime(FormatoGrafico::FechaHoraDeDias(r.lower));
    fechaMaxima_->setDateTime(FormatoGrafico::FechaHoraDeDias(r.upper));
  } else {
    const QSignalBlocker b3(minimo_), b4(maximo_);
    minimo_->setValue(r.lower);
    maximo_->setValue(r.upper);
  }
}

double EditorEje::Minimo() const {
  return fecha_ ? FormatoGrafico::DiasDeFechaHora(fechaMinima_->dateTime()) : minimo_->value();
}

double EditorEje::Maximo() const {
  return fecha_ ? FormatoGrafico::DiasDeFechaHora(fechaMaxima_->dateTime()) : maximo_->value();
}

// The fields' signals are not blocked, so each set goes through AplicaRango. With fields at 0 and
// 10, PonerRango(20, 30) first sets the minimum to 20, which is skipped because 10 > 20 fails. It
// then sets the maximum to 30, which applies 20 to 30.
void EditorEje::PonerRango(double minimo, double maximo) {
  if (fecha_) {
    fechaMinima_->setDateTime(FormatoGrafico::FechaHoraDeDias(minimo));
    fechaMaxima_->setDateTime(FormatoGrafico::FechaHoraDeDias(maximo));
  } else {
    minimo_->setValue(minimo);
    maximo_->setValue(maximo);
  }
}

void EditorEje::AplicaRango() {
  if (automatica_->isChecked()) return;
  const double minimo = Minimo(), maximo = Maximo();
  // A range with its ends swapped or equal is waiting for the other end.
  if (!(maximo > minimo)) return;
  // Typing a valid range is enough to mark the axis fixed.
  grafico_->PonerRangoFijo(eje_, true);
  eje_->setRange(minimo, maximo);
  grafico_->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace vorsel
