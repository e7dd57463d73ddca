// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Despachador.h"

#include "cli/ArgumentosComando.h"
#include "cli/Comando.h"
#include "cli/Consola.h"
#include "cli/RegistroComandos.h"

namespace vorsel::cli {

namespace {

// Turns a vorsel-cli command line into a run of one command from the registry. Ejecutar gathers
// the common options written before the command name, looks the command up, and lets
// ArgumentosComando parse the rest against that command's options. It then checks for help, counts
// the positionals and checks the required options before calling the command. Each usage mistake
// goes through ErrorDeUso, which prints to standard error and returns kSalidaUso. The help texts
// are laid out by Parte and Renglon in two columns, with descriptions starting at column 30 and
// lines of at most 79 characters.
constexpr int kAnchoColumna = 30;
constexpr int kAnchoLinea = 79;

// The words of texto in lines of at most ancho characters (a longer word
// gets a line of its own).
QStringList Parte(const QString& texto, int ancho) {
  QStringList lineas;
  QString linea;
  for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // A word is appended if the line plus one space plus the word fits. With ancho 10, "uno dos
    // tres" gives "uno dos" (7 characters), since 7 + 1 + 4 = 12 overflows. An empty line always
    // takes the word, which is how an overlong word gets its own line.
    if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > ancho) {
      lineas << linea;
      linea.clear();
    }
    linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
  }
  if (!linea.isEmpty()) lineas << linea;
  return lineas;
}

// "  --bd FICHERO.abs            Description", the description starting at a
// fixed column (on the next line when the left part is too long) and wrapped.
QString Renglon(const QString& izquierda, const QString& descripcion) {
  const QString sangria(kAnchoColumna, QLatin1Char(' '));
  QString r = QStringLiteral("  ") + izquierda;
  // The indented left part is padded to 30 characters. For "  --bd FICHERO.abs" (18 characters),
  // 12 spaces are added. A left part of 30 or more characters is followed by a newline and 30
  // spaces, so the description still starts at the column.
  r = r.size() >= kAnchoColumna ? r + QLatin1Char('\n') + sangria : r.leftJustified(kAnchoColumna, QLatin1Char(' '));
  // Descriptions wrap at 79 − 30 = 49 characters, and each continuation line is indented by the
  // same 30 spaces.
  return r + Parte(descripcion, kAnchoLinea - kAnchoColumna).join(QLatin1Char('\n') + sangria);
}

QString Parrafo(const QString& texto) { return Parte(texto, kAnchoLinea).join(QLatin1Char('\n')); }

QString TextoOpcion(const OpcionComando& o) {
  // The help option is shown with both of its spellings; every other option is shown as "--" plus
  // its name, followed by its value placeholder if it has one.
  QString t = o.nombre == ArgumentosComando::OpcionAyuda() ? QStringLiteral("-h, --help")
                                                           : QStringLiteral("--") + o.nombre;
  if (!o.valor.isEmpty()) t += QLatin1Char(' ') + o.valor;
  return t;
}

}  // namespace

QString Despachador::AyudaGeneral() const {
  QStringList l;
  l << QStringLiteral("Uso: vorsel-cli COMANDO [ARGUMENTOS] [OPCIONES]") << QString()
    << Parrafo(QStringLiteral("Vorsel desde la línea de órdenes: crea bases de datos de taller, "
                              "genera problemas al azar, calcula la secuenciación con una regla o "
                              "con todas, importa y exporta problemas y exporta tablas y consultas "
                              "a texto."))
    << QString() << QStringLiteral("Comandos:");
  for (const Comando* c : registro_.Comandos()) l << Renglon(c->Nombre(), c->Resumen());
  l << QString() << QStringLiteral("Opciones de todos los comandos:");
  for (const auto& o : ArgumentosComando::OpcionesComunes()) l << Renglon(TextoOpcion(o), o.descripcion);
  l << QString() << QStringLiteral("Escriba «vorsel-cli COMANDO --help» para ver la ayuda de un comando.");
  return l.join(QLatin1Char('\n'));
}

QString Despachador::AyudaComando(const Comando& comando) {
  QString uso = QStringLiteral("Uso: vorsel-cli ") + comando.Nombre();
  for (const auto& a : comando.Argumentos()) uso += QLatin1Char(' ') + a.nombre;
  for (const auto& o : comando.Opciones())
    if (o.obligatoria) uso += QLatin1Char(' ') + TextoOpcion(o);
  uso += QStringLiteral(" [OPCIONES]");

  QStringList l;
  l << uso << QString() << Parrafo(comando.Descripcion());
  if (!comando.Argumentos().isEmpty()) {
    l << QString() << QStringLiteral("Argumentos:");
    for (const auto& a : comando.Argumentos()) l << Renglon(a.nombre, a.descripcion);
  }
  l << QString() << QStringLiteral("Opciones:");
  for (const auto& o : comando.Opciones()) l << Renglon(TextoOpcion(o), o.descripcion);
  // The common options are listed after the command's own options, since ArgumentosComando accepts
  // them for every command.
  for (const auto& o : ArgumentosComando::OpcionesComunes()) l << Renglon(TextoOpcion(o), o.descripcion);
  return l.join(QLatin1Char('\n'));
}

int Despachador::ErrorDeUso(Consola& consola, const QString& mensaje, const QString& comando) const {
  // The message is prefixed with the command name when there is one. The hint then points to that
  // command's help, or to the general help when no command was recognised.
  consola.Error(comando.isEmpty() ? mensaje : comando + QStringLiteral(": ") + mensaje);
  consola.Errores() << QStringLiteral("Escriba «vorsel-cli%1 --help» para ver la ayuda.")
                           .arg(comando.isEmpty() ? QString() : QLatin1Char(' ') + comando)
                    << '\n'
                    << Qt::flush;
  return kSalidaUso;
}

int Despachador::Ejecutar(const QStringList& args, Consola& consola) const {
  // Before the command only the common options may come; they are handed on
  // to the command as if written after it.
  const QString separador = QStringLiteral("--") + ArgumentosComando::OpcionSeparadorDecimal();
  QStringList previas;
  qsizetype i = 0;
  // The scan stops at the first word not starting with '-', which is taken as the command name.
  for (; i < args.size() && args[i].startsWith(QLatin1Char('-')); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
      consola.Escribe(AyudaGeneral());
      return kSalidaCorrecta;
    }
    // The separator option is taken either as two words or as "--opción=valor". A bare separator
    // that is the last word matches neither branch and is reported as an unknown option.
    if (a == separador && i + 1 < args.size()) {
      previas << a << args[++i];
    } else if (a.startsWith(separador + QLatin1Char('='))) {
      previas << a;
    } else {
      return ErrorDeUso(consola, QStringLiteral("opción desconocida «%1» delante del comando; las "
                                                "opciones de un comando van detrás de su nombre.")
                                     .arg(a));
    }
  }
  // An empty command line, or one holding only leading options, lands here.
  if (i >= args.size()) return ErrorDeUso(consola, QStringLiteral("falta el comando."));

  const QString nombre = args[i];
  const Comando* comando = registro_.Buscar(nombre);
  if (!comando) return ErrorDeUso(consola, QStringLiteral("comando desconocido «%1».").arg(nombre));

  ArgumentosComando argumentos;
  QString error;
  // The leading options are placed before the words after the command. The command then parses
  // them exactly as if they had been written after its name.
  if (!argumentos.Analizar(previas + args.mid(i + 1), comando->Opciones(), &error))
    return ErrorDeUso(consola, error, nombre);
  // Help is checked before the positional and required-option checks, so "COMANDO --help" works
  // without the command's arguments. An option that fails to parse is still reported first.
  if (argumentos.Tiene(ArgumentosComando::OpcionAyuda())) {
    consola.Escribe(AyudaComando(*comando));
    return kSalidaCorrecta;
  }
  const auto esperados = comando->Argumentos();
  // The first missing argument is named by its index. For example, with two expected and one
  // given, esperados[1] is reported.
  if (argumentos.Posicionales().size() < esperados.size())
    return ErrorDeUso(consola,
                      QStringLiteral("falta el argumento %1.").arg(esperados[argumentos.Posicionales().size()].nombre),
                      nombre);
  if (argumentos.Posicionales().size() > esperados.size())
    return ErrorDeUso(consola,
                      QStringLiteral("sobra el argumento «%1».").arg(argumentos.Posicionales()[esperados.size()]),
                      nombre);
  // Required options are checked in the order the command declares them, and only the first
  // missing one is reported.
  for (const auto& o : comando->Opciones())
    if (o.obligatoria && !argumentos.Tiene(o.nombre))
      return ErrorDeUso(consola, QStringLiteral("falta la opción --%1 %2.").arg(o.nombre, o.valor), nombre);
  return comando->Ejecutar(argumentos, consola);
}

}  // namespace vorsel::cli
