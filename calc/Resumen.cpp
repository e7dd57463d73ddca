// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Resumen.h"

#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"
#include "base/Formato.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

namespace {

// Pads the label on the left with blancos spaces so that most labels reach 29 characters, e.g. 16
// + "Fin programa:" (13 characters) = 29; fromUtf8 keeps letters such as "á" and "º" whole, so the
// length counts characters.
QString Etiqueta(int blancos, const char* texto) {
  return QString(blancos, QLatin1Char(' ')) + QString::fromUtf8(texto);
}

QString Tab() { return QStringLiteral("\t"); }

}  // namespace

QStringList Resumen::Lineas(const EstadoCalculo& e, const Formato& f) {
  const auto& porcentaje = e.porcentajeOcupacion;
  // An empty porcentajeOcupacion is written "-"; any value goes through the formatter's number
  // text with the locale's decimal separator.
  const QString ocupacion = porcentaje ? f.TextoNumero(*porcentaje) : QStringLiteral("-");
  // Values are rounded before formatting: the duration to 3 decimals, the load and the delivery
  // margin to 2. For example, a duration of 179.99951 becomes 180.000 before TextoNumero writes
  // it.
  return {
      Etiqueta(13, "Experimento nº ") + Formato::TextoEntero(e.numExperimento) + Tab() + e.nombreRegla,
      Etiqueta(11, "Tiempo de cálculo:") + Tab() + f.TextoNumero(e.tiempoCalculo) + Tab() +
          QStringLiteral("seg."),
      Etiqueta(13, "Inicio programa:") + Tab() + f.TextoFechaHora(e.inicioPrograma),
      Etiqueta(16, "Fin programa:") + Tab() + f.TextoFechaHora(e.finPrograma),
      Etiqueta(20, "Duración:") + Tab() + f.TextoNumero(RedondeaDecimales(e.duracion, 3)) + Tab() +
          QStringLiteral("min."),
      Etiqueta(2, "Carga total sobre máquinas:") + Tab() +
          f.TextoNumero(RedondeaDecimales(e.cargaTotal, 2)) + Tab() + QStringLiteral("min."),
      Etiqueta(5, "Porcentaje de ocupación:") + Tab() + ocupacion + Tab() + QStringLiteral("%"),
      Etiqueta(0, "Pedidos finalizados a tiempo:") + Tab() + Formato::TextoEntero(e.pedidosATiempo),
      Etiqueta(10, "Pedidos retrasados:") + Tab() + Formato::TextoEntero(e.pedidosRetrasados),
      Etiqueta(7, "Margen total entregas:") + Tab() +
          f.TextoNumero(RedondeaDecimales(e.margenTotal, 2)) + Tab() + QStringLiteral("días"),
  };
}

void Resumen::EscribirResumen(EstadoCalculo* estado, Medidas medidas, std::vector<FinPedido> finesPedidos,
                              ObservadorCalculo* observador, bool todasLasReglas, int indice,
                              const Formato& formato) {
  // The number rises before the lines are built, so the summary shows the number of the
  // calculation that has just ended.
  ++estado->numExperimento;
  // medidas is a by-value copy, so it can take the calculation time from estado before it is moved
  // into estado->medidas below.
  medidas.tiempoCalculo = estado->tiempoCalculo;
  // The single figures are copied into the flat fields of estado, because Lineas reads them from
  // there and not from estado->medidas.
  estado->inicioPrograma = medidas.inicio;
  estado->finPrograma = medidas.fin;
  estado->duracion = medidas.duracion;
  estado->cargaTotal = medidas.cargaTotal;
  // A schedule of length 0 (no operation, or none that takes time) has no
  // occupation; the summary shows "-" for it.
  estado->ocupacion = estado->duracion != 0.0 ? estado->cargaTotal / estado->duracion : 0.0;
  estado->porcentajeOcupacion = medidas.ocupacion;
  estado->pedidosATiempo = medidas.pedidosATiempo;
  estado->pedidosRetrasados = medidas.pedidosRetrasados;
  estado->margenTotal = medidas.margenTotal;
  // The moves come after every read of medidas and finesPedidos, so neither is read again in this
  // function.
  estado->medidas = std::move(medidas);
  estado->finesPedidos = std::move(finesPedidos);

  // The lines are kept in estado->informacion, so a caller can read them after the call even when
  // the observer shows nothing.
  estado->informacion = Lineas(*estado, formato);
  observador->MostrarResumen(estado->informacion, todasLasReglas, indice);
  // Only the run over all rules collects each summary in the repository; a single calculation only
  // shows it.
  if (todasLasReglas) observador->EnviarARepositorio(estado->informacion);
}

}  // namespace vorsel
