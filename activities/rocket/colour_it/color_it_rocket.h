#pragma once
// The painted rocket: the visuals (on the 3D rocket and on its paintable copy in the painting
// view) take the paintable's own material instance, so the rocket shows the painting as painted
// and a wipe of the paintable's mask wipes the rocket too.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {
class Paintable;
}

namespace Tamblin::Activities::Rocket::ColorIt {

using Paintable = ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

class ColorItRocketVisualComponent : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorItRocketVisualComponent, engine::GameBehaviour)
public:
    // Both renderers draw with the source's own material instance (the one with the mask).
    void SetMaterial(engine::Renderer* source);
    Paintable* OptionalPaintable() const { return _optionalPaintable.get(); }

    void SetRenderers(engine::Renderer* front, engine::Renderer* back);
    void SetOptionalPaintable(Paintable* paintable) { _optionalPaintable = paintable; }

private:
    engine::Ref<engine::Renderer> _paintedActorRenderer;
    engine::Ref<engine::Renderer> _paintedActorBackRenderer;
    engine::Ref<Paintable> _optionalPaintable;
};

class ColorItRocketComponent : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorItRocketComponent, engine::GameBehaviour)
public:
    using Actor = ::Game::Interaction::Actors::Actor;

    Actor* RocketActor() const { return _paintableActor.get(); }
    engine::Transform* SignalingRoot() const { return _signalingRoot.get(); }
    ColorItRocketVisualComponent* RocketVisuals() const { return _rocketVisuals.get(); }
    void SetMaterial(engine::Renderer* source);

    void SetParts(Actor* actor, engine::Transform* signalingRoot,
                  ColorItRocketVisualComponent* visuals);

private:
    engine::Ref<Actor> _paintableActor;
    engine::Ref<engine::Transform> _signalingRoot;
    engine::Ref<ColorItRocketVisualComponent> _rocketVisuals;
    // Scene references the designers keep on the rocket; nothing reads them.
    engine::Ref<engine::Transform> _rocketBodyToAnimate;
    engine::Ref<engine::Renderer> _paintedActorRenderer;
    engine::Ref<engine::Renderer> _paintedActorBackRenderer;
    engine::Ref<engine::Transform> _rocketParent;
};

}  // namespace Tamblin::Activities::Rocket::ColorIt
