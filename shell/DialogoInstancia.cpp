// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogoInstancia.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <limits>

#include "base/Formato.h"

namespace vorsel {

// The instance list exists only when names were given. Otherwise instancia_ stays nullptr, and
// Opciones checks for that.
DialogoInstancia::DialogoInstancia(const QStringList& nombres, QWidget* padre) : QDialog(padre) {
  setWindowTitle(tr("Importar instancia clásica"));
  auto* formulario = new QFormLayout;

  if (!nombres.isEmpty()) {
    instancia_ = new QComboBox(this);
    instancia_->setObjectName(QStringLiteral("instancia"));
    instancia_->addItems(nombres);
    formulario->addRow(tr("&Instancia:"), instancia_);
  }

  // The boxes start at today's date and 08:00:00.
  fecha_ = new QDateEdit(QDate::currentDate(), this);
  fecha_->setObjectName(QStringLiteral("fecha"));
  fecha_->setCalendarPopup(true);
  // The user's short date, always with a four-digit year.
  fecha_->setDisplayFormat(Formato().FormatoFecha());
  hora_ = new QTimeEdit(QTime(8, 0), this);
  hora_->setObjectName(QStringLiteral("hora"));
  hora_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  auto* cuando = new QHBoxLayout;
  cuando->addWidget(fecha_, 1);
  cuando->addWidget(hora_);
  auto* etiquetaFecha = new QLabel(tr("&Fecha de pedido:"), this);
  // A form row whose field is a layout gets no buddy by itself, so the label is linked to the date
  // box to make its &F accelerator work.
  etiquetaFecha->setBuddy(fecha_);
  formulario->addRow(etiquetaFecha, cuando);

  factor_ = new QDoubleSpinBox(this);
  factor_->setObjectName(QStringLiteral("factorEntrega"));
  // The factor ranges from 0 to 1000 with two decimals and moves in steps of 0.1.
  factor_->setRange(0.0, 1000.0);
  factor_->setDecimals(2);
  factor_->setSingleStep(0.1);
  factor_->setValue(ImportacionInstancia::FactorEntregaPorDefecto());
  formulario->addRow(tr("Factor de la fecha de &entrega:"), factor_);

  makespan_ = new QLineEdit(this);
  makespan_->setObjectName(QStringLiteral("mejorMakespan"));
  // Only whole numbers from 1 up to the largest int are accepted. The box may still be left empty.
  makespan_->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), makespan_));
  makespan_->setPlaceholderText(tr("el del fichero, si lo indica"));
  formulario->addRow(tr("&Mejor makespan conocido (min):"), makespan_);

  auto* nota = new QLabel(tr("Cada trabajo de la instancia será una pieza con un pedido de lote 1, que llega en la "
                             "fecha de pedido y se entrega en esa fecha más el factor por el tiempo total del "
                             "trabajo. Las máquinas tendrán la regla FIFO."),
                          this);
  nota->setWordWrap(true);

  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(formulario);
  capa->addWidget(nota);
  capa->addWidget(botones);
  setMinimumWidth(460);
}

OpcionesImportacion DialogoInstancia::Opciones() const {
  OpcionesImportacion o;
  // The date becomes a count of days since 30/12/1899, and the time is added as a fraction of
  // kMilisegundosPorDia. For example, 2 January 1900 gives 3 days, before the time is added.
  o.desde = static_cast<FechaHora>(QDate(1899, 12, 30).daysTo(fecha_->date())) +
            hora_->time().msecsSinceStartOfDay() / kMilisegundosPorDia;
  o.factorEntrega = factor_->value();
  // The instance is set only when the list was shown; otherwise o.instancia keeps its default.
  if (instancia_) o.instancia = instancia_->currentText();
  bool ok = false;
  const qint64 makespan = makespan_->text().toLongLong(&ok);
  // An empty or unparsable box makes ok false, so mejorMakespan keeps the default of
  // OpcionesImportacion.
  if (ok && makespan > 0) o.mejorMakespan = makespan;
  return o;
}

}  // namespace vorsel
