// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/FormGantt.h"

#include <QScreen>
#include <QVBoxLayout>

#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/VistaGantt.h"

namespace vorsel {

FormGantt::FormGantt(DialogosCompartidos& dialogos, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormGantt"));
  setWindowTitle(tr("Gantt"));
  // Dialogs have no maximise or minimise buttons unless asked for.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  vista_ = new VistaGantt(this);
  // The window variant starts with a close button and with fitting down.
  barra_ = new BarraHerramientasGantt(vista_, dialogos, BarraHerramientasGantt::Lugar::Ventana, this);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(2, 2, 2, 2);
  capa->setSpacing(2);
  capa->addWidget(barra_);
  capa->addWidget(vista_, 1);
  // Closing accepts the dialog, so Ejecuta returns QDialog::Accepted.
  connect(barra_, &BarraHerramientasGantt::cerrarPedido, this, &QDialog::accept);
}

void FormGantt::PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos) {
  // The vectors are moved through to the chart, which rebuilds its legend, labels and ranges from
  // them.
  vista_->Grafico()->PonerTareas(std::move(tareas), std::move(pedidos));
}

int FormGantt::Ejecuta() {
  // The whole screen also where no window manager maximises windows.
  if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  return exec();
}

}  // namespace vorsel
