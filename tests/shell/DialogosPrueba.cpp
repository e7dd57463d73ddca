// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogosPrueba.h"

#include <QDialog>

namespace vorsel::prueba {

// Records the question and takes the next scripted answer; once respuestasConfirmar runs out,
// every question is accepted.
bool DialogosPrueba::Confirmar(QWidget*, const QString& texto) {
  avisos.append({QStringLiteral("confirmar"), QStringLiteral("Atención"), texto});
  return respuestasConfirmar.isEmpty() ? true : respuestasConfirmar.takeFirst();
}

// Recorded with an empty title; only the kind and the detail are kept.
void DialogosPrueba::ErrorBaseDatos(QWidget*, const QString& detalle) {
  avisos.append({QStringLiteral("errorBaseDatos"), QString(), detalle});
}

void DialogosPrueba::Error(QWidget*, const QString& texto) {
  avisos.append({QStringLiteral("error"), QString(), texto});
}

void DialogosPrueba::Advertencia(QWidget*, const QString& titulo, const QString& texto) {
  avisos.append({QStringLiteral("advertencia"), titulo, texto});
}

void DialogosPrueba::Informacion(QWidget*, const QString& titulo, const QString& texto) {
  avisos.append({QStringLiteral("informacion"), titulo, texto});
}

// Each call records its filter and takes the next path; an empty path is the cancel answer.
QString DialogosPrueba::FicheroAbrir(QWidget*, const QString&, const QString& filtro) {
  filtros << filtro;
  return ficherosAbrir.isEmpty() ? QString() : ficherosAbrir.takeFirst();
}

QString DialogosPrueba::FicheroGuardar(QWidget*, const QString&, const QString& filtro,
                                       const QString& sufijo) {
  filtros << filtro;
  if (ficherosGuardar.isEmpty()) return {};
  QString ruta = ficherosGuardar.takeFirst();
  // The suffix is added only to a path without any dot: plan with sufijo tlx becomes plan.tlx,
  // while plan.txt is kept as it is.
  if (!ruta.contains(QLatin1Char('.'))) ruta += QLatin1Char('.') + sufijo;
  return ruta;
}

std::optional<QColor> DialogosPrueba::Color(QWidget*, const QColor& inicial) {
  // The initial colour is recorded even when the dialog is cancelled.
  coloresIniciales << inicial;
  if (colores.isEmpty()) return std::nullopt;
  return colores.takeFirst();
}

// Keeps the order in which the notices were recorded.
QList<DialogosPrueba::Aviso> DialogosPrueba::De(const QString& tipo) const {
  QList<Aviso> l;
  for (const auto& a : avisos)
    if (a.tipo == tipo) l << a;
  return l;
}

// Confirmar and Atencion take from the one respuestas list in the order they are asked, and record
// into the main dialogs' list.
bool DialogosCalculoPrueba::Confirmar(QWidget*, const QString& texto) {
  comun_.avisos.append({QStringLiteral("pregunta"), QStringLiteral("Confirmación"), texto});
  return respuestas.isEmpty() ? true : respuestas.takeFirst();
}

bool DialogosCalculoPrueba::Atencion(QWidget*, const QString& texto) {
  comun_.avisos.append({QStringLiteral("atencion"), QStringLiteral("Atención"), texto});
  return respuestas.isEmpty() ? true : respuestas.takeFirst();
}

void DialogosCalculoPrueba::Error(QWidget*, const QString& texto) {
  comun_.avisos.append({QStringLiteral("errorCalculo"), QString(), texto});
}

// Not consumed: every call returns the same path.
QString DialogosCalculoPrueba::FicheroTexto(QWidget*) { return ficheroTexto; }

QPrinter* DialogosCalculoPrueba::Impresora(QWidget*) { return nullptr; }

// The window is never executed here; alMostrar can act on it, and its return value stands for the
// dialog's result.
int DialogosCalculoPrueba::Modal(QDialog* ventana) {
  comun_.avisos.append({QStringLiteral("ventana"), ventana->windowTitle(), ventana->objectName()});
  return alMostrar ? alMostrar(ventana) : int(QDialog::Accepted);
}

}  // namespace vorsel::prueba
