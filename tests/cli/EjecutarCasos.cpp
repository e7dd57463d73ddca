// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one golden-output case of vorsel-cli and compares the transcript with
// the expected one.
//
//   vorsel_cli_casos VORSEL_CLI CASO.args CASO.expected CARPETA_DE_DATOS
//
// CASO.args holds one step per line ('#' starts a comment):
//   vorsel-cli ARG...     runs the program; "..." groups words, "" is empty
//   @entorno NOMBRE=VALOR sets a variable for the steps after it
//   @ver RUTA             shows the bytes of a file, escaped
// In every step @TMP@ is a fresh folder (also the working folder) and @DATA@
// the folder of data files; both are masked back in the output, so the
// transcript does not depend on where the test runs. The programs run with
// LANG=es_ES.UTF-8 unless a step says otherwise. The computing time of a
// calculation summary changes from run to run and is shown as "<t>".
//
// With VORSEL_ACTUALIZAR_CASOS=1 the transcript is written to CASO.expected
// instead of being compared.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// The words of a step: blanks separate them, double quotes group them.
QStringList Palabras(const QString& linea, bool* bien) {
  QStringList palabras;
  QString actual;
  bool enComillas = false;
  bool hay = false;
  for (const QChar c : linea) {
    if (c == QLatin1Char('"')) {
      enComillas = !enComillas;
      hay = true;
    } else if (c == QLatin1Char(' ') && !enComillas) {
      if (hay) palabras << actual;
      actual.clear();
      hay = false;
    } else {
      actual += c;
      hay = true;
    }
  }
  if (hay) palabras << actual;
  *bien = !enComillas;
  return palabras;
}

// Bytes as readable text: TAB, CR and LF spelt out (a line break after each
// LF), bytes outside printable ASCII in hexadecimal.
QString Escapa(const QByteArray& bytes) {
  QString t;
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == '\t') t += QStringLiteral("\\t");
    else if (b == '\r') t += QStringLiteral("\\r");
    else if (b == '\n') t += QStringLiteral("\\n\n");
    else if (b == '\\') t += QStringLiteral("\\\\");
    else if (b < 0x20 || b >= 0x7F) t += QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    else t += QLatin1Char(static_cast<char>(b));
  }
  if (!t.isEmpty() && !t.endsWith(QLatin1Char('\n'))) t += QStringLiteral("\n(sin fin de línea)\n");
  return t;
}

QString Lee(const QString& ruta, bool* bien) {
  QFile f(ruta);
  *bien = f.open(QIODevice::ReadOnly);
  return *bien ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 5) {
    err << "uso: vorsel_cli_casos VORSEL_CLI CASO.args CASO.expected CARPETA_DE_DATOS\n";
    return 2;
  }
  const QString programa = a[1];
  const QString rutaCaso = a[2];
  const QString rutaEsperado = a[3];
  const QString datos = QDir(a[4]).absolutePath();

  QTemporaryDir tmp;
  if (!tmp.isValid()) {
    err << "no se puede crear una carpeta temporal\n";
    return 2;
  }
  const QString carpeta = tmp.path();
  const auto enmascara = [&](QString t) {
    static const QRegularExpression tiempo(QStringLiteral("(Tiempo de cálculo:\\t)[^\\t]*(\\tseg\\.)"));
    t.replace(tiempo, QStringLiteral("\\1<t>\\2"));
    for (const QString& ruta : {QFileInfo(carpeta).canonicalFilePath(), carpeta})
      if (!ruta.isEmpty()) t.replace(ruta, QStringLiteral("@TMP@"));
    for (const QString& ruta : {QFileInfo(datos).canonicalFilePath(), datos})
      if (!ruta.isEmpty()) t.replace(ruta, QStringLiteral("@DATA@"));
    return t;
  };
  const auto sustituye = [&](QString t) {
    return t.replace(QStringLiteral("@TMP@"), carpeta).replace(QStringLiteral("@DATA@"), datos);
  };

  bool bien = false;
  const QString caso = Lee(rutaCaso, &bien);
  if (!bien) {
    err << "no se puede leer " << rutaCaso << '\n';
    return 2;
  }

  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  // Spanish numbers and dates; the system's own messages (such as "No such
  // file or directory") stay in English, whichever languages the machine has.
  for (const char* v : {"LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_TIME"}) entorno.remove(QString::fromLatin1(v));
  entorno.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
  entorno.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));

  QString transcripcion;
  int numero = 0;
  for (const QString& linea : caso.split(QLatin1Char('\n'))) {
    ++numero;
    const QString paso = linea.trimmed();
    if (paso.isEmpty() || paso.startsWith(QLatin1Char('#'))) continue;
    const QStringList palabras = Palabras(paso, &bien);
    if (!bien || palabras.isEmpty()) {
      err << rutaCaso << ':' << numero << ": paso mal escrito\n";
      return 2;
    }
    if (palabras[0] == QLatin1String("@entorno") && palabras.size() == 2 && palabras[1].contains(QLatin1Char('='))) {
      const QString asignacion = palabras[1];
      const qsizetype igual = asignacion.indexOf(QLatin1Char('='));
      entorno.insert(asignacion.left(igual), asignacion.mid(igual + 1));
      transcripcion += QStringLiteral("$ ") + paso + QLatin1Char('\n');
    } else if (palabras[0] == QLatin1String("@ver") && palabras.size() == 2) {
      transcripcion += QStringLiteral("$ ") + paso + QLatin1Char('\n');
      QFile f(sustituye(palabras[1]));
      transcripcion += f.open(QIODevice::ReadOnly) ? Escapa(f.readAll()) : QStringLiteral("(no existe)\n");
    } else if (palabras[0] == QLatin1String("vorsel-cli")) {
      QStringList args;
      for (const QString& p : palabras.mid(1)) args << sustituye(p);
      QProcess proceso;
      proceso.setProcessEnvironment(entorno);
      proceso.setWorkingDirectory(carpeta);
      proceso.start(programa, args);
      if (!proceso.waitForFinished(120000)) {
        err << rutaCaso << ':' << numero << ": vorsel-cli no terminó\n";
        return 1;
      }
      transcripcion += QStringLiteral("$ ") + paso + QLatin1Char('\n');
      const QString salida = enmascara(QString::fromUtf8(proceso.readAllStandardOutput()));
      const QString errores = enmascara(QString::fromUtf8(proceso.readAllStandardError()));
      // Every line as written, blank ones included; a missing final line
      // break is shown.
      const auto lineas = [](const QString& texto) {
        QStringList l = texto.split(QLatin1Char('\n'));
        if (l.last().isEmpty()) l.removeLast();
        else l.last() += QStringLiteral(" (sin fin de línea)");
        return l;
      };
      for (const QString& l : lineas(salida)) transcripcion += l + QLatin1Char('\n');
      for (const QString& l : lineas(errores)) transcripcion += QStringLiteral("! ") + l + QLatin1Char('\n');
      const int codigo = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
      transcripcion += QStringLiteral("= %1\n").arg(codigo);
    } else {
      err << rutaCaso << ':' << numero << ": paso desconocido: " << paso << '\n';
      return 2;
    }
  }

  if (qEnvironmentVariableIntValue("VORSEL_ACTUALIZAR_CASOS") == 1) {
    QFile f(rutaEsperado);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(transcripcion.toUtf8());
    return 0;
  }
  const QString esperado = Lee(rutaEsperado, &bien);
  if (!bien) {
    err << "no se puede leer " << rutaEsperado << "\n--- obtenido ---\n" << transcripcion;
    return 1;
  }
  if (esperado == transcripcion) return 0;

  const QStringList e = esperado.split(QLatin1Char('\n'));
  const QStringList o = transcripcion.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < qMax(e.size(), o.size()); ++i) {
    if (e.value(i) != o.value(i)) {
      err << "primera diferencia en la línea " << i + 1 << " de " << rutaEsperado << ":\n"
          << "  esperado: " << e.value(i) << "\n  obtenido: " << o.value(i) << '\n';
      break;
    }
  }
  err << "--- obtenido ---\n" << transcripcion;
  return 1;
}
