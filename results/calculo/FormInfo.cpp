// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/FormInfo.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "results/calculo/FuenteMemo.h"

namespace vorsel {

FormInfo::FormInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormInfo"));
  setWindowTitle(tr("Información sobre cálculos"));

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->setReadOnly(true);
  memo_->setFrameShape(QFrame::NoFrame);
  memo_->setFocusPolicy(Qt::ClickFocus);  // the Tab key passes it by
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFont fuente = FuenteMemo::Fuente();
  memo_->setFont(fuente);
  memo_->setTabStopDistance(FuenteMemo::Tabulador(fuente));
  QPalette paleta = memo_->palette();
  paleta.setBrush(QPalette::Base, palette().window());
  memo_->setPalette(paleta);
  // Room for the ten lines of a report: 29 characters of label, a tab and
  // a value such as a long date and time, and a few characters of unit.
  const QFontMetrics medida(fuente);
  memo_->setFixedSize(medida.horizontalAdvance(QString(62, QLatin1Char('0'))),
                      medida.lineSpacing() * 11 + 8);

  aceptar_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), tr("&Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("BitBtn1"));
  aceptar_->setDefault(true);
  enviar_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), tr("&Enviar a datos"), this);
  enviar_->setObjectName(QStringLiteral("BitBtn2"));
  enviar_->setAutoDefault(false);
  progreso_ = new QProgressBar(this);
  progreso_->setObjectName(QStringLiteral("ProgressBar1"));
  progreso_->setRange(0, 100);
  progreso_->setValue(0);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(aceptar_);
  botones->addWidget(enviar_);
  botones->addStretch(1);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(12, 12, 12, 6);
  capa->addWidget(memo_);
  capa->addLayout(botones);
  capa->addSpacing(4);
  capa->addWidget(progreso_);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  connect(aceptar_, &QPushButton::clicked, this, &FormInfo::Aceptar);
  connect(enviar_, &QPushButton::clicked, this, &FormInfo::enviarADatos);
}

void FormInfo::PonerLineas(const QStringList& lineas) { memo_->setPlainText(lineas.join(QLatin1Char('\n'))); }

QStringList FormInfo::Lineas() const {
  const QString texto = memo_->toPlainText();
  if (texto.isEmpty()) return {};
  return texto.split(QLatin1Char('\n'));
}

bool FormInfo::TieneLineas() const { return !memo_->toPlainText().isEmpty(); }

void FormInfo::PonerProgreso(int porcentaje) { progreso_->setValue(porcentaje); }

int FormInfo::Progreso() const { return progreso_->value(); }

void FormInfo::MuestraSinBloquear() {
  sinBloquear_ = true;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
}

void FormInfo::OcultaSinBloquear() {
  sinBloquear_ = false;
  hide();
  setWindowModality(Qt::NonModal);
}

void FormInfo::Aceptar() {
  // While the run over all rules shows it, the window stays.
  if (!sinBloquear_) accept();
}

void FormInfo::reject() {
  // Esc and the frame's close button end here: the run goes on with the
  // window in front.
  if (!sinBloquear_) QDialog::reject();
}

void FormInfo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  aceptar_->setFocus();
}

}  // namespace vorsel
