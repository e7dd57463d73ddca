// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OrdenesInstancia.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include "db/OperacionesEnBloque.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"
#include "files/ImportacionInstancia.h"
#include "shell/DialogoInstancia.h"
#include "shell/Dialogos.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/ErrorOrden.h"
#include "shell/OrdenesMain.h"

namespace vorsel {

namespace {

// A false ok throws, so the steps after each call run only while every earlier step succeeded.
void Exige(bool ok, const QString& error) { ErrorOrden::Comprobar(ok, error); }

// Uses the file name of the path when the instance has no name of its own. The best makespan is
// added only when it is set.
QString Aviso(const InstanciaImportada& r) {
  const QString nombre = r.instancia.nombre.isEmpty() ? QFileInfo(r.ruta).fileName() : r.instancia.nombre;
  QString texto = QObject::tr("Instancia %1 importada: %2 trabajos en %3 máquinas.")
                      .arg(nombre)
                      .arg(r.instancia.trabajos.size())
                      .arg(r.instancia.maquinas);
  if (r.mejorMakespan) texto += QObject::tr(" Mejor makespan conocido: %1").arg(*r.mejorMakespan);
  return texto;
}

}  // namespace

// Parented to the window, so Qt deletes it with the window. The referenced objects must live at
// least as long.
OrdenesInstancia::OrdenesInstancia(Dialogos& dialogos, EjecutorOrdenes& ejecutor, OrdenesMain& ordenes,
                                   QWidget* ventana)
    : QObject(ventana),
      dialogos_(dialogos),
      ejecutor_(ejecutor),
      ordenes_(ordenes),
      ventana_(ventana) {}

// When the user declines the emptying, nothing is written and the file name is kept.
void OrdenesInstancia::Sustituir(const std::function<Resultado<void>()>& escribir, const QString& aviso) {
  if (!dialogos_.Confirmar(ventana_, OrdenesMain::TextoVaciado(Vaciado::Problema))) return;
  ordenes_.SustituirProblema(escribir);
  // The problem came from no problem file: "&Guardar problema" asks for a
  // name rather than write over the last file (or over an example).
  ordenes_.PonerFicheroProblema(QString());
  // The notice is shown only when the window is a QMainWindow, which has a status bar.
  if (auto* principal = qobject_cast<QMainWindow*>(ventana_)) principal->statusBar()->showMessage(aviso);
}

void OrdenesInstancia::ImportarInstancia() {
  const QString ruta =
      dialogos_.FicheroAbrir(ventana_, tr("Importar instancia clásica"), tr("Instancias clásicas (*.txt *)"));
  if (ruta.isEmpty()) return;
  // A missing file is only reported, through the confirmation dialog; nothing else happens.
  if (!QFileInfo::exists(ruta)) {
    dialogos_.Confirmar(ventana_, tr("El fichero %1 no existe").arg(ruta));
    return;
  }
  // The whole file is checked before anything is asked.
  const auto bytes = LectorInstancias::LeerBytes(ruta);
  Exige(bytes.ok(), bytes.error());
  // nombres.value(0) is an empty string when the file lists no instance. Decoding that first
  // instance checks the file before any dialog opens.
  const QStringList nombres = LectorInstancias::Instancias(bytes.valor());
  const auto leida = LectorInstancias::Decodificar(bytes.valor(), nombres.value(0));
  Exige(leida.ok(), tr("No se importa el fichero %1. %2").arg(ruta, leida.error()));

  DialogoInstancia dialogo(nombres, ventana_);
  // Cancelling the options dialog leaves the problem untouched.
  if (dialogo.exec() != QDialog::Accepted) return;
  // The file is read again with the options the user chose.
  const auto preparada = ImportacionInstancia::Preparar(ruta, dialogo.Opciones());
  Exige(preparada.ok(), preparada.error());
  const InstanciaImportada& r = preparada.valor();
  // r points into preparada, which outlives the synchronous Sustituir call that uses it.
  Sustituir([&r] { return ImportacionInstancia::Guardar(r); }, Aviso(r));
}

// Instances go through the same preparation as an import, with the default release date and the
// catalogue's makespan. Every other example is read as a problem file.
void OrdenesInstancia::AbrirEjemplo(const QString& carpeta, const Ejemplo& ejemplo) {
  const QString ruta = QDir(carpeta).filePath(ejemplo.fichero);
  if (ejemplo.EsInstancia()) {
    OpcionesImportacion op;
    op.desde = ImportacionInstancia::DesdePorDefecto();
    op.mejorMakespan = ejemplo.mejorMakespan;
    const auto preparada = ImportacionInstancia::Preparar(ruta, op);
    Exige(preparada.ok(), preparada.error());
    const InstanciaImportada& r = preparada.valor();
    Sustituir([&r] { return ImportacionInstancia::Guardar(r); }, Aviso(r));
    return;
  }
  // The whole file is read before the confirmation, so a bad file throws before anything is asked
  // or emptied.
  const auto leido = FicheroProblema::Leer(ruta);
  Exige(leido.ok(), leido.error());
  const DatosProblema& datos = leido.valor();
  Sustituir(
      [&datos] {
        QString error;
        // Turns the bool and error out-parameter into the Resultado that SustituirProblema
        // expects.
        return ProblemaBD::ReemplazarProblema(datos, &error) ? Resultado<void>::Correcto()
                                                             : Resultado<void>::Fallo(error);
      },
      tr("Ejemplo abierto: %1.").arg(ejemplo.titulo));
}

void OrdenesInstancia::LlenarMenuEjemplos(QMenu* menu, const QString& carpeta) {
  menu->clear();
  bool hayProblemas = false;
  bool separado = false;
  for (const Ejemplo& e : CatalogoEjemplos::Ejemplos()) {
    // An empty folder skips every entry, so the menu ends with the disabled line.
    if (carpeta.isEmpty() || !QFileInfo::exists(QDir(carpeta).filePath(e.fichero))) continue;
    // The teaching problems above, the classic instances below.
    if (e.EsInstancia() && hayProblemas && !separado) {
      menu->addSeparator();
      separado = true;
    }
    hayProblemas = hayProblemas || !e.EsInstancia();
    QAction* accion = menu->addAction(e.titulo);
    // The name comes from the file's base name: "dir/abc.tlx" gives "Ejemplo_abc".
    accion->setObjectName(QStringLiteral("Ejemplo_") + QFileInfo(e.fichero).completeBaseName());
    accion->setStatusTip(e.fichero);
    // carpeta and e are copied because the action fires long after the loop. Each click goes
    // through the runner, which handles what AbrirEjemplo throws.
    connect(accion, &QAction::triggered, this,
            [this, carpeta, e] { ejecutor_.Ejecutar([this, carpeta, e] { AbrirEjemplo(carpeta, e); }); });
  }
  // Runs only when no example was added.
  if (menu->actions().isEmpty()) menu->addAction(tr("No se encuentra la carpeta de ejemplos"))->setEnabled(false);
}

}  // namespace vorsel
