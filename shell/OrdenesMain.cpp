// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OrdenesMain.h"

#include <QFileInfo>

#include "base/ColorTabla.h"
#include "db/Ajustes.h"
#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "files/ExportarTexto.h"
#include "generators/dialogos/ComandosGenerador.h"
#include "files/FicheroProblema.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/estadisticas/TFormEstadisticasGraf.h"
#include "modelos/ModeloResultado.h"
#include "shell/Dialogos.h"
#include "shell/ErrorOrden.h"
#include "shell/RejillaDatos.h"
#include "shell/SelectorColor.h"

namespace vorsel {

namespace {

// The same filter serves opening and "Guardar como".
QString FiltroProblemas() { return QObject::tr("Ficheros de Vorsel (*.tlx)"); }

/// Throws the message of a failed operation.
void Exige(bool ok, const QString& error) { ErrorOrden::Comprobar(ok, error); }

}  // namespace

// Parented to the window, which deletes it. The referenced objects must outlive it.
OrdenesMain::OrdenesMain(Dialogos& dialogos, ModelosDatos& modelos, VentanasCalculo& calculo,
                         SelectorColor& color, QWidget* ventana)
    : QObject(ventana),
      dialogos_(dialogos),
      modelos_(modelos),
      calculo_(calculo),
      color_(color),
      ventana_(ventana) {}

// Every change emits the signal, including the clearing after an import or example.
void OrdenesMain::PonerFicheroProblema(const QString& ruta) {
  ficheroProblema_ = ruta;
  emit ficheroProblemaCambiado(ruta);
}

QString OrdenesMain::TextoVaciado(Vaciado vaciado) {
  switch (vaciado) {
    case Vaciado::Problema:
      return tr("Esta acción vaciará completamente las tablas Maquinas, Piezas, HojaRuta y Pedidos.");
    case Vaciado::Maquinas:
      return tr("Esta acción vaciará completamente la tabla de Hojas de Ruta y la de Máquinas");
    case Vaciado::Piezas:
      return tr("Esta acción vaciará completamente la tabla de Hojas de Ruta, la de Pedidos y la de Piezas");
    case Vaciado::HojaRuta:
      return tr("Esta acción vaciará completamente la tabla de Hojas de Ruta");
    case Vaciado::Pedidos:
      return tr("Esta acción vaciará completamente la tabla de Pedidos");
  }
  // Reached only for a value the switch does not list.
  return {};
}

void OrdenesMain::ElegirBaseDatos() {
  const QString ruta = dialogos_.FicheroAbrir(ventana_, tr("Abrir base de datos"),
                                              tr("Ficheros de Absolute Database (*.abs)"));
  // An empty path means the dialog was cancelled.
  if (!ruta.isEmpty()) CambiarBaseDatos(ruta);
}

// When opening fails, the models are closed so no grid keeps showing tables of a database that is
// gone, and false is returned. The settings are saved before the tables are reopened, but a save
// failure is thrown only after they reopened, so it never leaves the grids closed.
bool OrdenesMain::CambiarBaseDatos(const QString& ruta) {
  QString error;
  if (!BaseDatos::AbrirBaseDatos(ruta, &error)) {
    modelos_.Cerrar();
    dialogos_.ErrorBaseDatos(ventana_, error);
    return false;
  }
  QString aviso;
  const bool guardada = Ajustes::GuardarConfiguracion(BaseDatos::Ruta(), &aviso, carpetaTrabajo_);
  Exige(modelos_.ReabrirTablas(&error), error);
  Exige(guardada, aviso);
  return true;
}

// The controls are switched back on before either failure is thrown, so an error never leaves the
// views suspended. The emptying's own error is reported first.
bool OrdenesMain::VaciarProblema() {
  if (!dialogos_.Confirmar(ventana_, TextoVaciado(Vaciado::Problema))) return false;
  modelos_.DesactivaControles();
  QString error;
  const bool vaciado = OperacionesEnBloque::VaciarProblema(&error);
  QString otro;
  const bool activos = modelos_.ActivaControles(&otro);
  Exige(vaciado, error);
  Exige(activos, otro);
  return true;
}

// Whether the user cancelled is of no use here.
void OrdenesMain::NuevoProblema() { VaciarProblema(); }

void OrdenesMain::Vaciar(Vaciado vaciado) {
  if (!dialogos_.Confirmar(ventana_, TextoVaciado(vaciado))) return;
  QString error;
  // Only the models whose table is among TablasDe(vaciado), compared without case, are selected
  // again.
  Exige(OperacionesEnBloque::Vaciar(vaciado, &error), error);
  const QStringList tablas = OperacionesEnBloque::TablasDe(vaciado);
  for (ModeloTabla* t : modelos_.Tablas())
    if (tablas.contains(t->Tabla(), Qt::CaseInsensitive)) Exige(t->Seleccionar(&error), error);
}

void OrdenesMain::AbrirProblema() {
  const QString ruta = dialogos_.FicheroAbrir(ventana_, tr("Abrir problema"), FiltroProblemas());
  // Siempre: the confirmation is asked even when the database is empty.
  if (!ruta.isEmpty()) CargarProblema(ruta, Confirmacion::Siempre);
}

void OrdenesMain::AbrirFichero(const QString& ruta) {
  // The path is made absolute first, so the recorded problem file does not depend on the working
  // directory. "X.ABS" also counts as a database.
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  if (!absoluta.endsWith(QLatin1String(".abs"), Qt::CaseInsensitive)) {
    CargarProblema(absoluta, Confirmacion::SiHayProblema);
    return;
  }
  const QString anterior = BaseDatos::Ruta();
  // Stops when the new database opened or no database was open before. Otherwise the failure
  // closed the models, so the earlier database and its tables are both reopened.
  if (CambiarBaseDatos(absoluta) || anterior.isEmpty()) return;
  // The program goes on with the database it started on.
  QString error;
  Exige(BaseDatos::AbrirBaseDatos(anterior, &error), error);
  Exige(modelos_.ReabrirTablas(&error), error);
}

// The loads are recalculated and every grid moves to its first row while the views are suspended.
// The controls come back last.
void OrdenesMain::SustituirProblema(const std::function<Resultado<void>()>& escribir) {
  modelos_.DesactivaControles();
  const auto escrito = escribir();
  Exige(escrito.ok(), escrito.error());
  RecalculaCargas();
  // Every grid, the load grids included, ends on its first row.
  calculo_.IrAlPrimerRegistro();
  QString error;
  Exige(modelos_.ActivaControles(&error), error);
}

void OrdenesMain::CargarProblema(const QString& ruta, Confirmacion confirmacion) {
  if (!QFileInfo::exists(ruta)) {
    dialogos_.Confirmar(ventana_, tr("El fichero %1 no existe").arg(ruta));
    return;
  }
  // The whole file is read and checked before anything is emptied, so a
  // bad file never leaves half a problem behind.
  const auto leido = FicheroProblema::Leer(ruta);
  Exige(leido.ok(), leido.error());
  // preguntar starts true, so Siempre always asks. With SiHayProblema, HayProblema sets it, and a
  // database without a problem loads with no question.
  bool preguntar = true;
  QString error;
  if (confirmacion == Confirmacion::SiHayProblema) Exige(ProblemaBD::HayProblema(&preguntar, &error), error);
  if (preguntar && !dialogos_.Confirmar(ventana_, TextoVaciado(Vaciado::Problema))) return;
  // leido is captured by reference; the lambda runs inside SustituirProblema, before this function
  // returns.
  SustituirProblema([&leido] {
    QString fallo;
    return ProblemaBD::ReemplazarProblema(leido.valor(), &fallo) ? Resultado<void>::Correcto()
                                                                 : Resultado<void>::Fallo(fallo);
  });
  // Recorded only after the replacement succeeded, because a failure throws first.
  PonerFicheroProblema(ruta);
}

// Reads the whole problem back from the database, writes it to ruta and records ruta, so later
// "&Guardar problema" writes there without asking.
void OrdenesMain::Escribir(const QString& ruta) {
  QString error;
  DatosProblema datos;
  Exige(ProblemaBD::LeerDatosProblema(&datos, &error), error);
  const auto escrito = FicheroProblema::Escribir(ruta, datos);
  Exige(escrito.ok(), escrito.error());
  PonerFicheroProblema(ruta);
}

void OrdenesMain::GuardarProblemaComo() {
  const QString ruta =
      dialogos_.FicheroGuardar(ventana_, tr("Guardar problema"), FiltroProblemas(), QStringLiteral("tlx"));
  if (ruta.isEmpty()) return;
  // Declining the overwrite returns without writing anything.
  if (QFileInfo::exists(ruta) &&
      !dialogos_.Confirmar(ventana_, tr("El fichero %1 ya existe. ¿Desea reemplazarlo?").arg(ruta)))
    return;
  Escribir(ruta);
}

void OrdenesMain::GuardarProblema() {
  // No recorded file (a new, imported or example problem) falls back to asking for a name.
  if (ficheroProblema_.isEmpty()) {
    GuardarProblemaComo();
    return;
  }
  Escribir(ficheroProblema_);
}

void OrdenesMain::Exportar(RejillaDatos* rejilla) {
  auto* datos = dynamic_cast<ModeloExportable*>(rejilla->model());
  // Checked before the file dialog, so no name is asked for a grid that cannot export.
  Exige(datos != nullptr, tr("Esta rejilla no se puede exportar."));
  const QString ruta = dialogos_.FicheroGuardar(ventana_, tr("Exportar a texto"), tr("Fichero de texto (*.txt)"),
                                                QStringLiteral("txt"));
  if (ruta.isEmpty()) return;
  ResultadoConsulta resultado;
  QString error;
  Exige(datos->LeerTodo(&resultado, &error), error);
  const auto escrito = ExportarTexto::Escribir(resultado, ruta);
  Exige(escrito.ok(), escrito.error());
  // After a successful write, the grid goes back to its first row before the message.
  rejilla->IrAlPrimero();
  dialogos_.Informacion(ventana_, tr("Exportar a texto"), tr("Fichero guardado con éxito."));
}

void OrdenesMain::BorrarRegistro(RejillaDatos* rejilla) {
  ModeloTabla* tabla = rejilla->Tabla();
  // Grids without a ModeloTabla refuse. With no current cell, row() is -1, and that value is
  // passed to BorrarFila as is.
  Exige(tabla != nullptr, tr("En esta rejilla no se pueden borrar filas."));
  QString error;
  Exige(tabla->BorrarFila(rejilla->currentIndex().row(), &error), error);
}

void OrdenesMain::ColorPieza(RejillaDatos* piezas) {
  ModeloTabla* tabla = piezas->Tabla();
  QString error;
  // The checks run in order: a database open, then a part chosen. Only then does the colour dialog
  // open, and an empty result means the user cancelled.
  Exige(BaseDatos::EstaAbierta(), tr("No hay ninguna base de datos abierta."));
  const int fila = piezas->currentIndex().row();
  Exige(tabla && fila >= 0, tr("No hay ninguna pieza elegida."));
  const auto color = color_.Elegir(ventana_);
  if (!color) return;
  const QModelIndex celda = tabla->index(fila, tabla->ColumnaDe(QStringLiteral("ColorGantt")));
  // The ColorGantt cell of the current row takes the colour in the table's own format, and the row
  // is then saved.
  Exige(tabla->setData(celda, ColorTablaDeRgb(color->rgb())), tr("No se ha podido cambiar el color."));
  Exige(tabla->GuardarFila(&error), error);
}

void OrdenesMain::RecalculaCargas() {
  ResultadoCargas cargas;
  QString error;
  // A failed query throws before the charts are told anything.
  Exige(modelos_.RecalculaCargas(&cargas, &error), error);
  calculo_.CargasRecalculadas(cargas);
}

void OrdenesMain::OrdenarEventos(int etiqueta) {
  QString error;
  Exige(modelos_.OrdenarEventos(etiqueta, &error), error);
}

void OrdenesMain::Graficos() {
  // The window is local and shown modally through calculo_, so it lives only for this call. The
  // duration reader captures this, and it is used only within that time.
  TFormEstadisticasGraf ventana(calculo_.DialogosGraficos(), ventana_);
  ventana.PonerCargasMaquina(modelos_.QCargaMaqPorMaq()->Resultado());
  ventana.PonerLectorDuracion([this](FechaHora* inicio, FechaHora* fin, QString* error) {
    return calculo_.LeerDuracionPrograma(inicio, fin, error);
  });
  ventana.Maximizar(ventana_);
  calculo_.Modal(&ventana);
}

void OrdenesMain::Generar(Generador generador) {
  // Each generator reports its warnings through dialogos_, with the parent and title it chooses.
  const auto avisar = [this](QWidget* padre, const QString& titulo, const QString& texto) {
    dialogos_.Advertencia(padre, titulo, texto);
  };
  QString error;
  bool escrito = false;
  QString tabla;
  switch (generador) {
    case Generador::Maquinas:
      escrito = ComandosGenerador::GenerarMaquinas(ventana_, avisar, &error);
      tabla = QStringLiteral("Maquinas");
      break;
    case Generador::Piezas:
      escrito = ComandosGenerador::GenerarPiezas(ventana_, avisar, &error);
      tabla = QStringLiteral("Piezas");
      break;
    case Generador::HojaRuta:
      escrito = ComandosGenerador::GenerarHojasRuta(ventana_, avisar, &error);
      tabla = QStringLiteral("HoraRuta");
      break;
    case Generador::Pedidos:
      escrito = ComandosGenerador::GenerarPedidos(ventana_, avisar, &error);
      tabla = QStringLiteral("Pedidos");
      break;
  }
  // A non-empty error throws, even when something was written.
  Exige(error.isEmpty(), error);
  // Nothing was written, for example after a cancelled dialog, so no grid is read again.
  if (!escrito) return;
  // Only the models whose table name matches tabla exactly are selected again.
  for (ModeloTabla* t : modelos_.Tablas())
    if (t->Tabla() == tabla) Exige(t->Seleccionar(&error), error);
}

}  // namespace vorsel
