// A database header that reaches up into the window.
#pragma once
#include "base/Formato.h"
#include "shell/FormMain.h"
