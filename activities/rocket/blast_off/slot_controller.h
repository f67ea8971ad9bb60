#pragma once
// One shape slot in the rocket's side: it shows the round's outline, takes shapes of its kind
// through its trigger, and once filled wears the shape's material with its trigger off.
#include <vector>

#include "activities/rocket/blast_off/shape_kinds.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class SceneObject;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
}

namespace Tamblin::Activities::Rocket::BlastOff {

class SlotController : public engine::GameBehaviour {
    ENGINE_OBJECT(SlotController, engine::GameBehaviour)
public:
    using Actor = ::Game::Interaction::Actors::Actor;

    // Outline k alone shown, empty, trigger on.
    void Initialize(int shapeIndex);
    // Outline k back to the base material, trigger on.
    void ResetColor();
    // Filled: trigger off, outline k in the shape's material.
    void MarkAsCorrect(engine::Material* material);
    void Disable();
    bool IsSameType(PieceEnum kind) const { return type == kind; }
    bool IsFilled() const { return _isFilled; }
    Actor* SlotActor() const { return _actor.get(); }
    PieceEnum Type() const { return type; }
    int ShapeIndex() const { return _shapeIndex; }

    // For slots built in code.
    struct Parts {
        std::vector<engine::SceneObject*> shapes;
        std::vector<engine::Renderer*> renderers;
        engine::Collider* trigger = nullptr;
        PieceEnum type = PieceEnum::Square;
        engine::Material* baseMaterial = nullptr;
        Actor* actor = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    engine::Renderer* OutlineRenderer() const;
    void SetTrigger(bool on) const;

    std::vector<engine::Ref<engine::SceneObject>> shapes;
    std::vector<engine::Ref<engine::Renderer>> shapesMeshRenderers;
    engine::Ref<engine::Collider> _triggerCollider;
    PieceEnum type = PieceEnum::Square;
    engine::Ref<engine::Material> baseMaterial;
    engine::Ref<Actor> _actor;
    int _shapeIndex = 0;
    bool _isFilled = false;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
