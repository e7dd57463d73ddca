// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/LimitesGenerador.h"

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace vorsel {

namespace {

// What one new row costs while a generator runs and afterwards, in the
// program and in the database engine, rounded well up.
constexpr qint64 kBytesPorFila = 4096;
// Where the size of the memory cannot be read.
constexpr qint64 kMemoriaSupuesta = qint64(1) << 32;

qint64 Memoria() {
  const long paginas = sysconf(_SC_PHYS_PAGES);
  const long tamano = sysconf(_SC_PAGE_SIZE);
  if (paginas <= 0 || tamano <= 0) return kMemoriaSupuesta;
  return qint64(paginas) * qint64(tamano);
}

}  // namespace

qint64 LimitesGenerador::FilasMaximas() {
  return std::min<qint64>(Memoria() / kBytesPorFila, std::numeric_limits<int>::max());
}

QString LimitesGenerador::Comprobar(const QString& campo, qint64 n, const QString& que) {
  const qint64 maximo = FilasMaximas();
  if (n <= maximo) return {};
  return QStringLiteral("%1: %2 %3 no caben en la memoria de este equipo; como mucho se pueden añadir %4 de una vez.")
      .arg(campo, QString::number(n), que, QString::number(maximo));
}

bool LimitesGenerador::Caben(const QString& campo, qint64 n, const QString& que, QString* error) {
  const QString demasiadas = Comprobar(campo, n, que);
  if (demasiadas.isEmpty()) return true;
  if (error) *error = demasiadas;
  return false;
}

}  // namespace vorsel
