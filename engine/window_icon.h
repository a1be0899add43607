#pragma once

#include "platform/window.h"

// The program's icon "MAIN", decoded from its built-in resource; null when
// there is none.
const plat::WindowIcon* LoadWindowIcon();
