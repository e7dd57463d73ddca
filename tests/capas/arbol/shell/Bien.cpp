// The window may include every layer below it.
#include <vorsel/engine/Tiempo.h>
#include "calc/Motor.h"
#include "db/Abajo.h"
#include "results/gantt/FormGantt.h"
