#pragma once
// The older splash of several canvas groups, shown one after another: each is held for
// durationInterval, then fades out (a key, a new touch or the back key cuts the hold short) and
// the next appears; after the last one Complete is raised once. Without groups it does nothing.
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace Quillmoth::UI {

class SplashScreen : public engine::GameBehaviour,
                     public Quillmoth::Inputs::IHardwareButtonListener {
    ENGINE_OBJECT(SplashScreen, engine::GameBehaviour)
public:
    // Fades the current group out after `wait` seconds; a newer call takes over from the alpha
    // the older one reached.
    engine::Routine NextSplash(float wait);
    // Skips the current group; only the first press counts.
    void BackButton() override;
    bool IsValid() const { return !splashGroups.empty(); }
    engine::Event<>& Complete() { return complete; }
    int Pointer() const { return pointer; }

    std::vector<engine::Ref<engine::CanvasGroup>> splashGroups;
    float durationInterval = 4.0f;
    bool HandlesInput = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::CanvasGroup* Current() const;
    void Register(bool push);

    engine::Event<> complete;
    int pointer = 0;
    bool backPressed = false;
    bool completed = false;
    int nextSplashID = 0;
};

}  // namespace Quillmoth::UI
