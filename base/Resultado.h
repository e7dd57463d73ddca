// SPDX-License-Identifier: GPL-3.0-or-later
// A value or the Spanish text that explains why there is none.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace vorsel {

/// The outcome of a reading or a conversion: either a value or an error text
/// meant for the user.
template <typename T>
class Resultado {
 public:
  static Resultado Correcto(T valor) {
    Resultado r;
    r.valor_ = std::move(valor);
    return r;
  }
  static Resultado Fallo(QString error) {
    Resultado r;
    r.error_ = std::move(error);
    return r;
  }

  bool ok() const { return valor_.has_value(); }
  explicit operator bool() const { return ok(); }
  /// Only valid when ok().
  const T& valor() const { return *valor_; }
  T& valor() { return *valor_; }
  /// Empty when ok().
  const QString& error() const { return error_; }

 private:
  Resultado() = default;
  std::optional<T> valor_;
  QString error_;
};

/// The outcome of an operation that yields nothing but may fail.
template <>
class Resultado<void> {
 public:
  static Resultado Correcto() { return Resultado(QString(), true); }
  static Resultado Fallo(QString error) { return Resultado(std::move(error), false); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const QString& error() const { return error_; }

 private:
  Resultado(QString error, bool ok) : error_(std::move(error)), ok_(ok) {}
  QString error_;
  bool ok_ = false;
};

}  // namespace vorsel
