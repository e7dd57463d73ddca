// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModeloResultado.h"

namespace vorsel {

// Unlike the paged model, this one holds a whole result in memory, set from outside by
// PonerResultado.
ModeloResultado::ModeloResultado(const QList<ColumnaModelo>& mostradas, QObject* parent)
    : QAbstractTableModel(parent), mostradas_(mostradas) {}

// The result is moved in, posicion_ is rebuilt against its columns and formato_ is refreshed, all
// within one reset, so views never mix old and new layouts.
void ModeloResultado::PonerResultado(ResultadoConsulta resultado) {
  beginResetModel();
  resultado_ = std::move(resultado);
  formato_ = Formato();
  posicion_.clear();
  for (const auto& m : mostradas_) posicion_ << resultado_.Columna(m.nombre);
  abierto_ = true;
  endResetModel();
}

// Only the rows are dropped. The columns and posicion_ stay, so LeerTodo still gives the column
// list, with no rows.
void ModeloResultado::Cerrar() {
  beginResetModel();
  resultado_.filas.clear();
  abierto_ = false;
  endResetModel();
}

// Never fails. It copies the whole result, even when the model is closed.
bool ModeloResultado::LeerTodo(ResultadoConsulta* resultado, QString* /*error*/) const {
  *resultado = resultado_;
  return true;
}

int ModeloResultado::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(resultado_.filas.size());
}

int ModeloResultado::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(mostradas_.size());
}

QVariant ModeloResultado::data(const QModelIndex& index, int role) const {
  if (!EsCelda(index)) return {};
  // A shown column missing from the result maps to -1 and gives an empty cell, as does a column
  // beyond the end of posicion_.
  const int c = posicion_.value(index.column(), -1);
  const QVariant valor = c >= 0 ? resultado_.filas[index.row()].value(c) : QVariant();
  return mostradas_[index.column()].Dato(valor, role, formato_);
}

QVariant ModeloResultado::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= mostradas_.size()) return {};
  return mostradas_[section].Titulo();
}

Qt::ItemFlags ModeloResultado::flags(const QModelIndex& index) const {
  if (!EsCelda(index)) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace vorsel
