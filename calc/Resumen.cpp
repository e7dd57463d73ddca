// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Resumen.h"

#include "calc/Entregas.h"
#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"
#include "files/DatosExportables.h"
#include "files/Formato.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

namespace {

QString Etiqueta(int blancos, const char* texto) {
  return QString(blancos, QLatin1Char(' ')) + QString::fromUtf8(texto);
}

QString Tab() { return QStringLiteral("\t"); }

}  // namespace

std::optional<double> Resumen::OcupacionPorcentaje(const EstadoCalculo& e, int numMaquinas) {
  if (e.duracion == 0.0 || numMaquinas == 0) return std::nullopt;
  return RedondeaDecimales(e.ocupacion / numMaquinas * 100, 2);
}

bool Resumen::ContarMaquinas(int* numMaquinas, QString* error) {
  const auto maquinas = DatosExportables::LeerTabla(QStringLiteral("Maquinas"));
  if (!maquinas) {
    if (error) *error = maquinas.error();
    return false;
  }
  *numMaquinas = static_cast<int>(maquinas.valor().filas.size());
  return true;
}

QStringList Resumen::Lineas(const EstadoCalculo& e, int numMaquinas, const Formato& f) {
  const auto porcentaje = OcupacionPorcentaje(e, numMaquinas);
  const QString ocupacion = porcentaje ? f.TextoNumero(*porcentaje) : QStringLiteral("-");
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

bool Resumen::EscribirResumen(EstadoCalculo* estado, ObservadorCalculo* observador,
                              bool todasLasReglas, int indice, const Formato& formato,
                              QString* error) {
  ++estado->numExperimento;
  if (!Entregas::ContarEntregas(estado, error)) return false;
  estado->duracion = (estado->finPrograma - estado->inicioPrograma) * 24 * 60;
  // A schedule of length 0 (no operation, or none that takes time) has no
  // occupation; the summary shows "-" for it.
  estado->ocupacion = estado->duracion != 0.0 ? estado->cargaTotal / estado->duracion : 0.0;

  int maquinas = 0;
  if (!ContarMaquinas(&maquinas, error)) return false;
  estado->informacion = Lineas(*estado, maquinas, formato);
  observador->MostrarResumen(estado->informacion, todasLasReglas, indice);
  if (todasLasReglas) observador->EnviarARepositorio(estado->informacion);
  return true;
}

}  // namespace vorsel
