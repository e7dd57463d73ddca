// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MapaOrdenes.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include "about/AboutBox.h"
#include "about/VentanaGuia.h"
#include "results/calculo/OrdenesComparacion.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/comparacion/FormComparacion.h"
#include "results/decisiones/Decisiones.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/PanelGantt.h"
#include "shell/AccionesMain.h"
#include "shell/Dialogos.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/FormMain.h"
#include "shell/OrdenesInstancia.h"
#include "shell/OrdenesMain.h"
#include "shell/PaginaEventos.h"
#include "shell/PaginaGantt.h"
#include "shell/PaginaRejilla.h"
#include "shell/RejillaDatos.h"

namespace vorsel::MapaOrdenes {

void Conectar(FormMain& v) {
  EjecutorOrdenes& ejecutor = v.Ejecutor();
  OrdenesMain& o = v.Ordenes();
  VentanasCalculo& c = v.Calculo();
  const auto orden = [&](IdAccion id, std::function<void()> f) {
    ejecutor.Conectar(v.Acciones().Accion(id), std::move(f));
  };
  using I = IdAccion;

  // "&Principal"
  orden(I::AbrirBaseDatos, [&o] { o.ElegirBaseDatos(); });
  orden(I::NuevoProblema, [&o] { o.NuevoProblema(); });
  orden(I::AbrirProblema, [&o] { o.AbrirProblema(); });
  orden(I::ImportarInstancia, [&v] { v.OrdenesDeInstancia().ImportarInstancia(); });
  orden(I::GuardarProblema, [&o] { o.GuardarProblema(); });
  orden(I::GuardarProblemaComo, [&o] { o.GuardarProblemaComo(); });
  // Closing runs through the runner in the window's closeEvent.
  QObject::connect(v.Acciones().Accion(I::Cerrar), &QAction::triggered, &v, &FormMain::close);

  // "&Herramientas"
  orden(I::VaciarMaquinas, [&o] { o.Vaciar(Vaciado::Maquinas); });
  orden(I::GenerarMaquinas, [&o] { o.Generar(Generador::Maquinas); });
  orden(I::SeleccionarRegla, [&c] { c.SeleccionarRegla(); });
  orden(I::VaciarPiezas, [&o] { o.Vaciar(Vaciado::Piezas); });
  orden(I::GenerarPiezas, [&o] { o.Generar(Generador::Piezas); });
  orden(I::VaciarHojaRuta, [&o] { o.Vaciar(Vaciado::HojaRuta); });
  orden(I::GenerarHojaRuta, [&o] { o.Generar(Generador::HojaRuta); });
  orden(I::VaciarPedidos, [&o] { o.Vaciar(Vaciado::Pedidos); });
  orden(I::GenerarPedidos, [&o] { o.Generar(Generador::Pedidos); });
  orden(I::RecalcularCargas, [&o] { o.RecalculaCargas(); });
  orden(I::RefrescarGantt, [&c] { c.RefrescarGantt(); });

  // "&Secuenciación" and "Si&mulación"
  orden(I::Calcular, [&c] { c.Calcular(); });
  orden(I::InformacionCalculo, [&c] { c.InformacionCalculo(); });
  orden(I::VerRepositorio, [&c] { c.VerRepositorio(); });
  orden(I::CalcularTodasLasReglas, [&c] { c.CalcularTodasLasReglas(); });
  orden(I::CompararReglas, [&c] { c.Comparacion().CompararReglas(); });
  orden(I::HastaFecha, [&c] { c.HastaFecha(); });
  orden(I::EstadoBuffers, [&c] { c.EstadoBuffers(); });
  orden(I::PasoAPaso, [&v] { v.DecisionesCalculo().AbrirPasoAPaso(); });

  // "&Estadísticas" and "&Ayuda"
  orden(I::Graficos, [&o] { o.Graficos(); });
  orden(I::GuiaDeUso, [&v] { VentanaGuia::Mostrar(&v); });
  orden(I::AcercaDe, [&v] {
    AboutBox caja(&v);
    caja.PonerAvisoError([&v, &caja](const QString& texto) { v.DialogosVentana().Error(&caja, texto); });
    caja.exec();
  });

  // The grids: "&Exportar a texto", "Borrar registro", the part colour and
  // the sort buttons of the event log.
  for (RejillaDatos* rejilla : v.Rejillas())
    QObject::connect(rejilla, &RejillaDatos::exportarSolicitado, &ejecutor,
                     [&ejecutor, &o, rejilla] { ejecutor.Ejecutar([&o, rejilla] { o.Exportar(rejilla); }); });
  // Deleting a row deletes it whatever it holds, typing included.
  const auto borrar = [&ejecutor, &o](RejillaDatos* rejilla) {
    return [&ejecutor, &o, rejilla] {
      ejecutor.Ejecutar([&o, rejilla] { o.BorrarRegistro(rejilla); }, EjecutorOrdenes::LoEscrito::Descartar);
    };
  };
  // The record button, and Ctrl+Supr in its grid, which presses it.
  for (PaginaRejilla* pagina : v.findChildren<PaginaRejilla*>())
    if (pagina->Panel()->Borrar())
      QObject::connect(pagina->Panel(), &PanelRegistros::borrarPulsado, &ejecutor, borrar(pagina->Rejilla()));
  // The task grid has no record buttons; Ctrl+Supr deletes there too.
  RejillaDatos* tareas = v.PaginaDeGantt()->Rejilla();
  QObject::connect(tareas, &RejillaDatos::borrarSolicitado, &ejecutor, borrar(tareas));
  RejillaDatos* piezas = v.PaginaPiezas()->Rejilla();
  QObject::connect(v.BotonColorPieza(), &QToolButton::clicked, &ejecutor,
                   [&ejecutor, &o, piezas] { ejecutor.Ejecutar([&o, piezas] { o.ColorPieza(piezas); }); });
  QObject::connect(v.PaginaDeEventos(), &PaginaEventos::ordenSolicitado, &ejecutor, [&ejecutor, &o](int etiqueta) {
    ejecutor.Ejecutar([&o, etiqueta] { o.OrdenarEventos(etiqueta); });
  });

  // The comparison window's own commands: a rule calculated from it shows
  // its schedule at once.
  OrdenesComparacion& comparacion = c.Comparacion();
  QObject::connect(comparacion.Ventana(), &FormComparacion::calcularRegla, &ejecutor,
                   [&ejecutor, &comparacion](const ReglaComparada& regla) {
                     ejecutor.Ejecutar([&comparacion, &regla] { comparacion.CalcularConRegla(regla); });
                   });
  QObject::connect(&comparacion, &OrdenesComparacion::reglaCalculada, &v, [&v] {
    v.Paginas()->setCurrentIndex(FormMain::Gantt);
    v.raise();
    v.activateWindow();
  });
  QObject::connect(comparacion.Ventana(), &FormComparacion::exportarSolicitado, &ejecutor,
                   [&ejecutor, &comparacion] { ejecutor.Ejecutar([&comparacion] { comparacion.Exportar(); }); });

  // "Pantalla completa" of the Gantt page reads the tasks: through the
  // runner instead of straight from the tool bar.
  PanelGantt* panel = c.Gantt();
  QObject::disconnect(panel->Barra(), &BarraHerramientasGantt::pantallaCompletaPedida, panel, nullptr);
  QObject::connect(panel->Barra(), &BarraHerramientasGantt::pantallaCompletaPedida, &ejecutor,
                   [&ejecutor, panel] { ejecutor.Ejecutar([panel] { panel->AbrePantallaCompleta(); }); });

  // A click on the schedule panel of the Gantt page.
  QObject::connect(c.Gantt(), &PanelGantt::duracionProgramaPedida, &ejecutor,
                   [&ejecutor, &c] { ejecutor.Ejecutar([&c] { c.DuracionPrograma(); }); });
}

}  // namespace vorsel::MapaOrdenes
