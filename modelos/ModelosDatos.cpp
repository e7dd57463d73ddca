// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModelosDatos.h"

#include "db/Consultas.h"
#include "db/Esquema.h"
#include "db/EstadoBase.h"
#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModeloResultado.h"
#include "modelos/ModeloSoloLectura.h"
#include "modelos/ModeloTabla.h"

namespace vorsel {

namespace {

/// The stored field of a table, as the schema defines it.
ColumnaModelo Campo(const QString& tabla, const char* nombre) {
  const ColumnaTabla* c = Esquema::Tabla(tabla)->Columna(QString::fromLatin1(nombre));
  Q_ASSERT(c);
  ColumnaModelo m = ColumnaModelo::DeCampo(*c);
  // Autoincrement key columns get the key tint.
  if (m.tipo == TipoColumna::Autoinc) m.tinte = TinteClave();
  return m;
}

// Builds a text lookup column: its own name, the local field that holds the key, then the table
// looked up, its key field and the field it shows.
ColumnaModelo Busqueda(const char* nombre, const char* campoLocal, const char* tabla,
                       const char* clave, const char* mostrado) {
  ColumnaModelo m;
  m.nombre = QString::fromLatin1(nombre);
  m.tipo = TipoColumna::Texto;
  m.tinte = TinteBusqueda();
  m.busqueda = {QString::fromLatin1(campoLocal), QString::fromLatin1(tabla),
                QString::fromLatin1(clave), QString::fromLatin1(mostrado)};
  return m;
}

QList<ColumnaModelo> Campos(const QString& tabla, std::initializer_list<const char*> nombres) {
  QList<ColumnaModelo> l;
  for (const char* n : nombres) l << Campo(tabla, n);
  return l;
}

/// Shown columns of a query result, with an optional title for one of them.
QList<ColumnaModelo> DeConsulta(Consulta id, std::initializer_list<const char*> nombres,
                                const QString& columnaTitulada = QString(),
                                const QString& titulo = QString()) {
  const auto& definicion = Consultas::Definicion(id);
  QList<ColumnaModelo> l;
  // Columns come in the order of nombres; a name missing from the query is skipped, and each match
  // is made read-only.
  for (const char* n : nombres) {
    const QString nombre = QString::fromLatin1(n);
    for (const auto& c : definicion.columnas) {
      if (c.nombre != nombre) continue;
      ColumnaModelo m = ColumnaModelo::DeCampo(c);
      m.soloLectura = true;
      if (nombre == columnaTitulada) m.titulo = titulo;
      l << m;
    }
  }
  return l;
}

}  // namespace

// Builds every model as a child of this object; none reads data until ReabrirTablas() or
// RefrescarTablas().
ModelosDatos::ModelosDatos(QObject* parent) : QObject(parent) {
  const QString maquinas = QStringLiteral("Maquinas");
  const QString piezas = QStringLiteral("Piezas");
  const QString horaRuta = QStringLiteral("HoraRuta");
  const QString pedidos = QStringLiteral("Pedidos");
  const QString progTareas = QStringLiteral("ProgTareas");

  maquinas_ = new ModeloTabla(
      maquinas,
      Campos(maquinas, {"CodMaquina", "Descripcion"}) +
          QList<ColumnaModelo>{Busqueda("IdReglaSecRef", "IdReglaSec", "ReglasSec", "IdReglaSec", "ReglaSec")},
      this);

  QList<ColumnaModelo> columnasPiezas = Campos(piezas, {"CodPieza", "Descripcion", "ColorGantt"});
  // Index 2 is ColorGantt in the list above.
  columnasPiezas[2].muestraColor = true;
  piezas_ = new ModeloTabla(piezas, columnasPiezas, this);
  // A tinted, read-only view on piezas_: it shows the same rows, and edits made through piezas_
  // appear in it.
  piezasSoloLectura_ = new ModeloSoloLectura(TinteClave(), this);
  piezasSoloLectura_->setSourceModel(piezas_);

  hojaRutaSlv_ = new ModeloTabla(
      horaRuta,
      QList<ColumnaModelo>{Campo(horaRuta, "IdHR"),
                           Busqueda("CodMaqRef", "CodMaquina", "Maquinas", "CodMaquina", "CodMaquina")} +
          Campos(horaRuta, {"Fase", "TPreparacion", "TUnitario"}),
      this);
  // The detail starts with no rows on CodPieza until a master row sets its filter.
  hojaRutaSlv_->FiltrarSinFilas(QStringLiteral("CodPieza"));
  hojaRuta_ = new ModeloTabla(
      horaRuta, Campos(horaRuta, {"IdHR", "CodPieza", "Fase", "CodMaquina", "TPreparacion", "TUnitario"}),
      this);
  pedidos_ = new ModeloTabla(
      pedidos,
      QList<ColumnaModelo>{Campo(pedidos, "IdPedido"),
                           Busqueda("CodPiezaRef", "CodPieza", "Piezas", "CodPieza", "CodPieza")} +
          Campos(pedidos, {"Lote", "FechaPedido", "FechaEntrega"}),
      this);
  progTareas_ = new ModeloTabla(
      progTareas, Campos(progTareas, {"IdTarea", "NMaq", "CodMaquina", "CodPieza", "Inicio", "Fin"}),
      this);

  QList<ColumnaModelo> eventos = DeConsulta(
      Consulta::QEventos, {"IdEvento", "TEvento", "CodPieza", "CodMaquina", "Fase", "Evento", "Ejecutado"});
  for (auto& c : eventos) {
    c.tinte = TinteClave();
    if (c.nombre == QLatin1String("CodPieza") || c.nombre == QLatin1String("CodMaquina")) c.ancho = 150;
    if (c.nombre == QLatin1String("Ejecutado")) c.ancho = 64;
  }
  qEventos_ = new ModeloConsultaPaginada(Consultas::Definicion(Consulta::QEventos).columnas,
                                         QStringLiteral("IdEvento"), eventos, this);
  // The event log starts with sort label 0.
  qEventos_->PonerTexto(Consultas::OrdenarEventos(0));

  // The four load grids stay empty until RecalculaCargas() gives them results.
  qCarga_ = new ModeloResultado(
      DeConsulta(Consulta::QCarga, {"CodPieza", "Fase", "CodMaquina", "Carga"}), this);
  qCargaPorPieza_ = new ModeloResultado(
      DeConsulta(Consulta::QCargaPorPieza, {"CodPieza", "Carga"}, QStringLiteral("Carga"),
                 QStringLiteral("Carga total generada")),
      this);
  qCargaMaq_ = new ModeloResultado(
      DeConsulta(Consulta::QCargaMaq, {"CodMaquina", "CodPieza", "Fase", "Carga"}), this);
  qCargaMaqPorMaq_ = new ModeloResultado(
      DeConsulta(Consulta::QCargaMaqPorMaq, {"CodMaquina", "Carga"}, QStringLiteral("Carga"),
                 QStringLiteral("Carga total soportada")),
      this);
}

QList<ModeloTabla*> ModelosDatos::Tablas() const {
  // Refreshing, storing and closing all follow this order and stop at the first failure.
  return {piezas_, maquinas_, hojaRuta_, pedidos_, hojaRutaSlv_, progTareas_};
}

bool ModelosDatos::ReabrirTablas(QString* error) {
  // With no database, every model is closed and this counts as success. Otherwise tables, events
  // and loads are refreshed in turn; the first failure stops the rest.
  if (!EstadoBase::Abierta()) {
    Cerrar();
    return true;
  }
  if (!RefrescarTablas(error)) return false;
  if (!EjecutarEventos(error)) return false;
  return RecalculaCargas(nullptr, error);
}

void ModelosDatos::Cerrar() {
  for (ModeloTabla* t : Tablas()) t->Cerrar();
  qEventos_->Cerrar();
  for (ModeloResultado* r : {qCarga_, qCargaPorPieza_, qCargaMaq_, qCargaMaqPorMaq_}) r->Cerrar();
}

bool ModelosDatos::RefrescarTablas(QString* error) {
  for (ModeloTabla* t : Tablas())
    if (!t->Seleccionar(error)) return false;
  return true;
}

bool ModelosDatos::RecalculaCargas(ResultadoCargas* resultado, QString* error) {
  ResultadoCargas r;
  if (!Cargas::Recalcular(&r, error)) return false;
  // The four grids are replaced only after a successful recalculation; on failure they keep their
  // previous results.
  qCarga_->PonerResultado(r.carga);
  qCargaPorPieza_->PonerResultado(r.cargaPorPieza);
  qCargaMaq_->PonerResultado(r.cargaMaq);
  qCargaMaqPorMaq_->PonerResultado(r.cargaMaqPorMaq);
  if (resultado) *resultado = std::move(r);
  return true;
}

bool ModelosDatos::OrdenarEventos(int etiqueta, QString* error) {
  // An empty clause marks an unknown label; the current order and etiquetaOrden_ stay unchanged.
  if (Consultas::ClausulaOrdenEventos(etiqueta).isEmpty()) {
    if (error) *error = QStringLiteral("No hay ningún orden %1 para el registro de eventos.").arg(etiqueta);
    return false;
  }
  etiquetaOrden_ = etiqueta;
  qEventos_->PonerTexto(Consultas::OrdenarEventos(etiqueta));
  return qEventos_->Ejecutar(error);
}

bool ModelosDatos::EjecutarEventos(QString* error) { return qEventos_->Ejecutar(error); }

bool ModelosDatos::GuardarPendientes(QString* error) {
  // Tables before the one that fails have already been stored.
  for (ModeloTabla* t : Tablas())
    if (!t->GuardarFila(error)) return false;
  return true;
}

// Suspensions nest: each call needs one ActivaControles().
void ModelosDatos::DesactivaControles() { ++suspensiones_; }

bool ModelosDatos::ActivaControles(QString* error) {
  if (suspensiones_ == 0) return true;
  // Only the call that brings the count to zero refreshes. Example: after two suspensions, the
  // first call leaves 1 and returns; the second refreshes the tables and events, but not the
  // loads.
  if (--suspensiones_ > 0) return true;
  if (!EstadoBase::Abierta()) {
    Cerrar();
    return true;
  }
  return RefrescarTablas(error) && EjecutarEventos(error);
}

}  // namespace vorsel
