// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ExportarTexto.h"

#include "files/Cp1252.h"
#include "db/LecturaTablas.h"

#include <QSaveFile>
#include <QStringList>

namespace vorsel {

// A null value gives an empty cell. Dates in days use '.' as the decimal separator whatever the
// locale, and logical values are always "True" or "False".
QString ExportarTexto::TextoValor(const QVariant& valor, TipoColumna tipo, const Formato& formato,
                                  FechasExportadas fechas) {
  if (valor.isNull()) return {};
  switch (tipo) {
    case TipoColumna::Texto:
      return valor.toString();
    case TipoColumna::Entero:
    case TipoColumna::Autoinc:
      return Formato::TextoEntero(valor.toLongLong());
    case TipoColumna::Real:
      return formato.TextoNumero(valor.toDouble());
    case TipoColumna::FechaHora:
      if (fechas == FechasExportadas::Dias)
        return Formato(formato.Locale(), QLatin1Char('.')).TextoNumero(valor.toDouble());
      return formato.TextoFechaHoraExportada(valor.toDouble());
    case TipoColumna::Logico:
      return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  }
  // For a type value outside the cases above.
  return valor.toString();
}

// Builds the whole file in memory as Windows-1252. The first line holds the column names, then
// comes one line per row, with cells separated by tabs and lines ending in CRLF. It stops at the
// first cell with a character the code page lacks.
Resultado<QByteArray> ExportarTexto::Codificar(const ResultadoConsulta& datos, const Formato& formato,
                                               FechasExportadas fechas) {
  QByteArray bytes;
  // Appends one line; on a character the code page lacks, gives the message.
  const auto escribeLinea = [&](const QStringList& textos, qsizetype fila) -> QString {
    QByteArray celda;
    for (qsizetype c = 0; c < textos.size(); ++c) {
      qsizetype posicion = 0;
      if (!Cp1252::Codificar(textos[c], &celda, &posicion)) {
        const QString donde =
            fila == 0 ? QStringLiteral("cabecera, columna %1").arg(c + 1)
                      : QStringLiteral("fila %1, columna %2").arg(fila).arg(datos.columnas[c].nombre);
        return QStringLiteral("No se puede exportar: %1: el carácter %2 no existe en la "
                              "codificación Windows-1252 del fichero de texto.")
            .arg(donde, Cp1252::DescribeCaracter(textos[c], posicion));
      }
      if (c > 0) bytes += '\t';
      bytes += celda;
    }
    bytes += "\r\n";
    return {};
  };

  QStringList textos;
  for (const auto& c : datos.columnas) textos << c.nombre;
  if (const QString e = escribeLinea(textos, 0); !e.isEmpty()) return Resultado<QByteArray>::Fallo(e);
  for (qsizetype f = 0; f < datos.filas.size(); ++f) {
    textos.clear();
    for (qsizetype c = 0; c < datos.columnas.size(); ++c)
      textos << TextoValor(datos.filas[f].value(c), datos.columnas[c].tipo, formato, fechas);
    if (const QString e = escribeLinea(textos, f + 1); !e.isEmpty())
      return Resultado<QByteArray>::Fallo(e);
  }
  return Resultado<QByteArray>::Correcto(bytes);
}

// QSaveFile replaces the target only on commit, so an encoding or write failure leaves an existing
// file as it was. Nothing is opened when encoding fails.
Resultado<void> ExportarTexto::Escribir(const ResultadoConsulta& datos, const QString& ruta,
                                        const Formato& formato, FechasExportadas fechas) {
  const auto bytes = Codificar(datos, formato, fechas);
  if (!bytes) return Resultado<void>::Fallo(bytes.error());
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly))
    return Resultado<void>::Fallo(
        QStringLiteral("No se puede crear el fichero %1: %2").arg(ruta, f.errorString()));
  // A short write and a failed commit are both reported as write errors.
  if (f.write(bytes.valor()) != bytes.valor().size() || !f.commit())
    return Resultado<void>::Fallo(
        QStringLiteral("No se puede escribir el fichero %1: %2").arg(ruta, f.errorString()));
  return Resultado<void>::Correcto();
}

Resultado<void> ExportarTexto::Exportar(const QString& nombre, const QString& ruta,
                                        const Formato& formato, FechasExportadas fechas) {
  ResultadoConsulta datos;
  QString error;
  // A table that cannot be read fails with the reader's message, and nothing is written.
  if (!LecturaTablas::Leer(nombre, &datos, &error)) return Resultado<void>::Fallo(error);
  return Escribir(datos, ruta, formato, fechas);
}

}  // namespace vorsel
