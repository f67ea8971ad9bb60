#pragma once
// A button that acts only when held: a press starts the hold and fills the load mask from 0 to
// 1 over the hold time; reaching it clicks at once (the finger may still be down, and the later
// release does nothing more), a release before it reports an incomplete click instead. The
// toolkit's own click on release is not used, so onClick fires for completed holds only.
#include "engine/events/persistent_call_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class HoldButton : public engine::Button {
    ENGINE_OBJECT(HoldButton, engine::Button)
public:
    engine::PersistentCallList& OnStartHolding() { return m_OnStartHolding; }
    engine::PersistentCallList& OnIncompleteClick() { return m_OnIncompleteClick; }

    float holdTime() const { return _holdTime; }
    void SetHoldTime(float seconds) { _holdTime = seconds; }
    engine::Image* loadMask() const { return _loadMask.get(); }
    void SetLoadMask(engine::Image* image) { _loadMask = image; }
    float loadTime() const { return _loadTime; }
    bool isLoading() const { return _isLoading; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void FinishPress();
    void SetFill(float amount);

    float _holdTime = 0.5f;
    engine::Ref<engine::Image> _loadMask;
    engine::PersistentCallList m_OnStartHolding;
    engine::PersistentCallList m_OnIncompleteClick;
    float _loadTime = 0;
    bool _isLoading = false;
};
