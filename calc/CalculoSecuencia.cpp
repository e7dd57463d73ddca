// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CalculoSecuencia.h"

#include "calc/AnalisisCargas.h"
#include "calc/DuracionPrograma.h"
#include "calc/EjecucionMotor.h"
#include "calc/EstadoCalculo.h"
#include "calc/GeneradorTareas.h"
#include "calc/MedidasPrograma.h"
#include "calc/ObservadorCalculo.h"
#include "calc/Resumen.h"
#include "db/OperacionesEnBloque.h"
#include "db/PuenteMotor.h"
#include "db/ResultadoConsulta.h"
#include "db/LecturaTablas.h"

#include <QDateTime>
#include <QList>

#include <chrono>

#include <vorsel/engine/ReglaSecuenciacion.h>

namespace vorsel {

namespace {

// The progress of the run over all rules counts against the sixteen rules the
// engine knows, whatever the number of rows of ReglasSec.
constexpr double kReglas = 16.0;

double SegundosMonotonos() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits with the views suspended from construction to destruction, so that
// every way out of a calculation, an error included, gives the window back
// its views, on their first rows, and its normal cursor.
class EsperaConVistasSuspendidas {
 public:
  explicit EsperaConVistasSuspendidas(ObservadorCalculo* o) : o_(o) {
    o_->MostrarCursorEspera();
    o_->DesactivaControles();
  }
  ~EsperaConVistasSuspendidas() { Terminar(); }
  EsperaConVistasSuspendidas(const EsperaConVistasSuspendidas&) = delete;
  EsperaConVistasSuspendidas& operator=(const EsperaConVistasSuspendidas&) = delete;

  void Terminar() {
    if (!o_) return;
    o_->IrAlPrimerRegistro();
    o_->ActivaControles();
    o_->RestaurarCursor();
    o_ = nullptr;
  }

 private:
  ObservadorCalculo* o_;
};

}  // namespace

CalculoSecuencia::CalculoSecuencia(EstadoCalculo* estado, ObservadorCalculo* observador,
                                   const Formato& formato)
    : estado_(estado), observador_(observador), formato_(formato), reloj_(SegundosMonotonos) {}

int CalculoSecuencia::ProgresoTrasRegla(int indice) {
  return static_cast<int>(RedondeoPar((indice + 1) / kReglas * 100.0));
}

bool CalculoSecuencia::CalcularSecuencia(const OpcionesCalculo& opciones, QString* error) {
  const double t0 = reloj_();
  CalculoEnMemoria calculo;
  {
    EsperaConVistasSuspendidas espera(observador_);
    const auto hasta = opciones.hastaFecha ? std::optional<FechaHora>(opciones.fechaLimite) : std::nullopt;
    if (!EjecucionMotor::Simular(estado_, hasta, semilla_, &calculo, error)) return false;
    const auto [inicio, fin] = MedidasPrograma::InicioYFin(calculo.eventos);
    DuracionPrograma::Mostrar(estado_, observador_, formato_, inicio, fin);
    espera.Terminar();
  }
  estado_->tiempoCalculo = RedondeaDecimales(reloj_() - t0, 4);
  return Publicar(opciones.todasLasReglas, opciones.indice, std::move(calculo), error);
}

bool CalculoSecuencia::Publicar(bool todasLasReglas, int indice, CalculoEnMemoria calculo, QString* error) {
  // Every figure comes from the problem as it was calculated and from the
  // events in memory; the total load too, so that the first calculation
  // after the problem changed reports the new one.
  std::vector<FinPedido> fines = MedidasPrograma::FinesPedidos(calculo.problema, calculo.eventos);
  Medidas medidas = MedidasPrograma::Calcular(calculo.problema, calculo.eventos, estado_->tiempoCalculo);
  Resumen::EscribirResumen(estado_, std::move(medidas), std::move(fines), observador_, todasLasReglas, indice,
                           formato_);
  if (todasLasReglas || !gantt_) return true;

  std::vector<std::int32_t> colores;
  if (!PuenteMotor::LeerColoresPiezas(&colores, error)) return false;
  ListaTareas tareas =
      GeneradorTareas::Emparejar(GeneradorTareas::FilasEventos(calculo.problema, colores, calculo.eventos));
  calculo = {};  // the events are stored and paired: give their memory back before writing
  if (!GeneradorTareas::EscribirTareas(tareas, observador_, error)) return false;
  tareas = {};
  // The loads depend on the problem alone; only a window that shows them
  // needs their queries run again.
  // The event log was read again when the views came back, after the
  // events were stored.
  return !observador_->MuestraCargas() || AnalisisCargas::RecalculaCargas(estado_, observador_, error);
}

bool CalculoSecuencia::CalcularTodasLasReglas(QString* error) {
  QList<ReglaSec> reglas;
  if (!LecturaTablas::LeerReglas(&reglas, error)) return false;
  // The random rule draws from one seed for the whole run, the one given or
  // one taken from the clock, so that its row can be calculated again.
  const std::optional<std::uint64_t> semillaPrevia = semilla_;
  const std::uint64_t semilla = semilla_.value_or(SemillaDelReloj());
  semilla_ = semilla;
  estado_->todas = {};
  observador_->ProgresoTodasLasReglas(0);
  bool ok = true;
  for (int i = 0; i < reglas.size(); ++i) {
    const ReglaSec& regla = reglas[i];
    estado_->nombreRegla = regla.nombre;
    ok = AsignarReglaATodas(regla.id, error) && CalcularSecuencia({.todasLasReglas = true, .indice = i}, error);
    if (!ok) break;
    const auto datos = DatosDeRegla(regla.id);
    const bool azar = datos && datos->sentido == SentidoRegla::kAzar;
    estado_->todas.reglas.push_back(
        {regla.id, regla.nombre, azar ? std::optional<std::uint64_t>(semilla) : std::nullopt, estado_->medidas});
    observador_->ProgresoTodasLasReglas(ProgresoTrasRegla(i));
  }
  estado_->todas.momento = QDateTime::currentDateTime();
  semilla_ = semillaPrevia;
  observador_->TerminarTodasLasReglas(ok);
  return ok;
}

std::uint64_t CalculoSecuencia::SemillaDelReloj() {
  // Six digits at most: short enough to read and type again.
  const auto ahora = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(ahora).count()) %
             999999 + 1;
}

bool CalculoSecuencia::AsignarReglaATodas(int idReglaSec, QString* error) {
  return OperacionesEnBloque::AsignarReglaATodas(idReglaSec, error);
}

bool CalculoSecuencia::SeleccionarRegla(int idReglaSec, const QString& nombreRegla, QString* error) {
  estado_->nombreRegla = nombreRegla;
  return AsignarReglaATodas(idReglaSec, error);
}

}  // namespace vorsel
