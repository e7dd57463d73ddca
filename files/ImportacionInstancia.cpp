// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ImportacionInstancia.h"

#include "db/ProblemaBD.h"

#include <QDate>
#include <QSet>

#include <cmath>

namespace vorsel {

namespace {

// The rule id given to every imported machine.
constexpr int kReglaFifo = 2;
// Phase of the k-th operation (0-based) is (k+1)×10: 10, 20, 30 and so on.
constexpr int kSaltoFase = 10;

// Packs red, green and blue into 0x00BBGGRR. For example, Bgr(230, 25, 75) is 0x4B19E6.
qint32 Bgr(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

// Twenty colours chosen to be told apart at a glance; instances with more
// jobs go on around the colour wheel.
const int kPaleta[][3] = {
    {230, 25, 75},   {60, 180, 75},   {0, 130, 200},   {245, 130, 48},  {145, 30, 180},
    {70, 240, 240},  {240, 50, 230},  {210, 245, 60},  {250, 190, 212}, {0, 128, 128},
    {170, 110, 40},  {128, 128, 0},   {0, 0, 128},     {255, 215, 180}, {128, 0, 0},
    {170, 255, 195}, {220, 190, 255}, {255, 225, 25},  {128, 128, 128}, {255, 250, 200},
};

// Hue h in [0, 1), saturation and value in [0, 1].
qint32 DesdeHsv(double h, double s, double v) {
  // The sector is the sixth of the hue circle. The %6 keeps h = 1 in sector 0, and f is the
  // position within the sector. For example, h = 0.5 with s = v = 1 gives sector 3 and f = 0, so r
  // = p = 0 and g = b = 1, which is (0, 255, 255).
  const double h6 = h * 6.0;
  const int sector = static_cast<int>(h6) % 6;
  const double f = h6 - std::floor(h6);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r = v, g = t, b = p;
  switch (sector) {
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    // Sector 0 keeps the starting values r = v, g = t and b = p.
    default: break;
  }
  // Channels in [0, 1] are scaled to 0..255 and rounded.
  const auto c = [](double x) { return static_cast<int>(std::lround(x * 255.0)); };
  return Bgr(c(r), c(g), c(b));
}

}  // namespace

double ImportacionInstancia::FactorEntregaPorDefecto() { return 1.5; }

// A day count from 1899-12-30 plus a third of a day; for example, 1900-01-01 at 08:00 gives
// 2.3333.
FechaHora ImportacionInstancia::DesdePorDefecto() {
  return static_cast<FechaHora>(QDate(1899, 12, 30).daysTo(QDate::currentDate())) + 8.0 / 24.0;
}

QList<qint32> ImportacionInstancia::Colores(qsizetype n) {
  QList<qint32> colores;
  QSet<qint32> usados;
  const qsizetype enPaleta = static_cast<qsizetype>(std::size(kPaleta));
  // Each colour depends only on i and the colours before it, which is why part k's colour does not
  // change with n.
  for (qsizetype i = 0; i < n; ++i) {
    qint32 c;
    if (i < enPaleta) {
      c = Bgr(kPaleta[i][0], kPaleta[i][1], kPaleta[i][2]);
    } else {
      // Golden-ratio steps spread the hues; saturation and value take turns
      // so that neighbours differ in more than hue.
      const qsizetype k = i - enPaleta;
      // k × the golden ratio, modulo 1, gives the hue. For example, k = 1 gives h ≈ 0.618 with s =
      // 0.5 and v = 0.7.
      const double h = std::fmod(static_cast<double>(k) * 0.6180339887498949, 1.0);
      const double s = (k % 3 == 0) ? 0.75 : (k % 3 == 1 ? 0.5 : 0.95);
      const double v = (k % 2 == 0) ? 0.9 : 0.7;
      c = DesdeHsv(h, s, v);
    }
    // A colour already taken moves on to the next free blue value.
    while (usados.contains(c)) c = (c + (1 << 16)) & 0xFFFFFF;
    usados.insert(c);
    colores << c;
  }
  return colores;
}

DatosProblema ImportacionInstancia::Problema(const InstanciaClasica& instancia, FechaHora desde,
                                             double factorEntrega) {
  DatosProblema d;
  for (int m = 0; m < instancia.maquinas; ++m)
    d.maquinas.append({QStringLiteral("M%1").arg(m + 1), QString(), kReglaFifo});
  const QList<qint32> colores = Colores(instancia.trabajos.size());
  for (qsizetype t = 0; t < instancia.trabajos.size(); ++t) {
    const QString pieza = QStringLiteral("P%1").arg(t + 1);
    d.piezas.append({pieza, QString(), colores[t]});
    // Sum of the job's operation times in minutes, used for the due date.
    double total = 0;
    const auto& ops = instancia.trabajos[t];
    for (qsizetype k = 0; k < ops.size(); ++k) {
      d.hojaRuta.append({pieza, QStringLiteral("M%1").arg(ops[k].maquina + 1),
                         static_cast<int>((k + 1) * kSaltoFase), static_cast<double>(ops[k].tiempo), 0.0});
      total += ops[k].tiempo;
    }
    // The due date is desde plus factor × total, converted from minutes to days. For example, 120
    // minutes with factor 1.5 is due 180 minutes after desde.
    d.pedidos.append({pieza, 1.0, desde, desde + factorEntrega * total / kMinutosPorDia});
  }
  return d;
}

Resultado<InstanciaImportada> ImportacionInstancia::Preparar(const QString& ruta,
                                                             const OpcionesImportacion& opciones) {
  using R = Resultado<InstanciaImportada>;
  // The options are checked before the file is read, so bad options fail without any I/O.
  if (!std::isfinite(opciones.factorEntrega) || opciones.factorEntrega < 0)
    return R::Fallo(QStringLiteral("El factor de la fecha de entrega tiene que ser un número mayor o igual que 0."));
  if (opciones.mejorMakespan && *opciones.mejorMakespan <= 0)
    return R::Fallo(QStringLiteral("El mejor makespan conocido tiene que ser un número entero mayor que 0."));
  auto leida = LectorInstancias::Leer(ruta, opciones.instancia);
  if (!leida) return R::Fallo(leida.error());
  InstanciaImportada r;
  r.ruta = ruta;
  r.instancia = leida.valor();
  r.datos = Problema(r.instancia, opciones.desde, opciones.factorEntrega);
  r.mejorMakespan = opciones.mejorMakespan;
  // A makespan typed by the user takes precedence; otherwise the one stored in the instance file
  // is used, if any.
  if (!r.mejorMakespan && r.instancia.mejorMakespan) r.mejorMakespan = *r.instancia.mejorMakespan;
  return R::Correcto(std::move(r));
}

Resultado<void> ImportacionInstancia::Guardar(const InstanciaImportada& instancia) {
  QString error;
  // The makespan goes to the database along with the problem; the error is prefixed with the
  // source path.
  if (!ProblemaBD::ReemplazarProblema(instancia.datos, &error, instancia.mejorMakespan))
    return Resultado<void>::Fallo(
        QStringLiteral("No se ha importado la instancia del fichero %1: %2").arg(instancia.ruta, error));
  return Resultado<void>::Correcto();
}

Resultado<InstanciaImportada> ImportacionInstancia::Importar(const QString& ruta,
                                                             const OpcionesImportacion& opciones) {
  auto r = Preparar(ruta, opciones);
  // Guardar runs only on a prepared instance, so a bad file never reaches the database.
  if (!r) return r;
  const auto guardada = Guardar(r.valor());
  if (!guardada) return Resultado<InstanciaImportada>::Fallo(guardada.error());
  return r;
}

}  // namespace vorsel
