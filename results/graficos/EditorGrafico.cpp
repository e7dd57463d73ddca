// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/EditorGrafico.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "results/graficos/EditorEje.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieGrafico.h"

namespace vorsel {

// The pages must be built before the connection below, since LeeSeries reads the list that
// PaginaSeries makes.
EditorGrafico::EditorGrafico(Grafico* grafico, QWidget* padre)
    : QDialog(padre), grafico_(grafico) {
  setWindowTitle(tr("Editar gráfico"));
  auto* pestanas = new QTabWidget(this);
  pestanas->addTab(PaginaGrafico(), tr("Gráfico"));
  pestanas->addTab(PaginaEjes(), tr("Ejes"));
  pestanas->addTab(PaginaSeries(), tr("Series"));
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botones->button(QDialogButtonBox::Close)->setText(tr("Cerrar"));
  // The only button is Close. Its reject is turned into accept, so closing this way ends the
  // dialog as Accepted.
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::accept);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(pestanas);
  capas->addWidget(botones);
  // The list follows the chart, also when its legend hides a series.
  connect(grafico_, &Grafico::SeriesCambiadas, this, &EditorGrafico::LeeSeries);
}

QWidget* EditorGrafico::PaginaGrafico() {
  auto* pagina = new QWidget(this);
  auto* forma = new QFormLayout(pagina);
  titulo_ = new QLineEdit(grafico_->Titulo(), pagina);
  titulo_->setObjectName(QStringLiteral("tituloGrafico"));
  leyenda_ = new QCheckBox(tr("Mostrar la leyenda"), pagina);
  leyenda_->setChecked(grafico_->LeyendaVisible());
  forma->addRow(tr("Título:"), titulo_);
  forma->addRow(leyenda_);
  // Each keystroke retitles the chart.
  connect(titulo_, &QLineEdit::textChanged, this, [this](const QString& texto) {
    grafico_->PonerTitulo(texto);
    grafico_->replot(QCustomPlot::rpQueuedReplot);
  });
  connect(leyenda_, &QCheckBox::toggled, grafico_, &Grafico::PonerLeyendaVisible);
  return pagina;
}

QWidget* EditorGrafico::PaginaEjes() {
  auto* pagina = new QWidget(this);
  auto* capas = new QVBoxLayout(pagina);
  // The axis editors work on the chart's main horizontal and vertical axes.
  ejeX_ = new EditorEje(tr("Eje horizontal"), grafico_, grafico_->xAxis, pagina);
  ejeY_ = new EditorEje(tr("Eje vertical"), grafico_, grafico_->yAxis, pagina);
  capas->addWidget(ejeX_);
  capas->addWidget(ejeY_);
  capas->addStretch();
  return pagina;
}

QWidget* EditorGrafico::PaginaSeries() {
  auto* pagina = new QWidget(this);
  lista_ = new QListWidget(pagina);
  lista_->setObjectName(QStringLiteral("listaSeries"));
  tituloSerie_ = new QLineEdit(pagina);
  tituloSerie_->setObjectName(QStringLiteral("tituloSerie"));
  color_ = new QPushButton(tr("Color..."), pagina);
  visible_ = new QCheckBox(tr("Visible"), pagina);
  marcas_ = new QCheckBox(tr("Mostrar marcas"), pagina);
  auto* forma = new QFormLayout;
  forma->addRow(tr("Título:"), tituloSerie_);
  forma->addRow(tr("Color:"), color_);
  forma->addRow(visible_);
  forma->addRow(marcas_);
  auto* capas = new QHBoxLayout(pagina);
  capas->addWidget(lista_, 1);
  capas->addLayout(forma, 1);

  connect(lista_, &QListWidget::currentRowChanged, this, &EditorGrafico::MuestraSerie);
  // Renames both the series and its row in the list. Finding a series means the current row is
  // valid, so currentItem is not null.
  connect(tituloSerie_, &QLineEdit::textChanged, this, [this](const QString& texto) {
    if (SerieGrafico* s = SerieActual()) {
      s->Plottable()->setName(texto);
      lista_->currentItem()->setText(texto);
      grafico_->replot(QCustomPlot::rpQueuedReplot);
    }
  });
  // AlternaSerie is called only when the box and the series disagree, so the two end up matching.
  connect(visible_, &QCheckBox::toggled, this, [this](bool visible) {
    if (SerieGrafico* s = SerieActual(); s && s->Plottable()->visible() != visible)
      grafico_->AlternaSerie(s->Plottable());
  });
  connect(marcas_, &QCheckBox::toggled, this, [this](bool visibles) {
    if (SerieGrafico* s = SerieActual()) {
      s->PonerMarcasVisibles(visibles);
      grafico_->replot(QCustomPlot::rpQueuedReplot);
    }
  });
  connect(color_, &QPushButton::clicked, this, [this] {
    SerieGrafico* s = SerieActual();
    if (!s) return;
    // This is Qt's colour dialog, not the shared one, and it starts on the series' colour. A
    // cancel gives an invalid colour and changes nothing.
    const QColor c = QColorDialog::getColor(s->Color(), this, tr("Color de la serie"),
                                            QColorDialog::DontUseNativeDialog);
    if (c.isValid()) PonerColorSerie(c);
  });
  LeeSeries();
  return pagina;
}

void EditorGrafico::LeeSeries() {
  // The selected row is kept by index and clamped to the new list. Row 4 with three series left
  // becomes row 2, and no selection (-1) becomes row 0.
  const int fila = std::max(0, lista_->currentRow());
  {
    // Signals are blocked so that clearing and refilling do not show a series at each step;
    // MuestraSerie runs once afterwards.
    const QSignalBlocker bloqueo(lista_);
    lista_->clear();
    for (SerieGrafico* s : grafico_->Series()) {
      auto* item = new QListWidgetItem(s->Plottable()->name(), lista_);
      // Hidden series are listed in grey.
      if (!s->Plottable()->visible()) item->setForeground(Qt::gray);
    }
    if (lista_->count() > 0) lista_->setCurrentRow(std::min(fila, lista_->count() - 1));
  }
  MuestraSerie();
}

SerieGrafico* EditorGrafico::SerieActual() const {
  const auto series = grafico_->Series();
  const int fila = lista_->currentRow();
  // Rows match Series() by index, because LeeSeries builds the list in that order. No selection,
  // or a row past the end, gives nullptr.
  return fila >= 0 && fila < series.size() ? series[fila] : nullptr;
}

void EditorGrafico::MuestraSerie() {
  SerieGrafico* s = SerieActual();
  // With no series selected, all of its fields are disabled.
  for (QWidget* w : std::initializer_list<QWidget*>{tituloSerie_, color_, visible_, marcas_})
    w->setEnabled(s != nullptr);
  if (!s) return;
  // Signals are blocked so that filling the fields does not write back; setting the visible box
  // would otherwise reach AlternaSerie.
  const QSignalBlocker b1(tituloSerie_), b2(visible_), b3(marcas_);
  tituloSerie_->setText(s->Plottable()->name());
  visible_->setChecked(s->Plottable()->visible());
  marcas_->setChecked(s->MarcasVisibles());
  PintaBotonColor();
}

void EditorGrafico::PonerColorSerie(const QColor& color) {
  SerieGrafico* s = SerieActual();
  // Does nothing when no series is selected.
  if (!s) return;
  s->PonerColor(color);
  PintaBotonColor();
  grafico_->replot(QCustomPlot::rpQueuedReplot);
}

void EditorGrafico::PintaBotonColor() {
  SerieGrafico* s = SerieActual();
  QPixmap muestra(16, 16);
  // The button shows a 16 by 16 swatch of the series' colour, transparent when no series is
  // selected.
  muestra.fill(s ? s->Color() : Qt::transparent);
  color_->setIcon(QIcon(muestra));
}

}  // namespace vorsel
