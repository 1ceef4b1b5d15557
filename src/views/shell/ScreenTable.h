#pragma once
// The one table of the program's screens with their makers: the only place that names every screen.
#include "views/framework/ZqCScreenTable.h"

const ZqCScreenTable& ScreenTable();
