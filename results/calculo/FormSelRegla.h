// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Selección": one sequencing rule for every machine.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QTreeWidget;

namespace vorsel {

struct ReglaElegida {
  int id = 0;       ///< IdReglaSec
  QString nombre;   ///< ReglaSec, the short name
};

/// The rows of ReglasSec, each showing its name and description side by
/// side, with "&Aceptar" and "&Cancelar". The window lives from start-up to
/// the end, so the list keeps its selection from one use to the next;
/// before the first selection it has none.
class FormSelRegla : public QDialog {
  Q_OBJECT

 public:
  explicit FormSelRegla(QWidget* parent = nullptr);

  /// Reads ReglasSec again in table order, keeping the selected rule when it
  /// is still there.
  bool Recargar(QString* error = nullptr);

  /// The selected rule, if any.
  std::optional<ReglaElegida> Seleccion() const;
  /// Selects the rule with this id; false when the list has none.
  bool Seleccionar(int idReglaSec);

  QTreeWidget* Lista() const { return lista_; }

 private:
  QTreeWidget* lista_ = nullptr;
};

}  // namespace vorsel
