#pragma once
// One counted object shown in a row: pops in with a rising pop, out, wiggles, and answers a
// touch with one of two little reactions (not while it pops in or out).
#include <vector>

#include "activities/shapes_counting/counting/symbol_data.h"
#include "engine/animation/animation.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Counting::Scripts {

class SymbolToCount : public engine::GameBehaviour, public engine::IPointerDownHandler {
    ENGINE_OBJECT(SymbolToCount, engine::GameBehaviour)
public:
    void SetSymbol(const SymbolData* symbol);
    void Hide();
    void AnimateIn(float sfxPitch);
    void AnimateOut();
    void Signal();
    void OnPointerDown(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;
    engine::Ref<engine::AnimationClip> _animClip_Signal;
    engine::Ref<engine::AnimationClip> _animClip_Interact1;
    engine::Ref<engine::AnimationClip> _animClip_Interact2;
};

// The row of counted objects a screen shows, copied from an inactive template.
class SymbolsToCountRow {
public:
    const std::vector<engine::Ref<SymbolToCount>>& symbols() const { return symbols_; }
    // The previous copies destroyed; `count` new ones showing `symbol`, hidden and active.
    void Build(SymbolToCount* symbolTemplate, engine::Transform* container,
               const SymbolData* symbol, int count);
    void Clear();
    // One after another over `spread` seconds (spread / count apart), popping at a pitch rising
    // from 1 by half over the row; ends with the last one.
    engine::Routine AnimateIn(float spread);
    engine::Routine AnimateOut(float spread);

private:
    std::vector<engine::Ref<SymbolToCount>> symbols_;
};

}  // namespace Tamblin::Activities::Counting::Scripts
