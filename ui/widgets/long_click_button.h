#pragma once
// A button that must be held holdTime seconds: the fill image shows the hold's progress, a full
// hold reports OnClickFinished while the finger is still down, and every release before the
// time (including the one after a full hold, whose time is back at 0) reports OnClickIncomplete.
#include "engine/events/persistent_call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

class LongClickButton : public engine::GameBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
    ENGINE_OBJECT(LongClickButton, engine::GameBehaviour)
public:
    float holdTime = 0;
    engine::Ref<engine::Image> fillImage;
    engine::PersistentCallList OnClickFinished;
    engine::PersistentCallList OnClickIncomplete;

    bool mouseDown = false;
    float pointerDownTime = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Reset();
    void SetFill(float amount);
};
