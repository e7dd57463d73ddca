// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/CajaFecha.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

#include "base/Formato.h"

namespace vorsel {

namespace {

// The letters that stand for day, month and year fields in a Qt date format.
bool EsCampo(QChar c) {
  return c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y');
}

}  // namespace

// Turns each run of one field letter into a fixed width: "d/M/yy" becomes "dd/MM/yyyy". Other
// characters are copied run by run.
QString CajaFecha::FormatoCaja(const QLocale& locale) {
  const QString corto = Formato(locale).FormatoFecha();
  QString resultado;
  qsizetype i = 0;
  while (i < corto.size()) {
    const QChar c = corto[i];
    qsizetype fin = i + 1;
    if (c == QLatin1Char('\'')) {  // quoted text stays as it is
      // An unclosed quote copies the rest of the format unchanged.
      fin = corto.indexOf(QLatin1Char('\''), i + 1);
      fin = fin < 0 ? corto.size() : fin + 1;
      resultado += corto.mid(i, fin - i);
    } else {
      while (fin < corto.size() && corto[fin] == c) ++fin;
      if (c == QLatin1Char('d'))
        resultado += QStringLiteral("dd");
      else if (c == QLatin1Char('M'))
        resultado += QStringLiteral("MM");
      else if (c == QLatin1Char('y'))
        resultado += QStringLiteral("yyyy");
      else
        resultado += corto.mid(i, fin - i);
    }
    i = fin;
  }
  return resultado;
}

// Each unquoted field letter becomes '9', a required digit, so "dd/MM/yyyy" gives "99/99/9999; ".
// The trailing "; " makes the blank a space.
QString CajaFecha::Mascara(const QString& formato) {
  static const QString especiales = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
  QString mascara;
  bool citado = false;
  for (const QChar c : formato) {
    if (c == QLatin1Char('\'')) {
      // Quote marks themselves are dropped from the mask; letters inside quotes are kept as fixed
      // text.
      citado = !citado;
      continue;
    }
    if (!citado && EsCampo(c)) {
      mascara += QLatin1Char('9');
      continue;
    }
    // Characters with a meaning in QLineEdit masks are escaped so they appear as literal
    // separators.
    if (especiales.contains(c)) mascara += QLatin1Char('\\');
    mascara += c;
  }
  return mascara + QStringLiteral("; ");
}

CajaFecha::CajaFecha(QWidget* parent)
    : QWidget(parent), formato_(FormatoCaja(QLocale())) {
  edicion_ = new QLineEdit(this);
  edicion_->setObjectName(QStringLiteral("Edicion"));
  edicion_->setInputMask(Mascara(formato_));
  // Wide enough for a full date with some spare, plus 12 pixels for the frame.
  edicion_->setMinimumWidth(edicion_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
  boton_ = new QToolButton(this);
  boton_->setObjectName(QStringLiteral("Calendario"));
  boton_->setText(QStringLiteral("…"));
  boton_->setToolTip(tr("Calendario"));
  boton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // Clicking the button leaves the keyboard focus in the text.
  boton_->setFocusPolicy(Qt::NoFocus);

  auto* capa = new QHBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(1);
  capa->addWidget(edicion_, 1);
  capa->addWidget(boton_);
  setFocusProxy(edicion_);

  // textChanged also fires on setText and clear, so PonerFecha, PonerTexto and Vaciar emit
  // cambiada too.
  connect(edicion_, &QLineEdit::textChanged, this, &CajaFecha::cambiada);
  connect(boton_, &QToolButton::clicked, this, &CajaFecha::AbreCalendario);
}

QString CajaFecha::Texto() const { return edicion_->text(); }

bool CajaFecha::Vacia() const {
  // The masked text keeps its separators, so emptiness is judged by the absence of any digit.
  for (const QChar c : edicion_->text())
    if (c.isDigit()) return false;
  return true;
}

std::optional<QDate> CajaFecha::Fecha() const {
  if (Vacia()) return std::nullopt;
  // Parsing with the box's own format fails on partial input such as "12/0 /    ", which yields an
  // invalid date and so no value.
  const QDate fecha = QLocale().toDate(edicion_->text(), formato_);
  if (!fecha.isValid()) return std::nullopt;
  return fecha;
}

void CajaFecha::PonerFecha(const QDate& fecha) { edicion_->setText(QLocale().toString(fecha, formato_)); }

void CajaFecha::PonerTexto(const QString& texto) { edicion_->setText(texto); }

void CajaFecha::Vaciar() { edicion_->clear(); }

void CajaFecha::AbreCalendario() {
  // The menu lives on the stack and exec blocks; the calendar and its action are children of the
  // menu and go with it.
  QMenu menu(this);
  auto* calendario = new QCalendarWidget(&menu);
  calendario->setGridVisible(true);
  if (const auto fecha = Fecha()) calendario->setSelectedDate(*fecha);
  auto* accion = new QWidgetAction(&menu);
  accion->setDefaultWidget(calendario);
  menu.addAction(accion);
  connect(calendario, &QCalendarWidget::clicked, &menu, [this, &menu](const QDate& fecha) {
    PonerFecha(fecha);
    menu.close();
  });
  // activated covers double click and Enter, and clicked covers a single click; either sets the
  // date and closes the menu.
  connect(calendario, &QCalendarWidget::activated, &menu, [this, &menu](const QDate& fecha) {
    PonerFecha(fecha);
    menu.close();
  });
  // Pops up just below the text field.
  menu.exec(edicion_->mapToGlobal(QPoint(0, edicion_->height())));
}

}  // namespace vorsel
