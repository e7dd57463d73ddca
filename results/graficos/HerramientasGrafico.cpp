// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/HerramientasGrafico.h"

#include <QApplication>
#include <QClipboard>

#include "results/graficos/DialogosCompartidos.h"
#include "results/graficos/EditorGrafico.h"
#include "results/graficos/ExportaGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieGrafico.h"

namespace vorsel {

// Qt's clipboard takes ownership of the mime data that ExportaGrafico builds, so nothing here
// deletes it.
void HerramientasGrafico::CopiaGrafico(Grafico* grafico) {
  QApplication::clipboard()->setMimeData(ExportaGrafico::DatosPortapapeles(grafico));
}

// Cancelling the save dialog returns false with no message; only a failed write reaches the user
// through dialogos.Aviso.
bool HerramientasGrafico::GuardaGrafico(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre) {
  QString nombre;
  // formato holds Svg until PideArchivoGrafico fills in the user's choice.
  FormatoImagen formato = FormatoImagen::Svg;
  if (!dialogos.PideArchivoGrafico(padre, &nombre, &formato)) return false;
  QString error;
  const QString ruta = ExportaGrafico::NombreConExtension(nombre, formato);
  if (!ExportaGrafico::Escribe(grafico, ruta, formato, &error)) {
    dialogos.Aviso(padre, tr("Guardar gráfico"), error);
    return false;
  }
  return true;
}

bool HerramientasGrafico::ImprimeGrafico(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre) {
  // dialogos.Impresora() is read only after PideImpresora has accepted.
  if (!dialogos.PideImpresora(padre)) return false;
  QString error;
  if (!ExportaGrafico::Imprime(grafico, dialogos.Impresora(), &error)) {
    dialogos.Aviso(padre, tr("Imprimir gráfico"), error);
    return false;
  }
  return true;
}

void HerramientasGrafico::Activa3D(Grafico* grafico, bool activa) { grafico->PonerVista3D(activa); }

void HerramientasGrafico::ActivaEtiquetas(Grafico* grafico, bool activas) {
  for (SerieGrafico* s : grafico->Series()) s->PonerMarcasVisibles(activas);
  // A queued replot merges with other pending requests, so switching many series draws once, at
  // the next pass of the event loop.
  grafico->replot(QCustomPlot::rpQueuedReplot);
}

bool HerramientasGrafico::ColorFondo(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre) {
  QColor color;
  if (!dialogos.PideColor(padre, &color)) return false;
  grafico->PonerColorFondo(color);
  return true;
}

void HerramientasGrafico::EditaGrafico(Grafico* grafico, QWidget* padre) {
  // The editor lives on the stack; exec() blocks until it closes.
  EditorGrafico editor(grafico, padre);
  editor.exec();
}

bool HerramientasGrafico::ColocaBarras(Grafico* grafico, bool ladoALado) {
  // A chart with no series passes this check, so the layout is still set and true is returned.
  for (SerieGrafico* s : grafico->Series())
    if (!qobject_cast<QCPBars*>(s->Plottable())) return false;
  grafico->PonerBarrasLadoALado(ladoALado);
  return true;
}

}  // namespace vorsel
