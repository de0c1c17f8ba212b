#pragma once
// The self-drawn pop-up menu is framework code: it lives in ui/core/.
#include "ui/core/Win32PopupMenu.h"
