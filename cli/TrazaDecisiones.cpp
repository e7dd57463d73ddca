// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TrazaDecisiones.h"

#include "calc/EstadoCalculo.h"
#include "files/Cp1252.h"
#include "base/Formato.h"

#include <QSaveFile>

#include <cmath>
#include <limits>

#include <vorsel/engine/Reproduccion.h>

namespace vorsel {

namespace {

// Stores texto in *error when error is given and returns false, so each failure path in
// EscribirTsv is a single return statement.
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// Writes the rows of each decision as it comes, so that a trace of millions of
// rows never sits in memory.
class Escritor : public ObservadorDecisiones {
 public:
  Escritor(const Problema& problema, const Formato& formato, QSaveFile* fichero)
      : problema_(problema), formato_(formato), fichero_(fichero) {}

  void Decidida(const Decision& d) override {
    // After an encoding failure, later decisions are ignored. The file is cancelled afterwards
    // anyway.
    if (!error_.isEmpty()) return;
    // nMaq counts from 1. A value of 0 wraps to a huge index, which fails the size test and leaves
    // the machine code empty, as does a machine without a code.
    const std::size_t k = static_cast<std::size_t>(d.nMaq - 1);
    const QString codMaquina = k < problema_.maquinas.size() && problema_.maquinas[k].codMaquina
                                   ? QString::fromStdString(*problema_.maquinas[k].codMaquina)
                                   : QString();
    const QString comun = Formato::TextoEntero(d.idEvento) + QLatin1Char('\t') + codMaquina +
                          QLatin1Char('\t') + Formato::TextoEntero(d.idReglaSec) + QLatin1Char('\t');
    // Each queue entry of the decision becomes one row, all sharing the event, machine and rule
    // columns.
    for (const EntradaDecision& e : d.cola) {
      Linea(comun + Formato::TextoEntero(e.posicion) + QLatin1Char('\t') +
            Formato::TextoEntero(e.idPedido) + QLatin1Char('\t') + Formato::TextoEntero(e.fase) +
            QLatin1Char('\t') + TrazaDecisiones::TextoValor(e.valor, d.idReglaSec, formato_) +
            QLatin1Char('\t') + (e.elegida ? QStringLiteral("True") : QStringLiteral("False")));
    }
    // The buffer is written out once it passes 1 MiB (1,048,576 bytes). The final Vaciar in
    // EscribirTsv writes the rest and reports a failed write.
    if (bytes_.size() > (1 << 20)) Vaciar();
  }

  void Linea(const QString& texto) {
    qsizetype posicion = 0;
    QByteArray b;
    // posicion marks the first character Windows-1252 cannot hold. Nothing from the failing line
    // is buffered, and error_ is overwritten.
    if (!Cp1252::Codificar(texto, &b, &posicion)) {
      error_ = QStringLiteral("No se puede exportar: el carácter %1 no existe en la codificación "
                              "Windows-1252 del fichero de texto.")
                   .arg(Cp1252::DescribeCaracter(texto, posicion));
      return;
    }
    bytes_ += b;
    // Every row, the header included, ends in CR LF.
    bytes_ += "\r\n";
  }

  bool Vaciar() {
    // A short write leaves the buffer untouched and returns false.
    if (fichero_->write(bytes_) != bytes_.size()) return false;
    bytes_.clear();
    return true;
  }

  const QString& Error() const { return error_; }

 private:
  const Problema& problema_;
  const Formato& formato_;
  QSaveFile* fichero_;
  QByteArray bytes_;
  QString error_;
};

}  // namespace

QString TrazaDecisiones::Cabecera() {
  return QStringLiteral("IdEvento\tCodMaquina\tIdReglaSec\tPosicion\tIdPedido\tFase\tValor\tElegida");
}

QString TrazaDecisiones::TextoValor(double valor, std::int32_t idReglaSec, const Formato& formato) {
  // Rule 1 compares no value, so its rows leave Valor empty whatever valor holds.
  if (idReglaSec == 1) return QString();
  if (std::isnan(valor)) return QStringLiteral("nan");
  if (std::isinf(valor)) return valor > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  return formato.TextoNumero(valor);
}

bool TrazaDecisiones::EscribirTsv(const EstadoCalculo& estado, const QString& ruta,
                                  const Formato& formato, QString* error) {
  // Without a problem there is no calculation to replay, and no file is opened.
  if (!estado.problema) return Fallo(error, QStringLiteral("No hay ningún cálculo del que escribir las decisiones."));
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly))
    return Fallo(error, QStringLiteral("No se puede crear el fichero %1: %2").arg(ruta, f.errorString()));
  Escritor escritor(*estado.problema, formato, &f);
  // The header goes through the same encoder as the rows, so it is buffered first.
  escritor.Linea(Cabecera());
  Reproduccion reproduccion(*estado.problema, estado.opciones);
  // Replays the calculation up to the largest possible event with escritor as the observer, so
  // each decision reaches Decidida as it is made.
  reproduccion.IrA(std::numeric_limits<std::int64_t>::max(), 0, &escritor);
  if (!escritor.Error().isEmpty()) {
    // QSaveFile writes to a temporary file, so cancelling leaves any existing file at ruta
    // unchanged.
    f.cancelWriting();
    return Fallo(error, escritor.Error());
  }
  // The rows left in the buffer are written before commit, which replaces the target file only if
  // everything was written.
  if (!escritor.Vaciar() || !f.commit())
    return Fallo(error, QStringLiteral("No se puede escribir el fichero %1: %2").arg(ruta, f.errorString()));
  return true;
}

}  // namespace vorsel
