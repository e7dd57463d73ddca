// SPDX-License-Identifier: GPL-3.0-or-later
// The chart editor's box for one axis: its title and its range.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QCPAxis;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLineEdit;

namespace vorsel {

class Grafico;

/// Changes apply to the chart at once. With "Escala automática" ticked the
/// axis follows the data; unticked it keeps the range typed here, also when
/// the chart's points are refilled.
class EditorEje : public QGroupBox {
  Q_OBJECT

 public:
  EditorEje(const QString& titulo, Grafico* grafico, QCPAxis* eje, QWidget* padre = nullptr);

  QLineEdit* CampoTitulo() const { return titulo_; }
  QCheckBox* CasillaAutomatica() const { return automatica_; }
  /// Sets the range fields; with automatic scale off, applies them.
  void PonerRango(double minimo, double maximo);

 private:
  void LeeEje();
  void AplicaRango();
  double Minimo() const;
  double Maximo() const;

  Grafico* grafico_;
  QCPAxis* eje_;
  bool fecha_ = false;
  QLineEdit* titulo_ = nullptr;
  QCheckBox* automatica_ = nullptr;
  QDoubleSpinBox* minimo_ = nullptr;
  QDoubleSpinBox* maximo_ = nullptr;
  QDateTimeEdit* fechaMinima_ = nullptr;
  QDateTimeEdit* fechaMaxima_ = nullptr;
};

}  // namespace vorsel
