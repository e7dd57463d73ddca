// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of the last calculation for the windows: "¿Por qué esta?"
// for one start event, and the step-by-step walk through every decision.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "calc/ExplicacionDecisiones.h"
#include "db/EventosInicio.h"
#include "base/Formato.h"
#include "results/decisiones/VentanaPasoAPaso.h"
#include "results/decisiones/VentanaPorQueEsta.h"
#include "results/gantt/TareaGantt.h"

class QWidget;

namespace vorsel {

struct EstadoCalculo;

class Decisiones : public QObject {
  Q_OBJECT

 public:
  /// `estado` is the state the calculations of the window leave (it may be
  /// null); `ventana` the parent of the windows. Both outlive this object.
  Decisiones(const EstadoCalculo* estado, QWidget* ventana, const Formato& formato = Formato());
  ~Decisiones() override;

  /// Where a failure to open the step-by-step window is shown.
  void PonerAviso(std::function<void(const QString&)> aviso) { aviso_ = std::move(aviso); }

  /// Forgets what was read: after a calculation or with another database.
  void Invalidar();

  /// Reads the start events and the rule texts, once until the next
  /// Invalidar(). False with a Spanish message when there is nothing to
  /// explain.
  bool Preparar(QString* error);

  ExplicacionDecisiones& Explicaciones() { return explicacion_; }
  const std::map<int, TextoRegla>& Reglas() const { return reglas_; }
  /// The task list of the step-by-step window's Gantt chart, read on the
  /// first call after Preparar(); empty without one.
  const std::vector<TareaGantt>& Tareas();
  const Formato& FormatoTextos() const { return formato_; }

  /// "¿Por qué esta?" for start event `idEvento`, or for the start of the
  /// task of machine `nMaq` and order `idPedido` at `inicio`. A message
  /// stands in the window when there is no explanation.
  void ExplicarEvento(qint64 idEvento);
  void ExplicarTarea(int nMaq, int idPedido, double inicio);
  /// Opens the step-by-step window on its first decision.
  void AbrirPasoAPaso();

  VentanaPorQueEsta* PorQueEsta() const { return porQueEsta_; }
  VentanaPasoAPaso* PasoAPaso() const { return pasoAPaso_; }

 private:
  void ExplicarIndice(int indice, const QString& aviso);
  VentanaPorQueEsta* AbrirPorQueEsta();

  const EstadoCalculo* estado_;
  QWidget* ventana_;
  Formato formato_;
  bool preparada_ = false;
  ExplicacionDecisiones explicacion_;
  std::map<int, TextoRegla> reglas_;
  std::optional<std::vector<TareaGantt>> tareas_;
  QPointer<VentanaPorQueEsta> porQueEsta_;
  QPointer<VentanaPasoAPaso> pasoAPaso_;
  std::function<void(const QString&)> aviso_;
};

}  // namespace vorsel
