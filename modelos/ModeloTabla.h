// SPDX-License-Identifier: GPL-3.0-or-later
// An editable grid model on one shop table, read in table order a window of
// rows at a time, with lookup columns, an optional master filter and one
// row in edit at a time that is stored when the grid leaves it.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

#include "db/Esquema.h"
#include "modelos/ColumnaModelo.h"
#include "modelos/ModeloExportable.h"
#include "base/Formato.h"

namespace vorsel {

/// The model keeps the rowids of its rows (table order is rowid order) and
/// reads the values of the rows it is asked for in windows, so a table of
/// hundreds of thousands of rows opens at once and any row, the last one
/// included, is reached by reading one window.
///
/// Editing: setData() puts a row in edit; the changes stay in the model until
/// GuardarFila() stores them (the grid does that when its cursor leaves the
/// row) or CancelarFila() drops them. A text that does not convert to the
/// column's type is kept, shown and reported with errorEntrada(); the row
/// cannot be stored until the text is corrected or the edit is cancelled.
/// Starting to edit another row first stores the row in edit.
class ModeloTabla : public QAbstractTableModel, public ModeloExportable {
  Q_OBJECT

 public:
  ModeloTabla(const QString& tabla, const QList<ColumnaModelo>& columnas,
              QObject* parent = nullptr);

  const QString& Tabla() const { return tabla_; }
  const QList<ColumnaModelo>& Columnas() const { return columnas_; }
  /// Position of the shown column with this name, or -1.
  int ColumnaDe(const QString& nombre) const;

  /// Shows only the rows whose field campo holds valor (null included), and
  /// gives a row appended here that value. Takes effect at Seleccionar().
  void PonerFiltro(const QString& campo, const QVariant& valor);
  /// A detail whose master has no row: no rows, and none can be appended.
  void FiltrarSinFilas(const QString& campo);
  const QString& CampoFiltro() const { return campoFiltro_; }
  const QVariant& ValorFiltro() const { return valorFiltro_; }
  bool SinFilas() const { return sinFilas_; }

  /// Reads the rows again from the open database. Edits not stored are
  /// dropped. On failure the model is left closed and empty.
  bool Seleccionar(QString* error = nullptr);
  /// No rows, nothing can be edited (no database open).
  void Cerrar();
  bool EstaAbierto() const { return abierto_; }

  /// The row in edit, or -1.
  int FilaPendiente() const { return pendiente_.fila; }
  bool FilaPendienteEsNueva() const { return pendiente_.fila >= 0 && pendiente_.nueva; }
  /// Stores the row in edit (insert or update). True when nothing was
  /// pending. A new row without any change is dropped.
  bool GuardarFila(QString* error = nullptr);
  /// Drops the changes of the row in edit; a new row disappears.
  void CancelarFila();
  /// Appends an empty row in edit at the end (storing the row in edit first).
  bool AnadirFila(QString* error = nullptr);
  /// Deletes a row from the database (a new row in edit is just dropped).
  bool BorrarFila(int fila, QString* error = nullptr);

  /// The program value of a stored field in a row, with the edits not yet
  /// stored.
  QVariant Valor(int fila, const QString& campo) const;
  /// The row of the stored row with this rowid (for a table with an
  /// autoincrement key, the key), or -1.
  int FilaDeRowid(qint64 rowid) const;
  /// The choices of a lookup column: pairs {shown text, key} in table order.
  QVariantList Opciones(int columna) const;

  bool LeerTodo(ResultadoConsulta* resultado, QString* error) const override;
  /// The message of the last failure to read rows.
  const QString& UltimoError() const { return ultimoError_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

 signals:
  /// A typed text was refused; mensaje names the column and the form.
  void errorEntrada(const QString& mensaje);

 private:
  struct Pendiente {
    int fila = -1;
    bool nueva = false;
    QHash<int, QVariant> valores;     // stored field -> new program value
    QHash<int, QString> noValidos;    // shown column -> text that did not convert
    QHash<int, QString> mostrados;    // lookup column -> text of the chosen row
  };

  int CampoDe(const QString& nombre) const;
  int CampoDeColumna(int columna) const;
  const QVariantList* Fila(int fila) const;
  void TraerVentana(int fila) const;
  /// The lookups of the lookup columns, left to right.
  QList<BusquedaColumna> Busquedas() const;
  /// The master filter, its value as stored.
  FiltroFilas Filtro() const;
  bool LeerFilas(const QVector<qint64>& ids, QString* error) const;
  void EmitirFila(int fila);
  /// Takes a row out of the model (not out of the database).
  void QuitarFila(int fila);
  bool AsignarBusqueda(int columna, const QVariant& valor);

  QString tabla_;
  const DefinicionTabla* definicion_ = nullptr;
  QList<ColumnaModelo> columnas_;
  Formato formato_;
  bool abierto_ = false;
  QString campoFiltro_;
  QVariant valorFiltro_;
  bool sinFilas_ = false;
  QVector<qint64> ids_;  // rowids in table order; 0 for a new row in edit
  int quitando_ = -1;    // the row the views are being told is going
  Pendiente pendiente_;
  mutable QHash<qint64, QVariantList> cache_;
  mutable QString ultimoError_;
};

}  // namespace vorsel
