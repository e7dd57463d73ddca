// SPDX-License-Identifier: GPL-3.0-or-later
// The information repository: collecting lines, copying, saving, printing
// and clearing.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QToolBar>

#include "TallerPrueba.h"
#include "results/calculo/FormMemo.h"

using namespace vorsel;
using namespace vorsel::prueba;

// Each slot builds its own FormMemo over a DialogosPrueba, so every dialog is recorded or answered
// by the test instead of being shown.
class TestFormMemo : public QObject {
  Q_OBJECT

 private slots:
  void aspecto();
  void lineas_data();
  void lineas();
  void guardarEn_data();
  void guardarEn();
  void guardar_data();
  void guardar();
  void imprimir_data();
  void imprimir();
  void copiarYBorrar();
};

// Separators are listed as "|" and actions as objectName=toolTip. The order matters because
// separators are actions too, which puts Guardar at index 3, the index triggered in guardar.
void TestFormMemo::aspecto() {
  DialogosPrueba dialogos;
  FormMemo memo(dialogos);
  QCOMPARE(memo.windowTitle(), QStringLiteral("Repositorio de información"));
  QStringList botones;
  for (QAction* a : memo.Barra()->actions())
    botones << (a->isSeparator() ? QStringLiteral("|") : a->objectName() + QLatin1Char('=') + a->toolTip());
  QCOMPARE(botones, (QStringList{"ToolButton1=Cerrar", "|", "ToolButton3=Copiar", "ToolButton4=Guardar",
                                 "ToolButton5=Imprimir", "|", "ToolButton7=Borrar"}));
  QVERIFY(!memo.Memo()->isReadOnly());
  const QFontMetrics medida(memo.Memo()->font());  // fixed pitch: labels line up
  QCOMPARE(medida.horizontalAdvance(QLatin1Char('i')), medida.horizontalAdvance(QLatin1Char('M')));
  // Both scroll bars are always on and lines never wrap, so long tabbed lines keep their columns.
  QCOMPARE(memo.Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo.Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// Reports go in with an empty line after each; other lines as they are.
void TestFormMemo::lineas_data() {
  QTest::addColumn<QList<QStringList>>("informes");  // each: "+" first to append as is
  QTest::addColumn<QStringList>("lineas");
  QTest::newRow("vacío") << QList<QStringList>{} << QStringList{};
  QTest::newRow("un informe") << QList<QStringList>{{"a", "b"}} << QStringList{"a", "b", ""};
  QTest::newRow("dos informes") << QList<QStringList>{{"a"}, {"b"}} << QStringList{"a", "", "b", ""};
  QTest::newRow("listado tras informe") << QList<QStringList>{{"a"}, {"+", "x", "\ty"}}
                                         << QStringList{"a", "", "x", "\ty"};
  QTest::newRow("listado en memo vacío") << QList<QStringList>{{"+", "x"}} << QStringList{"x"};
  QTest::newRow("líneas vacías al final") << QList<QStringList>{{"+", "x", ""}, {"+", "y"}}
                                           << QStringList{"x", "", "y"};
}

// Reports sent with EnviarARepositorio get a blank line after them, and lines added with
// AnadeLineas go in as they are. For example, {"+", "x", ""} followed by {"+", "y"} gives x, an
// empty line, then y.
void TestFormMemo::lineas() {
  QFETCH(QList<QStringList>, informes);
  QFETCH(QStringList, lineas);
  DialogosPrueba dialogos;
  FormMemo memo(dialogos);
  // Each report is taken by copy, so removing the "+" marker does not change the test data.
  for (QStringList informe : informes) {
    if (!informe.isEmpty() && informe.first() == QLatin1String("+")) {
      informe.removeFirst();
      memo.AnadeLineas(informe);
    } else {
      memo.EnviarARepositorio(informe);
    }
  }
  QCOMPARE(memo.Lineas(), lineas);
}

// Every line followed by CR LF; Windows-1252 bytes, or UTF-8 with a byte
// order mark when a line holds a character that code page lacks.
void TestFormMemo::guardarEn_data() {
  QTest::addColumn<QStringList>("lineas");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("dos líneas") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
  QTest::newRow("tabuladores y vacías") << QStringList{"\tx", "", "y"} << QByteArray("\tx\r\n\r\ny\r\n");
  QTest::newRow("acentos en Windows-1252") << QStringList{"Experimento nº 1", "días €"}
                                            << QByteArray("Experimento n\xBA" " 1\r\nd\xED" "as \x80\r\n");
  QTest::newRow("carácter fuera de Windows-1252") << QStringList{"α", "b"}
                                                   << QByteArray("\xEF\xBB\xBF\xCE\xB1\r\nb\r\n");
  QTest::newRow("memo vacío") << QStringList{} << QByteArray();
}

// The bytes read back must equal the expected ones exactly. An empty memo leaves a file of zero
// bytes.
void TestFormMemo::guardarEn() {
  QFETCH(QStringList, lineas);
  QFETCH(QByteArray, bytes);
  DialogosPrueba dialogos;
  FormMemo memo(dialogos);
  memo.AnadeLineas(lineas);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("repositorio.txt"));
  {
    QFile previo(ruta);  // an existing file is replaced without a question
    QVERIFY(previo.open(QIODevice::WriteOnly));
    // The previous text is longer than every expected output, so any tail left behind by a file
    // that was not truncated would show in the comparison.
    previo.write("contenido anterior, más largo que el nuevo\r\n");
  }
  QString error;
  QVERIFY2(memo.GuardarEn(ruta, &error), qPrintable(error));
  QFile fichero(ruta);
  QVERIFY(fichero.open(QIODevice::ReadOnly));
  QCOMPARE(fichero.readAll(), bytes);
}

// "Guardar" through the dialog: cancelling writes nothing; a file that
// cannot be created is reported.
void TestFormMemo::guardar_data() {
  QTest::addColumn<QString>("nombre");  // inside a temporary folder; empty: cancel
  QTest::addColumn<bool>("escrito");
  QTest::addColumn<int>("errores");
  QTest::newRow("guardar") << "rep.txt" << true << 0;
  QTest::newRow("cancelar") << "" << false << 0;
  QTest::newRow("carpeta que no existe") << "no/existe/rep.txt" << false << 1;
}

// An empty chosen file name acts as a cancel. A path inside missing folders is reported once
// through Error and creates no file.
void TestFormMemo::guardar() {
  QFETCH(QString, nombre);
  QFETCH(bool, escrito);
  QFETCH(int, errores);
  QTemporaryDir dir;
  DialogosPrueba dialogos;
  dialogos.fichero = nombre.isEmpty() ? QString() : dir.filePath(nombre);
  FormMemo memo(dialogos);
  memo.AnadeLineas({QStringLiteral("línea")});
  // Index 3 counts the separator at index 1, so it is the fourth action and not the fourth button.
  memo.Barra()->actions().at(3)->trigger();  // "Guardar"
  QCOMPARE(dialogos.errores.size(), errores);
  // Only files directly inside the temporary folder are counted.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), escrito ? 1 : 0);
}

// One print job, as many pages as the lines need.
void TestFormMemo::imprimir_data() {
  QTest::addColumn<int>("lineas");
  QTest::addColumn<int>("minimo");
  QTest::addColumn<int>("maximo");
  QTest::newRow("vacío") << 0 << 1 << 1;
  QTest::newRow("un informe") << 11 << 1 << 1;
  QTest::newRow("dieciséis informes") << 176 << 2 << 6;
  QTest::newRow("mil líneas") << 1000 << 10 << 30;
}

// The memo is printed to A4 PDF in a temporary folder. The page count returned must fall in the
// range for the row and must equal the number of page objects in the file. An empty memo still
// prints one page.
void TestFormMemo::imprimir() {
  QFETCH(int, lineas);
  QFETCH(int, minimo);
  QFETCH(int, maximo);
  QTemporaryDir dir;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setOutputFileName(dir.filePath(QStringLiteral("repositorio.pdf")));
  DialogosPrueba dialogos;
  dialogos.impresora = &impresora;
  FormMemo memo(dialogos);
  QStringList texto;
  // Every line holds a tab, so the printing goes through tab handling as well.
  for (int i = 0; i < lineas; ++i) texto << QStringLiteral("línea %1\tvalor").arg(i);
  memo.AnadeLineas(texto);

  const int paginas = memo.ImprimirEn(&impresora);
  QVERIFY2(paginas >= minimo && paginas <= maximo, qPrintable(QString::number(paginas)));
  QFile pdf(impresora.outputFileName());
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  // Latin-1 maps each byte to one character, so the pattern can search the binary PDF.
  const QString contenido = QString::fromLatin1(pdf.readAll());
  // The negative lookahead skips "/Pages", the page tree, and counts only the single pages.
  QCOMPARE(contenido.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), paginas);

  // Cancelling the print dialog prints nothing.
  QFile::remove(impresora.outputFileName());
  // A null printer from the dialog means cancel: no file is written and no error is reported.
  dialogos.impresora = nullptr;
  memo.Imprimir();
  QVERIFY(!QFile::exists(impresora.outputFileName()));
  QCOMPARE(dialogos.errores, QStringList());
}

// The two lines sent give lines uno, dos and an empty line. That is why the clipboard holds
// "uno\ndos\n".
void TestFormMemo::copiarYBorrar() {
  DialogosPrueba dialogos;
  FormMemo memo(dialogos);
  memo.EnviarARepositorio({QStringLiteral("uno"), QStringLiteral("dos")});
  memo.Copiar();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("uno\ndos\n"));
  // The selection is as long as the whole text, so copying also selects everything.
  QCOMPARE(memo.Memo()->textCursor().selectedText().size(), memo.Memo()->toPlainText().size());
  memo.Borrar();
  QCOMPARE(memo.Lineas(), QStringList());
  // After Borrar the memo starts over, and a new line is added without a blank line before it.
  memo.AnadeLineas({QStringLiteral("tres")});
  QCOMPARE(memo.Lineas(), QStringList{"tres"});
}

// A full application object is created because the form is a widget and the test uses the
// clipboard.
QTEST_MAIN(TestFormMemo)
#include "tst_formmemo.moc"
