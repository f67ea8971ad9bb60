/*
 * Declares three independent components that the engine drives through the same pair of pointer
 * callbacks, down and up, along with fixed sound names; a component keeps its settings in public
 * fields, and none refers to another.
 */
#pragma once
// The genre panel's pointer handlers: the arrows' press and release sounds, an instrument
// button's own sound, and a button that disables its neighbours while it is held.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
// Only declared here, which is enough for the handles in this header; code that calls a method on
// a button must include the full button header.
class Button;
}

namespace Tamblin::Activities::MusicMixer {

// `inline` gives these names one definition however many sources include the header, and a view
// over a string literal owns nothing and stays valid for the whole run.
inline constexpr std::string_view kBandButtonPress =
    "qxv_vorbo_band_sfx_funny_interface_button_press";
inline constexpr std::string_view kBandButtonRelease =
    "qxv_vorbo_band_sfx_funny_interface_button_release";
inline constexpr std::string_view kBandGenreTransition = "qxv_vorbo_band_sfx_genre_transition";

class VorboBandUIButton : public engine::GameBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
    ENGINE_OBJECT(VorboBandUIButton, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

class VorboBandUserInstrument : public engine::GameBehaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
    ENGINE_OBJECT(VorboBandUserInstrument, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    std::string buttonSound;
    bool funnyInterface = false;
};

class DisableMultitouch : public engine::GameBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
    ENGINE_OBJECT(DisableMultitouch, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Should hold the neighbours and not the button this component sits on, since the list is what
    // gets switched off during a hold.
    std::vector<engine::Ref<engine::Button>> otherButtons;

private:
    // One switch for the whole list: false disables the others, true gives them back.
    void SetOthersInteractable(bool value);
};

}  // namespace Tamblin::Activities::MusicMixer
