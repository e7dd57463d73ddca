// SPDX-License-Identifier: GPL-3.0-or-later
// The program built as app/main.cpp builds it, with dialogs the test answers.
#pragma once

#include "DialogosPrueba.h"
#include "shell/FormMain.h"
#include "shell/Programa.h"

namespace vorsel::prueba {

struct ProgramaPrueba {
  DialogosPrueba dialogos;
  DialogosCalculoPrueba dialogosCalculo{dialogos};
  Programa programa{dialogos, dialogosCalculo};

  FormMain& Ventana() { return programa.Ventana(); }
};

}  // namespace vorsel::prueba
