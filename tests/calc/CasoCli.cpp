// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one golden-output case of the calculation commands of vorsel-cli and
// compares its transcript with the expected one.
//
//   tst_casocli VORSEL_CLI CASO.caso CASO.esperado CARPETA_DE_DATOS
//
// CASO.caso holds one step per line ('#' starts a comment):
//   vorsel-cli ARG...     runs the program; "..." groups words
//   @entorno NOMBRE=VALOR sets a variable for the steps after it
//   @ver RUTA             shows a file, TAB and CR spelt out and bytes
//                         outside ASCII in hexadecimal
// @TMP@ is a fresh working folder and @DATA@ the data folder; both are masked
// back in the output. The program runs with LANG=es_ES.UTF-8 and no other
// locale variable unless a step sets one. The computing time of every summary
// changes from run to run and is shown as "<t>".
//
// With VORSEL_ACTUALIZAR_CASOS=1 the transcript replaces CASO.esperado.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QStringList Palabras(const QString& linea) {
  QStringList palabras;
  QString actual;
  bool comillas = false;
  bool hay = false;
  for (const QChar c : linea) {
    if (c == QLatin1Char('"')) {
      comillas = !comillas;
      hay = true;
    } else if (c == QLatin1Char(' ') && !comillas) {
      if (hay) palabras << actual;
      actual.clear();
      hay = false;
    } else {
      actual += c;
      hay = true;
    }
  }
  if (hay) palabras << actual;
  return palabras;
}

QString Escapa(const QByteArray& bytes) {
  QString t;
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == '\t') t += QStringLiteral("\\t");
    else if (b == '\r') t += QStringLiteral("\\r");
    else if (b == '\n') t += QStringLiteral("\n");
    else if (b == '\\') t += QStringLiteral("\\\\");
    else if (b < 0x20 || b >= 0x7F) t += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    else t += QLatin1Char(static_cast<char>(b));
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 5) {
    err << "uso: tst_casocli VORSEL_CLI CASO.caso CASO.esperado CARPETA_DE_DATOS\n";
    return 2;
  }
  const QString datos = QDir(a[4]).absolutePath();
  QTemporaryDir tmp;
  QFile fCaso(a[2]);
  if (!tmp.isValid() || !fCaso.open(QIODevice::ReadOnly)) {
    err << "no se puede preparar el caso " << a[2] << '\n';
    return 2;
  }
  const QString carpeta = QDir(tmp.path()).canonicalPath();
  const auto sustituye = [&](QString t) {
    return t.replace(QStringLiteral("@TMP@"), carpeta).replace(QStringLiteral("@DATA@"), datos);
  };
  const auto enmascara = [&](QString t) {
    static const QRegularExpression tiempo(QStringLiteral("(Tiempo de cálculo:\\t)[^\\t]*(\\tseg\\.)"));
    t.replace(tiempo, QStringLiteral("\\1<t>\\2"));
    return t.replace(carpeta, QStringLiteral("@TMP@")).replace(datos, QStringLiteral("@DATA@"));
  };

  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES"})
    entorno.remove(QString::fromLatin1(v));
  entorno.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));

  QString transcripcion;
  for (const QString& linea : QString::fromUtf8(fCaso.readAll()).split(QLatin1Char('\n'))) {
    const QString paso = linea.trimmed();
    if (paso.isEmpty() || paso.startsWith(QLatin1Char('#'))) continue;
    const QStringList p = Palabras(paso);
    transcripcion += QStringLiteral("$ ") + paso + QLatin1Char('\n');
    if (p[0] == QLatin1String("@entorno") && p.size() == 2) {
      const qsizetype igual = p[1].indexOf(QLatin1Char('='));
      entorno.insert(p[1].left(igual), p[1].mid(igual + 1));
    } else if (p[0] == QLatin1String("@ver") && p.size() == 2) {
      QFile f(sustituye(p[1]));
      transcripcion += f.open(QIODevice::ReadOnly) ? Escapa(f.readAll()) : QStringLiteral("(no existe)\n");
    } else if (p[0] == QLatin1String("vorsel-cli")) {
      QStringList args;
      for (const QString& w : p.mid(1)) args << sustituye(w);
      QProcess proceso;
      proceso.setProcessEnvironment(entorno);
      proceso.setWorkingDirectory(carpeta);
      proceso.start(a[1], args);
      if (!proceso.waitForFinished(120000)) {
        err << a[2] << ": vorsel-cli no terminó\n";
        return 1;
      }
      transcripcion += enmascara(QString::fromUtf8(proceso.readAllStandardOutput()));
      for (const QString& l : enmascara(QString::fromUtf8(proceso.readAllStandardError())).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        transcripcion += QStringLiteral("! ") + l + QLatin1Char('\n');
      transcripcion += QStringLiteral("= %1\n").arg(proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1);
    } else {
      err << a[2] << ": paso desconocido: " << paso << '\n';
      return 2;
    }
  }

  QFile esperado(a[3]);
  if (qEnvironmentVariableIntValue("VORSEL_ACTUALIZAR_CASOS") == 1) {
    if (!esperado.open(QIODevice::WriteOnly)) return 2;
    esperado.write(transcripcion.toUtf8());
    return 0;
  }
  if (!esperado.open(QIODevice::ReadOnly)) {
    err << "no se puede leer " << a[3] << "\n--- obtenido ---\n" << transcripcion;
    return 1;
  }
  const QString texto = QString::fromUtf8(esperado.readAll());
  if (texto == transcripcion) return 0;
  const QStringList e = texto.split(QLatin1Char('\n'));
  const QStringList o = transcripcion.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < qMax(e.size(), o.size()); ++i)
    if (e.value(i) != o.value(i)) {
      err << "primera diferencia en la línea " << i + 1 << ":\n  esperado: " << e.value(i)
          << "\n  obtenido: " << o.value(i) << '\n';
      break;
    }
  err << "--- obtenido ---\n" << transcripcion;
  return 1;
}
