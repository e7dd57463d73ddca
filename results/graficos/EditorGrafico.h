// SPDX-License-Identifier: GPL-3.0-or-later
// The interactive chart editor.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vorsel {

class EditorEje;
class Grafico;
class SerieGrafico;

/// Changes the chart's title, its legend, the titles and ranges of its
/// axes, and each series' title, colour, visibility and marks. Every change
/// shows on the chart at once and stays for the life of the chart; there is
/// nothing to confirm.
class EditorGrafico : public QDialog {
  Q_OBJECT

 public:
  explicit EditorGrafico(Grafico* grafico, QWidget* padre = nullptr);

  QLineEdit* CampoTitulo() const { return titulo_; }
  EditorEje* EditorEjeX() const { return ejeX_; }
  EditorEje* EditorEjeY() const { return ejeY_; }
  QListWidget* ListaSeries() const { return lista_; }
  QLineEdit* CampoTituloSerie() const { return tituloSerie_; }
  QCheckBox* CasillaVisible() const { return visible_; }
  QCheckBox* CasillaMarcas() const { return marcas_; }
  /// Paints the selected series in color, as the colour button does once
  /// the user has picked a colour.
  void PonerColorSerie(const QColor& color);

 private:
  QWidget* PaginaGrafico();
  QWidget* PaginaEjes();
  QWidget* PaginaSeries();
  void LeeSeries();
  void MuestraSerie();
  SerieGrafico* SerieActual() const;
  void PintaBotonColor();

  Grafico* grafico_;
  QLineEdit* titulo_ = nullptr;
  QCheckBox* leyenda_ = nullptr;
  EditorEje* ejeX_ = nullptr;
  EditorEje* ejeY_ = nullptr;
  QListWidget* lista_ = nullptr;
  QLineEdit* tituloSerie_ = nullptr;
  QPushButton* color_ = nullptr;
  QCheckBox* visible_ = nullptr;
  QCheckBox* marcas_ = nullptr;
};

}  // namespace vorsel
