// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Registro de eventos": the event log grid, its first and last
// buttons and the sort buttons above its columns.
#pragma once

#include <QWidget>

namespace vorsel {

class BarraOrdenEventos;
class ModelosDatos;
class PaginaRejilla;
class RejillaDatos;

class PaginaEventos : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaEventos(ModelosDatos& modelos, QWidget* parent = nullptr);

  RejillaDatos* Rejilla() const;
  BarraOrdenEventos* Orden() const { return orden_; }

 signals:
  /// A sort button was clicked; etiqueta is its tag (1 to 14).
  void ordenSolicitado(int etiqueta);

 private:
  PaginaRejilla* pagina_ = nullptr;
  BarraOrdenEventos* orden_ = nullptr;
};

}  // namespace vorsel
