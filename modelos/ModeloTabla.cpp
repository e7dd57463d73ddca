// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModeloTabla.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "modelos/ConversionCelda.h"

namespace vorsel {

namespace {

constexpr int kVentana = 128;
constexpr int kMaximoEnCache = 16 * kVentana;

QString Marcas(int n) {
  QStringList marcas;
  marcas.reserve(n);
  for (int i = 0; i < n; ++i) marcas << QStringLiteral("?");
  return marcas.join(QStringLiteral(", "));
}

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
  Q_ASSERT(definicion_);
}

int ModeloTabla::ColumnaDe(const QString& nombre) const {
  for (int c = 0; c < columnas_.size(); ++c)
    if (columnas_[c].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

int ModeloTabla::CampoDe(const QString& nombre) const {
  for (int i = 0; i < definicion_->columnas.size(); ++i)
    if (definicion_->columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int ModeloTabla::CampoDeColumna(int columna) const {
  const ColumnaModelo& c = columnas_[columna];
  return CampoDe(c.EsBusqueda() ? c.busqueda.campoLocal : c.nombre);
}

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

QString ModeloTabla::SelectCampos() const {
  // Field and table names come from the schema and the fixed column
  // definitions, never from what the user types.
  QStringList partes{QStringLiteral("t.rowid")};
  for (const auto& campo : definicion_->columnas) partes << QStringLiteral("t.") + campo.nombre;
  for (const auto& c : columnas_) {
    if (!c.EsBusqueda()) continue;
    // Every lookup takes the first row found, in table order.
    partes << QStringLiteral("(SELECT b.%1 FROM %2 AS b WHERE b.%3 = t.%4 ORDER BY b.rowid LIMIT 1)")
                  .arg(c.busqueda.mostrado, c.busqueda.tabla, c.busqueda.clave, c.busqueda.campoLocal);
  }
  return partes.join(QStringLiteral(", "));
}

QString ModeloTabla::Filtro() const {
  if (campoFiltro_.isEmpty()) return {};
  return QStringLiteral(" WHERE t.%1 IS ?").arg(campoFiltro_);
}

bool ModeloTabla::Seleccionar(QString* error) {
  formato_ = Formato();
  QSqlDatabase db;
  QString texto;
  const bool conectada = BaseDatos::ConexionAbierta(&db, &texto);
  beginResetModel();
  pendiente_ = Pendiente();
  cache_.clear();
  ids_.clear();
  abierto_ = false;
  if (conectada) {
    abierto_ = true;
    if (!sinFilas_) {
      QSqlQuery q(db);
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("SELECT t.rowid FROM %1 AS t%2 ORDER BY t.rowid").arg(tabla_, Filtro()));
      if (!campoFiltro_.isEmpty())
        q.addBindValue(ConversionCelda::Almacenado(valorFiltro_,
                                                   definicion_->columnas[CampoDe(campoFiltro_)].tipo));
      if (q.exec()) {
        while (q.next()) ids_.append(q.value(0).toLongLong());
      }
      if (q.lastError().isValid()) {
        texto = QStringLiteral("%1: %2").arg(tabla_, q.lastError().text());
        ids_.clear();
        abierto_ = false;
      }
    }
  }
  endResetModel();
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

bool ModeloTabla::LeerFilas(const QVector<qint64>& ids, QString* error) const {
  if (ids.isEmpty()) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1 FROM %2 AS t WHERE t.rowid IN (%3)")
                .arg(SelectCampos(), tabla_, Marcas(static_cast<int>(ids.size()))));
  for (qint64 id : ids) q.addBindValue(id);
  if (!q.exec()) {
    if (error) *error = QStringLiteral("%1: %2").arg(tabla_, q.lastError().text());
    return false;
  }
  const int nCampos = static_cast<int>(definicion_->columnas.size());
  const int nValores = q.record().count();
  // Rows that vanished meanwhile stay as empty rows rather than being asked
  // for again at every repaint.
  for (qint64 id : ids) cache_.insert(id, QVariantList(nValores - 1));
  while (q.next()) {
    QVariantList fila;
    fila.reserve(nValores - 1);
    for (int i = 0; i < nCampos; ++i)
      fila << Consultas::ValorLeido(definicion_->columnas[i].tipo, q.value(i + 1));
    for (int i = nCampos + 1; i < nValores; ++i) fila << q.value(i);
    cache_.insert(q.value(0).toLongLong(), fila);
  }
  return true;
}

void ModeloTabla::TraerVentana(int fila) const {
  const int inicio = (fila / kVentana) * kVentana;
  const int fin = std::min(static_cast<int>(ids_.size()), inicio + kVentana);
  if (cache_.size() > kMaximoEnCache) cache_.clear();
  QVector<qint64> faltan;
  for (int i = inicio; i < fin; ++i)
    if (ids_[i] != 0 && !cache_.contains(ids_[i])) faltan << ids_[i];
  LeerFilas(faltan, &ultimoError_);
}

const QVariantList* ModeloTabla::Fila(int fila) const {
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
  if (pendiente_.fila == fila && pendiente_.valores.contains(i)) return pendiente_.valores.value(i);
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
  const BusquedaColumna& b = columnas_[columna].busqueda;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, &ultimoError_)) return opciones;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT b.%1, b.%2 FROM %3 AS b WHERE b.%1 IS NOT NULL ORDER BY b.rowid")
                  .arg(b.clave, b.mostrado, b.tabla))) {
    ultimoError_ = q.lastError().text();
    return opciones;
  }
  QStringList vistos;
  while (q.next()) {
    const QString mostrado = q.value(1).toString();
    if (vistos.contains(mostrado)) continue;
    vistos << mostrado;
    opciones << QVariant(QVariantList{mostrado, q.value(0)});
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
  if (role == Rol(RolModelo::TextoNoValido)) return noValido;
  if (role == Rol(RolModelo::Opciones)) return col.EsBusqueda() ? QVariant(Opciones(c)) : QVariant();
  if (role == Qt::ForegroundRole) return noValido ? QVariant(QColor(Qt::red)) : QVariant();

  const int campo = CampoDeColumna(c);
  const QVariantList* fila = Fila(r);
  QVariant valor = fila ? fila->value(campo) : QVariant();
  if (enEdicion && pendiente_.valores.contains(campo)) valor = pendiente_.valores.value(campo);
  QString mostrado;
  if (col.EsBusqueda()) {
    int k = 0;
    for (int i = 0; i < c; ++i) k += columnas_[i].EsBusqueda() ? 1 : 0;
    if (enEdicion && pendiente_.mostrados.contains(c))
      mostrado = pendiente_.mostrados.value(c);
    else if (fila)
      mostrado = fila->value(static_cast<int>(definicion_->columnas.size()) + k).toString();
    if (mostrado.isNull()) mostrado = QLatin1String("");
  }
  if (noValido) mostrado = pendiente_.noValidos.value(c);
  return col.Dato(valor, role, formato_, mostrado);
}

QVariant ModeloTabla::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnas_.size()) return {};
    return columnas_[section].Titulo();
  }
  if (section == pendiente_.fila) return pendiente_.nueva ? QStringLiteral("*") : QStringLiteral("✎");
  return QString();
}

Qt::ItemFlags ModeloTabla::flags(const QModelIndex& index) const {
  if (!EsCelda(index)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (abierto_ && !columnas_[index.column()].soloLectura) f |= Qt::ItemIsEditable;
  return f;
}

void ModeloTabla::EmitirFila(int fila) {
  if (fila < 0 || fila >= ids_.size()) return;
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
  if (value.metaType() == QMetaType::fromType<QString>()) {
    QString error;
    if (!ConversionCelda::Leer(value.toString(), col, formato_, &valor, &error)) {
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
  if (valores.isEmpty()) {
    if (pendiente_.nueva) {
      CancelarFila();
    } else {
      pendiente_ = Pendiente();
      EmitirFila(fila);
    }
    return true;
  }
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  if (pendiente_.nueva && !campoFiltro_.isEmpty()) {
    const int f = CampoDe(campoFiltro_);
    if (!valores.contains(f)) valores.insert(f, valorFiltro_);
  }
  QList<int> campos = valores.keys();
  std::ranges::sort(campos);
  QStringList nombres;
  for (int i : campos) nombres << definicion_->columnas[i].nombre;

  QSqlQuery q(db);
  if (pendiente_.nueva) {
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabla_, nombres.join(QStringLiteral(", ")), Marcas(static_cast<int>(campos.size()))));
  } else {
    QStringList asignaciones;
    for (const QString& n : nombres) asignaciones << n + QStringLiteral(" = ?");
    q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(tabla_, asignaciones.join(QStringLiteral(", "))));
  }
  for (int i : campos)
    q.addBindValue(ConversionCelda::Almacenado(valores.value(i), definicion_->columnas[i].tipo));
  if (!pendiente_.nueva) q.addBindValue(ids_[fila]);
  if (!q.exec()) {
    if (error)
      *error = QStringLiteral("No se ha podido guardar la fila en %1: %2")
                   .arg(tabla_, q.lastError().text());
    return false;
  }
  if (pendiente_.nueva) ids_[fila] = q.lastInsertId().toLongLong();
  q.finish();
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
  quitando_ = fila;
  beginRemoveRows(QModelIndex(), fila, fila);
  quitando_ = -1;
  cache_.remove(ids_[fila]);
  ids_.remove(fila);
  if (pendiente_.fila > fila) --pendiente_.fila;
  endRemoveRows();
}

bool ModeloTabla::AnadirFila(QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  if (!abierto_) {
    if (error) *error = QStringLiteral("La tabla %1 no está abierta.").arg(tabla_);
    return false;
  }
  if (sinFilas_) {
    if (error) *error = QStringLiteral("No se puede añadir una fila: elija antes una fila en la rejilla de arriba.");
    return false;
  }
  if (pendiente_.fila >= 0 && pendiente_.nueva && pendiente_.valores.isEmpty() &&
      pendiente_.noValidos.isEmpty())
    return true;
  if (!GuardarFila(error)) return false;
  const int n = static_cast<int>(ids_.size());
  beginInsertRows(QModelIndex(), n, n);
  ids_.append(0);
  pendiente_ = Pendiente();
  pendiente_.fila = n;
  pendiente_.nueva = true;
  endInsertRows();
  emit headerDataChanged(Qt::Vertical, n, n);
  return true;
}

bool ModeloTabla::BorrarFila(int fila, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  if (!abierto_ || fila < 0 || fila >= ids_.size()) {
    if (error) *error = QStringLiteral("No hay ningún registro que borrar en %1.").arg(tabla_);
    return false;
  }
  if (pendiente_.fila == fila) {
    const bool nueva = pendiente_.nueva;
    CancelarFila();
    if (nueva) return true;
  }
  QSqlQuery q(db);
  q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tabla_));
  q.addBindValue(ids_[fila]);
  if (!q.exec()) {
    if (error) *error = QStringLiteral("No se ha podido borrar la fila de %1: %2").arg(tabla_, q.lastError().text());
    return false;
  }
  QuitarFila(fila);
  return true;
}

bool ModeloTabla::insertRows(int row, int count, const QModelIndex& parent) {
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

bool ModeloTabla::LeerTodo(ResultadoConsulta* resultado, QString* error) const {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  ResultadoConsulta r;
  r.columnas = definicion_->columnas;
  if (!sinFilas_) {
    QStringList nombres;
    for (const auto& c : definicion_->columnas) nombres << QStringLiteral("t.") + c.nombre;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 AS t%3 ORDER BY t.rowid")
                  .arg(nombres.join(QStringLiteral(", ")), tabla_, Filtro()));
    if (!campoFiltro_.isEmpty())
      q.addBindValue(ConversionCelda::Almacenado(valorFiltro_,
                                                 definicion_->columnas[CampoDe(campoFiltro_)].tipo));
    if (!q.exec()) {
      if (error) *error = QStringLiteral("%1: %2").arg(tabla_, q.lastError().text());
      return false;
    }
    while (q.next()) {
      QVariantList fila;
      for (int i = 0; i < r.columnas.size(); ++i)
        fila << Consultas::ValorLeido(r.columnas[i].tipo, q.value(i));
      r.filas.append(std::move(fila));
    }
  }
  *resultado = std::move(r);
  return true;
}

}  // namespace vorsel
