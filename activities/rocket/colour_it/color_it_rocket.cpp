/*
 * Puts a painting's material on the rocket's front and back renderers. ColorItRocketComponent
 * passes the request to its visuals component, which takes the material from the source renderer
 * and assigns that one object to both sides, so a later change to it shows on both.
 */
#include "activities/rocket/colour_it/color_it_rocket.h"

#include "coloring/painting/paintable.h"
#include "engine/content/field_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::Rocket::ColorIt {

// A null source, or one without a material, leaves the current materials in place rather than
// clearing them. Either side may be absent and is then skipped, so a rocket with only a front
// still gets painted.
void ColorItRocketVisualComponent::SetMaterial(engine::Renderer* source) {
    auto* material = source ? source->material() : nullptr;
    if (!material) return;
    for (auto* renderer : {_paintedActorRenderer.get(), _paintedActorBackRenderer.get()})
        if (renderer) renderer->SetMaterial(material);
}

// Null is accepted for either side and takes that side out of SetMaterial.
void ColorItRocketVisualComponent::SetRenderers(engine::Renderer* front, engine::Renderer* back) {
    _paintedActorRenderer = front;
    _paintedActorBackRenderer = back;
}

void ColorItRocketComponent::SetMaterial(engine::Renderer* source) {
    if (auto* visuals = _rocketVisuals.get()) visuals->SetMaterial(source);
}

// Sets three of the seven registered references; the other four keep their values.
void ColorItRocketComponent::SetParts(Actor* actor, engine::Transform* signalingRoot,
                                      ColorItRocketVisualComponent* visuals) {
    _paintableActor = actor;
    _signalingRoot = signalingRoot;
    _rocketVisuals = visuals;
}

using Visual = ColorItRocketVisualComponent;
ENGINE_REGISTER(ColorItRocketVisualComponent, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.ColorIt.ColorItRocketVisualComponent",
                t.Field("_paintedActorRenderer", &Visual::_paintedActorRenderer);
                t.Field("_paintedActorBackRenderer", &Visual::_paintedActorBackRenderer);
                t.Field("_optionalPaintable", &Visual::_optionalPaintable))

using Rocket = ColorItRocketComponent;
// The two renderer fields here belong to this component and are separate from the like-named ones
// in the visuals, which SetMaterial changes.
ENGINE_REGISTER(ColorItRocketComponent, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.ColorIt.ColorItRocketComponent",
                t.Field("_paintableActor", &Rocket::_paintableActor);
                t.Field("_signalingRoot", &Rocket::_signalingRoot);
                t.Field("_rocketVisuals", &Rocket::_rocketVisuals);
                t.Field("_rocketBodyToAnimate", &Rocket::_rocketBodyToAnimate);
                t.Field("_paintedActorRenderer", &Rocket::_paintedActorRenderer);
                t.Field("_paintedActorBackRenderer", &Rocket::_paintedActorBackRenderer);
                t.Field("_rocketParent", &Rocket::_rocketParent))

}  // namespace Tamblin::Activities::Rocket::ColorIt
