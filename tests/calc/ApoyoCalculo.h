// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the calculation tests: a fresh database holding a problem,
// an observer that writes down every hook it receives, and the problem of the
// worked example.
#pragma once

#include "calc/ObservadorCalculo.h"
#include "calc/Repositorio.h"
#include "TallerEjemplo.h"
#include "db/BaseDatos.h"
#include "db/ColumnaTabla.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"
#include "db/ResultadoConsulta.h"
#include "db/LecturaTablas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <random>

namespace vorsel::prueba {

inline const QLocale kEs(QLocale::Spanish, QLocale::Spain);
inline const QLocale kEn(QLocale::English, QLocale::UnitedStates);

/// A time of a result as "hh:mm" (whole minutes of kDia).
inline QString Hora(double dias) {
  const int minutos = qRound((dias - kDia) * 1440.0);
  return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

/// The rows of a table, columns picked by name and joined with "|";
/// date-times as Hora() gives them.
inline QStringList Filas(const QString& tabla, const QStringList& columnas) {
  ResultadoConsulta r;
  QString error;
  if (!LecturaTablas::Leer(tabla, &r, &error)) return {QStringLiteral("error: ") + error};
  QStringList filas;
  for (int f = 0; f < r.filas.size(); ++f) {
    QStringList celdas;
    for (const auto& c : columnas) {
      const QVariant v = r.Valor(f, c);
      const auto tipo = r.columnas.value(r.Columna(c)).tipo;
      celdas << (v.isNull() ? QStringLiteral("null")
                 : tipo == TipoColumna::FechaHora ? Hora(v.toDouble())
                 : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                   : v.toString());
    }
    filas << celdas.join(QLatin1Char('|'));
  }
  return filas;
}

/// Writes down every hook, in order, as a short text.
class ObservadorRegistro : public ObservadorCalculo {
 public:
  QStringList llamadas;
  QList<QStringList> resumenes;
  Repositorio repositorio;
  QList<int> progreso;
  QString duracion;

  void MostrarCursorEspera() override { llamadas << QStringLiteral("cursor espera"); }
  void RestaurarCursor() override { llamadas << QStringLiteral("cursor normal"); }
  void DesactivaControles() override { llamadas << QStringLiteral("desactiva"); }
  void IrAlPrimerRegistro() override { llamadas << QStringLiteral("primer registro"); }
  void ActivaControles() override { llamadas << QStringLiteral("activa"); }
  void MostrarDuracionPrograma(const QString& inicio, const QString& fin, const QString& d) override {
    llamadas << QStringLiteral("duración");
    duracion = inicio + QLatin1Char('|') + fin + QLatin1Char('|') + d;
  }
  void MostrarResumen(const QStringList& lineas, bool todas, int indice) override {
    llamadas << QStringLiteral("resumen %1 %2").arg(todas).arg(indice);
    resumenes << lineas;
  }
  void EnviarARepositorio(const QStringList& lineas) override {
    llamadas << QStringLiteral("repositorio");
    repositorio.EnviarARepositorio(lineas);
  }
  void AnadirARepositorio(const QStringList& lineas) override {
    llamadas << QStringLiteral("listado");
    repositorio.Anadir(lineas);
  }
  void ProgresoTodasLasReglas(int p) override { progreso << p; }
  void TerminarTodasLasReglas(bool completo) override {
    llamadas << QStringLiteral("fin todas %1").arg(completo);
  }
  void TareasGeneradas() override { llamadas << QStringLiteral("tareas"); }
  bool MuestraCargas() const override { return true; }
  void CargasRecalculadas(const ResultadoCargas&) override { llamadas << QStringLiteral("cargas"); }

  /// Whether every suspension and wait cursor was matched.
  bool Equilibrado() const {
    return llamadas.count(QStringLiteral("cursor espera")) == llamadas.count(QStringLiteral("cursor normal")) &&
           llamadas.count(QStringLiteral("desactiva")) == llamadas.count(QStringLiteral("activa"));
  }
};

/// A small random shop from a seed, for comparing what is worked out in
/// memory with what the database's queries give: codes whose text order
/// differs from their row order (one part code repeated, one not ASCII),
/// times and lots with awkward decimals, repeated phase numbers, parts
/// without colour, orders released together, every rule.
inline DatosProblema ProblemaAleatorio(std::uint32_t semilla) {
  std::mt19937 g(semilla);
  const auto entre = [&g](int a, int b) { return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1)); };
  DatosProblema d;
  const QStringList maquinas{"M3", "M10", "m1", "M2", "M1"};
  const int nMaq = entre(1, 5);
  for (int k = 0; k < nMaq; ++k) d.maquinas.append({maquinas[k], QString(), entre(1, 16)});
  const QStringList piezas{"P2", "p1", "Á", "P10", "P1", "P2"};
  const int nPie = entre(1, 6);
  for (int k = 0; k < nPie; ++k)
    d.piezas.append({piezas[k], QString(), entre(0, 2) == 0 ? QVariant() : QVariant(entre(1, 0xFFFFFF))});
  for (int k = 0; k < nPie; ++k)
    for (int f = entre(1, 4); f > 0; --f)
      d.hojaRuta.append({piezas[k], maquinas[entre(0, nMaq - 1)], entre(1, 5), entre(0, 300) * 0.37 / 7,
                         entre(0, 50) * 0.13 / 3});
  for (int i = entre(0, 15); i > 0; --i) {
    const double lanzamiento = A(8, entre(0, 60));
    d.pedidos.append({piezas[entre(0, nPie - 1)], entre(1, 40) * 0.5, lanzamiento,
                      lanzamiento + entre(1, 600) / 1440.0});
  }
  return d;
}

/// A clock that gives start, then start + paso, start + 2 paso, ...
class RelojFalso {
 public:
  RelojFalso(double inicio, double paso) : t_(inicio - paso), paso_(paso) {}
  double operator()() { return t_ += paso_; }

 private:
  double t_;
  double paso_;
};

}  // namespace vorsel::prueba
