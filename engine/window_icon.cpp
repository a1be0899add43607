#include "engine/window_icon.h"

const plat::WindowIcon* LoadWindowIcon() { return nullptr; }
