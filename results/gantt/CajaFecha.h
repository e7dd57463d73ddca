// SPDX-License-Identifier: GPL-3.0-or-later
// A date box that may be empty: a masked text in the locale's short date
// format with four-digit years, and a button that opens a calendar.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace vorsel {

/// The mask follows the locale's short date format with two positions for
/// the day and the month and four for the year ("99/99/9999" for es_ES and
/// en_US); blanks are spaces, so an empty box displays "  /  /    ".
class CajaFecha : public QWidget {
  Q_OBJECT

 public:
  explicit CajaFecha(QWidget* parent = nullptr);

  /// The typed text with the separators and without blanks ("//" when empty).
  QString Texto() const;
  /// True while no digit has been typed.
  bool Vacia() const;
  /// The date the text names in the locale's format; none while the text is
  /// empty, incomplete or not a date.
  std::optional<QDate> Fecha() const;

  void PonerFecha(const QDate& fecha);
  /// Sets the text as typed, for instance "31/02/2024".
  void PonerTexto(const QString& texto);
  void Vaciar();

  QLineEdit* Edicion() const { return edicion_; }
  QToolButton* BotonCalendario() const { return boton_; }

  /// The date format of the box for a locale: the short date format with
  /// "dd", "MM" and "yyyy" fields.
  static QString FormatoCaja(const QLocale& locale);
  /// The input mask for a date format.
  static QString Mascara(const QString& formato);

 signals:
  /// The text changed, by typing or through the calendar.
  void cambiada();

 private:
  void AbreCalendario();

  QLineEdit* edicion_ = nullptr;
  QToolButton* boton_ = nullptr;
  QString formato_;
};

}  // namespace vorsel
