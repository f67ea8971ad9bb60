#pragma once
// Stands in for the splash chain until it exists: shows nothing, waits `seconds` and then asks the
// scene-loading service for `nextScene`, as the last splash will. The splash chain replaces it.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::UI {

class PlaceholderSplash : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaceholderSplash, engine::GameBehaviour)
public:
    void Start() override;

private:
    engine::Routine WaitThenLoad();

    std::string nextScene = "SCN_MainMenu";
    float seconds = 2.0f;
};

}  // namespace Tamblin::UI
