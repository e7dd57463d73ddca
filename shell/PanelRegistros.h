// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow panel of record buttons at the left of a grid: first record,
// last record and, on editable grids, delete record.
#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace vorsel {

class PanelRegistros : public QWidget {
  Q_OBJECT

 public:
  /// The object names of the buttons; an empty name leaves a button out.
  struct Nombres {
    QString primero;
    QString ultimo;
    QString borrar;
  };

  explicit PanelRegistros(const Nombres& nombres, QWidget* parent = nullptr);

  QToolButton* Primero() const { return primero_; }
  /// nullptr on a panel without delete button.
  QToolButton* Borrar() const { return borrar_; }
  /// Adds another button below the record buttons.
  QToolButton* AnadirBoton(const QString& nombre, const QString& pista, const QIcon& icono);

 signals:
  void primeroPulsado();
  void ultimoPulsado();
  void borrarPulsado();

 private:
  QToolButton* Boton(const QString& nombre, const QString& pista, const QIcon& icono);

  QVBoxLayout* disposicion_ = nullptr;
  QToolButton* primero_ = nullptr;
  QToolButton* ultimo_ = nullptr;
  QToolButton* borrar_ = nullptr;
};

}  // namespace vorsel
