// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/InstanciaClasica.h"

#include "base/Formato.h"

#include <QFile>
#include <QFileInfo>

namespace vorsel {

namespace {

// One input line as the parser sees it: the text with any trailing CR removed, and its words,
// split after `simplified()`. Tabs and runs of blanks therefore count as one separator, and a
// blank line has no words.
struct Linea {
  qsizetype numero = 0;  // counted from 1
  QString texto;
  QStringList palabras;
};

// Accepts one optional leading sign followed only by ASCII digits. "-12" passes, while "+", "" and
// "1.5" fail, because a bare sign leaves i equal to the size. The range is not checked here;
// `Enteros` does that afterwards with `Formato::LeerEntero`.
bool EsEntero(const QString& palabra) {
  qsizetype i = (palabra.startsWith(QLatin1Char('-')) || palabra.startsWith(QLatin1Char('+'))) ? 1 : 0;
  if (i == palabra.size()) return false;
  for (; i < palabra.size(); ++i)
    if (palabra[i] < QLatin1Char('0') || palabra[i] > QLatin1Char('9')) return false;
  return true;
}

// A blank line is not numeric, and one non-integer word is enough to make a line non-numeric, as
// in "12 x".
bool EsNumerica(const Linea& l) {
  if (l.palabras.isEmpty()) return false;
  for (const QString& p : l.palabras)
    if (!EsEntero(p)) return false;
  return true;
}

// Blanks before the '#' are allowed, so an indented "# note" is still a comment.
bool EsComentario(const Linea& l) { return l.texto.trimmed().startsWith(QLatin1Char('#')); }

/// The name of an "instance NAME" line.
std::optional<QString> MarcaInstancia(const Linea& l) {
  // Needs exactly two words, so a lone "instance" or "instance ft06 extra" is not a marker. The
  // keyword ignores letter case, so "INSTANCE ft06" marks too.
  if (l.palabras.size() == 2 && !EsComentario(l) &&
      l.palabras[0].compare(QLatin1String("instance"), Qt::CaseInsensitive) == 0)
    return l.palabras[1];
  return std::nullopt;
}

/// The label of a Taillard matrix, lower case without colons: "times",
/// "processing times" or "machines".
QString Etiqueta(const Linea& l) {
  // Colons are removed anywhere and blanks are collapsed, so "Processing  Times:" becomes
  // "processing times".
  QString t = l.texto;
  t.remove(QLatin1Char(':'));
  return t.simplified().toLower();
}

bool EsEtiquetaTiempos(const Linea& l) {
  const QString e = Etiqueta(l);
  return e == QLatin1String("times") || e == QLatin1String("processing times");
}

bool EsEtiquetaMaquinas(const Linea& l) { return Etiqueta(l) == QLatin1String("machines"); }

QString Lista(const QStringList& nombres) { return nombres.join(QStringLiteral(", ")); }

/// Reads the lines of a file into instances, keeping the first fault.
class Analizador {
 public:
  // Splits on LF only and then drops one trailing CR, so CR LF files read like LF files. A final
  // newline leaves a last empty line, which later scans skip as blank.
  explicit Analizador(const QByteArray& bytes) {
    // Instance files are plain ASCII; anything else only shows in messages.
    const QStringList textos = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < textos.size(); ++i) {
      Linea l;
      l.numero = i + 1;
      l.texto = textos[i];
      if (l.texto.endsWith(QLatin1Char('\r'))) l.texto.chop(1);
      l.palabras = l.texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      lineas_.append(std::move(l));
    }
  }

  const QList<Linea>& Lineas() const { return lineas_; }
  // Holds only the first fault; later calls to `Falla` leave it as it is.
  const QString& Error() const { return error_; }

  /// The OR-Library markers "instance NAME", as indices of lines.
  QList<qsizetype> Marcas() const {
    // Marker indices come out in file order, which `LeerColeccion` relies on to bound each
    // instance by the next marker.
    QList<qsizetype> marcas;
    for (qsizetype i = 0; i < lineas_.size(); ++i)
      if (MarcaInstancia(lineas_[i])) marcas << i;
    return marcas;
  }

  /// Index of the first line from i on that is neither blank nor, when
  /// asked, a comment; fin when there is none before fin.
  qsizetype Siguiente(qsizetype i, qsizetype fin, bool saltaComentarios = true) const {
    // Never reads at or past fin and returns fin itself when nothing qualifies, so every caller
    // tests the result with `>= fin`.
    while (i < fin && (lineas_[i].palabras.isEmpty() || (saltaComentarios && EsComentario(lineas_[i]))))
      ++i;
    return i;
  }

  /// The words of line i as integers; esperado says what the line holds.
  bool Enteros(qsizetype i, const QString& esperado, QList<qint32>* numeros) {
    // Each word is checked with `EsEntero` before conversion, so the message can tell a word that
    // is not a number from one too large for `LeerEntero`. The first bad word stops the read.
    numeros->clear();
    for (const QString& p : lineas_[i].palabras) {
      if (!EsEntero(p))
        return Falla(i, QStringLiteral("«%1» no es un número entero; se esperaba %2.").arg(p, esperado));
      const auto n = Formato::LeerEntero(p);
      if (!n) return Falla(i, QStringLiteral("el número %1 es demasiado grande; se esperaba %2.").arg(p, esperado));
      numeros->append(n.valor());
    }
    return true;
  }

  bool Falla(qsizetype i, const QString& texto) {
    // An index past the last line (the end of the input was reached) names the last line. For
    // example, with 5 lines an index of 5 reports "Línea 5". The return of false lets callers
    // write `return Falla(...)`.
    const qsizetype numero = i < lineas_.size() ? lineas_[i].numero : lineas_.size();
    if (error_.isEmpty()) error_ = QStringLiteral("Línea %1: %2").arg(numero).arg(texto);
    return false;
  }

  /// "jobs machines" at line i, both greater than 0.
  bool Cuentas(qsizetype i, const QString& que, int* trabajos, int* maquinas) {
    // The line must hold exactly two integers, both above 0, so a third number is refused. The
    // outputs are written only on success.
    QList<qint32> n;
    if (!Enteros(i, que, &n)) return false;
    if (n.size() != 2)
      return Falla(i, QStringLiteral("se esperaba %1 y la línea tiene %2 números.").arg(que).arg(n.size()));
    if (n[0] <= 0 || n[1] <= 0)
      return Falla(i, QStringLiteral("el número de trabajos (%1) y el de máquinas (%2) tienen que ser "
                                     "mayores que 0.")
                          .arg(n[0])
                          .arg(n[1]));
    *trabajos = n[0];
    *maquinas = n[1];
    return true;
  }

  /// An OR-Library instance from line i (its counts line) to fin: the job
  /// lines and nothing numeric after them. *i ends past the last job line.
  bool OrLibrary(qsizetype* i, qsizetype fin, bool enColeccion, InstanciaClasica* inst) {
    const QString cuentas = QStringLiteral("el número de trabajos y el de máquinas («trabajos máquinas»)");
    int trabajos = 0;
    // The machine count is stored straight into `inst` before any job is read, so a failed read
    // leaves a partly filled instance that callers discard.
    if (!Cuentas(*i, cuentas, &trabajos, &inst->maquinas)) return false;
    // Widened to 64 bits so that 2 * m and the message arguments cannot overflow for a large
    // machine count.
    const qint64 m = inst->maquinas;
    qsizetype l = *i + 1;
    for (int t = 1; t <= trabajos; ++t) {
      // Blank lines and comments between job lines are skipped, but fin bounds the search, so a
      // job cannot borrow lines from the next instance of a collection.
      l = Siguiente(l, fin);
      const QString esperado =
          QStringLiteral("la línea del trabajo %1 de %2, con %3 pares «máquina tiempo»").arg(t).arg(trabajos).arg(m);
      if (l >= fin)
        return Falla(l, enColeccion ? QStringLiteral("la instancia termina antes de tiempo; se esperaba %1.").arg(esperado)
                                    : QStringLiteral("el fichero termina antes de tiempo; se esperaba %1.").arg(esperado));
      QList<qint32> n;
      if (!Enteros(l, esperado, &n)) return false;
      // Each job line needs two numbers per machine; with m = 3 it needs exactly 6 numbers.
      if (n.size() != 2 * m)
        return Falla(l, QStringLiteral("se esperaban %1 pares «máquina tiempo» (%2 números) para el trabajo %3 y "
                                       "la línea tiene %4 números.")
                            .arg(m)
                            .arg(2 * m)
                            .arg(t)
                            .arg(n.size()));
      QList<OperacionInstancia> ops;
      for (qint64 k = 0; k < m; ++k) {
        const qint32 maquina = n[2 * k];
        const qint32 tiempo = n[2 * k + 1];
        // Machines are counted from 0 here, so with m = 3 only 0, 1 and 2 are accepted.
        if (maquina < 0 || maquina >= m)
          return Falla(l, QStringLiteral("par %1 del trabajo %2: la máquina %3 no existe; se esperaba un número "
                                         "de máquina de 0 a %4.")
                              .arg(k + 1)
                              .arg(t)
                              .arg(maquina)
                              .arg(m - 1));
        if (!TiempoValido(l, tiempo, QStringLiteral("par %1 del trabajo %2").arg(k + 1).arg(t))) return false;
        ops.append({maquina, tiempo});
      }
      inst->trabajos.append(std::move(ops));
      // Moves past the job line just read, so the next search for a job line starts after it.
      ++l;
    }
    // What follows the last job: banners and descriptions in a collection,
    // nothing at all in a file of one instance.
    for (qsizetype r = Siguiente(l, fin); r < fin; r = Siguiente(r + 1, fin)) {
      if (!enColeccion || EsNumerica(lineas_[r]))
        return Falla(r, QStringLiteral("sobra esta línea; se esperaba el final de la instancia, que tiene %1 "
                                       "trabajos y ya están todos.")
                            .arg(trabajos));
    }
    *i = l;
    return true;
  }

  /// One Taillard instance whose header text is line *i; *i ends on the
  /// first line after it.
  bool Taillard(qsizetype* i, InstanciaClasica* inst) {
    const qsizetype fin = lineas_.size();
    const QString seis = QStringLiteral(
        "seis números: trabajos, máquinas, semilla de tiempos, semilla de máquinas, cota superior y "
        "cota inferior");
    // Comments are not skipped here, so a '#' line between the header and the six numbers is read
    // as the numbers line and refused as non-numeric.
    qsizetype l = Siguiente(*i + 1, fin, false);
    if (l >= fin) return Falla(l, QStringLiteral("el fichero termina antes de tiempo; se esperaban %1.").arg(seis));
    QList<qint32> n;
    if (!Enteros(l, QStringLiteral("una línea de %1").arg(seis), &n)) return false;
    if (n.size() != 6)
      return Falla(l, QStringLiteral("se esperaban %1, y la línea tiene %2 números.").arg(seis).arg(n.size()));
    if (n[0] <= 0 || n[1] <= 0)
      return Falla(l, QStringLiteral("el número de trabajos (%1) y el de máquinas (%2) tienen que ser "
                                     "mayores que 0.")
                          .arg(n[0])
                          .arg(n[1]));
    const int trabajos = n[0];
    inst->maquinas = n[1];
    // Only a positive upper bound is kept. The two seeds and the lower bound are read and checked
    // as integers but never stored.
    if (n[4] > 0) inst->mejorMakespan = n[4];
    QList<QList<qint32>> tiempos, maquinas;
    QList<qsizetype> filasTiempos, filasMaquinas;
    // Times must come before Machines. l walks from the six-number line to the last Times row,
    // then to the last Machines row.
    if (!Matriz(&l, trabajos, inst->maquinas, EsEtiquetaTiempos, QStringLiteral("Times"), &tiempos, &filasTiempos) ||
        !Matriz(&l, trabajos, inst->maquinas, EsEtiquetaMaquinas, QStringLiteral("Machines"), &maquinas,
                &filasMaquinas))
      return false;
    for (int t = 0; t < trabajos; ++t) {
      QList<OperacionInstancia> ops;
      for (int k = 0; k < inst->maquinas; ++k) {
        // The row line indices let each message name the exact line that holds the bad time or
        // machine.
        const qsizetype lt = filasTiempos[t], lm = filasMaquinas[t];
        const QString donde = QStringLiteral("columna %1 del trabajo %2").arg(k + 1).arg(t + 1);
        if (!TiempoValido(lt, tiempos[t][k], donde)) return false;
        const qint32 maquina = maquinas[t][k];
        // Taillard counts machines from 1, and they are stored from 0. With 5 machines a "5" is
        // accepted and stored as 4, while a "0" is refused.
        if (maquina < 1 || maquina > inst->maquinas)
          return Falla(lm, QStringLiteral("%1: la máquina %2 no existe; se esperaba un número de máquina de 1 a %3.")
                               .arg(donde)
                               .arg(maquina)
                               .arg(inst->maquinas));
        ops.append({maquina - 1, tiempos[t][k]});
      }
      inst->trabajos.append(std::move(ops));
    }
    *i = l + 1;
    return true;
  }

 private:
  bool TiempoValido(qsizetype l, qint32 tiempo, const QString& donde) {
    // A time of 0 is accepted; only negative times fail.
    if (tiempo >= 0) return true;
    return Falla(l, QStringLiteral("%1: el tiempo %2 es negativo; se esperaba un número entero de minutos, 0 o "
                                   "mayor.")
                        .arg(donde)
                        .arg(tiempo));
  }

  /// A label line and then a matrix of filas rows and columnas columns; *l
  /// is the line before the label and ends on the last row. numeros gets
  /// the index of the line of each row.
  bool Matriz(qsizetype* l, int filas, int columnas, bool (*esEtiqueta)(const Linea&), const QString& nombre,
              QList<QList<qint32>>* matriz, QList<qsizetype>* numeros) {
    const qsizetype fin = lineas_.size();
    // The label must be the very next non-blank line. A comment or any other text there fails with
    // the expected label named.
    qsizetype e = Siguiente(*l + 1, fin, false);
    if (e >= fin || !esEtiqueta(lineas_[e]))
      return Falla(e, QStringLiteral("se esperaba la línea «%1» que da paso a su matriz.").arg(nombre));
    qsizetype r = e;
    for (int f = 1; f <= filas; ++f) {
      // Blank lines may sit between rows, but a comment line is taken as a row and refused.
      r = Siguiente(r + 1, fin, false);
      const QString esperado = QStringLiteral("la fila %1 de %2 de la matriz «%3»").arg(f).arg(filas).arg(nombre);
      if (r >= fin) return Falla(r, QStringLiteral("el fichero termina antes de tiempo; se esperaba %1.").arg(esperado));
      QList<qint32> n;
      if (!Enteros(r, esperado, &n)) return false;
      if (n.size() != columnas)
        return Falla(r, QStringLiteral("se esperaban %1 números en la fila %2 de la matriz «%3» (uno por máquina) y "
                                       "la línea tiene %4.")
                            .arg(columnas)
                            .arg(f)
                            .arg(nombre)
                            .arg(n.size()));
      matriz->append(std::move(n));
      // Kept parallel to `matriz`: row f of the matrix came from line `numeros[f]`.
      numeros->append(r);
    }
    *l = r;
    return true;
  }

 private:
  // Every line of the input, blank ones included, so index i holds the line numbered i + 1.
  QList<Linea> lineas_;
  // Empty until the first fault; `Falla` never overwrites it.
  QString error_;
};

/// Every instance of a file, in order.
struct Lectura {
  QList<InstanciaClasica> instancias;
  // Set for a collection, or for several Taillard instances. `Decodificar` refuses a requested
  // name when it is false.
  bool conNombres = false;  ///< instances are chosen by name
};

// Appended to the messages that refuse the whole file, listing the three layouts tried.
const QString kEsperado = QStringLiteral(
    "se esperaba una línea «trabajos máquinas» (OR-Library), una línea «instance NOMBRE» (colección de "
    "OR-Library) o una cabecera de Taillard seguida de su línea de seis números.");

bool LeerColeccion(Analizador& a, const QList<qsizetype>& marcas, Lectura* r) {
  const auto& lineas = a.Lineas();
  r->conNombres = true;
  // Lines before the first marker are never read, and each instance spans from its marker to the
  // next marker or to the end of the file.
  for (qsizetype k = 0; k < marcas.size(); ++k) {
    const qsizetype hasta = k + 1 < marcas.size() ? marcas[k + 1] : lineas.size();
    InstanciaClasica inst;
    // The dereference cannot fail, since every index in `marcas` came from a line that
    // `MarcaInstancia` accepted.
    inst.nombre = *MarcaInstancia(lineas[marcas[k]]);
    // Banner and description lines come before the counts.
    qsizetype i = marcas[k] + 1;
    while (i < hasta && (EsComentario(lineas[i]) || !EsNumerica(lineas[i]))) ++i;
    // Fails at the marker line when no numeric line appears before the bound, and names the next
    // instance or the end of the file as the limit.
    if (i >= hasta)
      return a.Falla(marcas[k], QStringLiteral("se esperaba, después de «instance %1», una línea «trabajos "
                                               "máquinas», y no la hay antes de %2.")
                                    .arg(inst.nombre, k + 1 < marcas.size()
                                                          ? QStringLiteral("la instancia siguiente")
                                                          : QStringLiteral("el final del fichero")));
    // Collection mode lets text lines follow the last job, since the banner and description of the
    // next instance may sit before its marker.
    if (!a.OrLibrary(&i, hasta, true, &inst)) return false;
    r->instancias.append(std::move(inst));
  }
  return true;
}

bool LeerTodo(Analizador& a, Lectura* r) {
  const auto& lineas = a.Lineas();
  const qsizetype fin = lineas.size();
  // Recognition order matters: any marker anywhere makes the whole file a collection, before the
  // other layouts are tried.
  const QList<qsizetype> marcas = a.Marcas();
  if (!marcas.isEmpty()) return LeerColeccion(a, marcas, r);

  // The first line that is neither blank nor a comment decides between the remaining layouts.
  const qsizetype primera = a.Siguiente(0, fin);
  if (primera >= fin)
    return a.Falla(0, QStringLiteral("el fichero no tiene ninguna instancia; ") + kEsperado);
  // A first line that starts with a number is OR-Library's counts line,
  // even when a slip of the pen spoils the rest of it.
  if (EsEntero(lineas[primera].palabras.first())) {
    InstanciaClasica inst;
    qsizetype i = primera;
    if (!a.OrLibrary(&i, fin, false, &inst)) return false;
    r->instancias.append(std::move(inst));
    return true;
  }
  // Taillard's: a header of text, a line of numbers, and somewhere a
  // "Times" line.
  const qsizetype segunda = a.Siguiente(primera + 1, fin, false);
  bool conTiempos = false;
  // The whole file is scanned, so the Times label may appear anywhere, even in a layout that fails
  // later.
  for (const Linea& l : lineas) conTiempos = conTiempos || EsEtiquetaTiempos(l);
  if (segunda >= fin || !EsNumerica(lineas[segunda]) || !conTiempos)
    return a.Falla(primera, QStringLiteral("no se reconoce el formato de la instancia; ") + kEsperado);
  // Taillard's instances, one after another.
  for (qsizetype i = primera; i < fin; i = a.Siguiente(i, fin, false)) {
    if (EsNumerica(lineas[i]))
      return a.Falla(i, QStringLiteral("sobra esta línea; la matriz «Machines» ya tiene todas sus filas y se "
                                       "esperaba el final del fichero o la cabecera de otra instancia."));
    InstanciaClasica inst;
    inst.formato = FormatoInstancia::Taillard;
    if (!a.Taillard(&i, &inst)) return false;
    r->instancias.append(std::move(inst));
  }
  // Positions become names only when there are several instances; a lone Taillard instance keeps
  // an empty name and `conNombres` false.
  if (r->instancias.size() > 1) {
    r->conNombres = true;
    for (qsizetype k = 0; k < r->instancias.size(); ++k) r->instancias[k].nombre = QString::number(k + 1);
  }
  return true;
}

QStringList Nombres(const Lectura& r) {
  QStringList nombres;
  for (const auto& i : r.instancias) nombres << i.nombre;
  return nombres;
}

}  // namespace

// For a collection the names come straight from the markers, without parsing any instance, so a
// malformed instance is still listed. Any other file is fully parsed, and a parse failure gives an
// empty list.
QStringList LectorInstancias::Instancias(const QByteArray& bytes) {
  Analizador a(bytes);
  const QList<qsizetype> marcas = a.Marcas();
  QStringList nombres;
  if (!marcas.isEmpty()) {
    for (qsizetype m : marcas) nombres << *MarcaInstancia(a.Lineas()[m]);
  } else {
    Lectura r;
    if (LeerTodo(a, &r)) nombres = Nombres(r);
  }
  // A single name also gives an empty list, matching the rule that a lone instance is chosen with
  // an empty name.
  return nombres.size() > 1 ? nombres : QStringList();
}

Resultado<InstanciaClasica> LectorInstancias::Decodificar(const QByteArray& bytes, const QString& nombre) {
  Analizador a(bytes);
  Lectura r;
  if (!LeerTodo(a, &r)) return Resultado<InstanciaClasica>::Fallo(a.Error());
  const QStringList nombres = Nombres(r);
  // An empty name succeeds only when the file holds exactly one instance; otherwise the message
  // lists the names to choose from.
  if (nombre.isEmpty()) {
    if (r.instancias.size() == 1) return Resultado<InstanciaClasica>::Correcto(r.instancias.first());
    return Resultado<InstanciaClasica>::Fallo(
        QStringLiteral("El fichero contiene %1 instancias y hay que elegir una: %2.")
            .arg(r.instancias.size())
            .arg(Lista(nombres)));
  }
  if (!r.conNombres)
    return Resultado<InstanciaClasica>::Fallo(
        QStringLiteral("El fichero contiene una sola instancia, sin nombre; no se puede elegir la instancia «%1».")
            .arg(nombre));
  // The first instance whose name matches, ignoring case, wins; a later duplicate is never
  // returned.
  for (const auto& inst : r.instancias)
    if (inst.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return Resultado<InstanciaClasica>::Correcto(inst);
  return Resultado<InstanciaClasica>::Fallo(
      QStringLiteral("El fichero no contiene la instancia «%1»; sus instancias son: %2.").arg(nombre, Lista(nombres)));
}

Resultado<QByteArray> LectorInstancias::LeerBytes(const QString& ruta) {
  // Existence is tested first, so a missing file gets its own message, distinct from one that
  // cannot be opened.
  if (!QFileInfo::exists(ruta))
    return Resultado<QByteArray>::Fallo(QStringLiteral("El fichero %1 no existe").arg(ruta));
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    return Resultado<QByteArray>::Fallo(QStringLiteral("No se puede leer el fichero %1: %2").arg(ruta, f.errorString()));
  QByteArray bytes = f.readAll();
  // `readAll` does not report failure by itself, so the device error is checked after it.
  if (f.error() != QFileDevice::NoError)
    return Resultado<QByteArray>::Fallo(QStringLiteral("No se puede leer el fichero %1: %2").arg(ruta, f.errorString()));
  return Resultado<QByteArray>::Correcto(bytes);
}

Resultado<InstanciaClasica> LectorInstancias::Leer(const QString& ruta, const QString& nombre) {
  const auto bytes = LeerBytes(ruta);
  // A read failure is passed on as it is, while a decoding failure gets the path prefixed.
  if (!bytes) return Resultado<InstanciaClasica>::Fallo(bytes.error());
  auto r = Decodificar(bytes.valor(), nombre);
  if (!r)
    return Resultado<InstanciaClasica>::Fallo(
        QStringLiteral("No se importa el fichero %1. %2").arg(ruta, r.error()));
  return r;
}

}  // namespace vorsel
