// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaCargas.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "db/modelos/ModeloResultado.h"
#include "db/modelos/ModelosDatos.h"
#include "shell/PaginaRejilla.h"

namespace vorsel {

namespace {

const QString kMenuConsultas = QStringLiteral("PopupMenuQuery");

QWidget* PaginaGrafico(const QString& nombre, QWidget* padre) {
  auto* pagina = new QWidget(padre);
  pagina->setObjectName(nombre);
  auto* disposicion = new QVBoxLayout(pagina);
  disposicion->setContentsMargins(0, 0, 0, 0);
  auto* vacio = new QWidget(pagina);
  vacio->setObjectName(nombre + QStringLiteral("Vacio"));
  disposicion->addWidget(vacio);
  return pagina;
}

void Poner(QWidget* pagina, QWidget* grafico) {
  QLayout* disposicion = pagina->layout();
  while (QLayoutItem* item = disposicion->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  grafico->setParent(pagina);
  disposicion->addWidget(grafico);
}

QWidget* Contenido(QWidget* pagina) {
  QLayoutItem* item = pagina->layout()->itemAt(0);
  return item ? item->widget() : nullptr;
}

}  // namespace

PaginaCargas::PaginaCargas(ModelosDatos& modelos, QWidget* parent) : QWidget(parent) {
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

  paginaGraficoPiezas_ = PaginaGrafico(QStringLiteral("GraficoPiezas"), paginas_);
  paginaGraficoMaquinas_ = PaginaGrafico(QStringLiteral("GraficoMaquinas"), paginas_);
  paginas_->addTab(piezas, tr("Piezas"));
  paginas_->addTab(maquinas, tr("Máquinas"));
  paginas_->addTab(paginaGraficoPiezas_, tr("Grafico Piezas"));
  paginas_->addTab(paginaGraficoMaquinas_, tr("Gráfico Máquinas"));
  paginas_->setCurrentIndex(0);
}

void PaginaCargas::PonerGraficoPiezas(QWidget* grafico) { Poner(paginaGraficoPiezas_, grafico); }

void PaginaCargas::PonerGraficoMaquinas(QWidget* grafico) { Poner(paginaGraficoMaquinas_, grafico); }

QWidget* PaginaCargas::GraficoPiezas() const { return Contenido(paginaGraficoPiezas_); }

QWidget* PaginaCargas::GraficoMaquinas() const { return Contenido(paginaGraficoMaquinas_); }

}  // namespace vorsel
