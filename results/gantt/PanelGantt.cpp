// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/PanelGantt.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "base/Formato.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/EtiquetasPedidos.h"
#include "results/gantt/FormGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/LectorTareas.h"
#include "results/gantt/PlotGantt.h"
#include "results/gantt/VistaGantt.h"

namespace vorsel {

namespace {

// A named raised panel that holds one of the two read-out grids.
QFrame* Marco(const QString& nombre, QWidget* padre) {
  auto* marco = new QFrame(padre);
  marco->setObjectName(nombre);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setFrameShadow(QFrame::Raised);
  return marco;
}

// Captions are right-aligned so each one sits against the value in the column to its right.
QLabel* Fijo(const QString& texto, QWidget* padre) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return etiqueta;
}

}  // namespace

PanelGantt::PanelGantt(DialogosCompartidos& dialogos, QWidget* parent) : QWidget(parent), dialogos_(dialogos) {
  vista_ = new VistaGantt(this);
  barra_ = new BarraHerramientasGantt(vista_, dialogos_, BarraHerramientasGantt::Lugar::Pagina, this);

  // Panel3: what lies under the mouse.
  QFrame* lectura = Marco(QStringLiteral("Panel3"), this);
  // Captions go in columns 0, 2 and 4, with each value in the next column.
  auto* rejilla = new QGridLayout(lectura);
  rejilla->setContentsMargins(8, 4, 8, 4);
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(2);
  codMaq_ = Valor(QStringLiteral("CodMaq"), QStringLiteral("CodMaq"));
  codPieza_ = Valor(QStringLiteral("CodPieza"), QStringLiteral("CodPieza"));
  codTarea_ = Valor(QStringLiteral("CodTarea"), QStringLiteral("CodTarea"));
  lInicio_ = Valor(QStringLiteral("LInicio"), QStringLiteral("0"));
  lFin_ = Valor(QStringLiteral("LFin"), QStringLiteral("0"));
  codPedido_ = Valor(QStringLiteral("CodPedido"), QString());
  codFase_ = Valor(QStringLiteral("CodFase"), QString());
  lEntrega_ = Valor(QStringLiteral("LEntrega"), QString());
  lRetraso_ = Valor(QStringLiteral("LRetraso"), QString());
  // The order and its part and phase, then the machine and the task, then
  // the times: start, end and the order's due date. How late the order is
  // reads under the machine, as a sentence of its own.
  const struct {
    QString fijo;
    QLabel* valor;
    int fila;
    int columna;
  } lecturas[] = {{tr("Pedido:"), codPedido_, 0, 0}, {tr("Pieza:"), codPieza_, 1, 0},
                  {tr("Fase:"), codFase_, 2, 0},     {tr("Máquina:"), codMaq_, 0, 2},
                  {tr("Tarea:"), codTarea_, 1, 2},   {tr("Inicio:"), lInicio_, 0, 4},
                  {tr("Fin:"), lFin_, 1, 4},         {tr("Entrega:"), lEntrega_, 2, 4}};
  for (const auto& l : lecturas) {
    rejilla->addWidget(Fijo(l.fijo, lectura), l.fila, l.columna);
    rejilla->addWidget(l.valor, l.fila, l.columna + 1);
  }
  // Row 2, column 2 has no caption, so the lateness text spans columns 2 and 3 below the task.
  rejilla->addWidget(lRetraso_, 2, 2, 1, 2);
  // Spare width goes to the value columns. The times column gets twice the share because dates are
  // the longest values.
  rejilla->setColumnStretch(1, 1);
  rejilla->setColumnStretch(3, 1);
  rejilla->setColumnStretch(5, 2);

  // Panel29: the whole schedule; a click works it out again.
  panelPrograma_ = Marco(QStringLiteral("Panel29"), this);
  panelPrograma_->setToolTip(tr("Pulse para leer de nuevo el inicio y el fin del programa"));
  panelPrograma_->setCursor(Qt::PointingHandCursor);
  // eventFilter turns a release on this frame into duracionProgramaPedida.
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

  // The panels and the tool bar keep their own height, and the chart takes the rest (stretch 1).
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(2);
  capa->addLayout(paneles);
  capa->addWidget(barra_);
  capa->addWidget(vista_, 1);

  connect(Grafico(), &GraficoGantt::tareaSenalada, this, &PanelGantt::MuestraTarea);
  // The clicked index is mapped to the task the read-out shows, so both report the same IdTarea.
  // Storing it in senalada_ stops a later hover over that task from sending it to the grid again.
  connect(Grafico(), &GraficoGantt::tareaPulsada, this, [this](int indice) {
    const int tarea = TareaMostrada(indice);
    if (tarea < 0) return;
    senalada_ = Grafico()->Tareas()[static_cast<std::size_t>(tarea)].idTarea;
    emit tareaElegida(senalada_);
  });
  connect(barra_, &BarraHerramientasGantt::pantallaCompletaPedida, this, &PanelGantt::AbrePantallaCompleta);
}

// A bold value label parented to the panel with an object name; the grids move it into their
// frames.
QLabel* PanelGantt::Valor(const QString& nombre, const QString& texto) {
  auto* etiqueta = new QLabel(texto, this);
  etiqueta->setObjectName(nombre);
  QFont negrita = etiqueta->font();
  negrita.setBold(true);
  etiqueta->setFont(negrita);
  return etiqueta;
}

GraficoGantt* PanelGantt::Grafico() const { return vista_->Grafico(); }

// Clearing senalada_ makes the next hover send its task even if the IdTarea is the same as before.
void PanelGantt::PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos) {
  Grafico()->PonerTareas(std::move(tareas), std::move(pedidos));
  senalada_ = -1;
}

bool PanelGantt::Refrescar(QString* error) {
  DatosGantt datos;
  QString fallo;
  if (!LectorTareas::Leer(&datos, &fallo)) {
    // error may be null, in which case the message is dropped.
    if (error) *error = fallo;
    return false;
  }
  PonerTareas(std::move(datos.tareas), std::move(datos.pedidos));
  return true;
}

void PanelGantt::MuestraDuracionPrograma(const QString& inicio, const QString& fin, const QString& duracion) {
  lIniP_->setText(inicio);
  lFinP_->setText(fin);
  lDP_->setText(duracion);
}

// Gives -1 for an index out of range. Otherwise it returns the first task in table order with this
// bar's machine and start, which can be another index when bars share both, and -1 when
// PrimeraTarea finds none.
int PanelGantt::TareaMostrada(int indice) const {
  const auto& tareas = Grafico()->Tareas();
  if (indice < 0 || static_cast<std::size_t>(indice) >= tareas.size()) return -1;
  const TareaGantt& barra = tareas[static_cast<std::size_t>(indice)];
  return Grafico()->Barras()->PrimeraTarea(barra.nMaq, barra.inicio);
}

QString PanelGantt::TextoRetraso(const PedidoGantt& pedido) {
  const auto retraso = pedido.RetrasoMinutos();
  if (!retraso) return tr("Sin terminar");
  // The sign is dropped and Retrasado chooses the wording. For example -65.4 minutes rounds to 65
  // and reads "A tiempo, margen 1 h 05 min".
  const qint64 minutos = std::llround(std::fabs(*retraso));
  const QString tiempo = QStringLiteral("%1 h %2 min").arg(minutos / 60).arg(minutos % 60, 2, 10, QLatin1Char('0'));
  return pedido.Retrasado() ? tr("Retraso: %1").arg(tiempo) : tr("A tiempo, margen %1").arg(tiempo);
}

void PanelGantt::MuestraTarea(int indice) {
  const auto& tareas = Grafico()->Tareas();
  if (indice < 0 || static_cast<std::size_t>(indice) >= tareas.size()) {
    lInicio_->clear();
    lFin_->clear();
    return;
  }
  const Formato formato;
  const TareaGantt& barra = tareas[static_cast<std::size_t>(indice)];
  // Start and end come from the bar under the mouse itself; the other fields come from the
  // table-order task found next.
  lInicio_->setText(formato.TextoFechaHora(barra.inicio));
  lFin_->setText(formato.TextoFechaHora(barra.fin));
  const int fila = TareaMostrada(indice);
  if (fila < 0) return;
  const TareaGantt& tarea = tareas[static_cast<std::size_t>(fila)];
  codMaq_->setText(tarea.codMaquina);
  codPieza_->setText(tarea.codPieza);
  codTarea_->setText(QString::number(tarea.idTarea));
  codPedido_->setText(QString::number(tarea.idPedido));
  codFase_->setText(tarea.fase > 0 ? QString::number(tarea.fase) : QString());
  const int p = Grafico()->Barras()->PedidoDeTarea(fila);
  // With no order for the task, Entrega and the lateness text keep what they showed before.
  if (p >= 0) {
    const PedidoGantt& pedido = Grafico()->Barras()->Pedidos()[static_cast<std::size_t>(p)];
    lEntrega_->setText(pedido.fechaEntrega ? formato.TextoFechaHora(*pedido.fechaEntrega) : QString());
    lRetraso_->setText(TextoRetraso(pedido));
    QPalette paleta = lRetraso_->palette();
    // An order that is not late gets the panel's own text colour, which undoes an earlier red.
    paleta.setColor(QPalette::WindowText,
                    pedido.Retrasado() ? EtiquetasPedidos::ColorRetrasado() : palette().color(QPalette::WindowText));
    lRetraso_->setPalette(paleta);
  }
  // The grid follows the pointer only when it reaches another task.
  if (tarea.idTarea != senalada_) {
    senalada_ = tarea.idTarea;
    emit tareaElegida(tarea.idTarea);
  }
}

void PanelGantt::AbrePantallaCompleta() {
  DatosGantt datos;
  QString error;
  // The window reads the tables afresh rather than copying the chart's data; a failed read is
  // reported through errorLectura.
  if (!LectorTareas::Leer(&datos, &error)) {
    emit errorLectura(error);
    return;
  }
  FormGantt ventana(dialogos_, window());
  // The window opens on the view the page shows.
  ventana.Barra()->PonerVista(Grafico()->VistaActual());
  const QString resaltar = QStringLiteral("TBRetrasados");
  ventana.Barra()->Accion(resaltar)->setChecked(barra_->Accion(resaltar)->isChecked());
  ventana.PonerTareas(std::move(datos.tareas), std::move(datos.pedidos));
  ventana.Ejecuta();
}

// A release on the schedule panel is consumed after emitting the signal; every other object and
// event goes to QWidget.
bool PanelGantt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == panelPrograma_ && evento->type() == QEvent::MouseButtonRelease) {
    emit duracionProgramaPedida();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace vorsel
