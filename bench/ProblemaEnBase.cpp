// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemaEnBase.h"

#include "db/BaseDatos.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"

#include <QFile>

namespace vorsel::bench {

namespace {

// An empty optional becomes a null QVariant, so a missing value reaches the tables as a null
// rather than as 0.
QVariant Valor(const std::optional<std::int32_t>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Valor(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QString Texto(const std::optional<std::string>& v) { return v ? QString::fromStdString(*v) : QString(); }

}  // namespace

DatosProblema DatosDe(const Problema& p) {
  DatosProblema d;
  // Each machine row keeps its code and rule; the middle field is left as an empty QString.
  for (const auto& m : p.maquinas) d.maquinas.append({Texto(m.codMaquina), QString(), Valor(m.idReglaSec)});
  for (const auto& x : p.piezas) d.piezas.append({Texto(x.codPieza), QString(), QVariant()});
  for (const auto& h : p.hojaRuta)
    d.hojaRuta.append({Texto(h.codPieza), Texto(h.codMaquina), Valor(h.fase), Valor(h.tPreparacion),
                       Valor(h.tUnitario)});
  for (const auto& x : p.pedidos)
    d.pedidos.append({Texto(x.codPieza), Valor(x.lote), Valor(x.fechaPedido), Valor(x.fechaEntrega)});
  return d;
}

bool ProblemaEnBase(const QString& ruta, const Problema& problema, QString* error) {
  // The database is closed before its file is removed; the result of remove is ignored, so a path
  // with no file there is not an error.
  BaseDatos::Cerrar();
  QFile::remove(ruta);
  // Stops at the first step that fails, leaving that step's message in error.
  return BaseDatos::Crear(ruta, error) && BaseDatos::AbrirBaseDatos(ruta, error) &&
         ProblemaBD::ReemplazarProblema(DatosDe(problema), error);
}

}  // namespace vorsel::bench
