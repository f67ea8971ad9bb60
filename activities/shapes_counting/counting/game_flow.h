#pragma once
// The counting game's screen switcher with every screen it hands rounds to: include this, not
// counting_kit.h alone, where the switcher is used (its members need the screens whole).
#include "activities/shapes_counting/counting/counting_kit.h"
#include "activities/shapes_counting/counting/screen_main_menu.h"
#include "activities/shapes_counting/counting/screen_minigame1_round1.h"
#include "activities/shapes_counting/counting/screen_minigame1_round2.h"
#include "activities/shapes_counting/counting/screen_minigame2.h"
