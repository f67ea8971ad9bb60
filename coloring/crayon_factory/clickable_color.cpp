/*
 * Links a colour button to the mixer: at Start it hangs a click listener on the button of its own
 * object, and each click hands the colour and its container to AddColor.
 */
#include "coloring/crayon_factory/clickable_color.h"

#include "coloring/crayon_factory/blend_color.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

void ClickableColor::Start() {
    auto* button = sceneObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a checked reference instead of a bare this, so a click after the
    // component is gone does nothing.
    button->onClick().AddListener([self = engine::Ref(this)] {
        if (!self) return;
        if (self->blend) self->blend->AddColor(self->originalColor, self->container.get());
        engine::AudioMiddleware::PlaySound(BlendColor::pressSound);
    });
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

using Tamblin::Activities::VorboCrayonFactory::Coloring::ClickableColor;

ENGINE_REGISTER(ClickableColor, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.ClickableColor",
                t.Field("originalColor", &ClickableColor::originalColor);
                t.Field("container", &ClickableColor::container);
                t.Field("blend", &ClickableColor::blend))
