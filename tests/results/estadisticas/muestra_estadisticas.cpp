// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the statistics window on a shop database, for looking at it by eye
// (screenshots under a virtual display):
//   vorsel_muestra_estadisticas FICHERO.abs [PAGINA] [LOCALE] [2d]
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>

#include "db/BaseDatos.h"
#include "results/estadisticas/TFormEstadisticasGraf.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/PanelGrafico.h"
#include "results/graficos/DialogosCompartidos.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    QTextStream(stderr) << "Uso: vorsel_muestra_estadisticas FICHERO.abs [PAGINA] [LOCALE]\n";
    return 2;
  }
  QLocale::setDefault(QLocale(args.value(3, QStringLiteral("es_ES"))));
  QString error;
  if (!vorsel::BaseDatos::AbrirBaseDatos(args[1], &error)) {
    QTextStream(stderr) << error << '\n';
    return 1;
  }
  vorsel::DialogosCompartidos graficos;
  vorsel::TFormEstadisticasGraf ventana(graficos);
  ventana.Paginas()->setCurrentIndex(args.value(2, QStringLiteral("0")).toInt());
  ventana.setGeometry(ventana.screen()->availableGeometry());
  ventana.showMaximized();
  if (args.value(4) == QLatin1String("2d")) {
    // The page's 3D button, as the user would press it.
    auto* panel = ventana.Panel(ventana.Paginas()->currentIndex());
    panel->Barra()->Accion(vorsel::HerramientaGrafico::Vista3D)->trigger();
  }
  if (qEnvironmentVariableIsSet("VORSEL_MUESTRA_TAMANOS")) {
    for (int i = 0; i < 5; ++i) {
      auto* g = ventana.Panel(i)->GraficoPanel();
      QTextStream(stderr) << i << " hint " << static_cast<QWidget*>(g)->minimumSizeHint().width() << "x"
                          << static_cast<QWidget*>(g)->minimumSizeHint().height() << " size " << g->width() << "x"
                          << g->height() << " ventana " << ventana.width() << '\n';
    }
  }
  return app.exec();
}
