// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/FormHastaFecha.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/Formato.h"
#include "results/gantt/CajaFecha.h"

namespace vorsel {

FormHastaFecha::FormHastaFecha(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormHastaFecha"));
  setWindowTitle(QStringLiteral("FormHastaFecha"));

  auto* etiqueta = new QLabel(tr("Simulación hasta:"), this);
  etiqueta->setObjectName(QStringLiteral("Label2"));
  hastaF_ = new CajaFecha(this);
  hastaF_->setObjectName(QStringLiteral("HastaF"));
  // The tip shows the date box's entry format for the current locale, lower-cased.
  hastaF_->setToolTip(tr("Fecha (%1)").arg(CajaFecha::FormatoCaja(QLocale()).toLower()));
  hastaH_ = new QLineEdit(this);
  hastaH_->setObjectName(QStringLiteral("HastaH"));
  // Hours with an optional first digit, then minutes and seconds; the colons
  // stay in the text and an untyped position shows as "_".
  hastaH_->setInputMask(QStringLiteral("09:99:99;_"));
  // The mask "09:99:99" is eight characters long, so the length limit matches it exactly.
  hastaH_->setMaxLength(8);
  hastaH_->setText(QStringLiteral("00:00:00"));
  hastaH_->setToolTip(tr("Hora (hh:mm:ss)"));
  // The box is sized for "000:00:000", wider than the eight-character time, plus 12 pixels for the
  // frame, so every digit stays in view.
  hastaH_->setFixedWidth(hastaH_->fontMetrics().horizontalAdvance(QStringLiteral("000:00:000")) + 12);
  etiqueta->setBuddy(hastaF_);

  auto* campos = new QHBoxLayout;
  campos->addWidget(etiqueta);
  campos->addWidget(hastaF_);
  campos->addWidget(hastaH_);

  auto* botones = new QDialogButtonBox(this);
  QPushButton* generar = botones->addButton(tr("&Generar"), QDialogButtonBox::AcceptRole);
  generar->setObjectName(QStringLiteral("BitBtn1"));
  generar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  // As the default button, Generar accepts the dialog when Enter is pressed in either box.
  generar->setDefault(true);
  QPushButton* cancelar = botones->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("BitBtn2"));
  cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(campos);
  capa->addSpacing(8);
  capa->addWidget(botones);
  // The dialog keeps the size its layout asks for and cannot be resized.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool FormHastaFecha::FechaVacia() const { return hastaF_->Vacia(); }

// The two texts are joined with one blank, e.g. the date text, " " and "08:30:00", so that Formato
// can read them as a single date and time.
QString FormHastaFecha::TextoFechaHora() const { return hastaF_->Texto() + QLatin1Char(' ') + hastaH_->text(); }

// dias must point somewhere, while error may be null. On failure *dias is left as it was.
bool FormHastaFecha::FechaLimite(const Formato& formato, double* dias, QString* error) const {
  const auto leida = formato.LeerFechaHora(TextoFechaHora());
  if (!leida) {
    if (error) *error = leida.error();
    return false;
  }
  *dias = leida.valor();
  return true;
}

}  // namespace vorsel
