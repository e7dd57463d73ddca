// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EnlaceDecisiones.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "results/decisiones/Decisiones.h"
#include "results/decisiones/VentanaPorQueEsta.h"
#include "results/gantt/GraficoGantt.h"
#include "shell/AccionesMain.h"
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

// A click on a bar of the Gantt chart (not the end of a drag) explains the
// start of that task.
class ClicEnBarra : public QObject {
 public:
  ClicEnBarra(GraficoGantt* grafico, Decisiones* decisiones)
      : QObject(grafico), grafico_(grafico), decisiones_(decisiones) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonPress) {
      pulsado_ = static_cast<QMouseEvent*>(evento)->position().toPoint();
    } else if (evento->type() == QEvent::MouseButtonRelease) {
      const auto* raton = static_cast<QMouseEvent*>(evento);
      const QPoint p = raton->position().toPoint();
      if (raton->button() == Qt::LeftButton && (p - pulsado_).manhattanLength() < 4) {
        const int indice = grafico_->TareaEn(p);
        if (indice >= 0 && static_cast<std::size_t>(indice) < grafico_->Tareas().size()) {
          const TareaGantt& t = grafico_->Tareas()[static_cast<std::size_t>(indice)];
          decisiones_->ExplicarTarea(t.nMaq, t.idPedido, t.inicio);
        }
      }
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  GraficoGantt* grafico_;
  Decisiones* decisiones_;
  QPoint pulsado_;
};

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

  if (QWidget* lado = ventana.PaginaDeGantt()->Grafico())
    if (auto* grafico = lado->findChild<GraficoGantt*>())
      grafico->installEventFilter(new ClicEnBarra(grafico, decisiones));

  QObject::connect(ventana.Acciones().Accion(IdAccion::Pasoapaso1), &QAction::triggered, decisiones,
                   [&ventana, decisiones] {
                     ventana.Ejecutor().Ejecutar([decisiones] { decisiones->AbrirPasoAPaso(); });
                   });
  return decisiones;
}

}  // namespace vorsel
