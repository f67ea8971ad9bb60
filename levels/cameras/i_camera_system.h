#pragma once
// The camera system's contract lives in interaction/levels/, since the level's dragger reads it.
#include "interaction/levels/i_camera_system.h"
