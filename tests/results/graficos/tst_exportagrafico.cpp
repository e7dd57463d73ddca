// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a chart: saving through the save dialog, the files written,
// the clipboard and printing.
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "DialogoModal.h"
#include "results/graficos/ExportaGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/HerramientasGrafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;
using prueba::AlAbrirse;

// Registering FormatoImagen as a meta type lets it serve as a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(vorsel::FormatoImagen)

namespace {

/// A small bar chart of a known size.
struct GraficoDePrueba {
  Grafico g;
  GraficoDePrueba() {
    // The fixed 500 x 320 size is what the SVG view box and the PNG size are later checked
    // against.
    g.resize(500, 320);
    g.PonerTitulo(QStringLiteral("Ocupación por Máquina"));
    SerieBarras* s = g.AgregaSerieBarras(QStringLiteral("s"));
    s->AgregaPunto(1, 0.857, QStringLiteral("M1"));
    s->AgregaPunto(2, 0.429, QStringLiteral("M2"));
    // The marks are turned on, so the pictures also carry the value texts M1 and M2.
    s->PonerMarcasVisibles(true);
    g.AjustaRangos();
  }
};

/// Checks that the file at ruta is a picture of the chart in formato.
void CompruebaArchivo(const QString& ruta, FormatoImagen formato, const QSize& tam) {
  QFile f(ruta);
  // A failing QVERIFY here leaves only this helper; the calling test records the failure and
  // returns after the call.
  QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
  const QByteArray datos = f.readAll();
  switch (formato) {
    case FormatoImagen::Svg: {
      QSvgRenderer svg(datos);
      QVERIFY(svg.isValid());
      // The view box must start at 0,0 and match tam exactly, the chart's widget size in pixels.
      QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), tam));
      QVERIFY(datos.contains("<svg"));
      break;
    }
    case FormatoImagen::Pdf:
      // tam is not used for PDF; only the header and the page count are checked.
      QVERIFY(datos.startsWith("%PDF-"));
      // One page: every "/Type /Page" but the one of the page tree.
      QCOMPARE(datos.count("/Type /Page") - datos.count("/Type /Pages"), 1);
      break;
    case FormatoImagen::Png: {
      QImage imagen;
      QVERIFY(imagen.loadFromData(datos, "PNG"));
      // An equal size means the picture is rendered at one image pixel per widget pixel.
      QCOMPARE(imagen.size(), tam);
      break;
    }
  }
}

}  // namespace

class TestExportaGrafico : public QObject {
  Q_OBJECT

 private slots:
  void nombreConExtension_data();
  void nombreConExtension();
  void escribe_data();
  void escribe();
  void escribeSobreElAnterior();
  void noPuedeCrearElArchivo();
  void guardaConElDialogo_data();
  void guardaConElDialogo();
  void guardarCancelado();
  void guardarQueFalla();
  void portapapeles();
  void rectanguloEnPagina_data();
  void rectanguloEnPagina();
  void imprimeUnaPagina();
  void imprimirCancelado();
};

void TestExportaGrafico::nombreConExtension_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<FormatoImagen>("formato");
  QTest::addColumn<QString>("resultado");
  // The extension is added only when the name lacks the format's own; the match ignores case, so
  // "carga.PDF" stays as it is for PDF.
  QTest::newRow("sin extension") << "carga" << FormatoImagen::Svg << "carga.svg";
  QTest::newRow("ya la tiene") << "carga.svg" << FormatoImagen::Svg << "carga.svg";
  QTest::newRow("en mayusculas") << "carga.PDF" << FormatoImagen::Pdf << "carga.PDF";
  // Another extension is kept and the format's one is appended after it.
  QTest::newRow("otra extension") << "carga.svg" << FormatoImagen::Png << "carga.svg.png";
  // A dot in a folder name does not count as an extension of the file.
  QTest::newRow("punto en la carpeta") << "/tmp/a.png/carga" << FormatoImagen::Png
                                       << "/tmp/a.png/carga.png";
}

void TestExportaGrafico::nombreConExtension() {
  QFETCH(QString, nombre);
  QFETCH(FormatoImagen, formato);
  QFETCH(QString, resultado);
  QCOMPARE(ExportaGrafico::NombreConExtension(nombre, formato), resultado);
}

void TestExportaGrafico::escribe_data() {
  QTest::addColumn<FormatoImagen>("formato");
  QTest::newRow("svg") << FormatoImagen::Svg;
  QTest::newRow("pdf") << FormatoImagen::Pdf;
  QTest::newRow("png") << FormatoImagen::Png;
}

void TestExportaGrafico::escribe() {
  QFETCH(FormatoImagen, formato);
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("g") + ExportaGrafico::Extension(formato));
  QString error;
  // The error text is passed on so a failing row shows why the write failed.
  QVERIFY2(ExportaGrafico::Escribe(&c.g, ruta, formato, &error), qPrintable(error));
  CompruebaArchivo(ruta, formato, c.g.size());
}

void TestExportaGrafico::escribeSobreElAnterior() {
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("g.png"));
  QVERIFY(ExportaGrafico::Escribe(&c.g, ruta, FormatoImagen::Png));
  // After resizing, a check at 300 x 200 shows that the second write replaced the first picture.
  c.g.resize(300, 200);
  QVERIFY(ExportaGrafico::Escribe(&c.g, ruta, FormatoImagen::Png));
  CompruebaArchivo(ruta, FormatoImagen::Png, QSize(300, 200));
}

void TestExportaGrafico::noPuedeCrearElArchivo() {
  GraficoDePrueba c;
  QTemporaryDir dir;
  // The folders "no/existe" are never created inside the fresh temporary folder, so the file
  // cannot be opened.
  const QString ruta = dir.filePath(QStringLiteral("no/existe/g.svg"));
  QString error;
  QVERIFY(!ExportaGrafico::Escribe(&c.g, ruta, FormatoImagen::Svg, &error));
  // The message must name the path, and no partial file may be left behind.
  QVERIFY2(error.contains(ruta), qPrintable(error));
  QVERIFY(!QFile::exists(ruta));
}

void TestExportaGrafico::guardaConElDialogo_data() {
  QTest::addColumn<QString>("tecleado");
  QTest::addColumn<FormatoImagen>("formato");
  QTest::addColumn<QString>("escrito");
  // tecleado is the name typed in the dialog and escrito the file expected on disk, once the
  // chosen format's extension is applied.
  QTest::newRow("svg, la opcion de partida") << "carga" << FormatoImagen::Svg << "carga.svg";
  QTest::newRow("archivo svg existente") << "carga.svg" << FormatoImagen::Svg << "carga.svg";
  QTest::newRow("pdf") << "carga" << FormatoImagen::Pdf << "carga.pdf";
  QTest::newRow("png con otra extension") << "carga.svg" << FormatoImagen::Png << "carga.svg.png";
}

void TestExportaGrafico::guardaConElDialogo() {
  DialogosCompartidos dialogos;
  QFETCH(QString, tecleado);
  QFETCH(FormatoImagen, formato);
  QFETCH(QString, escrito);
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(tecleado);
  // The callback acts as the user: it picks the format's filter and the typed name, then accepts.
  AlAbrirse<QFileDialog>([&](QFileDialog* d) {
    d->selectNameFilter(ExportaGrafico::Filtro(formato));
    d->selectFile(ruta);
    static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept() checks the name
  });
  QVERIFY(HerramientasGrafico::GuardaGrafico(&c.g, dialogos, nullptr));
  CompruebaArchivo(dir.filePath(escrito), formato, c.g.size());
  // The folder holds exactly one file, the final name, so nothing is also written under the typed
  // name.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{escrito});

  // The next time the dialog starts on the last name and format.
  QString nombre, filtro;
  // The second dialog only records the name and filter it opened with, then cancels.
  AlAbrirse<QFileDialog>([&](QFileDialog* d) {
    nombre = d->selectedFiles().value(0);
    filtro = d->selectedNameFilter();
    d->reject();
  });
  QVERIFY(!HerramientasGrafico::GuardaGrafico(&c.g, dialogos, nullptr));
  // It starts on the typed path, not on the written one: for the pdf row that is "carga", not
  // "carga.pdf".
  QCOMPARE(nombre, ruta);
  QCOMPARE(filtro, ExportaGrafico::Filtro(formato));
}

void TestExportaGrafico::guardarCancelado() {
  DialogosCompartidos dialogos;
  GraficoDePrueba c;
  QTemporaryDir dir;
  AlAbrirse<QFileDialog>([&](QFileDialog* d) {
    // A name is chosen before cancelling, yet no file may appear.
    d->selectFile(dir.filePath(QStringLiteral("nada")));
    d->reject();
  });
  QVERIFY(!HerramientasGrafico::GuardaGrafico(&c.g, dialogos, nullptr));
  QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A file that cannot be written is reported through the dialogs' notice,
// with the command's caption.
void TestExportaGrafico::guardarQueFalla() {
  DialogosCompartidos dialogos;
  QStringList avisos;
  QObject ventana;
  // The callback records the caption and then the text, so one notice adds two entries.
  dialogos.PonerAvisar(&ventana, [&avisos](QWidget*, const QString& titulo, const QString& texto) {
    avisos << titulo << texto;
  });
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("no/existe/g.svg"));
  AlAbrirse<QFileDialog>([&](QFileDialog* d) {
    d->selectFile(ruta);
    static_cast<QDialog*>(d)->accept();
  });
  // Accepting a path inside a missing folder makes GuardaGrafico return false after the notice.
  QVERIFY(!HerramientasGrafico::GuardaGrafico(&c.g, dialogos, nullptr));
  QCOMPARE(avisos.size(), 2);
  QCOMPARE(avisos.first(), QStringLiteral("Guardar gráfico"));
  QVERIFY2(avisos.last().contains(ruta), qPrintable(avisos.last()));
}

void TestExportaGrafico::portapapeles() {
  GraficoDePrueba c;
  // The copy puts both an SVG and a bitmap on the clipboard, and each must match the 500 x 320
  // widget.
  HerramientasGrafico::CopiaGrafico(&c.g);
  const QMimeData* datos = QApplication::clipboard()->mimeData();
  QVERIFY(datos);
  QVERIFY(datos->hasFormat(QStringLiteral("image/svg+xml")));
  QSvgRenderer svg(datos->data(QStringLiteral("image/svg+xml")));
  QVERIFY(svg.isValid());
  QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), c.g.size()));
  QVERIFY(datos->hasImage());
  QCOMPARE(qvariant_cast<QImage>(datos->imageData()).size(), c.g.size());
}

void TestExportaGrafico::rectanguloEnPagina_data() {
  QTest::addColumn<QSizeF>("grafico");
  QTest::addColumn<QRectF>("pagina");
  QTest::addColumn<QRectF>("rectangulo");
  // The chart is scaled to fit the page with its shape kept, then centred: 800 x 400 on 400 x 600
  // scales by 0.5 to 400 x 200, and y = (600 - 200) / 2 = 200.
  QTest::newRow("mas ancho que la pagina") << QSizeF(800, 400) << QRectF(0, 0, 400, 600)
                                           << QRectF(0, 200, 400, 200);
  // 300 x 600 on 400 x 400 scales by 2/3 to 200 x 400, and x = (400 - 200) / 2 = 100.
  QTest::newRow("mas alto que la pagina") << QSizeF(300, 600) << QRectF(0, 0, 400, 400)
                                          << QRectF(100, 0, 200, 400);
  // Smaller charts are enlarged as well: 100 x 50 scales by 4 to 400 x 200, and y = 20 + (400 -
  // 200) / 2 = 120, counted from the page's own corner.
  QTest::newRow("pequeno: se amplia") << QSizeF(100, 50) << QRectF(10, 20, 400, 400)
                                      << QRectF(10, 120, 400, 200);
  // A chart of no size gives an empty rectangle.
  QTest::newRow("grafico vacio") << QSizeF(0, 0) << QRectF(0, 0, 400, 400) << QRectF(0, 0, 0, 0);
}

void TestExportaGrafico::rectanguloEnPagina() {
  QFETCH(QSizeF, grafico);
  QFETCH(QRectF, pagina);
  QFETCH(QRectF, rectangulo);
  QCOMPARE(ExportaGrafico::RectanguloEnPagina(grafico, pagina), rectangulo);
}

void TestExportaGrafico::imprimeUnaPagina() {
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("impreso.pdf"));
  QPrinter impresora(QPrinter::HighResolution);
  // Output to a PDF file lets the test check the printed page as a file.
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  QString error;
  QVERIFY2(ExportaGrafico::Imprime(&c.g, &impresora, &error), qPrintable(error));
  // An empty size is enough, because the PDF branch ignores it.
  CompruebaArchivo(ruta, FormatoImagen::Pdf, {});
}

void TestExportaGrafico::imprimirCancelado() {
  DialogosCompartidos dialogos;
  GraficoDePrueba c;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("impreso.pdf"));
  // The shared printer that the print command uses is aimed at a temporary PDF, so any output
  // after cancelling would show up on disk.
  QPrinter* impresora = dialogos.Impresora();
  impresora->setOutputFormat(QPrinter::PdfFormat);
  impresora->setOutputFileName(ruta);
  // The print dialog is caught as a plain QDialog and cancelled.
  AlAbrirse<QDialog>([](QDialog* d) { d->reject(); });
  QVERIFY(!HerramientasGrafico::ImprimeGrafico(&c.g, dialogos, nullptr));
  QVERIFY(!QFile::exists(ruta));
}

QTEST_MAIN(TestExportaGrafico)
#include "tst_exportagrafico.moc"
