#pragma once
// The floor marker lives in interaction/actors/colliders/, since the level's dragger reads it.
#include "interaction/actors/colliders/floor_collider_component.h"
