/*
 * Shows counted objects by playing clips on each one and staggering them as a row. Build makes
 * hidden copies of a template, and the AnimateIn and AnimateOut routines then walk the row with a
 * wait between neighbours. The row owns its copies: Clear destroys them, and Build calls it first.
 */
#include "activities/shapes_counting/counting/symbol_to_count.h"

#include "activities/shapes_counting/counting/audio_manager.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

// A null symbol leaves the image without a sprite.
void SymbolToCount::SetSymbol(const SymbolData* symbol) {
    if (_image) _image->SetSprite(symbol ? symbol->_pSymbol() : nullptr);
}

// The first frame of the show clip is the hidden pose, so AnimateIn can start from it without a
// jump.
void SymbolToCount::Hide() {
    Kit::Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
}

void SymbolToCount::AnimateIn(float sfxPitch) {
    Kit::Extensions::Play(_animation.get(), _animClip_Show.get());
    if (auto* audio = AudioManager::_pInstance()) audio->Play_Pop(sfxPitch);
}

void SymbolToCount::AnimateOut() {
    Kit::Extensions::Play(_animation.get(), _animClip_Hide.get());
}

void SymbolToCount::Signal() {
    Kit::Extensions::Play(_animation.get(), _animClip_Signal.get());
}

void SymbolToCount::OnPointerDown(engine::PointerEventData&) {
    engine::Animation* anim = _animation.get();
    if (!anim) return;
    // A reaction would replace the running clip and could leave the object half shown or half
    // hidden.
    if (Kit::Extensions::IsPlaying(anim, _animClip_Show.get()) ||
        Kit::Extensions::IsPlaying(anim, _animClip_Hide.get()))
        return;
    // Rewinding makes a repeated touch restart the reaction at once.
    Kit::Extensions::RewindAndPlay(anim, engine::Random::value() < 0.5f
                                             ? _animClip_Interact1.get()
                                             : _animClip_Interact2.get());
}

// Without a template, or with a count of zero, the old row is still removed and the new one is
// empty.
void SymbolsToCountRow::Build(SymbolToCount* symbolTemplate, engine::Transform* container,
                              const SymbolData* symbol, int count) {
    Clear();
    for (int i = 0; i < count && symbolTemplate; ++i) {
        SymbolToCount* copy = engine::Instantiate(symbolTemplate, container);
        copy->SetSymbol(symbol);
        // Posed while still inactive, as the template is, so the copy does not flash up fully
        // shown when activated.
        copy->Hide();
        copy->sceneObject()->SetActive(true);
        symbols_.emplace_back(copy);
    }
}

void SymbolsToCountRow::Clear() {
    for (auto& symbol : symbols_)
        if (symbol) engine::Object::Destroy(symbol->sceneObject());
    symbols_.clear();
}

// With four objects over 0.75 s, the pitches are 1, 1.125, 1.25 and 1.375, with 0.1875 s between
// pops. There is no wait after the last, so it ends after 0.5625 s; an empty row ends at once.
engine::Routine SymbolsToCountRow::AnimateIn(float spread) {
    const int n = static_cast<int>(symbols_.size());
    for (int i = 0; i < n; ++i) {
        if (auto* symbol = symbols_[static_cast<std::size_t>(i)].get())
            symbol->AnimateIn(1 + static_cast<float>(i) / static_cast<float>(n) * 0.5f);
        if (i + 1 < n) co_await engine::WaitForSeconds{spread / static_cast<float>(n)};
    }
}

// Ends when the last object starts to hide, not when its clip is over, so callers must allow for
// that before clearing the row.
engine::Routine SymbolsToCountRow::AnimateOut(float spread) {
    const int n = static_cast<int>(symbols_.size());
    for (int i = 0; i < n; ++i) {
        if (auto* symbol = symbols_[static_cast<std::size_t>(i)].get()) symbol->AnimateOut();
        if (i + 1 < n) co_await engine::WaitForSeconds{spread / static_cast<float>(n)};
    }
}

}  // namespace Tamblin::Activities::Counting::Scripts

namespace cs = Tamblin::Activities::Counting::Scripts;
ENGINE_REGISTER(cs::SymbolToCount, engine::GameBehaviour,
                "Tamblin.Activities.Counting.Scripts.SymbolToCount",
                t.Field("_image", &cs::SymbolToCount::_image);
                t.Field("_animation", &cs::SymbolToCount::_animation);
                t.Field("_animClip_Show", &cs::SymbolToCount::_animClip_Show);
                t.Field("_animClip_Hide", &cs::SymbolToCount::_animClip_Hide);
                t.Field("_animClip_Signal", &cs::SymbolToCount::_animClip_Signal);
                t.Field("_animClip_Interact1", &cs::SymbolToCount::_animClip_Interact1);
                t.Field("_animClip_Interact2", &cs::SymbolToCount::_animClip_Interact2))
