// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/ComandosGenerador.h"


#include "generators/FuenteAleatoria.h"
#include "generators/dialogos/TFormGeneradorHR.h"
#include "generators/dialogos/TFormGeneradorMaq.h"
#include "generators/dialogos/TFormGeneradorPedidos.h"
#include "generators/dialogos/TFormGeneradorPiezas.h"

namespace vorsel {

bool ComandosGenerador::GenerarMaquinas(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error) {
  QList<ReglaSecInicial> reglas;
  // The rules are read before the window opens because its list is built from them; a failed read
  // returns false with no window shown.
  if (!GeneradorMaquinas::LeerReglas(&reglas, error)) return false;
  TFormGeneradorMaq ventana(reglas, padre);
  ventana.PonerAvisar(avisar);
  // Cancel returns false without touching *error.
  if (ventana.exec() != QDialog::Accepted) return false;
  int escritas = 0;
  // escritas > 0 makes a run that wrote nothing, such as a count of 0, return false, so the caller
  // does not refresh.
  return GeneradorMaquinas::Generar(ventana.Parametros(), error, &escritas) && escritas > 0;
}

bool ComandosGenerador::GenerarPiezas(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error) {
  TFormGeneradorPiezas ventana(padre);
  ventana.PonerAvisar(avisar);
  if (ventana.exec() != QDialog::Accepted) return false;
  // Here the source is seeded only after OK, from the clock at that moment.
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  int escritas = 0;
  return GeneradorPiezas::Generar(ventana.Parametros(), azar, error, &escritas) && escritas > 0;
}

bool ComandosGenerador::GenerarHojasRuta(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error) {
  // Here the source is seeded from the clock before the window opens, not when OK is pressed.
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  TFormGeneradorHR ventana(padre);
  ventana.PonerAvisar(avisar);
  if (ventana.exec() != QDialog::Accepted) return false;
  int escritas = 0;
  return GeneradorHojaRuta::Generar(ventana.Parametros(), azar, error, &escritas) && escritas > 0;
}

bool ComandosGenerador::GenerarPedidos(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error) {
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  TFormGeneradorPedidos ventana(padre);
  ventana.PonerAvisar(avisar);
  if (ventana.exec() != QDialog::Accepted) return false;
  InformePedidos informe;
  // True when new orders were added or any due date was rewritten, so with no new orders but
  // existing ones it still returns true.
  return GeneradorPedidos::Generar(ventana.Parametros(), azar, error, &informe) &&
         informe.anadidos + informe.recalculados > 0;
}

}  // namespace vorsel
