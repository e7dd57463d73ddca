// A file reader that runs its own SQL instead of asking db/.
#include <QSqlQuery>
#include "db/Abajo.h"
