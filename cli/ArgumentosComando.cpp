// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ArgumentosComando.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace vorsel::cli {

QString ArgumentosComando::OpcionAyuda() { return QStringLiteral("help"); }
QString ArgumentosComando::OpcionSeparadorDecimal() { return QStringLiteral("separador-decimal"); }

// Analizar puts these after the command's own options, so a command option with the same name is
// the one buscar finds first.
QList<OpcionComando> ArgumentosComando::OpcionesComunes() {
  return {
      {OpcionSeparadorDecimal(), QStringLiteral(", | ."),
       QStringLiteral("Separador decimal de los números que se leen y se escriben; por omisión, "
                      "el de la configuración regional."),
       false},
      {OpcionAyuda(), QString(), QStringLiteral("Muestra esta ayuda."), false},
  };
}

bool ArgumentosComando::Analizar(const QStringList& args, const QList<OpcionComando>& opciones,
                                 QString* error) {
  // Clearing first lets one object analyse a second command line without keeping the values of the
  // first.
  posicionales_.clear();
  valores_.clear();
  QList<OpcionComando> todas = opciones;
  todas += OpcionesComunes();
  const auto buscar = [&](const QString& nombre) -> const OpcionComando* {
    for (const auto& o : todas)
      if (o.nombre == nombre) return &o;
    return nullptr;
  };

  bool soloPosicionales = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // A lone "-" is positional, and after "--" every word is positional, even one that starts with
    // a dash.
    if (soloPosicionales || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
      posicionales_ << a;
      continue;
    }
    if (a == QLatin1String("--")) {
      soloPosicionales = true;
      continue;
    }
    QString nombre;
    QStringList valor;
    bool valorEnLinea = false;
    // "-h" is the only short form; any other single-dash word leaves nombre empty and is refused
    // as unknown.
    if (a == QLatin1String("-h")) {
      nombre = OpcionAyuda();
    } else if (a.startsWith(QLatin1String("--"))) {
      nombre = a.mid(2);
      // The split is at the first "=": "--bd=a=b.abs" gives the name "bd" and the value "a=b.abs".
      const qsizetype igual = nombre.indexOf(QLatin1Char('='));
      if (igual >= 0) {
        valor << nombre.mid(igual + 1);
        nombre.truncate(igual);
        valorEnLinea = true;
      }
    }
    const OpcionComando* o = nombre.isEmpty() ? nullptr : buscar(nombre);
    if (!o) {
      *error = QStringLiteral("opción desconocida «%1».").arg(a);
      return false;
    }
    // Flags are stored too, with no value, so a flag given twice is refused. "-h" and "--help"
    // share one name, so giving both counts as a repeat.
    if (valores_.contains(nombre)) {
      *error = QStringLiteral("la opción --%1 aparece más de una vez.").arg(nombre);
      return false;
    }
    if (o->valor.isEmpty()) {
      if (valorEnLinea) {
        *error = QStringLiteral("la opción --%1 no lleva valor.").arg(nombre);
        return false;
      }
    } else if (!valorEnLinea) {
      // A numeroValores below 1 is taken as 1.
      const int n = qMax(1, o->numeroValores);
      // Every value must follow the name: for args {"--regla"}, i is 0, n is 1 and 0 + 1 >= 1, so
      // the value is reported missing.
      if (i + n >= args.size()) {
        *error = n == 1 ? QStringLiteral("falta el valor de la opción --%1 (%2).").arg(nombre, o->valor)
                        : QStringLiteral("faltan valores de la opción --%1 (%2).").arg(nombre, o->valor);
        return false;
      }
      // The following words are taken whatever they look like, so "--regla -3" reads "-3" as the
      // value.
      for (int k = 0; k < n; ++k) valor << args[++i];
    } else if (o->numeroValores > 1) {
      *error = QStringLiteral("la opción --%1 lleva %2 valores separados por blancos (--%1 %3).")
                   .arg(nombre)
                   .arg(o->numeroValores)
                   .arg(o->valor);
      return false;
    }
    valores_.insert(nombre, valor);
  }

  // This check runs after the loop, so the option may stand anywhere in args; only its first value
  // is checked.
  if (valores_.contains(OpcionSeparadorDecimal())) {
    const QString s = Valor(OpcionSeparadorDecimal());
    if (s != QLatin1String(",") && s != QLatin1String(".")) {
      *error = QStringLiteral("el separador decimal debe ser «,» o «.», no «%1».").arg(s);
      return false;
    }
  }
  return true;
}

Resultado<FechaHora> ArgumentosComando::LeerFecha(const QString& texto) {
  // forma accepts a date word and an optional time word separated by spaces; a tab between them or
  // a third word makes it fail.
  static const QRegularExpression forma(QStringLiteral("^(\\S+)(?: +(\\S+))?$"));
  static const QRegularExpression hora(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
  const auto m = forma.match(texto.trimmed());
  // fromString with this pattern gives an invalid date for a day that does not exist, such as
  // 2023-02-30.
  const QDate fecha = m.hasMatch() ? QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd")) : QDate();
  if (!fecha.isValid())
    return Resultado<FechaHora>::Fallo(
        QStringLiteral("«%1» no es una fecha válida; escríbala como \"AAAA-MM-DD hh:mm:ss\".").arg(texto));
  int segundos = 0;
  if (!m.captured(2).isEmpty()) {
    const auto t = hora.match(m.captured(2));
    // The captures of a failed match are empty and read as 0, and hasMatch below still refuses it.
    // A missing seconds part reads as 0, so "8:05" means 08:05:00.
    const int h = t.captured(1).toInt();
    const int min = t.captured(2).toInt();
    const int s = t.captured(3).toInt();
    // The pattern only fixes the number of digits; the limits are checked here, so "24:00" and
    // "7:60" are refused.
    if (!t.hasMatch() || h > 23 || min > 59 || s > 59)
      return Resultado<FechaHora>::Fallo(
          QStringLiteral("«%1» no es una hora válida; escríbala como hh:mm:ss, de 00:00:00 a 23:59:59.")
              .arg(m.captured(2)));
    segundos = h * 3600 + min * 60 + s;
  }
  // The result is the days since 1899-12-30 plus the fraction of the day: "1900-01-01 12:00" gives
  // 2 + 43200 / 86400 = 2.5.
  return Resultado<FechaHora>::Correcto(static_cast<FechaHora>(QDate(1899, 12, 30).daysTo(fecha)) +
                                        segundos / 86400.0);
}

Formato ArgumentosComando::FormatoNumeros() const {
  const QString s = Valor(OpcionSeparadorDecimal());
  // Analizar has already refused any other value, so a given separator is exactly one character,
  // "," or ".".
  if (s.isEmpty()) return Formato(QLocale());
  return Formato(QLocale(), s.at(0));
}

}  // namespace vorsel::cli
