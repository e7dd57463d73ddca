// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaEventos.h"

#include <QVBoxLayout>

#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModelosDatos.h"
#include "shell/BarraOrdenEventos.h"
#include "shell/PaginaRejilla.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

// The event grid gets the first and last buttons, no delete button and the queries' export menu.
PaginaEventos::PaginaEventos(ModelosDatos& modelos, QWidget* parent) : QWidget(parent) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  pagina_ = new PaginaRejilla(QStringLiteral("DBGrid12"), modelos.QEventos(),
                              {QStringLiteral("SpeedButton22"), QStringLiteral("SpeedButton23"), {}},
                              QStringLiteral("PopupMenuQuery"), this);
  pagina_->Panel()->setObjectName(QStringLiteral("Panel25"));
  // The sort bar is built on the grid that already exists. PonerEncima then sets it above the
  // grid, to the right of the buttons.
  orden_ = new BarraOrdenEventos(pagina_->Rejilla(), this);
  pagina_->PonerEncima(orden_);
  disposicion->addWidget(pagina_);
  // The bar's signal is relayed as this page's own signal, so callers connect to the page and
  // never to the bar.
  connect(orden_, &BarraOrdenEventos::ordenElegido, this, &PaginaEventos::ordenSolicitado);
}

RejillaDatos* PaginaEventos::Rejilla() const { return pagina_->Rejilla(); }

}  // namespace vorsel
