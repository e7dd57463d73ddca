// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/EstadoBuffers.h"

#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"
#include "db/ResultadoConsulta.h"
#include "db/LecturaTablas.h"
#include "base/Formato.h"

#include <QHash>

namespace vorsel {

namespace {

// The code of the first row, in table order, whose number column holds n.
EstadoBuffers::BusquedaCodigo BusquedaEn(const ResultadoConsulta& tabla, const QString& columnaNumero,
                                         const QString& columnaCodigo) {
  // The positions of the two columns are looked up by name once for the whole table.
  const int num = tabla.Columna(columnaNumero);
  const int cod = tabla.Columna(columnaCodigo);
  QHash<int, QString> codigos;
  for (const auto& fila : tabla.filas) {
    const QVariant v = fila.value(num);
    // Rows with a null number are skipped, and when two rows share a number the first one in table
    // order keeps it.
    if (!v.isNull() && !codigos.contains(v.toInt())) codigos.insert(v.toInt(), fila.value(cod).toString());
  }
  // The map is moved into the lambda, so the lookup owns its codes and stays usable after the
  // table is gone.
  return [codigos = std::move(codigos)](int n) -> std::optional<QString> {
    const auto it = codigos.constFind(n);
    if (it == codigos.constEnd()) return std::nullopt;
    return *it;
  };
}

}  // namespace

ListadoBuffers EstadoBuffers::Lineas(const EstadoCalculo& estado, const BusquedaCodigo& codMaquinaDe,
                                     const BusquedaCodigo& codPiezaDe, const Formato& formato) {
  ListadoBuffers listado;
  listado.lineas << QStringLiteral("Maq\tPieza\tFase\tLote\tTp\tTu\tLLegada");
  const QString tab = QStringLiteral("\t");
  // Machines are numbered from 1, matching maquinasSim, where index 0 is unused.
  for (int i = 1; i <= estado.numMaquinas; ++i) {
    const auto codMaquina = codMaquinaDe(i);
    // A missing code stops the listing here; the lines already built are returned together with
    // the error text.
    if (!codMaquina) {
      listado.error = QStringLiteral("No existe ninguna máquina con el número %1.").arg(i);
      return listado;
    }
    listado.lineas << *codMaquina;
    // A machine numbered beyond maquinasSim still gets its code line, but no queue lines under it.
    if (static_cast<std::size_t>(i) >= estado.maquinasSim.size()) continue;
    for (const auto& e : estado.maquinasSim[static_cast<std::size_t>(i)].cola) {
      const auto codPieza = codPiezaDe(e.nPieza);
      if (!codPieza) {
        listado.error = QStringLiteral("No existe ninguna pieza con el número %1.").arg(e.nPieza);
        return listado;
      }
      // Phase and lot are whole numbers, so they are written as integers; the times use the
      // general number format, and the arrival is written as a date and time text.
      listado.lineas << tab + *codPieza + tab + Formato::TextoEntero(e.fase) + tab +
                            Formato::TextoEntero(e.lote) + tab + formato.TextoNumero(e.tPreparacion) +
                            tab + formato.TextoNumero(e.tUnitario) + tab +
                            formato.TextoFechaHora(e.tLlegada);
    }
  }
  return listado;
}

bool EstadoBuffers::MostrarEstadoBuffers(const EstadoCalculo& estado, ObservadorCalculo* observador,
                                         const Formato& formato, QString* error) {
  // The default lookups find nothing. With numMaquinas at 0 the loop in Lineas never calls them,
  // so the listing is the header alone.
  BusquedaCodigo codMaquinaDe = [](int) { return std::optional<QString>(); };
  BusquedaCodigo codPiezaDe = codMaquinaDe;
  // Before the first calculation there is nothing to look up, and the
  // listing is the header alone even without a database.
  if (estado.numMaquinas > 0) {
    ResultadoConsulta maquinas;
    ResultadoConsulta piezas;
    if (!LecturaTablas::LeerTabla(QStringLiteral("Maquinas"), &maquinas, error) ||
        !LecturaTablas::LeerTabla(QStringLiteral("Piezas"), &piezas, error))
      return false;
    codMaquinaDe = BusquedaEn(maquinas, QStringLiteral("NMaq"), QStringLiteral("CodMaquina"));
    codPiezaDe = BusquedaEn(piezas, QStringLiteral("NPieza"), QStringLiteral("CodPieza"));
  }
  const ListadoBuffers listado = Lineas(estado, codMaquinaDe, codPiezaDe, formato);
  // The lines go to the repository before the error is checked, so a listing that stopped early is
  // still shown up to the point where it stopped.
  observador->AnadirARepositorio(listado.lineas);
  if (!listado.error.isEmpty()) {
    if (error) *error = listado.error;
    return false;
  }
  return true;
}

}  // namespace vorsel
