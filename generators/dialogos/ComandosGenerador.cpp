// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/ComandosGenerador.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "generators/FuenteAleatoria.h"
#include "generators/dialogos/TFormGeneradorHR.h"
#include "generators/dialogos/TFormGeneradorMaq.h"
#include "generators/dialogos/TFormGeneradorPedidos.h"
#include "generators/dialogos/TFormGeneradorPiezas.h"

namespace vorsel {

namespace {

bool Informa(QWidget* padre, const QString& titulo, bool ok, const QString& error, int escritas) {
  if (!ok) {
    QMessageBox::critical(padre, titulo, error);
    return false;
  }
  return escritas > 0;
}

}  // namespace

bool ComandosGenerador::GenerarMaquinas(QWidget* padre) {
  QList<ReglaSecInicial> reglas;
  QString error;
  if (!GeneradorMaquinas::LeerReglas(&reglas, &error)) {
    QMessageBox::critical(padre, QCoreApplication::translate("ComandosGenerador", "Generar máquinas"),
                          error);
    return false;
  }
  TFormGeneradorMaq ventana(reglas, padre);
  if (ventana.exec() != QDialog::Accepted) return false;
  int escritas = 0;
  const bool ok = GeneradorMaquinas::Generar(ventana.Parametros(), &error, &escritas);
  return Informa(padre, ventana.windowTitle(), ok, error, escritas);
}

bool ComandosGenerador::GenerarPiezas(QWidget* padre) {
  TFormGeneradorPiezas ventana(padre);
  if (ventana.exec() != QDialog::Accepted) return false;
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  QString error;
  int escritas = 0;
  const bool ok = GeneradorPiezas::Generar(ventana.Parametros(), azar, &error, &escritas);
  return Informa(padre, ventana.windowTitle(), ok, error, escritas);
}

bool ComandosGenerador::GenerarHojasRuta(QWidget* padre) {
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  TFormGeneradorHR ventana(padre);
  if (ventana.exec() != QDialog::Accepted) return false;
  QString error;
  int escritas = 0;
  const bool ok = GeneradorHojaRuta::Generar(ventana.Parametros(), azar, &error, &escritas);
  return Informa(padre, ventana.windowTitle(), ok, error, escritas);
}

bool ComandosGenerador::GenerarPedidos(QWidget* padre) {
  FuenteAleatoria azar(FuenteAleatoria::SemillaDelReloj());
  TFormGeneradorPedidos ventana(padre);
  if (ventana.exec() != QDialog::Accepted) return false;
  QString error;
  InformePedidos informe;
  const bool ok = GeneradorPedidos::Generar(ventana.Parametros(), azar, &error, &informe);
  return Informa(padre, ventana.windowTitle(), ok, error, informe.anadidos + informe.recalculados);
}

}  // namespace vorsel
