// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/ExportaGrafico.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "results/graficos/Grafico.h"

namespace vorsel {

namespace {

// Paints the whole chart into any paint device and fails only when the painter cannot begin or
// end. Vector devices get vectorized mode. No-caching mode makes QCustomPlot draw labels directly
// instead of reusing cached pixmaps, which matters for files and printers.
bool PintaEn(Grafico* grafico, QPaintDevice* dispositivo, bool vectorial) {
  QCPPainter painter;
  if (!painter.begin(dispositivo)) return false;
  if (vectorial) painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  grafico->Pinta(&painter);
  return painter.end();
}

bool EscribeSvg(Grafico* grafico, QIODevice* destino) {
  QSvgGenerator svg;
  svg.setOutputDevice(destino);
  // The size and view box are both the chart's pixel size, so one SVG unit is one chart pixel.
  svg.setSize(grafico->size());
  svg.setViewBox(QRect(QPoint(0, 0), grafico->size()));
  // 96 dots per inch: the physical size written is the chart's size in CSS
  // pixels, as other programs read it.
  svg.setResolution(96);
  svg.setTitle(grafico->Titulo());
  svg.setDescription(QStringLiteral("Vorsel"));
  return PintaEn(grafico, &svg, true);
}

bool EscribePdf(Grafico* grafico, QIODevice* destino) {
  QPdfWriter pdf(destino);
  pdf.setCreator(QStringLiteral("Vorsel"));
  pdf.setTitle(grafico->Titulo());
  // One point per screen pixel: the page is exactly the chart.
  pdf.setResolution(72);
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(grafico->size()), QPageSize::Point),
                                QPageLayout::Portrait, QMarginsF()));
  return PintaEn(grafico, &pdf, true);
}

}  // namespace

QString ExportaGrafico::Extension(FormatoImagen formato) {
  switch (formato) {
    case FormatoImagen::Svg: return QStringLiteral(".svg");
    case FormatoImagen::Pdf: return QStringLiteral(".pdf");
    case FormatoImagen::Png: return QStringLiteral(".png");
  }
  // Reached only for a value outside the enum; callers then get an empty extension.
  return {};
}

QString ExportaGrafico::Filtro(FormatoImagen formato) {
  switch (formato) {
    case FormatoImagen::Svg: return tr("Imagen vectorial SVG (*.svg)");
    case FormatoImagen::Pdf: return tr("Documento PDF (*.pdf)");
    case FormatoImagen::Png: return tr("Imagen PNG (*.png)");
  }
  return {};
}

QStringList ExportaGrafico::Filtros() {
  return {Filtro(FormatoImagen::Svg), Filtro(FormatoImagen::Pdf), Filtro(FormatoImagen::Png)};
}

// The match is against the translated filter texts, so the text must come from Filtro under the
// same language.
FormatoImagen ExportaGrafico::FormatoDeFiltro(const QString& filtro) {
  for (FormatoImagen f : {FormatoImagen::Svg, FormatoImagen::Pdf, FormatoImagen::Png})
    if (filtro == Filtro(f)) return f;
  return FormatoImagen::Svg;
}

QString ExportaGrafico::NombreConExtension(const QString& nombre, FormatoImagen formato) {
  const QString ext = Extension(formato);
  // With Svg, "grafico.SVG" stays as it is, while "grafico" becomes "grafico.svg".
  return nombre.endsWith(ext, Qt::CaseInsensitive) ? nombre : nombre + ext;
}

QByteArray ExportaGrafico::Svg(Grafico* grafico) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // A failed paint is not reported here; the caller gets whatever the buffer holds, possibly
  // nothing.
  EscribeSvg(grafico, &buffer);
  return buffer.data();
}

QImage ExportaGrafico::Imagen(Grafico* grafico) {
  QImage imagen(grafico->size(), QImage::Format_ARGB32_Premultiplied);
  // The image is filled before painting, so any pixel the chart leaves unpainted is white rather
  // than uninitialised.
  imagen.fill(Qt::white);
  PintaEn(grafico, &imagen, false);
  return imagen;
}

bool ExportaGrafico::Escribe(Grafico* grafico, const QString& ruta, FormatoImagen formato,
                             QString* error) {
  // QSaveFile writes to a temporary file and replaces ruta only on commit, which is how the old
  // file survives a failure.
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) {
    if (error)
      *error = tr("No se ha podido crear el archivo %1:\n%2.").arg(ruta, archivo.errorString());
    return false;
  }
  bool pintado = true;
  switch (formato) {
    case FormatoImagen::Svg: pintado = EscribeSvg(grafico, &archivo); break;
    case FormatoImagen::Pdf: pintado = EscribePdf(grafico, &archivo); break;
    case FormatoImagen::Png: pintado = Imagen(grafico).save(&archivo, "PNG"); break;
  }
  if (!pintado) {
    // The temporary file is discarded, so the later commit never runs and ruta is untouched.
    archivo.cancelWriting();
    if (error) *error = tr("No se ha podido dibujar el gráfico en el archivo %1.").arg(ruta);
    return false;
  }
  if (!archivo.commit()) {
    if (error)
      *error = tr("No se ha podido escribir el archivo %1:\n%2.").arg(ruta, archivo.errorString());
    return false;
  }
  return true;
}

QMimeData* ExportaGrafico::DatosPortapapeles(Grafico* grafico) {
  // The SVG keeps the vector form for programs that accept it, and the bitmap is there for the
  // rest.
  auto* datos = new QMimeData;
  datos->setData(QStringLiteral("image/svg+xml"), Svg(grafico));
  datos->setImageData(Imagen(grafico));
  return datos;
}

QRectF ExportaGrafico::RectanguloEnPagina(const QSizeF& grafico, const QRectF& pagina) {
  // An empty chart or page gives a zero-size rectangle at the page corner, which also keeps the
  // division below from dividing by zero.
  if (grafico.isEmpty() || pagina.isEmpty()) return {pagina.topLeft(), QSizeF(0, 0)};
  // The smaller ratio wins. For a 640×420 chart on a 1000×1000 page the ratios are 1.5625 and
  // about 2.38. The result is 1000×656.25, placed 171.875 down from the top.
  const double escala =
      std::min(pagina.width() / grafico.width(), pagina.height() / grafico.height());
  const QSizeF tam = grafico * escala;
  return {pagina.left() + (pagina.width() - tam.width()) / 2,
          pagina.top() + (pagina.height() - tam.height()) / 2, tam.width(), tam.height()};
}

bool ExportaGrafico::Imprime(Grafico* grafico, QPrinter* impresora, QString* error) {
  QCPPainter painter;
  if (!painter.begin(impresora)) {
    if (error) *error = tr("No se ha podido iniciar la impresión del gráfico.");
    return false;
  }
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  const QSizeF tam = grafico->size();
  const QRectF destino =
      RectanguloEnPagina(tam, QRectF(0, 0, impresora->width(), impresora->height()));
  // Translate, then scale, maps chart pixels onto destino. Both scale factors equal the escala of
  // RectanguloEnPagina, so the proportions are kept.
  painter.translate(destino.topLeft());
  painter.scale(destino.width() / tam.width(), destino.height() / tam.height());
  grafico->Pinta(&painter);
  // A page that failed aborts the job before it is sent, so that nothing
  // half printed stays queued.
  const bool pagina = impresora->printerState() != QPrinter::Error;
  if (!pagina) impresora->abort();
  // end() can fail on its own, and the printer can still enter the error state while finishing, so
  // all three are checked.
  if (!painter.end() || !pagina || impresora->printerState() == QPrinter::Error) {
    if (error) *error = tr("La impresión del gráfico ha fallado; se ha cancelado el trabajo.");
    return false;
  }
  return true;
}

}  // namespace vorsel
