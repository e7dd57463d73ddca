// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaCargas.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "modelos/ModeloResultado.h"
#include "modelos/ModelosDatos.h"
#include "shell/PaginaRejilla.h"

namespace vorsel {

namespace {

// The pop-up menu name shared by the four load grids. RejillaDatos::PermitirExportar gives the
// menu's single item its own name when it sees this name.
const QString kMenuConsultas = QStringLiteral("PopupMenuQuery");

/// A sub-page that the chart fills.
QWidget* PaginaGrafico(const QString& nombre, QWidget* grafico, QWidget* padre) {
  // The chart is reparented into a bare sub-page with zero margins, so it fills the tab and is
  // deleted with it.
  auto* pagina = new QWidget(padre);
  pagina->setObjectName(nombre);
  auto* disposicion = new QVBoxLayout(pagina);
  disposicion->setContentsMargins(0, 0, 0, 0);
  grafico->setParent(pagina);
  disposicion->addWidget(grafico);
  return pagina;
}

}  // namespace

// Two vertical splitters hold the grids: parts (DBGrid8 over DBGrid9) and machines (DBGrid10 over
// DBGrid11). The empty third name leaves every grid without a delete button.
// OrdenesVentanas::Instalar looks up DBGrid9 and DBGrid11 by name to move them to their last row,
// so those names must not change.
PaginaCargas::PaginaCargas(ModelosDatos& modelos, QWidget* graficoPiezas, QWidget* graficoMaquinas,
                           QWidget* parent)
    : QWidget(parent), graficoPiezas_(graficoPiezas), graficoMaquinas_(graficoMaquinas) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName(QStringLiteral("PageControl2"));
  disposicion->addWidget(paginas_);

  auto* piezas = new QSplitter(Qt::Vertical, paginas_);
  carga_ = new PaginaRejilla(QStringLiteral("DBGrid8"), modelos.QCarga(),
                             {QStringLiteral("SpeedButton12"), QStringLiteral("SpeedButton11"), {}},
                             kMenuConsultas, piezas);
  cargaPorPieza_ = new PaginaRejilla(QStringLiteral("DBGrid9"), modelos.QCargaPorPieza(),
                                     {QStringLiteral("SpeedButton13"), QStringLiteral("SpeedButton14"), {}},
                                     kMenuConsultas, piezas);
  piezas->addWidget(carga_);
  piezas->addWidget(cargaPorPieza_);
  // Of each change in height, the upper grid takes three parts and the lower one. For example, 400
  // more pixels give 300 above and 100 below.
  piezas->setStretchFactor(0, 3);
  piezas->setStretchFactor(1, 1);

  auto* maquinas = new QSplitter(Qt::Vertical, paginas_);
  cargaMaq_ = new PaginaRejilla(QStringLiteral("DBGrid10"), modelos.QCargaMaq(),
                                {QStringLiteral("SBArribaCargaMaq"), QStringLiteral("SBAbajoCargaMaq"), {}},
                                kMenuConsultas, maquinas);
  cargaMaqPorMaq_ = new PaginaRejilla(
      QStringLiteral("DBGrid11"), modelos.QCargaMaqPorMaq(),
      {QStringLiteral("SBArribaCargaMaqPorMaq"), QStringLiteral("SBAbajoCargaMaqPorMaq"), {}},
      kMenuConsultas, maquinas);
  maquinas->addWidget(cargaMaq_);
  maquinas->addWidget(cargaMaqPorMaq_);
  maquinas->setStretchFactor(0, 3);
  maquinas->setStretchFactor(1, 1);

  paginas_->addTab(piezas, tr("Piezas"));
  paginas_->addTab(maquinas, tr("Máquinas"));
  // Tabs 0 and 1 hold the grids, and tabs 2 and 3 hold the two charts handed in by the caller.
  paginas_->addTab(PaginaGrafico(QStringLiteral("GraficoPiezas"), graficoPiezas_, paginas_), tr("Grafico Piezas"));
  paginas_->addTab(PaginaGrafico(QStringLiteral("GraficoMaquinas"), graficoMaquinas_, paginas_),
                   tr("Gráfico Máquinas"));
  // The page opens on "Piezas".
  paginas_->setCurrentIndex(0);
}

}  // namespace vorsel
