// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModeloTabla.h"

#include <algorithm>

#include "db/EstadoBase.h"
#include "db/FilasTabla.h"
#include "modelos/ConversionCelda.h"

namespace vorsel {

namespace {

// Rows read per database call; a row belongs to the aligned block of 128 that contains it.
constexpr int kVentana = 128;
// Once more than 2048 rows are cached, the whole cache is dropped before the next window is read.
constexpr int kMaximoEnCache = 16 * kVentana;

// Null equals only null; other values are compared by their text, so a key held as the number 5
// matches "5" typed in a grid.
bool Mismo(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  return a.toString() == b.toString();
}

}  // namespace

ModeloTabla::ModeloTabla(const QString& tabla, const QList<ColumnaModelo>& columnas,
                         QObject* parent)
    : QAbstractTableModel(parent),
      tabla_(tabla),
      definicion_(Esquema::Tabla(tabla)),
      columnas_(columnas) {
  // Every method uses definicion_ without a check, so the table must be in the schema.
  Q_ASSERT(definicion_);
}

// Case-insensitive search over the shown columns; the first match wins.
int ModeloTabla::ColumnaDe(const QString& nombre) const {
  for (int c = 0; c < columnas_.size(); ++c)
    if (columnas_[c].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

// The index in the schema is also the position of that field in each cached row.
int ModeloTabla::CampoDe(const QString& nombre) const {
  for (int i = 0; i < definicion_->columnas.size(); ++i)
    if (definicion_->columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int ModeloTabla::CampoDeColumna(int columna) const {
  const ColumnaModelo& c = columnas_[columna];
  // A lookup column edits its local field, so a column named after the lookup maps to the field
  // that holds the key.
  return CampoDe(c.EsBusqueda() ? c.busqueda.campoLocal : c.nombre);
}

// Nothing is read here; the filter only takes effect at the next Seleccionar().
void ModeloTabla::PonerFiltro(const QString& campo, const QVariant& valor) {
  campoFiltro_ = campo;
  valorFiltro_ = valor;
  sinFilas_ = false;
}

void ModeloTabla::FiltrarSinFilas(const QString& campo) {
  campoFiltro_ = campo;
  valorFiltro_ = QVariant();
  sinFilas_ = true;
}

QList<BusquedaColumna> ModeloTabla::Busquedas() const {
  QList<BusquedaColumna> busquedas;
  for (const auto& c : columnas_)
    if (c.EsBusqueda()) busquedas << c.busqueda;
  return busquedas;
}

// The filter field is looked up in the schema to convert the value to its stored form.
FiltroFilas ModeloTabla::Filtro() const {
  if (campoFiltro_.isEmpty()) return {};
  return {campoFiltro_,
          ConversionCelda::Almacenado(valorFiltro_, definicion_->columnas[CampoDe(campoFiltro_)].tipo)};
}

bool ModeloTabla::Seleccionar(QString* error) {
  formato_ = Formato();
  QString texto;
  const bool conectada = EstadoBase::Abierta(&texto);
  beginResetModel();
  pendiente_ = Pendiente();
  cache_.clear();
  ids_.clear();
  abierto_ = false;
  // With sinFilas_ the model opens empty without asking the database. If there is no connection,
  // the model stays closed and texto holds the reason.
  if (conectada) abierto_ = sinFilas_ || FilasTabla::LeerRowids(tabla_, Filtro(), &ids_, &texto);
  endResetModel();
  // The failure is kept in ultimoError_ as well, for callers that passed no error pointer.
  if (!abierto_) {
    ultimoError_ = texto;
    if (error) *error = texto;
  }
  return abierto_;
}

void ModeloTabla::Cerrar() {
  beginResetModel();
  pendiente_ = Pendiente();
  cache_.clear();
  ids_.clear();
  abierto_ = false;
  endResetModel();
}

// Reads the given rowids in one call. Each cached row holds the schema fields in order, followed
// by one shown text for each lookup column.
bool ModeloTabla::LeerFilas(const QVector<qint64>& ids, QString* error) const {
  if (ids.isEmpty()) return true;
  const QList<BusquedaColumna> busquedas = Busquedas();
  QHash<qint64, QVariantList> filas;
  if (!FilasTabla::LeerFilas(tabla_, busquedas, ids, &filas, error)) return false;
  // Rows that vanished meanwhile stay as empty rows rather than being asked
  // for again at every repaint.
  const int nValores = static_cast<int>(definicion_->columnas.size() + busquedas.size());
  // The placeholder has the full width, so reads by index inside it give null.
  for (qint64 id : ids) cache_.insert(id, filas.value(id, QVariantList(nValores)));
  return true;
}

void ModeloTabla::TraerVentana(int fila) const {
  // Example: row 300 gives the window 256 to 383, cut at the last row when fewer rows remain.
  const int inicio = (fila / kVentana) * kVentana;
  const int fin = std::min(static_cast<int>(ids_.size()), inicio + kVentana);
  // The cache is cleared before the read, so the window being read is never the part that is
  // dropped.
  if (cache_.size() > kMaximoEnCache) cache_.clear();
  QVector<qint64> faltan;
  for (int i = inicio; i < fin; ++i)
    if (ids_[i] != 0 && !cache_.contains(ids_[i])) faltan << ids_[i];
  // The result is ignored; a failed read only sets ultimoError_, and Fila() then returns null for
  // the rows it could not read.
  LeerFilas(faltan, &ultimoError_);
}

const QVariantList* ModeloTabla::Fila(int fila) const {
  // Out of range, or a new row in edit: no stored values.
  if (fila < 0 || fila >= ids_.size() || ids_[fila] == 0) return nullptr;
  auto it = cache_.constFind(ids_[fila]);
  if (it == cache_.constEnd()) {
    TraerVentana(fila);
    it = cache_.constFind(ids_[fila]);
    if (it == cache_.constEnd()) return nullptr;
  }
  return &it.value();
}

QVariant ModeloTabla::Valor(int fila, const QString& campo) const {
  const int i = CampoDe(campo);
  if (i < 0 || fila < 0 || fila >= ids_.size()) return {};
  // A value edited but not yet stored takes the place of the stored one.
  if (pendiente_.fila == fila && pendiente_.valores.contains(i)) return pendiente_.valores.value(i);
  // A new row shows the filter value in the filter field, the value GuardarFila() will insert; its
  // other fields are null.
  if (pendiente_.fila == fila && pendiente_.nueva) {
    if (campo.compare(campoFiltro_, Qt::CaseInsensitive) == 0) return valorFiltro_;
    return {};
  }
  const QVariantList* valores = Fila(fila);
  return valores ? valores->value(i) : QVariant();
}

int ModeloTabla::FilaDeRowid(qint64 rowid) const {
  // Rows stand in rowid order; a new row in edit (0) can only be the last.
  const auto fin = (!ids_.isEmpty() && ids_.last() == 0) ? ids_.cend() - 1 : ids_.cend();
  const auto it = std::lower_bound(ids_.cbegin(), fin, rowid);
  return (it != fin && *it == rowid) ? static_cast<int>(it - ids_.cbegin()) : -1;
}

QVariantList ModeloTabla::Opciones(int columna) const {
  QVariantList opciones;
  if (columna < 0 || columna >= columnas_.size() || !columnas_[columna].EsBusqueda()) return opciones;
  QList<QPair<QVariant, QVariant>> filas;
  // The choices are read from the database at every call; there is no cache.
  if (!FilasTabla::LeerOpciones(columnas_[columna].busqueda, &filas, &ultimoError_)) return opciones;
  // One choice per shown text: the first row that shows it.
  QStringList vistos;
  // Example: rows (A,1), (A,2), (B,3) give the choices {A,1} and {B,3}.
  for (const auto& [mostrado, clave] : filas) {
    const QString texto = mostrado.toString();
    if (vistos.contains(texto)) continue;
    vistos << texto;
    opciones << QVariant(QVariantList{texto, clave});
  }
  return opciones;
}

int ModeloTabla::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

int ModeloTabla::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloTabla::data(const QModelIndex& index, int role) const {
  if (!EsCelda(index)) return {};
  const int r = index.row();
  const int c = index.column();
  const ColumnaModelo& col = columnas_[c];
  const bool enEdicion = pendiente_.fila == r;
  const bool noValido = enEdicion && pendiente_.noValidos.contains(c);
  // These roles are answered before any row is fetched, so they cause no window read.
  if (role == Rol(RolModelo::TextoNoValido)) return noValido;
  if (role == Rol(RolModelo::Opciones)) return col.EsBusqueda() ? QVariant(Opciones(c)) : QVariant();
  if (role == Qt::ForegroundRole) return noValido ? QVariant(QColor(Qt::red)) : QVariant();

  const int campo = CampoDeColumna(c);
  const QVariantList* fila = Fila(r);
  // The field index is used, not the column index, because cached rows follow the schema.
  QVariant valor = fila ? fila->value(campo) : QVariant();
  if (enEdicion && pendiente_.valores.contains(campo)) valor = pendiente_.valores.value(campo);
  QString mostrado;
  if (col.EsBusqueda()) {
    int k = 0;
    // k counts the lookup columns to the left. With three schema fields, the second lookup column
    // reads index 3 + 1 = 4.
    for (int i = 0; i < c; ++i) k += columnas_[i].EsBusqueda() ? 1 : 0;
    if (enEdicion && pendiente_.mostrados.contains(c))
      mostrado = pendiente_.mostrados.value(c);
    else if (fila)
      mostrado = fila->value(static_cast<int>(definicion_->columnas.size()) + k).toString();
    // A lookup column always passes a non-null text to Dato; other columns pass a null one.
    if (mostrado.isNull()) mostrado = QLatin1String("");
  }
  // A text that did not convert is shown as typed and overrides both the value and the lookup
  // text.
  if (noValido) mostrado = pendiente_.noValidos.value(c);
  return col.Dato(valor, role, formato_, mostrado);
}

QVariant ModeloTabla::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnas_.size()) return {};
    return columnas_[section].Titulo();
  }
  // Vertical header marker of the row in edit: "*" for a new row, "✎" for an edited one.
  if (section == pendiente_.fila) return pendiente_.nueva ? QStringLiteral("*") : QStringLiteral("✎");
  return QString();
}

Qt::ItemFlags ModeloTabla::flags(const QModelIndex& index) const {
  if (!EsCelda(index)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  // A closed model is read-only, whatever the column says.
  if (abierto_ && !columnas_[index.column()].soloLectura) f |= Qt::ItemIsEditable;
  return f;
}

void ModeloTabla::EmitirFila(int fila) {
  if (fila < 0 || fila >= ids_.size()) return;
  // The whole row is refreshed because an edit also changes its invalid markers and its lookup
  // texts.
  emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, fila, fila);
}

bool ModeloTabla::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !EsCelda(index)) return false;
  const int r = index.row();
  const int c = index.column();
  const ColumnaModelo& col = columnas_[c];
  // A view whose cursor leaves a row that is going hands its open editor to
  // that row: the row takes nothing more.
  if (!abierto_ || col.soloLectura || r == quitando_) return false;
  // Moving to another row first stores the row in edit; if that fails, the write is refused and
  // the previous row stays in edit.
  if (pendiente_.fila != r) {
    QString error;
    if (!GuardarFila(&error)) {
      emit errorEntrada(error);
      return false;
    }
    pendiente_ = Pendiente();
    pendiente_.fila = r;
  }
  if (col.EsBusqueda()) return AsignarBusqueda(c, value);

  QVariant valor;
  // A typed text is parsed by the column's type and format; other value types are taken as given,
  // except date-times, which are rounded to the millisecond.
  if (value.metaType() == QMetaType::fromType<QString>()) {
    QString error;
    if (!ConversionCelda::Leer(value.toString(), col, formato_, &valor, &error)) {
      // The rejected text is kept so the cell shows it in red and the row cannot be stored.
      pendiente_.noValidos.insert(c, value.toString());
      EmitirFila(r);
      emit errorEntrada(error);
      return false;
    }
  } else if (col.tipo == TipoColumna::FechaHora && value.isValid() && !value.isNull()) {
    valor = RedondeaAlMilisegundo(value.toDouble());
  } else {
    valor = value;
  }
  // A good value clears any earlier invalid text in that column.
  pendiente_.noValidos.remove(c);
  pendiente_.valores.insert(CampoDeColumna(c), valor);
  EmitirFila(r);
  return true;
}

bool ModeloTabla::AsignarBusqueda(int columna, const QVariant& valor) {
  const ColumnaModelo& col = columnas_[columna];
  const int campo = CampoDeColumna(columna);
  QVariant clave;
  QString mostrado = QLatin1String("");
  // A null or empty value clears the lookup: the key becomes null and the shown text empty.
  if (valor.isValid() && !valor.isNull() && !valor.toString().isEmpty()) {
    bool encontrado = false;
    const QVariantList opciones = Opciones(columna);
    // A key first; a shown text as typed is accepted too.
    for (int pasada = 0; pasada < 2 && !encontrado; ++pasada) {
      for (const QVariant& o : opciones) {
        const QVariantList par = o.toList();
        if (Mismo(pasada == 0 ? par.value(1) : par.value(0), valor)) {
          clave = par.value(1);
          mostrado = par.value(0).toString();
          encontrado = true;
          break;
        }
      }
    }
    if (!encontrado) {
      // If setData() has just put this row in edit and nothing else is pending, the edit is
      // dropped so the row shows no marker.
      if (pendiente_.valores.isEmpty() && pendiente_.noValidos.isEmpty() && !pendiente_.nueva)
        pendiente_ = Pendiente();
      emit errorEntrada(QStringLiteral("«%1» no está en la lista de %2: elija uno de la lista.")
                            .arg(valor.toString(), col.Titulo()));
      return false;
    }
  }
  pendiente_.valores.insert(campo, clave);
  pendiente_.mostrados.insert(columna, mostrado);
  EmitirFila(pendiente_.fila);
  return true;
}

bool ModeloTabla::GuardarFila(QString* error) {
  if (pendiente_.fila < 0) return true;
  const int fila = pendiente_.fila;
  if (!pendiente_.noValidos.isEmpty()) {
    // The first column, left to right, whose text does not convert.
    const int c = std::ranges::min(pendiente_.noValidos.keys());
    QVariant valor;
    QString motivo;
    ConversionCelda::Leer(pendiente_.noValidos.value(c), columnas_[c], formato_, &valor, &motivo);
    if (error)
      *error = QStringLiteral("La fila no se ha guardado. %1 Corrija el valor o pulse Esc para "
                              "descartar los cambios de la fila.")
                   .arg(motivo);
    return false;
  }
  QHash<int, QVariant> valores = pendiente_.valores;
  // An edit with no changes: a new row is removed, and an existing row just leaves edit.
  if (valores.isEmpty()) {
    if (pendiente_.nueva) {
      CancelarFila();
    } else {
      pendiente_ = Pendiente();
      EmitirFila(fila);
    }
    return true;
  }
  if (!EstadoBase::Abierta(error)) return false;
  // A new row in a detail gets the master's value in the filter field unless the user has set it.
  if (pendiente_.nueva && !campoFiltro_.isEmpty()) {
    const int f = CampoDe(campoFiltro_);
    if (!valores.contains(f)) valores.insert(f, valorFiltro_);
  }
  QList<int> campos = valores.keys();
  // Fields are sorted so names and values go out in schema order.
  std::ranges::sort(campos);
  QStringList nombres;
  QVariantList almacenados;
  for (int i : campos) {
    nombres << definicion_->columnas[i].nombre;
    almacenados << ConversionCelda::Almacenado(valores.value(i), definicion_->columnas[i].tipo);
  }
  if (pendiente_.nueva) {
    qint64 rowid = 0;
    if (!FilasTabla::Insertar(tabla_, nombres, almacenados, &rowid, error)) return false;
    ids_[fila] = rowid;
  } else if (!FilasTabla::Actualizar(tabla_, ids_[fila], nombres, almacenados, error)) {
    return false;
  }
  // The row is read back so the grid shows what the database now holds, lookup texts included, and
  // no longer the edit.
  cache_.remove(ids_[fila]);
  pendiente_ = Pendiente();
  LeerFilas({ids_[fila]}, &ultimoError_);
  EmitirFila(fila);
  return true;
}

void ModeloTabla::CancelarFila() {
  const int fila = pendiente_.fila;
  if (fila < 0) return;
  const bool nueva = pendiente_.nueva;
  // The edit is forgotten before any view hears of it. A view whose cursor
  // is on the new row moves it to a neighbour while the row is being
  // removed, and a grid stores the row its cursor leaves: that row must no
  // longer be in edit then, or it would be stored (or removed a second
  // time) from inside this removal.
  pendiente_ = Pendiente();
  if (!nueva) {
    EmitirFila(fila);
    return;
  }
  QuitarFila(fila);
}

void ModeloTabla::QuitarFila(int fila) {
  // quitando_ is set only while the views hear of the removal, which is when a grid may push its
  // open editor into this row.
  quitando_ = fila;
  beginRemoveRows(QModelIndex(), fila, fila);
  quitando_ = -1;
  cache_.remove(ids_[fila]);
  ids_.remove(fila);
  // A row in edit below the removed one moves up one place.
  if (pendiente_.fila > fila) --pendiente_.fila;
  endRemoveRows();
}

bool ModeloTabla::AnadirFila(QString* error) {
  if (!EstadoBase::Abierta(error)) return false;
  if (!abierto_) {
    if (error) *error = QStringLiteral("La tabla %1 no está abierta.").arg(tabla_);
    return false;
  }
  if (sinFilas_) {
    if (error) *error = QStringLiteral("No se puede añadir una fila: elija antes una fila en la rejilla de arriba.");
    return false;
  }
  // An untouched new row is already waiting, so no second one is added.
  if (pendiente_.fila >= 0 && pendiente_.nueva && pendiente_.valores.isEmpty() &&
      pendiente_.noValidos.isEmpty())
    return true;
  if (!GuardarFila(error)) return false;
  const int n = static_cast<int>(ids_.size());
  beginInsertRows(QModelIndex(), n, n);
  // The new row has rowid 0 until GuardarFila() inserts it.
  ids_.append(0);
  pendiente_ = Pendiente();
  pendiente_.fila = n;
  pendiente_.nueva = true;
  endInsertRows();
  emit headerDataChanged(Qt::Vertical, n, n);
  return true;
}

bool ModeloTabla::BorrarFila(int fila, QString* error) {
  if (!EstadoBase::Abierta(error)) return false;
  if (!abierto_ || fila < 0 || fila >= ids_.size()) {
    if (error) *error = QStringLiteral("No hay ningún registro que borrar en %1.").arg(tabla_);
    return false;
  }
  // Deleting the row in edit drops its edit first; a new row has nothing in the database, so it is
  // done.
  if (pendiente_.fila == fila) {
    const bool nueva = pendiente_.nueva;
    CancelarFila();
    if (nueva) return true;
  }
  if (!FilasTabla::Borrar(tabla_, ids_[fila], error)) return false;
  QuitarFila(fila);
  return true;
}

bool ModeloTabla::insertRows(int row, int count, const QModelIndex& parent) {
  // Only one row appended at the end is accepted, matching AnadirFila().
  if (parent.isValid() || count != 1 || row != rowCount()) return false;
  QString error;
  if (AnadirFila(&error)) return true;
  emit errorEntrada(error);
  return false;
}

bool ModeloTabla::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || count != 1) return false;
  QString error;
  if (BorrarFila(row, &error)) return true;
  emit errorEntrada(error);
  return false;
}

// Reads every row through the filter straight from the database, ignoring the cache and any edits
// not stored; with sinFilas_ only the columns are filled.
bool ModeloTabla::LeerTodo(ResultadoConsulta* resultado, QString* error) const {
  if (!EstadoBase::Abierta(error)) return false;
  ResultadoConsulta r;
  r.columnas = definicion_->columnas;
  if (!sinFilas_ && !FilasTabla::LeerTodas(tabla_, Filtro(), &r, error)) return false;
  *resultado = std::move(r);
  return true;
}

}  // namespace vorsel
