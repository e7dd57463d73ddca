// A calculation file that reaches into the engine's private headers.
#include "db/Abajo.h"
#include "engine/src/Agenda.h"
