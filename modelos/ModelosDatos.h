// SPDX-License-Identifier: GPL-3.0-or-later
// Every table and query model the grids of the main window show, and the
// operations that reopen, refresh or suspend them together.
#pragma once

#include <QObject>
#include <QString>

#include "db/Cargas.h"

namespace vorsel {

class ModeloConsultaPaginada;
class ModeloResultado;
class ModeloSoloLectura;
class ModeloTabla;

class ModelosDatos : public QObject {
  Q_OBJECT

 public:
  explicit ModelosDatos(QObject* parent = nullptr);

  ModeloTabla* Maquinas() const { return maquinas_; }
  ModeloTabla* Piezas() const { return piezas_; }
  /// Piezas again, read-only and tinted, for the upper grid of the routing
  /// page.
  ModeloSoloLectura* PiezasSoloLectura() const { return piezasSoloLectura_; }
  /// The routing table (table object HojaRuta).
  ModeloTabla* HojaRuta() const { return hojaRuta_; }
  /// The routing of one part (table object HojaRutaSlv).
  ModeloTabla* HojaRutaSlv() const { return hojaRutaSlv_; }
  ModeloTabla* Pedidos() const { return pedidos_; }
  ModeloTabla* ProgTareas() const { return progTareas_; }
  ModeloConsultaPaginada* QEventos() const { return qEventos_; }
  ModeloResultado* QCarga() const { return qCarga_; }
  ModeloResultado* QCargaPorPieza() const { return qCargaPorPieza_; }
  ModeloResultado* QCargaMaq() const { return qCargaMaq_; }
  ModeloResultado* QCargaMaqPorMaq() const { return qCargaMaqPorMaq_; }
  QList<ModeloTabla*> Tablas() const;

  /// Reads every table and runs every shown query again (after a database
  /// was opened). Edits not stored are dropped.
  bool ReabrirTablas(QString* error = nullptr);
  /// Empties every model (no database open).
  void Cerrar();
  /// Reads the tables again after they were written in bulk, keeping the
  /// routing filter; the load queries keep their last result.
  bool RefrescarTablas(QString* error = nullptr);

  /// Runs the four load queries again and shows their results.
  bool RecalculaCargas(ResultadoCargas* resultado = nullptr, QString* error = nullptr);

  /// Sorts the event log by the clause of sort button etiqueta (1 to 14) and
  /// runs it again; the order is kept for every later run.
  bool OrdenarEventos(int etiqueta, QString* error = nullptr);
  int EtiquetaOrdenEventos() const { return etiquetaOrden_; }
  /// Runs the event log again in its current order.
  bool EjecutarEventos(QString* error = nullptr);

  /// Stores the row in edit of every table; stops at the first that fails.
  bool GuardarPendientes(QString* error = nullptr);

  /// Bulk work: suspensions are counted; when the last one is resumed the
  /// tables are read again and the event log is run again.
  void DesactivaControles();
  bool ActivaControles(QString* error = nullptr);
  bool ControlesActivos() const { return suspensiones_ == 0; }

 private:
  ModeloTabla* maquinas_ = nullptr;
  ModeloTabla* piezas_ = nullptr;
  ModeloSoloLectura* piezasSoloLectura_ = nullptr;
  ModeloTabla* hojaRuta_ = nullptr;
  ModeloTabla* hojaRutaSlv_ = nullptr;
  ModeloTabla* pedidos_ = nullptr;
  ModeloTabla* progTareas_ = nullptr;
  ModeloConsultaPaginada* qEventos_ = nullptr;
  ModeloResultado* qCarga_ = nullptr;
  ModeloResultado* qCargaPorPieza_ = nullptr;
  ModeloResultado* qCargaMaq_ = nullptr;
  ModeloResultado* qCargaMaqPorMaq_ = nullptr;
  int etiquetaOrden_ = 0;
  int suspensiones_ = 0;
};

}  // namespace vorsel
