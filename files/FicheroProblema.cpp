// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FicheroProblema.h"

#include "db/Esquema.h"
#include "db/ProblemaBD.h"
#include "files/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace vorsel {

namespace {

// The section headers written to the file; the reader does not compare them, only their place.
const QString kMaquinas = QStringLiteral("Máquinas");
const QString kPiezas = QStringLiteral("Piezas");
const QString kHojaRuta = QStringLiteral("HojaRuta");
const QString kPedidos = QStringLiteral("Pedidos");
const QString kFinLinea = QStringLiteral("\r\n");
// Table names used to look up each section's column lengths in Esquema.
const QString kTablaMaquinas = QStringLiteral("Maquinas");
const QString kTablaPiezas = QStringLiteral("Piezas");
const QString kTablaHoraRuta = QStringLiteral("HoraRuta");
const QString kTablaPedidos = QStringLiteral("Pedidos");

// ---------------------------------------------------------------- writing

// Collects the lines of the file and stops at the first value that could not
// be read back as written.
class Escritor {
 public:
  // Keeps a reference to formato, so the Formato must outlive the writer.
  explicit Escritor(const Formato& formato) : formato_(formato) {}

  // Writes the header line and the row count, and restarts row numbering so that error messages
  // count rows from 1 within each section.
  void Seccion(const QString& cabecera, qsizetype filas) {
    seccion_ = cabecera;
    fila_ = 0;
    Linea(cabecera);
    Linea(Formato::TextoEntero(filas));
  }

  // Starts the next row of the current section.
  void Fila() {
    // Row numbers are 1-based: the first Fila after Seccion sets fila_ to 1.
    ++fila_;
    campos_.clear();
  }
  // Values are joined without quoting, which is why Texto refuses TAB and line breaks inside a
  // value.
  void FinFila() { Linea(campos_.join(QLatin1Char('\t'))); }

  void Texto(const QString& campo, const QString& valor) {
    // Once a fault is kept, later texts are skipped; the partial text is discarded anyway because
    // Codificar returns the error.
    if (!error_.isEmpty()) return;
    qsizetype posicion = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
      const QChar c = valor[i];
      // Any of these characters would split the row or the line when the file is read back. For
      // example, "A\tB" would be read as two fields.
      if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        Falla(campo, QStringLiteral("el texto contiene un tabulador o un salto de línea, que "
                                    "partirían la fila al volver a leer el fichero."));
        return;
      }
    }
    // Representable reports the position of the offending character, which DescribeCaracter turns
    // into the message.
    if (!Cp1252::Representable(valor, &posicion)) {
      Falla(campo, QStringLiteral("el carácter %1 no existe en la codificación Windows-1252 "
                                  "de los ficheros de problema.")
                       .arg(Cp1252::DescribeCaracter(valor, posicion)));
      return;
    }
    campos_ << valor;
  }

  void Entero(const QVariant& valor) {
    // A null integer is written as 0, so a null does not survive a write and read.
    campos_ << Formato::TextoEntero(valor.isNull() ? 0 : valor.toLongLong());
  }

  void Numero(const QString& campo, const QVariant& valor) {
    // A null number becomes 0.0. NaN and infinities are refused because the reader could not parse
    // them back.
    const double x = valor.isNull() ? 0.0 : valor.toDouble();
    if (!std::isfinite(x)) {
      Falla(campo, QStringLiteral("el valor no es un número finito."));
      return;
    }
    campos_ << formato_.TextoNumero(x);
  }

  // The lot is read back as an integer, so it must be one.
  void Lote(const QVariant& valor) {
    const double x = valor.isNull() ? 0.0 : valor.toDouble();
    // LeerEntero reads the lot back, so it must be finite, whole and inside the 32-bit range. For
    // example, 2.5 fails because trunc gives 2, and 3e10 fails on the upper bound; 12.0 passes.
    if (!std::isfinite(x) || x != std::trunc(x) || x > std::numeric_limits<qint32>::max() ||
        x < std::numeric_limits<qint32>::min()) {
      Falla(QStringLiteral("Lote"),
            QStringLiteral("el lote %1 no es un número entero; el fichero no podría volver a leerse.")
                .arg(formato_.TextoNumero(x)));
      return;
    }
    // Written in the number format even though it is whole, as lots are numbers in the data.
    campos_ << formato_.TextoNumero(x);
  }

  const QString& Error() const { return error_; }
  const QString& TextoCompleto() const { return texto_; }

 private:
  // Every line, the headers and counts included, ends in CR LF.
  void Linea(const QString& linea) { texto_ += linea + kFinLinea; }
  // Only the first fault is kept, with the section and row current at that moment. Later calls
  // leave it unchanged.
  void Falla(const QString& campo, const QString& motivo) {
    if (error_.isEmpty())
      error_ = QStringLiteral("No se puede guardar el problema: %1, fila %2, campo %3: %4")
                   .arg(seccion_)
                   .arg(fila_)
                   .arg(campo, motivo);
  }

  // A reference to the caller's Formato; it is not copied.
  const Formato& formato_;
  QString texto_;
  QString seccion_;
  qsizetype fila_ = 0;
  QStringList campos_;
  QString error_;
};

// ---------------------------------------------------------------- reading

// Walks the lines of a file, one section after another, and keeps the first
// fault with its line number.
class Lector {
 public:
  Lector(const QString& texto, const Formato& formato) : formato_(formato) {
    // Splitting on LF alone lets both CR LF and LF files be read. For example, "a\r\nb\r\n" gives
    // "a\r", "b\r" and "", then "a" and "b" after the trimming below.
    lineas_ = texto.split(QLatin1Char('\n'));
    // A final line break closes the last line; it does not open another.
    if (!lineas_.isEmpty() && lineas_.last().isEmpty()) lineas_.removeLast();
    // Strips the CR of CR LF endings. Only one trailing CR is removed per line.
    for (QString& l : lineas_)
      if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  }

  // Reads the header and the count of a section; returns the count, or -1.
  qsizetype Seccion(const QString& nombre) {
    // The name is kept for the messages of every later row of this section.
    seccion_ = nombre;
    // The first line read is the header. Its text is ignored, so a renamed header still loads.
    if (!Siguiente()) {
      error_ = QStringLiteral("Línea %1: el fichero termina antes de la sección «%2».")
                   .arg(numero_)
                   .arg(nombre);
      return -1;
    }
    // The header's text is not compared: its place alone marks the section.
    if (!Siguiente()) {
      error_ = QStringLiteral("Línea %1: el fichero termina antes del número de filas de la "
                              "sección «%2».")
                   .arg(numero_)
                   .arg(nombre);
      return -1;
    }
    // The count must parse as an integer and be 0 or more. A negative count is refused rather than
    // read as an empty section.
    const auto n = Formato::LeerEntero(linea_);
    if (!n) {
      error_ = QStringLiteral("Línea %1, número de filas de la sección «%2»: %3")
                   .arg(numero_)
                   .arg(nombre, n.error());
      return -1;
    }
    if (n.valor() < 0) {
      error_ = QStringLiteral("Línea %1, número de filas de la sección «%2»: el número de filas "
                              "no puede ser negativo (%3).")
                   .arg(numero_)
                   .arg(nombre)
                   .arg(n.valor());
      return -1;
    }
    // Kept so that a file ending early can report how many rows were announced and how many were
    // found.
    filasAnunciadas_ = n.valor();
    filasLeidas_ = 0;
    return n.valor();
  }

  // The fields the rows of the current section read, in order, and the
  // table they go to: a text field may be no longer than its column.
  void Campos(const QStringList& nombres, const QString& tabla) {
    nombres_ = nombres;
    longitudes_.clear();
    // A missing table or column gives length 0, which Texto treats as no limit.
    const DefinicionTabla* t = Esquema::Tabla(tabla);
    for (const auto& n : nombres) {
      const ColumnaTabla* c = t ? t->Columna(n) : nullptr;
      longitudes_.push_back(c ? c->longitud : 0);
    }
  }

  // Moves to the next row line and checks that it has the fields of Campos.
  bool Fila() {
    // Running out of lines before the announced count is a fault. Extra lines after the last
    // section are never read.
    if (!Siguiente()) {
      error_ = QStringLiteral("Línea %1: el fichero termina antes de tiempo; faltan filas de la "
                              "sección «%2» (se esperaban %3 y hay %4).")
                   .arg(numero_)
                   .arg(seccion_)
                   .arg(filasAnunciadas_)
                   .arg(filasLeidas_);
      return false;
    }
    ++filasLeidas_;
    campos_.clear();
    // TAB is the only separator, and empty fields are kept, so "A\t\t5" has three fields with an
    // empty middle one. The views point into linea_ and stay valid only until the next line is
    // read.
    for (const QStringView campo : QStringView(linea_).tokenize(QLatin1Char('\t'))) campos_.push_back(campo);
    // Too few fields names the first missing one. For example, three expected and two found
    // reports field 3 with nombres_[2]. Extra fields pass and are ignored.
    if (campos_.size() < nombres_.size()) {
      const auto falta = campos_.size();
      error_ = QStringLiteral("Línea %1, sección «%2»: falta el campo %3 (%4); la fila tiene %5 "
                              "campos y se esperaban %6.")
                   .arg(numero_)
                   .arg(seccion_)
                   .arg(falta + 1)
                   .arg(nombres_[falta])
                   .arg(campos_.size())
                   .arg(nombres_.size());
      return false;
    }
    return true;
  }

  // The field as text, refused when it is longer than the table's column.
  QString Texto(int campo) {
    // The field index must be below the count checked in Fila.
    const QStringView texto = campos_[campo];
    const int longitud = longitudes_[campo];
    // Length is counted in QChar units against the column length from Campos. Only one of the two
    // faults is reported for a field.
    if (longitud > 0 && texto.size() > longitud)
      Falla(campo, QStringLiteral("el texto tiene %1 caracteres y el máximo es %2.")
                       .arg(texto.size())
                       .arg(longitud));
    // A carriage return inside a line could never be written back: the
    // problem would load but could not be saved again.
    else if (texto.contains(QLatin1Char('\r')))
      Falla(campo, QStringLiteral("el texto contiene un retorno de carro suelto."));
    // The text is returned even after a fault; callers check Correcto before using the row.
    return texto.toString();
  }

  // Empty QVariant when the field is bad; the error is kept.
  QVariant Entero(int campo) {
    // Falla returns an empty QVariant, so a bad field yields a null value while the first error is
    // kept.
    const auto r = Formato::LeerEntero(campos_[campo]);
    if (!r) return Falla(campo, r.error());
    return QVariant(r.valor());
  }
  // Reads the field as an integer but stores it as a double, matching how Escritor::Lote writes
  // lots.
  QVariant EnteroComoNumero(int campo) {
    const auto r = Formato::LeerEntero(campos_[campo]);
    if (!r) return Falla(campo, r.error());
    return QVariant(static_cast<double>(r.valor()));
  }
  QVariant Numero(int campo) {
    // Uses the decimal separator of the given Formato, so a file must be read with the same
    // Formato it was written with.
    const auto r = formato_.LeerNumero(campos_[campo]);
    if (!r) return Falla(campo, r.error());
    return QVariant(r.valor());
  }

  bool Correcto() const { return error_.isEmpty(); }
  const QString& Error() const { return error_; }

 private:
  bool Siguiente() {
    // The counter advances even past the end. At the end of a 5-line file it becomes 6, and that
    // number appears in the "file ends" messages.
    ++numero_;
    if (numero_ > lineas_.size()) return false;
    linea_ = lineas_[numero_ - 1];
    return true;
  }
  QVariant Falla(int campo, const QString& motivo) {
    // Field numbers in messages are 1-based, and field names come from the list set by Campos.
    if (error_.isEmpty())
      error_ = QStringLiteral("Línea %1, campo %2 (%3) de la sección «%4»: %5")
                   .arg(numero_)
                   .arg(campo + 1)
                   .arg(nombres_[campo], seccion_, motivo);
    return {};
  }

  const Formato& formato_;
  QStringList lineas_;
  // Zero before the first line is read.
  qsizetype numero_ = 0;  // 1-based number of the current line
  QString linea_;
  QString seccion_;
  qsizetype filasAnunciadas_ = 0;
  qsizetype filasLeidas_ = 0;
  // These views point into linea_, so they are only valid for the current row.
  QList<QStringView> campos_;  // into linea_
  QStringList nombres_;
  std::vector<int> longitudes_;
  QString error_;
};

}  // namespace

Resultado<QByteArray> FicheroProblema::Codificar(const DatosProblema& datos, const Formato& formato) {
  // Every section is written even after a fault, and the error is checked once at the end. Only
  // the first fault is reported.
  Escritor e(formato);
  const QString codMaquina = QStringLiteral("CodMaquina");
  const QString codPieza = QStringLiteral("CodPieza");
  const QString descripcion = QStringLiteral("Descripcion");

  // The sections go in the fixed order the reader expects, each with its row count before its
  // rows.
  e.Seccion(kMaquinas, datos.maquinas.size());
  for (const auto& m : datos.maquinas) {
    e.Fila();
    e.Texto(codMaquina, m.codMaquina);
    e.Texto(descripcion, m.descripcion);
    // Machines and parts end in an integer field, and the reader reads field 2 of these sections
    // with Entero.
    e.Entero(m.idReglaSec);
    e.FinFila();
  }
  e.Seccion(kPiezas, datos.piezas.size());
  for (const auto& p : datos.piezas) {
    e.Fila();
    e.Texto(codPieza, p.codPieza);
    e.Texto(descripcion, p.descripcion);
    e.Entero(p.colorGantt);
    e.FinFila();
  }
  e.Seccion(kHojaRuta, datos.hojaRuta.size());
  for (const auto& h : datos.hojaRuta) {
    e.Fila();
    e.Texto(codPieza, h.codPieza);
    e.Texto(codMaquina, h.codMaquina);
    e.Entero(h.fase);
    // Field names passed here appear only in error messages.
    e.Numero(QStringLiteral("TPreparacion"), h.tPreparacion);
    e.Numero(QStringLiteral("TUnitario"), h.tUnitario);
    e.FinFila();
  }
  e.Seccion(kPedidos, datos.pedidos.size());
  for (const auto& p : datos.pedidos) {
    e.Fila();
    e.Texto(codPieza, p.codPieza);
    e.Lote(p.lote);
    e.Numero(QStringLiteral("FechaPedido"), p.fechaPedido);
    e.Numero(QStringLiteral("FechaEntrega"), p.fechaEntrega);
    e.FinFila();
  }
  // Nothing is encoded when a value was refused, so a refused value never reaches the file.
  if (!e.Error().isEmpty()) return Resultado<QByteArray>::Fallo(e.Error());

  QByteArray bytes;
  qsizetype posicion = 0;
  // Every text was checked above, so this cannot fail; keep the check anyway
  // rather than write a damaged file.
  if (!Cp1252::Codificar(e.TextoCompleto(), &bytes, &posicion))
    return Resultado<QByteArray>::Fallo(
        QStringLiteral("No se puede guardar el problema: el carácter %1 no existe en la "
                       "codificación Windows-1252.")
            .arg(Cp1252::DescribeCaracter(e.TextoCompleto(), posicion)));
  return Resultado<QByteArray>::Correcto(bytes);
}

Resultado<DatosProblema> FicheroProblema::Decodificar(const QByteArray& bytes, const Formato& formato) {
  // Decodes the whole byte array to text up front; Lector then works on lines of that text.
  Lector l(Cp1252::Decodificar(bytes), formato);
  DatosProblema d;
  // Each fallo() reports the first fault the reader kept, with its line and field.
  const auto fallo = [&] { return Resultado<DatosProblema>::Fallo(l.Error()); };

  const QStringList camposMaquinas = {QStringLiteral("CodMaquina"), QStringLiteral("Descripcion"),
                                      QStringLiteral("IdReglaSec")};
  const QStringList camposPiezas = {QStringLiteral("CodPieza"), QStringLiteral("Descripcion"),
                                    QStringLiteral("ColorGantt")};
  const QStringList camposHojaRuta = {QStringLiteral("CodPieza"), QStringLiteral("CodMaquina"),
                                      QStringLiteral("Fase"), QStringLiteral("TPreparacion"),
                                      QStringLiteral("TUnitario")};
  const QStringList camposPedidos = {QStringLiteral("CodPieza"), QStringLiteral("Lote"),
                                     QStringLiteral("FechaPedido"), QStringLiteral("FechaEntrega")};

  // Each section needs Seccion first, then Campos, then its rows. Campos sets the field names and
  // lengths that Fila and the field readers use.
  qsizetype n = l.Seccion(kMaquinas);
  if (n < 0) return fallo();
  l.Campos(camposMaquinas, kTablaMaquinas);
  for (qsizetype i = 0; i < n; ++i) {
    if (!l.Fila()) return fallo();
    // Brace initialisation evaluates left to right, so when several fields are bad the leftmost
    // one is reported.
    d.maquinas.append({l.Texto(0), l.Texto(1), l.Entero(2)});
    if (!l.Correcto()) return fallo();
  }
  n = l.Seccion(kPiezas);
  if (n < 0) return fallo();
  l.Campos(camposPiezas, kTablaPiezas);
  for (qsizetype i = 0; i < n; ++i) {
    if (!l.Fila()) return fallo();
    d.piezas.append({l.Texto(0), l.Texto(1), l.Entero(2)});
    if (!l.Correcto()) return fallo();
  }
  n = l.Seccion(kHojaRuta);
  if (n < 0) return fallo();
  l.Campos(camposHojaRuta, kTablaHoraRuta);
  for (qsizetype i = 0; i < n; ++i) {
    if (!l.Fila()) return fallo();
    // The numeric members are filled by the reads below.
    FilaHojaRutaProblema h{l.Texto(0), l.Texto(1), {}, {}, {}};
    h.fase = l.Entero(2);
    h.tPreparacion = l.Numero(3);
    h.tUnitario = l.Numero(4);
    // The row is appended only after all its fields are good.
    if (!l.Correcto()) return fallo();
    d.hojaRuta.append(h);
  }
  n = l.Seccion(kPedidos);
  if (n < 0) return fallo();
  l.Campos(camposPedidos, kTablaPedidos);
  for (qsizetype i = 0; i < n; ++i) {
    if (!l.Fila()) return fallo();
    FilaPedidoProblema p{l.Texto(0), {}, {}, {}};
    // Lots are whole numbers: written as numbers, read as integers.
    p.lote = l.EnteroComoNumero(1);
    p.fechaPedido = l.Numero(2);
    p.fechaEntrega = l.Numero(3);
    if (!l.Correcto()) return fallo();
    d.pedidos.append(p);
  }
  // Reached only when every section and row was read without a fault; unread trailing lines do not
  // matter.
  return Resultado<DatosProblema>::Correcto(d);
}

Resultado<DatosProblema> FicheroProblema::Leer(const QString& ruta, const Formato& formato) {
  QFile f(ruta);
  // Checked before opening so that a missing file gets its own message instead of the open error.
  if (!QFileInfo::exists(ruta))
    return Resultado<DatosProblema>::Fallo(QStringLiteral("El fichero %1 no existe").arg(ruta));
  if (!f.open(QIODevice::ReadOnly))
    return Resultado<DatosProblema>::Fallo(
        QStringLiteral("No se puede leer el fichero %1: %2").arg(ruta, f.errorString()));
  const QByteArray bytes = f.readAll();
  // A read error after a successful open is reported rather than decoding partial bytes.
  if (f.error() != QFileDevice::NoError)
    return Resultado<DatosProblema>::Fallo(
        QStringLiteral("No se puede leer el fichero %1: %2").arg(ruta, f.errorString()));
  auto r = Decodificar(bytes, formato);
  if (!r)
    return Resultado<DatosProblema>::Fallo(
        QStringLiteral("El fichero %1 no es un problema válido. %2").arg(ruta, r.error()));
  return r;
}

Resultado<void> FicheroProblema::Escribir(const QString& ruta, const DatosProblema& datos,
                                          const Formato& formato) {
  // Encoding happens before the file is opened, so a refused value creates no file at all.
  const auto bytes = Codificar(datos, formato);
  if (!bytes) return Resultado<void>::Fallo(bytes.error());
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly))
    return Resultado<void>::Fallo(
        QStringLiteral("No se puede crear el fichero %1: %2").arg(ruta, f.errorString()));
  // A short write or a failed commit is a fault; on failure QSaveFile discards the temporary file
  // and the target keeps its previous content.
  if (f.write(bytes.valor()) != bytes.valor().size() || !f.commit())
    return Resultado<void>::Fallo(
        QStringLiteral("No se puede escribir el fichero %1: %2").arg(ruta, f.errorString()));
  return Resultado<void>::Correcto();
}

Resultado<DatosProblema> FicheroProblema::Cargar(const QString& ruta, const Formato& formato) {
  // The file is read and checked in full before the database is touched.
  auto datos = Leer(ruta, formato);
  if (!datos) return datos;
  QString error;
  if (!ProblemaBD::ReemplazarProblema(datos.valor(), &error))
    return Resultado<DatosProblema>::Fallo(
        QStringLiteral("No se ha cargado el problema del fichero %1: %2").arg(ruta, error));
  return datos;
}

Resultado<void> FicheroProblema::Guardar(const QString& ruta, const Formato& formato) {
  DatosProblema datos;
  QString error;
  // Reads the current problem from the database and writes it with the same Formato rules as
  // Escribir.
  if (!ProblemaBD::LeerDatosProblema(&datos, &error)) return Resultado<void>::Fallo(error);
  return Escribir(ruta, datos, formato);
}

}  // namespace vorsel
