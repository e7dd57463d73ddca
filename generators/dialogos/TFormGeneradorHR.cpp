// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/TFormGeneradorHR.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorsel {

TFormGeneradorHR::TFormGeneradorHR(QWidget* parent)
    : DialogoGenerador(tr("Generador de Hojas de Ruta"), parent) {
  // The initial values come from TextosHojaRuta, so the window shows the same defaults that the
  // reading code starts from.
  const TextosHojaRuta iniciales;
  // Spin boxes over the whole int range: the phase counts are not checked in this window.
  FasesMin = SpinEntero(QStringLiteral("FasesMin"), iniciales.fasesMin);
  FasesMax = SpinEntero(QStringLiteral("FasesMax"), iniciales.fasesMax);
  // "0.5" stays the initial text whatever the user's decimal separator: on a
  // comma locale it does not read, and the message says so.
  TPMin = CajaTiempo(QStringLiteral("TPMin"), iniciales.tpMin);
  TPMax = CajaTiempo(QStringLiteral("TPMax"), iniciales.tpMax);
  TUMin = CajaTiempo(QStringLiteral("TUMin"), iniciales.tuMin);
  TUMax = CajaTiempo(QStringLiteral("TUMax"), iniciales.tuMax);

  auto* rejilla = new QGridLayout;
  // One grid row per field: label in column 0, box in column 1, and "minutos" in column 2 only for
  // the four times.
  const struct {
    QString etiqueta;
    QWidget* campo;
    bool minutos;
  } filas[] = {
      {tr("Fases mínimas:"), FasesMin, false},
      {tr("Fases máximas:"), FasesMax, false},
      {tr("Tiempo preparación mínimo:"), TPMin, true},
      {tr("Tiempo preparación máximo:"), TPMax, true},
      {tr("Tiempo unitario mínimo:"), TUMin, true},
      {tr("Tiempo unitario máximo:"), TUMax, true},
  };
  int f = 0;
  for (const auto& fila : filas) {
    auto* etiqueta = new QLabel(fila.etiqueta);
    etiqueta->setBuddy(fila.campo);
    rejilla->addWidget(etiqueta, f, 0);
    rejilla->addWidget(fila.campo, f, 1);
    if (fila.minutos) rejilla->addWidget(new QLabel(tr("minutos")), f, 2);
    ++f;
  }
  // The layout set on this window reparents the labels and spin boxes that were created without a
  // parent.
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla);
  capa->addWidget(CrearBotones(tr("&Generar")));
}

QLineEdit* TFormGeneradorHR::CajaTiempo(const QString& nombre, const QString& texto) {
  // Created with this window as parent, unlike the spin boxes, which get it from the layout.
  auto* caja = new QLineEdit(texto, this);
  caja->setObjectName(nombre);
  return caja;
}

// Only the raw texts are collected here; the numbers are read in accept, in the user's format.
TextosHojaRuta TFormGeneradorHR::Textos() const {
  TextosHojaRuta t;
  t.fasesMin = FasesMin->value();
  t.fasesMax = FasesMax->value();
  t.tpMin = TPMin->text();
  t.tpMax = TPMax->text();
  t.tuMin = TUMin->text();
  t.tuMax = TUMax->text();
  return t;
}

void TFormGeneradorHR::accept() {
  int erroneo = -1;
  QString error;
  if (!LecturaCampos::LeerHojaRuta(Textos(), Formato(), &parametros_, &error, &erroneo)) {
    // Same order as the times in LeerHojaRuta, so the index 0 to 3 it reports picks the box
    // directly; any other index focuses nothing.
    QLineEdit* const cajas[] = {TPMin, TPMax, TUMin, TUMax};
    MostrarError(error, erroneo >= 0 && erroneo < 4 ? cajas[erroneo] : nullptr);
    // Returning without the base accept keeps the window open, and parametros_ keeps its earlier
    // values because LeerHojaRuta assigns only on success.
    return;
  }
  // Reached only when all four times read, so parametros_ holds them whenever exec returns
  // Accepted.
  DialogoGenerador::accept();
}

}  // namespace vorsel
