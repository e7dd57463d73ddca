// SPDX-License-Identifier: GPL-3.0-or-later
// A grid with its panel of record buttons at the left: the building block
// of every data page of the main window.
#pragma once

#include <QWidget>

#include "shell/PanelRegistros.h"

class QAbstractItemModel;

namespace vorsel {

class RejillaDatos;

class PaginaRejilla : public QWidget {
  Q_OBJECT

 public:
  /// nombreRejilla: the grid's object name; nombreMenu: the pop-up menu
  /// that exports the grid ("PopupMenuTablas" or "PopupMenuQuery"), empty
  /// for a grid without one.
  PaginaRejilla(const QString& nombreRejilla, QAbstractItemModel* modelo,
                const PanelRegistros::Nombres& botones, const QString& nombreMenu,
                QWidget* parent = nullptr);

  RejillaDatos* Rejilla() const { return rejilla_; }
  PanelRegistros* Panel() const { return panel_; }
  /// Puts a widget above the grid (to the right of the record buttons).
  void PonerEncima(QWidget* widget);

 private:
  RejillaDatos* rejilla_ = nullptr;
  PanelRegistros* panel_ = nullptr;
  QWidget* derecha_ = nullptr;
};

}  // namespace vorsel
