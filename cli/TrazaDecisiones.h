// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions of a calculation written as a TAB-separated table.
#pragma once

#include <QString>

#include <cstdint>

namespace vorsel {

class Formato;
struct EstadoCalculo;

class TrazaDecisiones {
 public:
  /// The header line's fields.
  static QString Cabecera();

  /// The text of a rule value: the general number format (15 significant
  /// digits, the format's decimal separator), "inf", "-inf" or "nan", and
  /// empty for rule 1, which compares no value.
  static QString TextoValor(double valor, std::int32_t idReglaSec, const Formato& formato);

  /// Runs the last calculation of `estado` again and writes one row per queue
  /// entry per decision, in the order of the decisions and then by position:
  /// IdEvento, CodMaquina, IdReglaSec, Posicion, IdPedido, Fase, Valor and
  /// Elegida (True or False). Lines end in CR LF, in Windows-1252, like the
  /// other exports. Nothing is written when there is no calculation or a text
  /// cannot be encoded.
  static bool EscribirTsv(const EstadoCalculo& estado, const QString& ruta, const Formato& formato,
                          QString* error = nullptr);
};

}  // namespace vorsel
