// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/TFormGeneradorPedidos.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "generators/LecturaCampos.h"

namespace vorsel {

// Both dates start as today, with times of 08:00:00 and 15:00:00. The number boxes start from the
// defaults of a fresh ParametrosPedidos, so the window opens with the same values the generator
// uses when none are given.
TFormGeneradorPedidos::TFormGeneradorPedidos(QWidget* parent)
    : DialogoGenerador(tr("Generador de Pedidos"), parent) {
  const ParametrosPedidos iniciales;
  DesdeF = CajaFecha(QStringLiteral("DesdeF"));
  DesdeH = CajaHora(QStringLiteral("DesdeH"), QStringLiteral("08:00:00"));
  HastaF = CajaFecha(QStringLiteral("HastaF"));
  HastaH = CajaHora(QStringLiteral("HastaH"), QStringLiteral("15:00:00"));
  ProbPedido = SpinEntero(QStringLiteral("ProbPedido"), iniciales.probPedido);
  LoteMin = SpinEntero(QStringLiteral("LoteMin"), iniciales.loteMin);
  LoteMax = SpinEntero(QStringLiteral("LoteMax"), iniciales.loteMax);
  // Both factors step by 0.1 per arrow click.
  FMinFE = SpinDecimal(QStringLiteral("FMinFE"), iniciales.factorMin, 0.1);
  FMaxFE = SpinDecimal(QStringLiteral("FMaxFE"), iniciales.factorMax, 0.1);

  auto* rejilla = new QGridLayout;
  // Puts a label in column 0 of the given grid row and makes the field its buddy, so the label's
  // mnemonic moves focus to that field.
  auto etiqueta = [&](const QString& texto, QWidget* campo, int fila) {
    auto* e = new QLabel(texto);
    e->setBuddy(campo);
    rejilla->addWidget(e, fila, 0);
  };
  etiqueta(tr("Desde:"), DesdeF, 0);
  rejilla->addWidget(DesdeF, 0, 1);
  rejilla->addWidget(DesdeH, 0, 2);
  etiqueta(tr("Hasta:"), HastaF, 1);
  rejilla->addWidget(HastaF, 1, 1);
  rejilla->addWidget(HastaH, 1, 2);
  etiqueta(tr("Probabilidad de pedido:"), ProbPedido, 2);
  rejilla->addWidget(ProbPedido, 2, 1);
  // The probability box holds a whole percentage; this label only shows the unit.
  rejilla->addWidget(new QLabel(tr("%")), 2, 2);
  etiqueta(tr("Lote mínimo:"), LoteMin, 3);
  rejilla->addWidget(LoteMin, 3, 1);
  etiqueta(tr("Lote máximo:"), LoteMax, 4);
  rejilla->addWidget(LoteMax, 4, 1);
  etiqueta(tr("Factor mínimo\nfecha de entrega:"), FMinFE, 5);
  rejilla->addWidget(FMinFE, 5, 1);
  etiqueta(tr("Factor máximo\nfecha de entrega:"), FMaxFE, 6);
  rejilla->addWidget(FMaxFE, 6, 1);

  // What the command does to the orders already there.
  auto* nota = new QLabel(tr("Se recalculan las fechas de entrega de todos los pedidos, también las de "
                             "los que ya existían."));
  nota->setObjectName(QStringLiteral("NotaEntregas"));
  nota->setWordWrap(true);

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla);
  capa->addWidget(nota);
  capa->addWidget(CrearBotones(tr("&Generar")));
}

QDateEdit* TFormGeneradorPedidos::CajaFecha(const QString& nombre) {
  auto* caja = new QDateEdit(QDate::currentDate(), this);
  caja->setObjectName(nombre);
  caja->setCalendarPopup(true);
  // The user's short date, always with a four-digit year.
  caja->setDisplayFormat(Formato().FormatoFecha());
  return caja;
}

QLineEdit* TFormGeneradorPedidos::CajaHora(const QString& nombre, const QString& texto) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(nombre);
  // Hours of one or two digits, then minutes and seconds of two; "_" marks
  // the places still to fill.
  caja->setInputMask(QStringLiteral("09:99:99;_"));
  caja->setText(texto);
  return caja;
}

// Only the two dates are reset. The time and number boxes keep whatever they held when the window
// was last closed.
void TFormGeneradorPedidos::showEvent(QShowEvent* evento) {
  DesdeF->setDate(QDate::currentDate());
  HastaF->setDate(QDate::currentDate());
  DialogoGenerador::showEvent(evento);
}

// Each date is joined with its time text by LecturaCampos::LeerFechaHora. On the first failure,
// focus goes to that time box. The spin boxes already bound their own values, so they are copied
// without a check.
void TFormGeneradorPedidos::accept() {
  ParametrosPedidos p;
  QString error;
  if (!LecturaCampos::LeerFechaHora(tr("Desde"), DesdeF->date(), DesdeH->text(), &p.desde, &error)) {
    MostrarError(error, DesdeH);
    return;
  }
  if (!LecturaCampos::LeerFechaHora(tr("Hasta"), HastaF->date(), HastaH->text(), &p.hasta, &error)) {
    MostrarError(error, HastaH);
    return;
  }
  p.probPedido = ProbPedido->value();
  p.loteMin = LoteMin->value();
  p.loteMax = LoteMax->value();
  p.factorMin = FMinFE->value();
  p.factorMax = FMaxFE->value();
  // parametros_ is written only after both reads succeed. A rejected attempt or a cancel leaves
  // Parametros() returning the earlier values, or the defaults if the window was never confirmed.
  parametros_ = p;
  DialogoGenerador::accept();
}

}  // namespace vorsel
