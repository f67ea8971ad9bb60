#pragma once
// The parental-gate wrapper is part of the main menu (main_menu.h); its code stays in
// main_menu_gate.cpp.
#include "ui/menu/main_menu.h"
