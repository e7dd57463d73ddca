// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of the user's guide from the program itself: the main
// window built as the program builds it, on a scratch database, driven
// through its own menus as a user would; every window that opens is
// answered in turn, and those the guide shows are saved as PNG files.
//
//   vorsel-capturas CARPETA EJEMPLOS [NOMBRE...]
//
// EJEMPLOS is the folder of the examples that "Abrir ejemplo" offers. With
// names, only those pictures are made again (the steps before them still
// run). Run it under a virtual display (scripts/capturas-guia.sh). Each
// picture is one entry of the table in Capturas(): a new window of the
// guide is one more entry.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "db/Ajustes.h"
#include "db/BaseDatos.h"
#include "db/LecturaTablas.h"
#include "shell/FormMain.h"
#include "shell/Programa.h"
#include "shell/RejillaDatos.h"
#include "vorsel/engine/Tiempo.h"

using namespace vorsel;

namespace {

/// The size of the main window in the pictures; windows that fill the
/// screen are shown at this size too, so that the pictures read alike.
constexpr int kAncho = 1000;
constexpr int kAlto = 660;

/// What is done with one window that opens while a command runs.
using Respuesta = std::function<void(QWidget*)>;

/// Drives the main window through its menus and answers, in order, the
/// modal windows and pop-up menus that open meanwhile.
class Guion {
 public:
  Guion(FormMain& ventana, const QString& carpeta, const QStringList& nombres)
      : ventana_(ventana), carpeta_(carpeta), nombres_(nombres) {
    vigia_.setInterval(40);
    QObject::connect(&vigia_, &QTimer::timeout, [this] { Vigilar(); });
    vigia_.start();
  }

  FormMain& Ventana() const { return ventana_; }

  /// The menu item with this object name, answered by respuestas in order.
  void Orden(const char* accion, const QList<Respuesta>& respuestas = {}) {
    Ejecutar(QString::fromLatin1(accion), respuestas, [this, accion] {
      QAction* a = ventana_.findChild<QAction*>(QString::fromLatin1(accion));
      if (a) a->trigger();
      return a != nullptr;
    });
  }

  /// Runs hacer, whose windows respuestas answer; false from hacer when it
  /// could not start.
  void Ejecutar(const QString& que, const QList<Respuesta>& respuestas, const std::function<bool()>& hacer) {
    for (const Respuesta& r : respuestas) respuestas_.enqueue(r);
    if (!hacer()) Falla(QStringLiteral("no se puede: ") + que);
    Asentar();
    if (!respuestas_.isEmpty()) {
      Falla(QStringLiteral("%1: %2 ventanas esperadas no se abrieron").arg(que).arg(respuestas_.size()));
      respuestas_.clear();
    }
  }

  /// The page of the main window with this caption.
  void Pagina(const QString& titulo) {
    QTabWidget* paginas = ventana_.Paginas();
    for (int i = 0; i < paginas->count(); ++i)
      if (paginas->tabText(i) == titulo) paginas->setCurrentIndex(i);
    Asentar();
  }

  /// The main window with the menus of camino open, each inside the one
  /// before ("&Principal", "Abrir &ejemplo"), as a user sees them.
  void GuardarMenu(const QStringList& camino, const QString& nombre) {
    vigia_.stop();
    QList<QMenu*> abiertos;
    QWidget* padre = ventana_.menuBar();
    for (const QString& titulo : camino) {
      QAction* accion = nullptr;
      for (QAction* a : padre->actions())
        if (a->text() == titulo) accion = a;
      if (!accion || !accion->menu()) {
        Falla(QStringLiteral("no hay ningún menú ") + titulo);
        break;
      }
      QPoint esquina;
      if (auto* barra = qobject_cast<QMenuBar*>(padre)) {
        esquina = barra->mapToGlobal(barra->actionGeometry(accion).bottomLeft());
        barra->setActiveAction(accion);
      } else {
        auto* menu = static_cast<QMenu*>(padre);
        esquina = menu->mapToGlobal(menu->actionGeometry(accion).topRight());
        menu->setActiveAction(accion);
      }
      if (!accion->menu()->isVisible()) accion->menu()->popup(esquina);
      abiertos << accion->menu();
      Asentar();
      padre = accion->menu();
    }
    // The menus and a margin of the window around them.
    QRect zona(ventana_.menuBar()->mapToGlobal(QPoint(0, 0)), QSize(1, ventana_.menuBar()->height()));
    for (QMenu* m : abiertos) zona |= m->geometry();
    zona = zona.adjusted(0, 0, 24, 24) & QRect(ventana_.mapToGlobal(QPoint(0, 0)), ventana_.size());
    GuardarPantalla(zona, nombre);
    for (auto it = abiertos.rbegin(); it != abiertos.rend(); ++it) (*it)->close();
    Asentar();
    vigia_.start();
  }

  /// Saves the picture of w as nombre.png, when that picture is wanted.
  void Guardar(QWidget* w, const QString& nombre) {
    if (!Quiere(nombre)) return;
    if (w->isWindow() && (w->width() > kAncho || w->height() > kAlto)) w->resize(kAncho, kAlto);
    Asentar();
    Escribir(w->grab(), nombre);
  }

  /// The screen where w is, with the windows and menus over it.
  void GuardarPantalla(QWidget* w, const QString& nombre) {
    GuardarPantalla(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), nombre);
  }
  void GuardarPantalla(const QRect& zona, const QString& nombre) {
    if (!Quiere(nombre)) return;
    Asentar();
    Escribir(ventana_.screen()->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height()), nombre);
  }

  void Falla(const QString& texto) {
    std::fprintf(stderr, "%s\n", qPrintable(texto));
    ++fallos_;
  }
  int Fallos() const { return fallos_; }

  /// Lets the windows lay themselves out and paint.
  static void Asentar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }

 private:
  bool Quiere(const QString& nombre) const { return nombres_.isEmpty() || nombres_.contains(nombre); }

  void Escribir(const QPixmap& imagen, const QString& nombre) {
    const QString ruta = QDir(carpeta_).filePath(nombre + QStringLiteral(".png"));
    if (!imagen.save(ruta, "PNG", 9)) {
      Falla(QStringLiteral("no se ha podido guardar ") + ruta);
      return;
    }
    std::printf("%s\n", qPrintable(ruta));
  }

  void Vigilar() {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w || w == atendida_) {
      if (!w) atendida_ = nullptr;
      return;
    }
    atendida_ = w;
    if (qEnvironmentVariableIsSet("VORSEL_CAPTURAS_TRAZA"))
      std::fprintf(stderr, "ventana: %s «%s»\n", w->metaObject()->className(), qPrintable(w->windowTitle()));
    // A command that fails spoils the pictures after it.
    if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->icon() == QMessageBox::Critical)
      Falla(QStringLiteral("error: ") + caja->text() + QLatin1Char(' ') + caja->informativeText());
    if (respuestas_.isEmpty()) {
      Falla(QStringLiteral("ventana inesperada: %1 «%2»").arg(QString::fromLatin1(w->metaObject()->className()),
                                                             w->windowTitle()));
      w->close();
      return;
    }
    const Respuesta r = respuestas_.dequeue();
    // Answered once it has been laid out and painted.
    QTimer::singleShot(150, w, [w, r] { r(w); });
  }

  FormMain& ventana_;
  QString carpeta_;
  QStringList nombres_;
  QQueue<Respuesta> respuestas_;
  QTimer vigia_;
  /// The window last answered; empty once it is gone, so that a dialog
  /// built later at the same address (one on the stack) is answered too.
  QPointer<QWidget> atendida_;
  int fallos_ = 0;
};

/// OK: the accepting button of a message box, or accepting a dialog.
void Aceptar(QWidget* w) {
  if (auto* caja = qobject_cast<QMessageBox*>(w)) {
    for (QAbstractButton* b : caja->buttons())
      if (caja->buttonRole(b) == QMessageBox::AcceptRole || caja->buttonRole(b) == QMessageBox::YesRole) {
        b->click();
        return;
      }
  }
  if (auto* dialogo = qobject_cast<QDialog*>(w)) {
    dialogo->accept();
    return;
  }
  w->close();
}

void Cerrar(QWidget* w) { w->close(); }

/// Left alone: a window that goes away by itself.
void Dejar(QWidget*) {}

/// Takes the picture of the window, then does luego with it.
Respuesta Foto(Guion& g, const QString& nombre, const Respuesta& luego = Aceptar) {
  return [&g, nombre, luego](QWidget* w) {
    g.Guardar(w, nombre);
    luego(w);
  };
}

/// Takes the picture of the main window with the window or menu over it.
Respuesta FotoPantalla(Guion& g, const QString& nombre, const Respuesta& luego = Cerrar) {
  return [&g, nombre, luego](QWidget* w) {
    g.GuardarPantalla(&g.Ventana(), nombre);
    luego(w);
  };
}

/// Chooses, in the first list of the window, the row whose first column
/// reads texto.
Respuesta Elegir(const QString& texto, const Respuesta& luego) {
  return [texto, luego](QWidget* w) {
    if (auto* lista = w->findChild<QTreeWidget*>()) {
      const auto filas = lista->findItems(texto, Qt::MatchExactly, 0);
      if (!filas.isEmpty()) lista->setCurrentItem(filas.first());
    }
    luego(w);
  };
}

/// Types into boxes of the window: each entry names a text box, or a
/// control that holds one, by its object name.
Respuesta Teclear(const QList<std::pair<QString, QString>>& textos, const Respuesta& luego) {
  return [textos, luego](QWidget* w) {
    for (const auto& [nombre, texto] : textos) {
      QWidget* control = w->findChild<QWidget*>(nombre);
      auto* caja = qobject_cast<QLineEdit*>(control);
      if (!caja && control) caja = control->findChild<QLineEdit*>();
      if (caja) {
        caja->selectAll();
        caja->insert(texto);
      }
    }
    luego(w);
  };
}

/// A quarter of the way through the last calculation's schedule, when the
/// queues are long, as the date and the hour texts of the date window.
std::pair<QString, QString> CuartoDelPrograma() {
  ResultadoConsulta tareas;
  if (!LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &tareas, nullptr) || tareas.filas.isEmpty())
    return {};
  FechaHora inicio = tareas.Valor(0, QStringLiteral("Inicio")).toDouble();
  FechaHora fin = tareas.Valor(0, QStringLiteral("Fin")).toDouble();
  for (int i = 1; i < tareas.filas.size(); ++i) {
    inicio = std::min(inicio, tareas.Valor(i, QStringLiteral("Inicio")).toDouble());
    fin = std::max(fin, tareas.Valor(i, QStringLiteral("Fin")).toDouble());
  }
  // Day counts start on 30 December 1899.
  const QDateTime origen(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  const qint64 desde = DiasAMilisegundos(inicio);
  const QDateTime cuarto = origen.addMSecs(desde + (DiasAMilisegundos(fin) - desde) / 4);
  return {cuarto.date().toString(QStringLiteral("dd/MM/yyyy")),
          QTime(cuarto.time().hour(), 0).toString(QStringLiteral("HH:mm:ss"))};
}

struct Captura {
  QString nombre;
  std::function<void(Guion&)> pasos;
};

/// The main window on the page with this caption.
Captura FotoPagina(const QString& nombre, const QString& pagina) {
  return {nombre, [nombre, pagina](Guion& g) {
            g.Pagina(pagina);
            g.Guardar(&g.Ventana(), nombre);
          }};
}

/// The guide's pictures, in the order of the guide; each step leaves the
/// program as the next one expects it.
QList<Captura> Capturas() {
  return {
      {QStringLiteral("abrir-ejemplo"),
       [](Guion& g) {
         g.GuardarMenu({QStringLiteral("&Principal"), QStringLiteral("Abrir &ejemplo")},
                       QStringLiteral("abrir-ejemplo"));
         g.Ejecutar(QStringLiteral("el primer ejemplo"), {Aceptar}, [&g] {
           QMenu* ejemplos = g.Ventana().findChild<QMenu*>(QStringLiteral("Abrirejemplo1"));
           if (!ejemplos || ejemplos->actions().isEmpty()) return false;
           ejemplos->actions().first()->trigger();
           return true;
         });
       }},
      FotoPagina(QStringLiteral("maquinas"), QStringLiteral("Maquinas")),
      FotoPagina(QStringLiteral("hoja-de-ruta"), QStringLiteral("Hoja de Ruta por Pieza")),
      FotoPagina(QStringLiteral("pedidos"), QStringLiteral("Pedidos")),
      {QStringLiteral("resumen"),
       [](Guion& g) { g.Orden("Calcular1", {Foto(g, QStringLiteral("resumen"))}); }},
      {QStringLiteral("seleccion-regla"),
       [](Guion& g) {
         g.Orden("Seleccionarregladesecuenciacin1",
                 {Elegir(QStringLiteral("EDD"), Foto(g, QStringLiteral("seleccion-regla")))});
         g.Orden("Calcular1", {Foto(g, QStringLiteral("resumen-edd"))});
       }},
      FotoPagina(QStringLiteral("gantt"), QStringLiteral("Gantt")),
      {QStringLiteral("cargas"),
       [](Guion& g) {
         g.Pagina(QStringLiteral("Cargas"));
         if (auto* interiores = g.Ventana().Paginas()->currentWidget()->findChild<QTabWidget*>())
           for (int i = 0; i < interiores->count(); ++i)
             if (interiores->tabText(i) == QStringLiteral("Gráfico Máquinas")) interiores->setCurrentIndex(i);
         g.Guardar(&g.Ventana(), QStringLiteral("cargas"));
       }},
      {QStringLiteral("estadisticas"),
       [](Guion& g) { g.Orden("Grficos1", {Foto(g, QStringLiteral("estadisticas"), Cerrar)}); }},
      {QStringLiteral("todas-las-reglas"),
       [](Guion& g) {
         // The question, the progress window, then the repository.
         g.Orden("Calculartodaslasreglas1", {Aceptar, Dejar, Foto(g, QStringLiteral("todas-las-reglas"), Cerrar)});
       }},
      {QStringLiteral("comparacion"),
       [](Guion& g) {
         // Open beside the main window since the end of the run.
         QWidget* comparacion = nullptr;
         for (QWidget* w : QApplication::topLevelWidgets())
           if (w->objectName() == QLatin1String("FormComparacion")) comparacion = w;
         if (!comparacion || !comparacion->isVisible()) {
           g.Falla(QStringLiteral("la comparación de reglas no se ha abierto"));
           return;
         }
         comparacion->resize(kAncho, kAlto);
         Guion::Asentar();
         g.Guardar(comparacion, QStringLiteral("comparacion"));
         comparacion->close();
         Guion::Asentar();
       }},
      {QStringLiteral("hasta-fecha"),
       [](Guion& g) {
         // The run over all rules left the last rule on every machine.
         g.Orden("Seleccionarregladesecuenciacin1", {Elegir(QStringLiteral("FIFO"), Aceptar)});
         g.Orden("Calcular1", {Aceptar});
         const auto [dia, hora] = CuartoDelPrograma();
         g.Orden("Hastafecha1", {Teclear({{QStringLiteral("HastaF"), dia}, {QStringLiteral("HastaH"), hora}},
                                         Foto(g, QStringLiteral("hasta-fecha"))),
                                 Aceptar});
         g.Orden("Estadodebuffers1", {Foto(g, QStringLiteral("estado-buffers"), Cerrar)});
       }},
      {QStringLiteral("exportar"),
       [](Guion& g) {
         g.Pagina(QStringLiteral("Pedidos"));
         RejillaDatos* rejilla = g.Ventana().Rejilla(QStringLiteral("DBGrid7"));
         g.Ejecutar(QStringLiteral("el menú de la tabla"), {FotoPantalla(g, QStringLiteral("exportar"))}, [rejilla] {
           if (!rejilla) return false;
           const QPoint punto = rejilla->visualRect(rejilla->model()->index(2, 1)).center();
           QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, rejilla->viewport()->mapToGlobal(punto));
           QApplication::sendEvent(rejilla->viewport(), &evento);
           return true;
         });
       }},
  };
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorsel"));
  // The guide shows Spanish dates and numbers whatever the machine's settings.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  QTranslator traduccionQt;
  if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduccionQt);
  const QStringList argumentos = QApplication::arguments();
  if (argumentos.size() < 3) {
    std::fprintf(stderr, "uso: vorsel-capturas CARPETA EJEMPLOS [NOMBRE...]\n");
    return 2;
  }
  const QString carpeta = argumentos.at(1);
  const QStringList nombres = argumentos.mid(3);
  QDir().mkpath(carpeta);

  // A scratch program folder, with an empty database and the examples
  // beside it, so that nothing of the user's is read or changed.
  QTemporaryDir programa;
  QString error;
  if (!BaseDatos::Crear(QDir(programa.path()).filePath(Ajustes::NombreBaseDatosPorDefecto()), &error) ||
      !QFile::link(QFileInfo(argumentos.at(2)).absoluteFilePath(), QDir(programa.path()).filePath(QStringLiteral("ejemplos")))) {
    std::fprintf(stderr, "no se puede preparar la carpeta del programa: %s\n", qPrintable(error));
    return 1;
  }
  Programa vorsel;
  vorsel.Arrancar(programa.path(), programa.path());
  FormMain& ventana = vorsel.Ventana();
  ventana.resize(kAncho, kAlto);
  ventana.show();

  Guion guion(ventana, carpeta, nombres);
  Guion::Asentar();
  for (const Captura& c : Capturas()) c.pasos(guion);
  ventana.close();
  return guion.Fallos() == 0 ? 0 : 1;
}
