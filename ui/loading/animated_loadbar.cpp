/*
 * Advances a texture offset by frame time and writes it to the bar's material; the offset moves on
 * even while no bar is set.
 */
#include "ui/loading/animated_loadbar.h"

#include "core/extensions/tamblin_misc_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"

namespace Tamblin::UI {

void AnimatedLoadbar::Update() {
    offset.x += engine::Time::deltaTime() * animationSpeed;
    // Wrapping keeps the value small, so tiny frame steps are not lost to float rounding.
    offset = MiscExtensions::Loop(offset, engine::Vector2(1, 1));
    if (!loadBar) return;
    if (engine::Material* material = loadBar->material()) material->SetMainTextureOffset(offset);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::AnimatedLoadbar, engine::GameBehaviour, "Tamblin.UI.AnimatedLoadbar",
                t.Field("animationSpeed", &Tamblin::UI::AnimatedLoadbar::animationSpeed);
                t.Field("loadBar", &Tamblin::UI::AnimatedLoadbar::loadBar))
