// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/decisiones/VentanaPasoAPaso.h"

#include "calc/ExplicacionDecisiones.h"
#include "results/decisiones/Decisiones.h"
#include "results/decisiones/PanelDecision.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PlotGantt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

namespace vorsel {

namespace {

// Start times come from two tables kept to the millisecond.
constexpr double kMedioMs = 0.5 / kMilisegundosPorDia;

// The icon comes from the window's style. With autoDefault off, pressing Enter in the date field
// does not click the focused button; the field's returnPressed handles it.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QStyle::StandardPixmap icono,
                   const QString& pista) {
  auto* b = new QPushButton(padre->style()->standardIcon(icono), texto, padre);
  b->setObjectName(QLatin1String(nombre));
  b->setToolTip(pista);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// `decisiones_` is a reference, so the Decisiones object must outlive the window. The layout is a
// button bar above a vertical splitter, which holds the decision panel and the other machines'
// queues side by side, with the Gantt chart below.
VentanaPasoAPaso::VentanaPasoAPaso(Decisiones& decisiones, QWidget* parent)
    : QDialog(parent), decisiones_(decisiones) {
  setObjectName(QStringLiteral("FormPasoAPaso"));
  setWindowTitle(QStringLiteral("Paso a paso"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);

  auto* capa = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  primera_ = Boton(this, "BotonPrimera", QStringLiteral("&Primera"), QStyle::SP_MediaSkipBackward,
                   QStringLiteral("La primera decisión del cálculo"));
  anterior_ = Boton(this, "BotonAnterior", QStringLiteral("&Anterior"), QStyle::SP_MediaSeekBackward,
                    QStringLiteral("La decisión anterior"));
  siguiente_ = Boton(this, "BotonSiguiente", QStringLiteral("&Siguiente"), QStyle::SP_MediaSeekForward,
                     QStringLiteral("La decisión siguiente"));
  ultima_ = Boton(this, "BotonUltima", QStringLiteral("Ú&ltima"), QStyle::SP_MediaSkipForward,
                  QStringLiteral("La última decisión del cálculo"));
  posicion_ = new QLabel(this);
  posicion_->setObjectName(QStringLiteral("PosicionPaso"));
  // The format's date-and-time template is shown as placeholder and tooltip, so the user sees what
  // LeerFechaHora() in IrAFecha() will accept.
  const Formato& formato = decisiones_.FormatoTextos();
  auto* etiquetaFecha = new QLabel(QStringLiteral("Ir a la primera decisión &desde:"), this);
  fecha_ = new QLineEdit(this);
  fecha_->setObjectName(QStringLiteral("FechaPaso"));
  fecha_->setPlaceholderText(formato.PlantillaFechaHora());
  fecha_->setToolTip(QStringLiteral("Fecha y hora (%1)").arg(formato.PlantillaFechaHora()));
  etiquetaFecha->setBuddy(fecha_);
  ir_ = new QPushButton(QStringLiteral("&Ir"), this);
  ir_->setObjectName(QStringLiteral("BotonIr"));
  ir_->setAutoDefault(false);
  for (QWidget* w : {static_cast<QWidget*>(primera_), static_cast<QWidget*>(anterior_),
                     static_cast<QWidget*>(siguiente_), static_cast<QWidget*>(ultima_)})
    barra->addWidget(w);
  barra->addSpacing(12);
  barra->addWidget(posicion_);
  barra->addStretch(1);
  barra->addWidget(etiquetaFecha);
  barra->addWidget(fecha_);
  barra->addWidget(ir_);
  capa->addLayout(barra);

  auto* vertical = new QSplitter(Qt::Vertical, this);
  auto* arriba = new QSplitter(Qt::Horizontal, vertical);
  panel_ = new PanelDecision(arriba);
  // The rules are handed over only once, here. Decisiones::Invalidar() deletes this window, so a
  // window for a new calculation is built with the new rules.
  panel_->PonerReglas(decisiones_.Reglas(), formato);
  auto* grupo = new QGroupBox(QStringLiteral("Colas de las otras máquinas en ese instante"), arriba);
  auto* capaGrupo = new QVBoxLayout(grupo);
  colas_ = new QTableWidget(0, kColumnas, grupo);
  colas_->setObjectName(QStringLiteral("ColasOtras"));
  colas_->setHorizontalHeaderLabels({QStringLiteral("Máquina"), QStringLiteral("Regla"),
                                     QStringLiteral("Estado"), QStringLiteral("En cola"),
                                     QStringLiteral("Pedidos en cola (pedido pieza/fase)")});
  colas_->verticalHeader()->hide();
  colas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  colas_->horizontalHeader()->setStretchLastSection(true);
  capaGrupo->addWidget(colas_);
  gantt_ = new GraficoGantt(vertical);
  gantt_->setObjectName(QStringLiteral("GanttPaso"));
  // The highlight rectangle belongs to the plot and stays hidden until MostrarGantt() finds the
  // chosen task.
  resalte_ = new QCPItemRect(gantt_);
  resalte_->setPen(QPen(QColor(220, 0, 0), 3));
  resalte_->setBrush(Qt::NoBrush);
  resalte_->setVisible(false);
  // Both splitters share space 3:2, giving the panel and the top half the larger part.
  arriba->setStretchFactor(0, 3);
  arriba->setStretchFactor(1, 2);
  vertical->setStretchFactor(0, 3);
  vertical->setStretchFactor(1, 2);
  capa->addWidget(vertical, 1);

  // The buttons pass indices that may be out of range, such as -1 or n; IrA() clamps them.
  connect(primera_, &QPushButton::clicked, this, [this] { IrA(0); });
  connect(anterior_, &QPushButton::clicked, this, [this] { IrA(actual_ - 1); });
  connect(siguiente_, &QPushButton::clicked, this, [this] { IrA(actual_ + 1); });
  connect(ultima_, &QPushButton::clicked, this, [this] {
    IrA(static_cast<int>(decisiones_.Explicaciones().Inicios().size()) - 1);
  });
  connect(ir_, &QPushButton::clicked, this, &VentanaPasoAPaso::IrAFecha);
  // Zoomed out or dragged back past the tasks it holds, the chart fills again.
  connect(gantt_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          [this](const QCPRange& rango) {
            // `llenando_` ignores the range change that MostrarGantt() itself makes with
            // setRange(). Only a lower edge before `cubiertoDesde_` triggers a refill, and it
            // passes `seguir` false so the user's view is not moved.
            if (!llenando_ && actual_ >= 0 && rango.lower < cubiertoDesde_) MostrarGantt(actual_, false);
          });
  connect(fecha_, &QLineEdit::returnPressed, this, &VentanaPasoAPaso::IrAFecha);
  resize(1200, 800);
  // The buttons are set from the current position before any decision has been shown.
  ActualizarBotones();
}

// With no start events nothing changes. Otherwise, for example with n = 10, an index of 12 becomes
// 9. `actual_` moves even when Explicar() fails, so the chart and buttons follow the step while
// the panel shows the error.
void VentanaPasoAPaso::IrA(int indice) {
  const int n = static_cast<int>(decisiones_.Explicaciones().Inicios().size());
  if (n == 0) return;
  indice = std::clamp(indice, 0, n - 1);
  QString error;
  const auto e = decisiones_.Explicaciones().Explicar(indice, &error);
  actual_ = indice;
  if (e) {
    panel_->Mostrar(*e);
    MostrarColas(*e);
  } else {
    panel_->MostrarAviso(error);
    colas_->setRowCount(0);
  }
  MostrarGantt(indice);
  ActualizarBotones();
}

// A date that cannot be read, or one with no decision after it, only writes a message in the
// position label; the decision shown stays the same. The next ActualizarBotones() overwrites that
// message.
void VentanaPasoAPaso::IrAFecha() {
  const auto t = decisiones_.FormatoTextos().LeerFechaHora(fecha_->text());
  if (!t) {
    posicion_->setText(QStringLiteral("«%1» no es una fecha y hora (%2).")
                           .arg(fecha_->text(), decisiones_.FormatoTextos().PlantillaFechaHora()));
    return;
  }
  const int indice = decisiones_.Explicaciones().PrimeroDesde(t.valor());
  if (indice < 0) {
    posicion_->setText(QStringLiteral("No hay ninguna decisión desde %1.")
                           .arg(decisiones_.FormatoTextos().TextoFechaHora(t.valor())));
    return;
  }
  IrA(indice);
}

// For example, with n = 5 and `actual_` = 4, Primera and Anterior are enabled while Siguiente and
// Última are not. With no decisions, both Primera and Última are off.
void VentanaPasoAPaso::ActualizarBotones() {
  const int n = static_cast<int>(decisiones_.Explicaciones().Inicios().size());
  primera_->setEnabled(n > 0 && actual_ != 0);
  anterior_->setEnabled(actual_ > 0);
  siguiente_->setEnabled(actual_ + 1 < n);
  ultima_->setEnabled(n > 0 && actual_ != n - 1);
  if (actual_ >= 0)
    posicion_->setText(QStringLiteral("Decisión %1 de %2")
                           .arg(QLocale().toString(actual_ + 1), QLocale().toString(n)));
}

// `seguir` false keeps the current range, used when refilling after a zoom or drag; true shifts
// the view when the decision nears an edge.
void VentanaPasoAPaso::MostrarGantt(int indice, bool seguir) {
  const auto& inicios = decisiones_.Explicaciones().Inicios();
  const InicioRegistrado& r = inicios[static_cast<std::size_t>(indice)];
  const std::vector<TareaGantt>& todas = decisiones_.Tareas();
  // Every machine keeps its row, also before its first task.
  if (ultimaMaquina_ == 0) {
    ultimaMaquina_ = 1;
    for (const TareaGantt& t : todas) {
      filasMaquinas_.insert(t.nMaq, t.codMaquina);
      ultimaMaquina_ = std::max(ultimaMaquina_, t.nMaq);
    }
  }
  // The time axis keeps its zoom and follows the decision.
  const bool primeraVez = tareasMostradas_ < 0;
  const QCPRange tiempo = gantt_->xAxis->range();
  double ancho = primeraVez ? 0.0 : tiempo.size();
  if (ancho <= 0.0) ancho = 1.0 / 3.0;  // eight hours
  // The decision sits at 70% of the width. For example, width 1/3 and r.t = 100 give about
  // 99.767..100.1.
  QCPRange rango = primeraVez ? QCPRange(r.t - 0.7 * ancho, r.t + 0.3 * ancho) : tiempo;
  // The view is re-centred only when the decision falls within 5% of the width from either edge,
  // or outside the range.
  if (seguir && (r.t < rango.lower + 0.05 * ancho || r.t > rango.upper - 0.05 * ancho))
    rango = QCPRange(r.t - 0.7 * ancho, r.t + 0.3 * ancho);

  // Tasks of earlier instants, and of this instant those begun by this
  // decision or an earlier one. A large schedule has far more of them than
  // the chart shows: only those that end within the time shown, or as much
  // again before it, go in, so that a step costs the same at any size.
  std::set<std::pair<int, int>> esteInstante;
  // Walks back from this decision while start times stay within half a millisecond, collecting the
  // machine and order of each start at this instant. Starts of the same instant are taken to be
  // consecutive in Inicios().
  for (int j = indice; j >= 0 && std::abs(inicios[static_cast<std::size_t>(j)].t - r.t) < kMedioMs; --j)
    esteInstante.insert({inicios[static_cast<std::size_t>(j)].nMaq,
                         inicios[static_cast<std::size_t>(j)].idPedido});
  // The fill reaches one width before the visible range. For example, a range of 99.767..100.1
  // covers tasks ending from about 99.433.
  cubiertoDesde_ = rango.lower - rango.size();
  std::vector<TareaGantt> tareas;
  const TareaGantt* elegida = nullptr;
  for (const TareaGantt& t : todas) {
    if (t.fin < cubiertoDesde_) continue;
    // A task counts as earlier when it starts more than half a millisecond before the decision. A
    // task at the same instant counts only when this decision or an earlier one of that instant
    // started it.
    const bool antes = t.inicio < r.t - kMedioMs;
    const bool ahora = !antes && std::abs(t.inicio - r.t) < kMedioMs &&
                       esteInstante.count({t.nMaq, t.idPedido});
    if (antes || ahora) tareas.push_back(t);
    // `elegida` points into the list held by Decisiones, which stays alive while it is used below.
    if (ahora && t.nMaq == r.nMaq && t.idPedido == r.idPedido) elegida = &t;
  }
  // `llenando_` brackets the setRange() calls so that the rangeChanged handler does not start a
  // second fill.
  llenando_ = true;
  tareasMostradas_ = static_cast<int>(tareas.size());
  gantt_->PonerTareas(std::move(tareas));
  gantt_->PonerEtiquetasEje(gantt_->yAxis, filasMaquinas_);
  gantt_->yAxis->setRange(0.5, ultimaMaquina_ + 0.5);
  gantt_->xAxis->setRange(rango);
  llenando_ = false;
  if (elegida) {
    resalte_->topLeft->setCoords(elegida->inicio, elegida->nMaq + 0.45);
    // The minimum width of 1/400 of the view keeps a zero-length task visible; ±0.45 frames the
    // machine's row.
    resalte_->bottomRight->setCoords(std::max(elegida->fin, elegida->inicio + ancho / 400),
                                     elegida->nMaq - 0.45);
  }
  resalte_->setVisible(elegida != nullptr);
  // A queued replot merges with any other replot requested in the same event-loop pass.
  gantt_->replot(QCustomPlot::rpQueuedReplot);
}

// The deciding machine's queue is left out, because the decision panel already shows it.
void VentanaPasoAPaso::MostrarColas(const Explicacion& e) {
  std::vector<const ColaEnInstante*> otras;
  for (const ColaEnInstante& c : e.colas)
    if (c.nMaq != e.decision.nMaq) otras.push_back(&c);
  colas_->setRowCount(static_cast<int>(otras.size()));
  for (std::size_t i = 0; i < otras.size(); ++i) {
    const ColaEnInstante& c = *otras[i];
    const auto regla = decisiones_.Reglas().find(c.idReglaSec);
    QStringList pedidos;
    // Each listed entry reads as order, piece and phase, as in "12 A7/3". An ellipsis follows when
    // the queue holds more entries than are listed.
    for (const auto& en : c.primeras)
      pedidos << QStringLiteral("%1 %2/%3").arg(en.idPedido).arg(en.codPieza).arg(en.fase);
    if (c.longitud > static_cast<int>(c.primeras.size())) pedidos << QStringLiteral("…");
    // A rule missing from the texts is shown by its id.
    const QStringList textos{
        c.codMaquina,
        regla != decisiones_.Reglas().end() ? regla->second.nombre : QString::number(c.idReglaSec),
        c.ocupada ? QStringLiteral("Ocupada") : QStringLiteral("Libre"), QString::number(c.longitud),
        pedidos.join(QStringLiteral(", "))};
    for (int col = 0; col < kColumnas; ++col) {
      auto* item = new QTableWidgetItem(textos[col]);
      if (col == kEnCola) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      colas_->setItem(static_cast<int>(i), col, item);
    }
  }
  colas_->resizeColumnsToContents();
}

}  // namespace vorsel
