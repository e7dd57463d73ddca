// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaGantt.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "db/modelos/ModeloTabla.h"
#include "db/modelos/ModelosDatos.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

PaginaGantt::PaginaGantt(ModelosDatos& modelos, QWidget* parent) : QWidget(parent) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  divisor_ = new QSplitter(Qt::Horizontal, this);
  rejilla_ = new RejillaDatos(QStringLiteral("DBGrid1"), divisor_);
  rejilla_->setModel(modelos.ProgTareas());
  rejilla_->PermitirExportar(QStringLiteral("PopupMenuTablas"));
  grafico_ = new QWidget(divisor_);
  grafico_->setObjectName(QStringLiteral("GraficoGanttVacio"));
  divisor_->addWidget(rejilla_);
  divisor_->addWidget(grafico_);
  divisor_->setStretchFactor(0, 2);
  divisor_->setStretchFactor(1, 3);
  divisor_->setSizes({400, 600});
  disposicion->addWidget(divisor_);
}

void PaginaGantt::PonerGrafico(QWidget* grafico) {
  const QList<int> tamanos = divisor_->sizes();
  divisor_->replaceWidget(1, grafico);
  delete grafico_;
  grafico_ = grafico;
  divisor_->setSizes(tamanos);
}

}  // namespace vorsel
