// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorHojaRuta.h"

#include <algorithm>
#include <limits>

#include "db/TablasGenerador.h"
#include "db/Transaccion.h"
#include "generators/FuenteAleatoria.h"
#include "generators/LimitesGenerador.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

// Phases are numbered 10, 20, 30 and so on.
constexpr qint64 kPasoFase = 10;
// 214748364 phases, so the largest phase number, 10 times that, still fits in a qint32.
constexpr qint64 kFasesMaximas = std::numeric_limits<qint32>::max() / kPasoFase;

/// The machine position 1..m of one draw u (1 when there is no machine).
int Posicion(double u, int m) {
  // u in [0, 1) maps to 1..m. The clamp keeps a product that rounds up to m within range, and
  // gives 1 when m is 0.
  const int i = static_cast<int>(u * m) + 1;
  return std::clamp(i, 1, std::max(m, 1));
}

QString PocasMaquinas(const QString& pieza, qint64 fases, int maquinas) {
  const QString hay = maquinas == 0 ? QStringLiteral("no hay ninguna máquina")
                                    : QStringLiteral("solo hay una máquina");
  return QStringLiteral(
             "La pieza «%1» ha recibido %2 fases y %3. Dos fases seguidas de una pieza no "
             "pueden hacerse en la misma máquina, así que hacen falta al menos dos máquinas. "
             "No se ha escrito ninguna fase.")
      .arg(pieza)
      .arg(fases)
      .arg(hay);
}

QString DemasiadasFases(const QString& pieza, qint64 fases) {
  return QStringLiteral(
             "La pieza «%1» ha recibido %2 fases; el número de fase no puede pasar de %3, así "
             "que como mucho caben %4 fases. No se ha escrito ninguna fase.")
      .arg(pieza)
      .arg(fases)
      .arg(kFasesMaximas * kPasoFase)
      .arg(kFasesMaximas);
}

}  // namespace

qint64 GeneradorHojaRuta::NumeroFases(const ParametrosHojaRuta& p, double u) {
  // Computed in doubles so the difference of the limits cannot overflow an int. u = 0 gives
  // exactly `fasesMin`, and the offset is rounded by `RedondeoPar`.
  const double rango = static_cast<double>(p.fasesMax) - static_cast<double>(p.fasesMin);
  return static_cast<qint64>(p.fasesMin) + static_cast<qint64>(RedondeoPar(u * rango));
}

bool GeneradorHojaRuta::Generar(const ParametrosHojaRuta& p, FuenteAleatoria& azar,
                                QString* error, int* anadidas) {
  if (anadidas) *anadidas = 0;
  QList<FaseGenerada> nuevas;
  const bool escritas = Transaccion::EnUna(
      [&](QString* e) {
        QStringList maquinas;
        QStringList piezas;
        if (!TablasGenerador::CodigosMaquinas(&maquinas, e) || !TablasGenerador::CodigosPiezas(&piezas, e))
          return false;
        const auto falla = [e](const QString& texto) {
          if (e) *e = texto;
          return false;
        };
        const int m = static_cast<int>(maquinas.size());
        // Refused before anything is drawn when the largest routing drawn
        // could not be held.
        const qint64 fasesPosibles = qint64(piezas.size()) * std::max<qint64>(p.fasesMin, p.fasesMax);
        if (!LimitesGenerador::Caben(QStringLiteral("Fases máximas (%1 piezas)").arg(piezas.size()),
                                     fasesPosibles, QStringLiteral("fases"), e))
          return false;

        for (const auto& pieza : piezas) {
          const qint64 fases = NumeroFases(p, azar.Uniforme());
          // With one machine the redraw loop below could never find a different machine, so two or
          // more phases need at least two machines. A single phase is allowed and, with no
          // machines, gets an empty machine code.
          if (fases >= 2 && m < 2) return falla(PocasMaquinas(pieza, fases, m));
          if (fases > kFasesMaximas) return falla(DemasiadasFases(pieza, fases));
          int anterior = 0;
          for (qint64 k = 1; k <= fases; ++k) {
            int i = 0;
            // `anterior` starts at 0, which no draw gives, so the first phase of each piece
            // accepts its first draw.
            do {
              i = Posicion(azar.Uniforme(), m);
            } while (i == anterior);
            anterior = i;
            const QString maquina = m > 0 ? maquinas[i - 1] : QStringLiteral("");
            // Each time is drawn uniformly between its limits and rounded to 2 decimals, for
            // example 1.2345 to 1.23.
            const double tp = RedondeaDecimales(p.tpMin + azar.Uniforme() * (p.tpMax - p.tpMin), 2);
            const double tu = RedondeaDecimales(p.tuMin + azar.Uniforme() * (p.tuMax - p.tuMin), 2);
            nuevas.append({pieza, maquina, static_cast<int>(kPasoFase * k), tp, tu});
          }
        }
        // All phases are written in one call only after every piece has been drawn, so a refusal
        // for any piece leaves nothing written.
        return TablasGenerador::AnadirFases(nuevas, e);
      },
      error);
  // Counted only when the transaction succeeded; otherwise the count stays 0, even if some phases
  // were drawn.
  if (escritas && anadidas) *anadidas = static_cast<int>(nuevas.size());
  return escritas;
}

}  // namespace vorsel
