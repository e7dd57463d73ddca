// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Esquema.h"

namespace vorsel {

namespace {

using T = TipoColumna;

// A text column with an explicit length.
ColumnaTabla Texto(const char* nombre, int longitud) {
  return {QString::fromLatin1(nombre), T::Texto, longitud};
}
// A non-text column, with length 0.
ColumnaTabla De(const char* nombre, T tipo) {
  return {QString::fromLatin1(nombre), tipo, 0};
}

// The order of the tables matters. SentenciasCreacion creates them in this order, and
// Esquema::Tablas promises it. Maquinas and Piezas are the only tables without an Autoinc column,
// so their ColumnaClave is empty. The text lengths are recorded here, but TipoSql writes a plain
// TEXT for them.
QList<DefinicionTabla> CrearTablas() {
  return {
      {QStringLiteral("Maquinas"),
       {Texto("CodMaquina", 30), Texto("Descripcion", 200),
        De("IdReglaSec", T::Entero), De("NMaq", T::Entero)}},
      {QStringLiteral("Piezas"),
       {Texto("CodPieza", 30), Texto("Descripcion", 200),
        De("ColorGantt", T::Entero), De("NPieza", T::Entero)}},
      {QStringLiteral("HoraRuta"),
       {De("IdHR", T::Autoinc), Texto("CodPieza", 30), Texto("CodMaquina", 30),
        De("Fase", T::Entero), De("TPreparacion", T::Real),
        De("TUnitario", T::Real)}},
      {QStringLiteral("Pedidos"),
       {De("IdPedido", T::Autoinc), Texto("CodPieza", 30), De("Lote", T::Real),
        De("FechaPedido", T::FechaHora), De("FechaEntrega", T::FechaHora)}},
      {QStringLiteral("ReglasSec"),
       {De("IdReglaSec", T::Autoinc), Texto("ReglaSec", 20),
        Texto("Descripcion", 255)}},
      {QStringLiteral("Eventos"),
       {De("IdEvento", T::Autoinc), De("TEvento", T::FechaHora),
        De("NPieza", T::Entero), De("NMaq", T::Entero), De("Fase", T::Entero),
        De("Evento", T::Entero), De("Ejecutado", T::Logico),
        De("IdPedido", T::Entero)}},
      {QStringLiteral("ProgTareas"),
       {De("IdTarea", T::Autoinc), De("NMaq", T::Entero),
        Texto("CodMaquina", 30), Texto("CodPieza", 30),
        De("Inicio", T::FechaHora), De("Fin", T::FechaHora),
        De("ColorPieza", T::Entero), De("IdPedido", T::Entero)}},
      {QStringLiteral("RegPedBuf"),
       {De("IdReg", T::Autoinc), De("NMaq", T::Entero),
        De("Fecha", T::FechaHora), De("NumPedidos", T::Entero)}},
  };
}

// Maps each column type to its SQLite declaration. Entero, FechaHora (milliseconds) and Logico (0
// / 1) all break out to the shared INTEGER return, which also covers any value outside the listed
// cases.
QString TipoSql(const ColumnaTabla& c) {
  switch (c.tipo) {
    case T::Texto:
      return QStringLiteral("TEXT");
    case T::Real:
      return QStringLiteral("REAL");
    case T::Autoinc:
      // Every Autoinc column becomes the table's rowid key, for example "IdHR INTEGER PRIMARY KEY
      // AUTOINCREMENT".
      return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case T::Entero:
    case T::FechaHora:
    case T::Logico:
      break;
  }
  return QStringLiteral("INTEGER");
}

}  // namespace

// Returns the first Autoinc column. Each table here has at most one.
QString DefinicionTabla::ColumnaClave() const {
  for (const auto& c : columnas)
    if (c.tipo == TipoColumna::Autoinc) return c.nombre;
  return {};
}

// Letter case is ignored. When this is called on an entry of Tablas(), the pointer stays valid
// because that list is never changed.
const ColumnaTabla* DefinicionTabla::Columna(const QString& nombreColumna) const {
  for (const auto& c : columnas)
    if (c.nombre.compare(nombreColumna, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// Built once, on the first call.
const QList<DefinicionTabla>& Esquema::Tablas() {
  static const QList<DefinicionTabla> tablas = CrearTablas();
  return tablas;
}

// For example, "horaruta" finds HoraRuta.
const DefinicionTabla* Esquema::Tabla(const QString& nombre) {
  for (const auto& t : Tablas())
    if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// Each table becomes one statement. RegPedBuf, for example, gives "CREATE TABLE RegPedBuf (IdReg
// INTEGER PRIMARY KEY AUTOINCREMENT, NMaq INTEGER, Fecha INTEGER, NumPedidos INTEGER)".
QStringList Esquema::SentenciasCreacion() {
  QStringList sentencias;
  for (const auto& t : Tablas()) {
    QStringList campos;
    for (const auto& c : t.columnas) {
      QString campo = c.nombre + QLatin1Char(' ') + TipoSql(c);
      // Rows appended in a grid get the part or machine number 0 until the
      // next calculation numbers them, as rows written in bulk do.
      if (c.nombre == QLatin1String("NMaq") || c.nombre == QLatin1String("NPieza")) {
        // Only the number columns of Maquinas and Piezas get "DEFAULT 0". The NMaq and NPieza
        // columns of Eventos, ProgTareas and RegPedBuf stay plain INTEGER.
        if (t.nombre == QLatin1String("Maquinas") || t.nombre == QLatin1String("Piezas"))
          campo += QStringLiteral(" DEFAULT 0");
      }
      campos << campo;
    }
    sentencias << QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nombre, campos.join(QStringLiteral(", ")));
  }
  // This statement comes last, because HoraRuta must already exist when its index is created.
  sentencias << QStringLiteral("CREATE INDEX %1 ON HoraRuta (CodPieza)").arg(IndiceCodPieza());
  return sentencias;
}

// Ids run from 1 to 16 without gaps, in the order the rows are listed.
const QList<ReglaSecInicial>& Esquema::ReglasSec() {
  static const QList<ReglaSecInicial> reglas = {
      {1, QStringLiteral("Aleatoria"),
       QStringLiteral("Elige al azar una de las operaciones que esperan en la cola de la máquina.")},
      {2, QStringLiteral("FIFO"),
       QStringLiteral("Primero en llegar, primero en ser atendido: elige la operación que llegó antes a la cola.")},
      {3, QStringLiteral("LIFO"),
       QStringLiteral("Último en llegar, primero en ser atendido: elige la operación que llegó más tarde a la cola.")},
      {4, QStringLiteral("SPT"),
       QStringLiteral("Tiempo de operación más corto: elige la operación que menos minutos ocupa la máquina.")},
      {5, QStringLiteral("LPT"),
       QStringLiteral("Tiempo de operación más largo: elige la operación que más minutos ocupa la máquina.")},
      {6, QStringLiteral("LWKR"),
       QStringLiteral("Menor trabajo restante: elige el pedido al que le quedan menos minutos de trabajo por empezar.")},
      {7, QStringLiteral("MWKR"),
       QStringLiteral("Mayor trabajo restante: elige el pedido al que le quedan más minutos de trabajo por empezar.")},
      {8, QStringLiteral("FOPNR"),
       QStringLiteral("Menos operaciones restantes: elige el pedido al que le quedan menos operaciones por empezar.")},
      {9, QStringLiteral("MOPNR"),
       QStringLiteral("Más operaciones restantes: elige el pedido al que le quedan más operaciones por empezar.")},
      {10, QStringLiteral("EDD"),
       QStringLiteral("Fecha de entrega más temprana: elige el pedido que hay que entregar antes.")},
      {11, QStringLiteral("Tiempo a entrega"),
       QStringLiteral("Menor tiempo hasta la entrega: elige el pedido al que le quedan menos días, contados desde ahora, para su fecha de entrega.")},
      {12, QStringLiteral("Holgura"),
       QStringLiteral("Menor holgura: elige el pedido con menor diferencia entre los días que faltan para la entrega y los minutos de trabajo que le quedan.")},
      {13, QStringLiteral("Razón crítica"),
       QStringLiteral("Menor razón crítica: elige el pedido con menos días hasta la entrega por cada minuto de trabajo que le queda.")},
      {14, QStringLiteral("Holgura/Trabajo"),
       QStringLiteral("Menor holgura por minuto de trabajo restante: la holgura del pedido dividida entre los minutos de trabajo que le quedan.")},
      {15, QStringLiteral("Tiempo/Operación"),
       QStringLiteral("Menor tiempo hasta la entrega por operación restante: los días que faltan para la entrega divididos entre las operaciones que le quedan.")},
      {16, QStringLiteral("Holgura/Operación"),
       QStringLiteral("Menor holgura por operación restante: la holgura del pedido dividida entre las operaciones que le quedan.")},
  };
  return reglas;
}

// Ordering by rowid gives the order of insertion. For the tables with a key, the key is the rowid.
QString Esquema::OrdenDeTabla() { return QStringLiteral("rowid"); }

QString Esquema::IndiceCodPieza() { return QStringLiteral("CodPieza"); }

}  // namespace vorsel
