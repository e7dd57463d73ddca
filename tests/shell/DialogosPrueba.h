// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs answered by the test: each question takes the next scripted
// answer, and every question and notice is recorded.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "results/calculo/DialogosCalculo.h"
#include "shell/Dialogos.h"

namespace vorsel::prueba {

class DialogosPrueba : public Dialogos {
 public:
  struct Aviso {
    /// "confirmar", "errorBaseDatos", "error", "advertencia", "informacion"; and from the
    /// calculation windows "pregunta", "atencion", "errorCalculo", "ventana"
    /// (a modal window shown; texto is its object name).
    QString tipo;
    QString titulo;
    QString texto;
  };

  QList<bool> respuestasConfirmar;   ///< default OK when the list runs out
  QStringList ficherosAbrir;         ///< default cancel
  QStringList ficherosGuardar;       ///< default cancel
  QList<QColor> colores;             ///< default cancel
  QList<Aviso> avisos;
  QList<QColor> coloresIniciales;    ///< the colour each colour dialog opened on
  QStringList filtros;               ///< the filter of each file dialog

  bool Confirmar(QWidget* padre, const QString& texto) override;
  void ErrorBaseDatos(QWidget* padre, const QString& detalle) override;
  void Error(QWidget* padre, const QString& texto) override;
  void Advertencia(QWidget* padre, const QString& titulo, const QString& texto) override;
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override;
  QString FicheroAbrir(QWidget* padre, const QString& titulo, const QString& filtro) override;
  QString FicheroGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                         const QString& sufijo) override;
  std::optional<QColor> Color(QWidget* padre, const QColor& inicial) override;

  /// The recorded notices of one kind.
  QList<Aviso> De(const QString& tipo) const;
  /// Forgets every notice recorded so far.
  void Olvidar() { avisos.clear(); }
};

/// The dialogs of the calculation windows, recorded in the same list as the
/// main window's, so that a test sees every message of a command.
class DialogosCalculoPrueba : public DialogosCalculo {
 public:
  explicit DialogosCalculoPrueba(DialogosPrueba& comun) : comun_(comun) {}

  /// Answers to "Confirmación" and "Atención" questions; OK when empty.
  QList<bool> respuestas;
  /// Runs in place of the user for each modal window; Accepted by default.
  std::function<int(QDialog*)> alMostrar;
  QString ficheroTexto;  ///< the repository file chosen; empty cancels

  bool Confirmar(QWidget* padre, const QString& texto) override;
  bool Atencion(QWidget* padre, const QString& texto) override;
  void Error(QWidget* padre, const QString& texto) override;
  QString FicheroTexto(QWidget* padre) override;
  QPrinter* Impresora(QWidget* padre) override;
  int Modal(QDialog* ventana) override;

 private:
  DialogosPrueba& comun_;
};

}  // namespace vorsel::prueba
