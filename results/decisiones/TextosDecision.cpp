// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/decisiones/TextosDecision.h"

#include "base/Formato.h"

#include <cmath>

namespace vorsel {

// kAzar breaks out to the shared return, so it reads "Elige al azar", as does any value the switch
// does not list.
QString TextosDecision::Sentido(SentidoRegla sentido) {
  switch (sentido) {
    case SentidoRegla::kMenor:
      return QStringLiteral("Elige el menor valor");
    case SentidoRegla::kMayor:
      return QStringLiteral("Elige el mayor valor");
    case SentidoRegla::kAzar:
      break;
  }
  return QStringLiteral("Elige al azar");
}

// kNinguna gives an empty text, which PanelDecision::Mostrar() checks to fall back to the plain
// "Valor" header.
QString TextosDecision::Unidad(UnidadRegla unidad) {
  switch (unidad) {
    case UnidadRegla::kNinguna:
      return QString();
    case UnidadRegla::kFecha:
      return QStringLiteral("fecha");
    case UnidadRegla::kMinutos:
      return QStringLiteral("min");
    case UnidadRegla::kOperaciones:
      return QStringLiteral("operaciones");
    case UnidadRegla::kDias:
      return QStringLiteral("días");
    case UnidadRegla::kDiasMenosMinutos:
      return QStringLiteral("días − min");
    case UnidadRegla::kDiasPorMinuto:
      return QStringLiteral("días/min");
    case UnidadRegla::kHolguraPorMinuto:
      return QStringLiteral("(días − min)/min");
    case UnidadRegla::kDiasPorOperacion:
      return QStringLiteral("días/operación");
    case UnidadRegla::kHolguraPorOperacion:
      return QStringLiteral("(días − min)/operación");
  }
  return QString();
}

// NaN and the infinities are tested before the date branch, so a non-finite value never reaches
// TextoFechaHora(). Other numbers are rounded to six significant digits before formatting. For
// example, 3.14159265 becomes 3.14159, and 1234567 becomes "1.23457e+06", which reads back as
// 1234570.
QString TextosDecision::Valor(double valor, UnidadRegla unidad, const Formato& formato) {
  if (unidad == UnidadRegla::kNinguna) return QString();
  if (std::isnan(valor)) return QStringLiteral("indefinido (0/0)");
  if (std::isinf(valor)) return valor > 0 ? QStringLiteral("+∞") : QStringLiteral("−∞");
  if (unidad == UnidadRegla::kFecha) return formato.TextoFechaHora(valor);
  // Six significant digits are plenty to compare on screen; the table of
  // vorsel-cli carries every digit.
  return formato.TextoNumero(QString::number(valor, 'g', 6).toDouble()) + QLatin1Char(' ') +
         Unidad(unidad);
}

// Only kMejorValor goes on past the switch. It yields an empty text when the rule is unknown or
// the chosen position lies outside 1..size of the queue.
QString TextosDecision::Motivo(const Decision& d, const Formato& formato) {
  switch (d.motivo) {
    case MotivoDecision::kEmpate:
      return QStringLiteral("Empate: gana la primera posición de la cola");
    case MotivoDecision::kNingunoMejora:
      return QStringLiteral("Ningún valor mejora el inicial: gana la posición 1");
    case MotivoDecision::kAzar:
      return QStringLiteral("Elegida al azar");
    case MotivoDecision::kMejorValor:
      break;
  }
  const auto datos = DatosDeRegla(d.idReglaSec);
  if (!datos || d.posicionElegida < 1 || static_cast<std::size_t>(d.posicionElegida) > d.cola.size())
    return QString();
  // Positions count from 1, so position 2 reads entry 1 of the queue.
  const double v = d.cola[static_cast<std::size_t>(d.posicionElegida - 1)].valor;
  // Any direction other than kMayor is written as "Menor".
  return QStringLiteral("%1 valor (%2)")
      .arg(datos->sentido == SentidoRegla::kMayor ? QStringLiteral("Mayor") : QStringLiteral("Menor"),
           Valor(v, datos->unidad, formato));
}

}  // namespace vorsel
