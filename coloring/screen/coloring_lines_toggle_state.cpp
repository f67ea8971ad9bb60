/*
 * Inverts a graphic in step with a toggle whose value it never reads; the graphic's own active
 * flag is the only state, and OnToggleChanged is registered by name.
 */
#include "coloring/screen/coloring_lines_toggle_state.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace QXV::UI::Coloring {

void ColoringLinesToggleState::OnToggleChanged() {
    // Since the flag is inverted, graphic and toggle must start out matched.
    if (toggleOffGraphic) toggleOffGraphic->SetActive(!toggleOffGraphic->activeSelf());
    engine::AudioMiddleware::PlaySound(toggleSound);
}

}  // namespace QXV::UI::Coloring

using QXV::UI::Coloring::ColoringLinesToggleState;

ENGINE_REGISTER(ColoringLinesToggleState, engine::GameBehaviour,
                "QXV.UI.Coloring.ColoringLinesToggleState",
                t.Field("toggleOffGraphic", &ColoringLinesToggleState::toggleOffGraphic);
                t.Method("OnToggleChanged", &ColoringLinesToggleState::OnToggleChanged))
