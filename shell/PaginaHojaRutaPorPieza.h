// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Hoja de Ruta por Pieza": the parts above, read-only, and below
// the routing of the part selected above; a row added below belongs to that
// part.
#pragma once

#include <QWidget>

namespace vorsel {

class ModelosDatos;
class ModeloTabla;
class PaginaRejilla;
class RejillaDatos;

class PaginaHojaRutaPorPieza : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaHojaRutaPorPieza(ModelosDatos& modelos, QWidget* parent = nullptr);

  PaginaRejilla* Superior() const { return superior_; }
  PaginaRejilla* Inferior() const { return inferior_; }
  /// Shows below the routing of the part now selected above.
  void ActualizarDetalle();

 signals:
  void errorDatos(const QString& mensaje);

 private:
  void AlCambiarPieza(const QModelIndex& actual, const QModelIndex& anterior);
  void AlCambiarDatos(const QModelIndex& desde, const QModelIndex& hasta);

  ModeloTabla* piezas_;
  ModeloTabla* detalle_;
  PaginaRejilla* superior_ = nullptr;
  PaginaRejilla* inferior_ = nullptr;
  bool volviendo_ = false;
};

}  // namespace vorsel
