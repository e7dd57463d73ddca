// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/PanelGantt.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Formato.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/FormGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/LectorTareas.h"
#include "results/gantt/PlotGantt.h"
#include "results/gantt/VistaGantt.h"

namespace vorsel {

namespace {

QFrame* Marco(const QString& nombre, QWidget* padre) {
  auto* marco = new QFrame(padre);
  marco->setObjectName(nombre);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setFrameShadow(QFrame::Raised);
  return marco;
}

QLabel* Fijo(const QString& texto, QWidget* padre) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return etiqueta;
}

}  // namespace

PanelGantt::PanelGantt(QWidget* parent) : QWidget(parent) {
  vista_ = new VistaGantt(this);
  barra_ = new BarraHerramientasGantt(vista_, BarraHerramientasGantt::Lugar::Pagina, this);

  // Panel3: what lies under the mouse.
  QFrame* lectura = Marco(QStringLiteral("Panel3"), this);
  auto* rejilla = new QGridLayout(lectura);
  rejilla->setContentsMargins(8, 4, 8, 4);
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(2);
  codMaq_ = Valor(QStringLiteral("CodMaq"), QStringLiteral("CodMaq"));
  codPieza_ = Valor(QStringLiteral("CodPieza"), QStringLiteral("CodPieza"));
  codTarea_ = Valor(QStringLiteral("CodTarea"), QStringLiteral("CodTarea"));
  lInicio_ = Valor(QStringLiteral("LInicio"), QStringLiteral("0"));
  lFin_ = Valor(QStringLiteral("LFin"), QStringLiteral("0"));
  rejilla->addWidget(Fijo(tr("Máquina:"), lectura), 0, 0);
  rejilla->addWidget(codMaq_, 0, 1);
  rejilla->addWidget(Fijo(tr("Pieza:"), lectura), 1, 0);
  rejilla->addWidget(codPieza_, 1, 1);
  rejilla->addWidget(Fijo(tr("Tarea:"), lectura), 2, 0);
  rejilla->addWidget(codTarea_, 2, 1);
  rejilla->addWidget(Fijo(tr("Inicio:"), lectura), 0, 2);
  rejilla->addWidget(lInicio_, 0, 3);
  rejilla->addWidget(Fijo(tr("Fin:"), lectura), 1, 2);
  rejilla->addWidget(lFin_, 1, 3);
  rejilla->setColumnStretch(1, 1);
  rejilla->setColumnStretch(3, 2);

  // Panel29: the whole schedule; a click works it out again.
  panelPrograma_ = Marco(QStringLiteral("Panel29"), this);
  panelPrograma_->setToolTip(tr("Pulse para leer de nuevo el inicio y el fin del programa"));
  panelPrograma_->setCursor(Qt::PointingHandCursor);
  panelPrograma_->installEventFilter(this);
  auto* programa = new QGridLayout(panelPrograma_);
  programa->setContentsMargins(8, 4, 8, 4);
  programa->setHorizontalSpacing(6);
  programa->setVerticalSpacing(2);
  lIniP_ = Valor(QStringLiteral("LIniP"), QStringLiteral("0"));
  lFinP_ = Valor(QStringLiteral("LFinP"), QStringLiteral("0"));
  lDP_ = Valor(QStringLiteral("LDP"), QStringLiteral("0"));
  // Room for a date and time, and for a length with fifteen digits.
  for (QLabel* valor : {lIniP_, lFinP_, lDP_})
    valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("00000,0000000000000 min")));
  programa->addWidget(Fijo(tr("Inicio programa:"), panelPrograma_), 0, 0);
  programa->addWidget(lIniP_, 0, 1);
  programa->addWidget(Fijo(tr("Fin programa:"), panelPrograma_), 1, 0);
  programa->addWidget(lFinP_, 1, 1);
  programa->addWidget(Fijo(tr("Duración programa:"), panelPrograma_), 2, 0);
  programa->addWidget(lDP_, 2, 1);
  programa->setColumnStretch(1, 1);

  auto* paneles = new QHBoxLayout;
  paneles->setSpacing(4);
  // The schedule panel takes what its texts need (the length may carry
  // fifteen digits); the read-out of the bar takes the rest.
  paneles->addWidget(lectura, 1);
  paneles->addWidget(panelPrograma_, 0);

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(2);
  capa->addLayout(paneles);
  capa->addWidget(barra_);
  capa->addWidget(vista_, 1);

  connect(Grafico(), &GraficoGantt::tareaSenalada, this, &PanelGantt::MuestraTarea);
  connect(barra_, &BarraHerramientasGantt::pantallaCompletaPedida, this, &PanelGantt::AbrePantallaCompleta);
}

QLabel* PanelGantt::Valor(const QString& nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, this);
  etiqueta->setObjectName(nombre);
  QFont negrita = etiqueta->font();
  negrita.setBold(true);
  etiqueta->setFont(negrita);
  return etiqueta;
}

GraficoGantt* PanelGantt::Grafico() const { return vista_->Grafico(); }

void PanelGantt::PonerTareas(std::vector<TareaGantt> tareas) { Grafico()->PonerTareas(std::move(tareas)); }

bool PanelGantt::Refrescar(QString* error) {
  auto tareas = LectorTareas::Leer();
  if (!tareas) {
    if (error) *error = tareas.error();
    return false;
  }
  PonerTareas(std::move(tareas.valor()));
  return true;
}

void PanelGantt::MuestraDuracionPrograma(const QString& inicio, const QString& fin, const QString& duracion) {
  lIniP_->setText(inicio);
  lFinP_->setText(fin);
  lDP_->setText(duracion);
}

void PanelGantt::MuestraTarea(int indice) {
  const auto& tareas = Grafico()->Tareas();
  if (indice < 0 || static_cast<std::size_t>(indice) >= tareas.size()) {
    lInicio_->clear();
    lFin_->clear();
    return;
  }
  const Formato formato;
  const TareaGantt& barra = tareas[indice];
  lInicio_->setText(formato.TextoFechaHora(barra.inicio));
  lFin_->setText(formato.TextoFechaHora(barra.fin));
  const int fila = Grafico()->Barras()->PrimeraTarea(barra.nMaq, barra.inicio);
  if (fila < 0) return;
  const TareaGantt& tarea = tareas[fila];
  codMaq_->setText(tarea.codMaquina);
  codPieza_->setText(tarea.codPieza);
  codTarea_->setText(QString::number(tarea.idTarea));
}

void PanelGantt::AbrePantallaCompleta() {
  auto tareas = LectorTareas::Leer();
  if (!tareas) {
    emit errorLectura(tareas.error());
    return;
  }
  FormGantt ventana(window());
  ventana.PonerTareas(std::move(tareas.valor()));
  ventana.Ejecuta();
}

bool PanelGantt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == panelPrograma_ && evento->type() == QEvent::MouseButtonRelease) {
    emit duracionProgramaPedida();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace vorsel
