// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RegistroComandos.h"

#include "cli/ComandoCalcular.h"
#include "cli/ComandoCrearBd.h"
#include "cli/ComandoExportar.h"
#include "cli/ComandoExportarProblema.h"
#include "cli/ComandoGenerar.h"
#include "cli/ComandoImportar.h"
#include "cli/ComandoImportarInstancia.h"
#include "cli/ComandoTodas.h"

#include <algorithm>

namespace vorsel::cli {

// Builds the registry holding every command of the program, each owned by it. The pointers that
// Buscar and Comandos hand out stay valid only while that registry lives.
RegistroComandos RegistroComandos::Predeterminado() {
  RegistroComandos r;
  r.Registrar(std::make_unique<ComandoCrearBd>());
  r.Registrar(std::make_unique<ComandoImportar>());
  r.Registrar(std::make_unique<ComandoImportarInstancia>());
  r.Registrar(std::make_unique<ComandoExportarProblema>());
  r.Registrar(std::make_unique<ComandoExportar>());
  r.Registrar(std::make_unique<ComandoGenerar>());
  r.Registrar(std::make_unique<ComandoCalcular>());
  r.Registrar(std::make_unique<ComandoTodas>());
  return r;
}

// Names are not checked for duplicates. Buscar returns the first command registered under a name,
// so a later one with the same name is never found.
void RegistroComandos::Registrar(std::unique_ptr<Comando> comando) {
  comandos_.push_back(std::move(comando));
}

const Comando* RegistroComandos::Buscar(const QString& nombre) const {
  // The search is linear and exact, with no prefix or case-insensitive matching.
  for (const auto& c : comandos_)
    if (c->Nombre() == nombre) return c.get();
  return nullptr;
}

// The returned list is a sorted copy. comandos_ keeps registration order, which is the order
// Buscar searches.
std::vector<const Comando*> RegistroComandos::Comandos() const {
  std::vector<const Comando*> lista;
  for (const auto& c : comandos_) lista.push_back(c.get());
  std::sort(lista.begin(), lista.end(),
            [](const Comando* a, const Comando* b) { return a->Nombre() < b->Nombre(); });
  return lista;
}

}  // namespace vorsel::cli
