// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a package installs it: the files under /usr of a scratch
// root, and what a desktop reads there (menu entry, icons, file types, the
// guide).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTest>
#include <QXmlStreamReader>

#include "about/VentanaGuia.h"
#include "RutaPrueba.h"

using namespace vorsel;

namespace {

const QString kUsr = RutaPrueba(VORSEL_RAIZ_INSTALADA "/usr");
const QString kFuentes = RutaPrueba(VORSEL_FUENTES);

QString Usr(const QString& relativa) { return QDir(kUsr).filePath(relativa); }

/// Every file under carpeta, as paths relative to it.
QStringList FicherosBajo(const QString& carpeta) {
  QStringList ficheros;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) ficheros << QDir(carpeta).relativeFilePath(it.next());
  ficheros.sort();
  return ficheros;
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The keys of the group [Desktop Entry] of a desktop file.
QHash<QString, QString> EntradaEscritorio(const QString& ruta) {
  QHash<QString, QString> claves;
  bool enGrupo = false;
  for (const QByteArray& linea : Lee(ruta).split('\n')) {
    if (linea.startsWith('[')) enGrupo = linea == "[Desktop Entry]";
    const qsizetype igual = linea.indexOf('=');
    if (enGrupo && igual > 0)
      claves.insert(QString::fromUtf8(linea.left(igual)), QString::fromUtf8(linea.mid(igual + 1)));
  }
  return claves;
}

/// The MIME types that a shared-mime-info package defines.
QStringList TiposDefinidos(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&f);
  QStringList tipos;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == QLatin1String("mime-type"))
      tipos << xml.attributes().value(QLatin1String("type")).toString();
    if (xml.hasError()) return {QStringLiteral("XML no válido: ") + xml.errorString()};
    xml.readNext();
  }
  tipos.sort();
  return tipos;
}

QStringList SinVacios(const QString& lista) { return lista.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

}  // namespace

class PruebaInstalacion : public QObject {
  Q_OBJECT

 private slots:
  void ficheros();
  void iconos();
  void entradaEscritorio();
  void tiposMime_data();
  void tiposMime();
  void guia();
};

void PruebaInstalacion::ficheros() {
  // Everything installed, except the MIME database that update-mime-database
  // built from the package's definitions.
  QStringList instalados;
  for (const QString& f : FicherosBajo(kUsr))
    if (!f.startsWith(QLatin1String("share/mime/")) || f == QLatin1String("share/mime/packages/vorsel.xml"))
      instalados << f;

  QStringList esperados = {
      QStringLiteral("bin/vorsel"),
      QStringLiteral("bin/vorsel-cli"),
      QStringLiteral("share/applications/vorsel.desktop"),
      QStringLiteral("share/icons/hicolor/scalable/apps/vorsel.svg"),
      QStringLiteral("share/mime/packages/vorsel.xml"),
  };
  // The guide twice (beside the examples for the program, and with the
  // system's documentation) and the examples, each exactly as in the sources.
  const QStringList guia = FicherosBajo(kFuentes + QStringLiteral("/docs/guia"));
  QVERIFY(guia.contains(QStringLiteral("guia.md")));
  for (const QString& f : guia) {
    esperados << QStringLiteral("share/vorsel/guia/") + f << QStringLiteral("share/doc/vorsel/guia/") + f;
    QCOMPARE(Lee(Usr(QStringLiteral("share/vorsel/guia/") + f)), Lee(kFuentes + QStringLiteral("/docs/guia/") + f));
  }
  for (const QString& f : FicherosBajo(kFuentes + QStringLiteral("/ejemplos")))
    esperados << QStringLiteral("share/vorsel/ejemplos/") + f;
  // The PNG icons are checked by size below.
  for (const QString& f : instalados)
    if (QRegularExpression(QStringLiteral("^share/icons/hicolor/\\d+x\\d+/apps/vorsel\\.png$")).match(f).hasMatch())
      esperados << f;
  esperados.sort();
  QCOMPARE(instalados, esperados);

  for (const QString& programa : {QStringLiteral("bin/vorsel"), QStringLiteral("bin/vorsel-cli")})
    QVERIFY2(QFileInfo(Usr(programa)).isExecutable(), qPrintable(programa));
}

void PruebaInstalacion::iconos() {
  QVERIFY(QSvgRenderer(Usr(QStringLiteral("share/icons/hicolor/scalable/apps/vorsel.svg"))).isValid());
  // The sizes that menus, docks, file managers and software centres ask for.
  QSet<int> lados;
  const QDir hicolor(Usr(QStringLiteral("share/icons/hicolor")));
  for (const QString& carpeta : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (carpeta == QLatin1String("scalable")) continue;
    const QString png = hicolor.filePath(carpeta + QStringLiteral("/apps/vorsel.png"));
    QImageReader lector(png);
    QCOMPARE(lector.format(), QByteArray("png"));
    const QSize tamano = lector.size();
    QCOMPARE(QStringLiteral("%1x%2").arg(tamano.width()).arg(tamano.height()), carpeta);
    QVERIFY2(!lector.read().isNull(), qPrintable(png));
    lados.insert(tamano.width());
  }
  for (int lado : {16, 32, 48, 64, 128, 256}) QVERIFY2(lados.contains(lado), qPrintable(QString::number(lado)));
}

void PruebaInstalacion::entradaEscritorio() {
  const auto entrada = EntradaEscritorio(Usr(QStringLiteral("share/applications/vorsel.desktop")));
  QCOMPARE(entrada.value(QStringLiteral("Name")), QStringLiteral("Vorsel"));
  QCOMPARE(entrada.value(QStringLiteral("Comment")),
           QStringLiteral("Secuenciación de talleres por reglas de prioridad"));
  QVERIFY(!entrada.value(QStringLiteral("GenericName")).isEmpty());
  const QStringList categorias = SinVacios(entrada.value(QStringLiteral("Categories")));
  QVERIFY(categorias.contains(QStringLiteral("Education")) && categorias.contains(QStringLiteral("Science")));

  // The program it starts is the installed one, and it is handed the file
  // that was double-clicked.
  const QStringList orden = entrada.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
  QVERIFY(QFileInfo(Usr(QStringLiteral("bin/") + orden.value(0))).isExecutable());
  QVERIFY2(orden.contains(QStringLiteral("%f")) || orden.contains(QStringLiteral("%F")),
           qPrintable(orden.join(QLatin1Char(' '))));
  // Its icon is in the icon theme.
  const QString icono = entrada.value(QStringLiteral("Icon"));
  QVERIFY(QFileInfo::exists(Usr(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icono))));
  // It opens exactly the file types that the package defines.
  QStringList tipos = SinVacios(entrada.value(QStringLiteral("MimeType")));
  tipos.sort();
  QCOMPARE(tipos, TiposDefinidos(Usr(QStringLiteral("share/mime/packages/vorsel.xml"))));
  QCOMPARE(tipos, (QStringList{QStringLiteral("application/x-vorsel-problema"),
                               QStringLiteral("application/x-vorsel-taller")}));
}

void PruebaInstalacion::tiposMime_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<QString>("contenido");  // "problema", "taller" (made by vorsel-cli), "vacío"
  QTest::addColumn<QString>("tipo");
  const QString problema = QStringLiteral("application/x-vorsel-problema");
  const QString taller = QStringLiteral("application/x-vorsel-taller");
  const QString sqlite = QStringLiteral("application/vnd.sqlite3");
  QTest::newRow("problema") << "problema.tlx" << "problema" << problema;
  QTest::newRow("problema con la extensión en mayúsculas") << "PROBLEMA.TLX" << "problema" << problema;
  QTest::newRow("problema vacío") << "nuevo.tlx" << "vacío" << problema;
  QTest::newRow("taller: la extensión gana a la firma de SQLite") << "taller.abs" << "taller" << taller;
  QTest::newRow("taller vacío") << "nuevo.abs" << "vacío" << taller;
  QTest::newRow("otra base de SQLite no es un taller") << "otra.sqlite3" << "taller" << sqlite;
  QTest::newRow("una base de SQLite sin extensión no es un taller") << "otra" << "taller" << sqlite;
}

void PruebaInstalacion::tiposMime() {
  QFETCH(QString, nombre);
  QFETCH(QString, contenido);
  QFETCH(QString, tipo);
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(nombre);
  if (contenido == QLatin1String("taller")) {
    // A real shop database, made by the installed program.
    QProcess cli;
    cli.start(Usr(QStringLiteral("bin/vorsel-cli")), {QStringLiteral("crear-bd"), ruta});
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY2(cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0, cli.readAllStandardError().constData());
    QCOMPARE(QMimeDatabase().mimeTypeForFile(ruta, QMimeDatabase::MatchContent).name(),
             QStringLiteral("application/vnd.sqlite3"));
  } else {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    if (contenido == QLatin1String("problema"))
      f.write(Lee(kFuentes + QStringLiteral("/tests/cli/datos/ejemplo_coma.tlx")));
  }
  const QMimeType visto = QMimeDatabase().mimeTypeForFile(ruta);
  QCOMPARE(visto.name(), tipo);
  // What a desktop offers for a type it does not know better: a problem is
  // text, a shop database is an SQLite database.
  if (tipo == QLatin1String("application/x-vorsel-problema")) QVERIFY(visto.inherits(QStringLiteral("text/plain")));
  if (tipo == QLatin1String("application/x-vorsel-taller"))
    QVERIFY(visto.inherits(QStringLiteral("application/vnd.sqlite3")));
}

void PruebaInstalacion::guia() {
  // Found in the system's data folders, as /usr/bin/vorsel finds it.
  QCOMPARE(VentanaGuia::RutaGuia(), Usr(QStringLiteral("share/vorsel/guia/guia.md")));
  VentanaGuia ventana;
  const QTextDocument* documento = ventana.Navegador()->document();
  QVERIFY(documento->toPlainText().startsWith(QStringLiteral("Guía de uso")));
  // Every picture it shows is there.
  int imagenes = 0;
  for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat formato = it.fragment().charFormat();
      if (!formato.isImageFormat()) continue;
      const QString nombre = formato.toImageFormat().name();
      const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(nombre));
      const QImage imagen = recurso.typeId() == QMetaType::QByteArray ? QImage::fromData(recurso.toByteArray())
                                                                     : recurso.value<QImage>();
      QVERIFY2(!imagen.isNull(), qPrintable(nombre));
      ++imagenes;
    }
  }
  QVERIFY(imagenes > 0);
}

QTEST_MAIN(PruebaInstalacion)
#include "tst_instalacion.moc"
