#pragma once
// The hub sample's view of its figures: each state change of a listed figure goes to the log as
// "[SandboxReporter] <figure>: <from> -> <to>" with the states' class names, and when the
// playroom becomes current (bound to its sub-scene's arrival in content) the wanderer strolls.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::Character {
class Tokkel;
namespace States {
class ITokkelState;
}
}  // namespace Tamblin::Character

namespace Tamblin::Sandbox::Sample {

class SandboxReporter : public engine::GameBehaviour {
    ENGINE_OBJECT(SandboxReporter, engine::GameBehaviour)
public:
    void LateUpdate() override;
    // Sends the wanderer strolling for its time, when it is free to.
    void HandlePlayroomCurrent();

    std::vector<engine::Ref<Character::Tokkel>> figures;
    engine::Ref<Character::Tokkel> wanderer;
    float wanderSeconds = 30.0f;

private:
    // The state each figure was last seen in, and its class name, taken while it lived.
    struct Seen {
        const Character::States::ITokkelState* state = nullptr;
        std::string name;
    };
    std::vector<Seen> seen_;
};

}  // namespace Tamblin::Sandbox::Sample
