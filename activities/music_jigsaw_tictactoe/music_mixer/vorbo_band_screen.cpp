/*
 * Turns arrow clicks into a wrapped panel index and derives the scroll position, the panel name
 * and so the genre from that one number. Start sizes the strip, connects the arrows and shows the
 * initial panel without notifying the band; later changes pass through Changed, which scrolls
 * first and then notifies. The sizing is worked out once from the screen height and does not
 * depend on the index.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_screen.h"

#include "core/extensions/tamblin_utils.h"
#include "core/extensions/ui_extensions.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Tamblin::Activities::MusicMixer {

// The match is exact and case-sensitive, so the empty name GetCurrentPanel gives for a missing
// panel also ends up as hip-hop.
VorboBandGenre GenreOfPanel(const std::string& panelName) {
    if (panelName == "KeyBoardPanel") return VorboBandGenre::Pop;
    if (panelName == "GuitarPanel") return VorboBandGenre::Rock;
    return VorboBandGenre::HipHop;
}

float StripPosition(int index, int count) {
    // The casts come before the division, as integer division would give 0 for all but the last
    // panel: index 1 of 3 gives 0.5. The count test also keeps a single panel from dividing by
    // zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

float ViewportScale(float s, float minThreshold, float maxThreshold) {
    if (s >= maxThreshold) return VorboBandScreen::kLargeScale;
    return s > minThreshold ? s : VorboBandScreen::kSmallScale;
}

void VorboBandScreen::Start() {
    AdjustSize();
    // The buttons may outlive the strip: a click after it is gone does nothing.
    engine::Ref<VorboBandScreen> self(this);
    if (leftButton)
        leftButton->onClick().AddListener([self] {
            if (self) self->ScrollLeft();
        });
    if (rightButton)
        rightButton->onClick().AddListener([self] {
            if (self) self->ScrollRight();
        });
    UpdateScrollPosition();
}

void VorboBandScreen::ScrollLeft() {
    const int n = static_cast<int>(elements.size());
    // Adding n before subtracting keeps the operand from going negative: with 3 panels, index 0
    // becomes (0 + 3 - 1) mod 3 = 2. The n > 0 test avoids a modulo by zero.
    if (n > 0) currentIndex = Utils::Mod(currentIndex + n - 1, n);
    Changed();
}

void VorboBandScreen::ScrollRight() {
    const int n = static_cast<int>(elements.size());
    if (n > 0) currentIndex = Utils::Mod(currentIndex + 1, n);
    Changed();
}

// The index is already updated here, so a listener that asks for the genre inside UpdateGenre gets
// the new one. It is called even if the index stayed the same, as on a strip of one panel.
void VorboBandScreen::Changed() {
    UpdateScrollPosition();
    // The cast gives null for an unset activity or one without the interface, and the strip then
    // just scrolls.
    if (auto* band = dynamic_cast<IVorboBandGenreListener*>(vorboBandActivity.get()))
        band->UpdateGenre();
}

void VorboBandScreen::UpdateScrollPosition() {
    if (!scrollRect) return;
    scrollRect->SetHorizontalNormalizedPosition(
        StripPosition(currentIndex, static_cast<int>(elements.size())));
}

std::string VorboBandScreen::GetCurrentPanel() const {
    // `currentIndex` is a registered field, so it may come in outside the list; the check stops
    // such a value from indexing past the end.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(elements.size())) return {};
    const auto& element = elements[static_cast<std::size_t>(currentIndex)];
    return element ? element->sceneObject()->name() : std::string();
}

void VorboBandScreen::AdjustSize() {
    if (!panel || !viewportRectTransform) return;
    const float h = panelHeightRatio * static_cast<float>(engine::Screen::height());
    ::UIExtensions::SetRectSize(panel.get(), {panel->rect().width, h});
    // On a screen 1080 high the default ratio gives h = 270; a viewport 400 high then has s =
    // 0.675, which lies between the default thresholds and is used as it is. The viewport height
    // must not be zero.
    const float s = h / viewportRectTransform->sizeDelta().y;
    const float scale = ViewportScale(s, minThreshold, maxThreshold);
    viewportRectTransform->SetLocalScale({scale, scale, scale});
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Strip = mm::VorboBandScreen;
ENGINE_REGISTER(mm::VorboBandScreen, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboBandScreen",
                t.Field("viewportRectTransform", &Strip::viewportRectTransform);
                t.Field("panel", &Strip::panel); t.Field("scrollRect", &Strip::scrollRect);
                t.Field("elements", &Strip::elements); t.Field("leftButton", &Strip::leftButton);
                t.Field("rightButton", &Strip::rightButton);
                t.Field("panelHeightRatio", &Strip::panelHeightRatio);
                t.Field("vorboBandActivity", &Strip::vorboBandActivity);
                t.Field("currentIndex", &Strip::currentIndex);
                t.Field("minThreshold", &Strip::minThreshold);
                t.Field("maxThreshold", &Strip::maxThreshold))
