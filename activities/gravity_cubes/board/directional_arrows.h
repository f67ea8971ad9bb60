#pragma once
// Hint arrows showing which way to pull, on a repeating timer that any drag start cancels.
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

class DirectionalArrows : public engine::GameBehaviour {
    ENGINE_OBJECT(DirectionalArrows, engine::GameBehaviour)
public:
    void StartTimer() {}
    void HideArrows() {}
};

}  // namespace Tamblin::Activities::GravityCubes::Board
