// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a chart: SVG, PDF and PNG files, the clipboard and the printer.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QMimeData;
class QPrinter;

namespace vorsel {

class Grafico;

enum class FormatoImagen { Svg, Pdf, Png };

/// Every picture shows the whole chart at its current on-screen size.
class ExportaGrafico {
  Q_DECLARE_TR_FUNCTIONS(ExportaGrafico)

 public:
  /// ".svg", ".pdf", ".png".
  static QString Extension(FormatoImagen formato);
  /// The save dialog's filter of formato, such as "Imagen vectorial SVG (*.svg)".
  static QString Filtro(FormatoImagen formato);
  /// The filters in the order the save dialog offers them (SVG first).
  static QStringList Filtros();
  /// The format of a filter text; SVG for an unknown one.
  static FormatoImagen FormatoDeFiltro(const QString& filtro);

  /// nombre with the extension of formato appended, unless it already ends
  /// in it (letter case ignored).
  static QString NombreConExtension(const QString& nombre, FormatoImagen formato);

  static QByteArray Svg(Grafico* grafico);
  static QImage Imagen(Grafico* grafico);
  /// Writes the picture to ruta, creating or replacing the file; the old
  /// file stays intact if writing fails. error gets a Spanish message.
  static bool Escribe(Grafico* grafico, const QString& ruta, FormatoImagen formato,
                      QString* error = nullptr);

  /// An SVG ("image/svg+xml") and a bitmap of the chart; the caller owns it.
  static QMimeData* DatosPortapapeles(Grafico* grafico);

  /// The largest rectangle with the proportions of grafico that fits in
  /// pagina, centred in it.
  static QRectF RectanguloEnPagina(const QSizeF& grafico, const QRectF& pagina);
  /// Prints the chart alone on one page of impresora, scaled to the page
  /// with its proportions kept. A failed job is aborted.
  static bool Imprime(Grafico* grafico, QPrinter* impresora, QString* error = nullptr);
};

}  // namespace vorsel
