#pragma once
// The one component of the build's first scene: it loads the first real scene by address, which
// replaces the bootstrap scene.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin {

class Bootstrap : public engine::GameBehaviour {
    ENGINE_OBJECT(Bootstrap, engine::GameBehaviour)
public:
    static constexpr const char* SceneName = "SCN_00_Bootstrap";

    const std::string& FirstSceneAddress() const { return firstSceneAddress; }

protected:
    void Start() override;

private:
    engine::Routine LoadRoutine(std::string address);

    std::string firstSceneAddress;
};

}  // namespace Tamblin
