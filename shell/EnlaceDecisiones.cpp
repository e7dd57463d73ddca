// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EnlaceDecisiones.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include "results/decisiones/Decisiones.h"
#include "results/decisiones/VentanaPorQueEsta.h"
#include "results/gantt/GraficoGantt.h"
#include "results/calculo/VentanasCalculo.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/FormMain.h"
#include "shell/PaginaEventos.h"
#include "shell/PaginaGantt.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

namespace {

// The column of the event log whose heading is `nombre`, -1 if none.
int Columna(const QAbstractItemModel* modelo, const QString& nombre) {
  for (int c = 0; c < modelo->columnCount(); ++c)
    if (modelo->headerData(c, Qt::Horizontal, Qt::EditRole).toString() == nombre ||
        modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == nombre)
      return c;
  return -1;
}

}  // namespace

Decisiones* EnlaceDecisiones::Instalar(FormMain& ventana, const EstadoCalculo* estado) {
  auto* decisiones = new Decisiones(estado, &ventana);
  decisiones->PonerAviso([&ventana](const QString& texto) { ventana.Ejecutor().MostrarError(texto); });

  // A start event selected in the event log is explained at once, in a
  // window that does not take the keyboard from the grid.
  RejillaDatos* eventos = ventana.PaginaDeEventos()->Rejilla();
  QObject::connect(eventos->selectionModel(), &QItemSelectionModel::currentRowChanged, decisiones,
                   [eventos, decisiones](const QModelIndex& actual) {
                     const QAbstractItemModel* m = eventos->model();
                     const int cId = Columna(m, QStringLiteral("IdEvento"));
                     const int cEvento = Columna(m, QStringLiteral("Evento"));
                     if (!actual.isValid() || cId < 0 || cEvento < 0) return;
                     if (m->index(actual.row(), cEvento).data().toInt() != 2) return;
                     decisiones->ExplicarEvento(m->index(actual.row(), cId).data().toLongLong());
                   });

  // A click on a bar of the Gantt chart explains the start of that task.
  if (QWidget* lado = ventana.PaginaDeGantt()->Grafico())
    if (auto* grafico = lado->findChild<GraficoGantt*>())
      QObject::connect(grafico, &GraficoGantt::tareaPulsada, decisiones,
                       [grafico, decisiones](int indice) {
                         const auto& tareas = grafico->Tareas();
                         if (indice < 0 || static_cast<std::size_t>(indice) >= tareas.size()) return;
                         const TareaGantt& t = tareas[static_cast<std::size_t>(indice)];
                         decisiones->ExplicarTarea(t.nMaq, t.idPedido, t.inicio);
                       });

  // What was explained belongs to the calculation that wrote the event log:
  // a new calculation, another problem or another database replaces it.
  QObject::connect(&ventana.Calculo(), &VentanasCalculo::irAlPrimerRegistro, decisiones,
                   &Decisiones::Invalidar);
  QObject::connect(eventos->model(), &QAbstractItemModel::modelReset, decisiones,
                   &Decisiones::Invalidar);
  return decisiones;
}

}  // namespace vorsel
