// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModeloConsultaPaginada.h"

#include <algorithm>

#include "db/ConsultaPaginada.h"
#include "db/EstadoBase.h"

namespace vorsel {

namespace {

// The cache holds at most 64 windows of 128 rows, that is up to 8,192 rows, whatever the size of
// the result.
constexpr int kVentana = 128;
constexpr int kVentanasGuardadas = 64;

}  // namespace

ModeloConsultaPaginada::ModeloConsultaPaginada(const QList<ColumnaTabla>& resultado,
                                               const QString& clave,
                                               const QList<ColumnaModelo>& mostradas,
                                               QObject* parent)
    : QAbstractTableModel(parent), resultado_(resultado), clave_(clave), mostradas_(mostradas) {
  // posicion_ maps each shown column to its result column, or to -1 when no result column has that
  // name; data then shows an empty value.
  for (const auto& m : mostradas_) posicion_ << ColumnaResultado(m.nombre);
  // The key column must be among the result columns; this is asserted only in debug builds.
  Q_ASSERT(ColumnaResultado(clave_) >= 0);
}

int ModeloConsultaPaginada::ColumnaResultado(const QString& nombre) const {
  for (int i = 0; i < resultado_.size(); ++i)
    if (resultado_[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool ModeloConsultaPaginada::Ejecutar(QString* error) {
  // Refreshing formato_ makes a rerun pick up regional settings changed since the last run.
  formato_ = Formato();
  QString texto;
  // The connection is checked before the reset. When it is closed, the model ends up empty and the
  // error text comes from EstadoBase.
  const bool conectada = EstadoBase::Abierta(&texto);
  beginResetModel();
  claves_.clear();
  ventanas_.clear();
  usoVentanas_.clear();
  abierto_ = false;
  // The keys of every row (600,000 events after a large calculation).
  if (conectada) abierto_ = ConsultaPaginada::LeerClaves(sql_, clave_, &claves_, &texto);
  endResetModel();
  // *error is written only on failure.
  if (!abierto_ && error) *error = texto;
  return abierto_;
}

void ModeloConsultaPaginada::Cerrar() {
  beginResetModel();
  claves_.clear();
  ventanas_.clear();
  usoVentanas_.clear();
  abierto_ = false;
  endResetModel();
}

// Window w covers rows w*128 up to the last key. With 300 keys, window 2 covers rows 256 to 299,
// which is 44 rows. The rows start filled with invalid values of the result's width, and the least
// recently used window is evicted when 64 are held. The function always returns true.
bool ModeloConsultaPaginada::LeerVentana(int ventana) const {
  const int inicio = ventana * kVentana;
  const int fin = std::min(static_cast<int>(claves_.size()), inicio + kVentana);
  QVector<QVariantList> filas(fin - inicio, QVariantList(resultado_.size()));
  // A window that cannot be read shows empty rows.
  ConsultaPaginada::LeerFilas(sql_, clave_, resultado_, claves_.mid(inicio, fin - inicio), &filas, nullptr);
  if (ventanas_.size() >= kVentanasGuardadas && !usoVentanas_.isEmpty())
    ventanas_.remove(usoVentanas_.takeFirst());
  ventanas_.insert(ventana, std::move(filas));
  usoVentanas_.append(ventana);
  return true;
}

// Row 300 is in window 2, at offset 44. A cached window that is not already the most recent one is
// moved to the end of usoVentanas_; a missing window is read and appended. The pointer refers into
// the cache, so it should be used before the next call that can insert into or evict from it.
const QVariantList* ModeloConsultaPaginada::Fila(int fila) const {
  if (fila < 0 || fila >= claves_.size()) return nullptr;
  const int ventana = fila / kVentana;
  auto it = ventanas_.constFind(ventana);
  if (it == ventanas_.constEnd()) {
    LeerVentana(ventana);
    it = ventanas_.constFind(ventana);
  } else if (usoVentanas_.last() != ventana) {
    usoVentanas_.removeOne(ventana);
    usoVentanas_.append(ventana);
  }
  return &it.value()[fila - ventana * kVentana];
}

// The column name is matched without regard to case. An unknown column, or a row out of range,
// gives an invalid value.
QVariant ModeloConsultaPaginada::Valor(int fila, const QString& columna) const {
  const int c = ColumnaResultado(columna);
  const QVariantList* valores = Fila(fila);
  return (valores && c >= 0) ? valores->value(c) : QVariant();
}

int ModeloConsultaPaginada::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(claves_.size());
}

int ModeloConsultaPaginada::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mostradas_.size());
}

QVariant ModeloConsultaPaginada::data(const QModelIndex& index, int role) const {
  if (!EsCelda(index)) return {};
  const QVariantList* fila = Fila(index.row());
  const int c = posicion_[index.column()];
  // A missing row or result column gives an invalid value, which Dato turns into an empty cell.
  const QVariant valor = (fila && c >= 0) ? fila->value(c) : QVariant();
  return mostradas_[index.column()].Dato(valor, role, formato_);
}

QVariant ModeloConsultaPaginada::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= mostradas_.size()) return {};
  return mostradas_[section].Titulo();
}

Qt::ItemFlags ModeloConsultaPaginada::flags(const QModelIndex& index) const {
  if (!EsCelda(index)) return Qt::NoItemFlags;
  // ItemIsEditable is never set: every cell is read-only.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// Goes row by row through Fila, so every window is read in turn while older ones are evicted. A
// closed model gives the columns with no rows and returns true.
bool ModeloConsultaPaginada::LeerTodo(ResultadoConsulta* resultado, QString* error) const {
  ResultadoConsulta r;
  r.columnas = resultado_;
  if (abierto_) {
    // The rows the grid holds, in its order: windows of the key list.
    if (!EstadoBase::Abierta(error)) return false;
    r.filas.reserve(claves_.size());
    for (int i = 0; i < claves_.size(); ++i) {
      const QVariantList* fila = Fila(i);
      r.filas.append(fila ? *fila : QVariantList(resultado_.size()));
    }
  }
  *resultado = std::move(r);
  return true;
}

}  // namespace vorsel
