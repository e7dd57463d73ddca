// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/decisiones/PanelDecision.h"

#include "calc/ExplicacionDecisiones.h"
#include "results/decisiones/TextosDecision.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorsel {

namespace {

// The chosen row stands out in the colour of a marker pen.
const QColor kFondoElegida(255, 236, 140);

}  // namespace

// The widgets are stacked as title, rule, queue and reason. The queue has stretch 1, so it alone
// takes the spare height.
PanelDecision::PanelDecision(QWidget* parent) : QWidget(parent) {
  auto* capa = new QVBoxLayout(this);
  titulo_ = new QLabel(this);
  titulo_->setObjectName(QStringLiteral("TituloDecision"));
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  // The title is bold and 15% larger than the label's default font.
  negrita.setPointSizeF(negrita.pointSizeF() * 1.15);
  titulo_->setFont(negrita);
  regla_ = new QLabel(this);
  regla_->setObjectName(QStringLiteral("ReglaDecision"));
  regla_->setWordWrap(true);
  // Rich text because Mostrar() builds bold and italic HTML; every text placed here is therefore
  // HTML-escaped first.
  regla_->setTextFormat(Qt::RichText);
  motivo_ = new QLabel(this);
  motivo_->setObjectName(QStringLiteral("MotivoDecision"));
  motivo_->setWordWrap(true);
  QFont grande = motivo_->font();
  grande.setBold(true);
  motivo_->setFont(grande);
  motivo_->setStyleSheet(QStringLiteral("color: #7a1f00;"));

  // The five header labels follow the order of the Columna enum, and kColumnas is their count.
  cola_ = new QTableWidget(0, kColumnas, this);
  cola_->setObjectName(QStringLiteral("ColaDecision"));
  cola_->setHorizontalHeaderLabels(
      {QStringLiteral("Posición"), QStringLiteral("Pedido"), QStringLiteral("Pieza"),
       QStringLiteral("Fase"), QStringLiteral("Valor")});
  cola_->verticalHeader()->hide();
  cola_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cola_->setSelectionBehavior(QAbstractItemView::SelectRows);
  cola_->horizontalHeader()->setStretchLastSection(true);

  capa->addWidget(titulo_);
  capa->addWidget(regla_);
  capa->addWidget(cola_, 1);
  capa->addWidget(motivo_);
}

// Mostrar() looks up the rule's name and description in this map, and writes dates and values in
// this format.
void PanelDecision::PonerReglas(std::map<int, TextoRegla> reglas, const Formato& formato) {
  reglas_ = std::move(reglas);
  formato_ = formato;
}

// When DatosDeRegla() knows nothing of the rule, the unit is kNinguna: the value column then shows
// "—", its header reads just "Valor" and no direction sentence is added.
void PanelDecision::Mostrar(const Explicacion& e) {
  const Decision& d = e.decision;
  const auto datos = DatosDeRegla(d.idReglaSec);
  const UnidadRegla unidad = datos ? datos->unidad : UnidadRegla::kNinguna;
  titulo_->setText(QStringLiteral("%1 · máquina %2")
                       .arg(formato_.TextoFechaHora(d.t), e.codMaquina));
  // A rule missing from the map is named "Regla N" and has no description.
  const auto texto = reglas_.find(d.idReglaSec);
  const QString nombre = texto != reglas_.end() ? texto->second.nombre
                                                : QStringLiteral("Regla %1").arg(d.idReglaSec);
  const QString descripcion = texto != reglas_.end() ? texto->second.descripcion : QString();
  // Name and description are escaped because the label renders HTML; the id is a number and needs
  // no escaping.
  regla_->setText(QStringLiteral("<b>Regla %1: %2</b>. %3<br><i>%4.</i>")
                      .arg(d.idReglaSec)
                      .arg(nombre.toHtmlEscaped(), descripcion.toHtmlEscaped(),
                           datos ? TextosDecision::Sentido(datos->sentido) : QString()));
  const QString unidadTexto = TextosDecision::Unidad(unidad);
  // The header is replaced on every decision because the unit depends on the rule. For example, a
  // rule in minutes gives "Valor (min)".
  cola_->setHorizontalHeaderItem(
      kValor, new QTableWidgetItem(unidadTexto.isEmpty()
                                       ? QStringLiteral("Valor")
                                       : QStringLiteral("Valor (%1)").arg(unidadTexto)));
  // setRowCount() trims or extends the table to the queue's length; setItem() then replaces every
  // cell, and the table owns the new items.
  cola_->setRowCount(static_cast<int>(d.cola.size()));
  for (std::size_t i = 0; i < d.cola.size(); ++i) {
    const EntradaDecision& f = d.cola[i];
    const int fila = static_cast<int>(i);
    const QString valor = unidad == UnidadRegla::kNinguna
                              ? QStringLiteral("—")
                              : TextosDecision::Valor(f.valor, unidad, formato_);
    // The piece codes are matched to queue entries by index; a shorter list leaves the piece cell
    // empty.
    const QStringList textos{
        f.elegida ? QStringLiteral("▶ %1").arg(f.posicion) : QString::number(f.posicion),
        QString::number(f.idPedido), i < e.codPiezas.size() ? e.codPiezas[i] : QString(),
        QString::number(f.fase), valor};
    for (int c = 0; c < kColumnas; ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      // Only the piece code is left-aligned; the other columns hold numbers and are right-aligned.
      item->setTextAlignment(c == kPieza ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
      if (f.elegida) {
        QFont fuente = item->font();
        fuente.setBold(true);
        item->setFont(fuente);
        item->setBackground(kFondoElegida);
        item->setToolTip(QStringLiteral("La operación elegida"));
      }
      cola_->setItem(fila, c, item);
    }
  }
  cola_->resizeColumnsToContents();
  // `posicionElegida` counts from 1, so position 3 scrolls to row 2. A value below 1 means there
  // is no chosen row to scroll to.
  if (d.posicionElegida >= 1) cola_->scrollToItem(cola_->item(d.posicionElegida - 1, 0));
  motivo_->setText(TextosDecision::Motivo(d, formato_));
}

// The value header keeps whatever unit the last Mostrar() set; only the title, rule text, queue
// rows and reason are reset.
void PanelDecision::MostrarAviso(const QString& texto) {
  titulo_->setText(QStringLiteral("¿Por qué esta?"));
  regla_->setText(texto.toHtmlEscaped());
  cola_->setRowCount(0);
  motivo_->clear();
}

}  // namespace vorsel
