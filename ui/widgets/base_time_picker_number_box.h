#pragma once
// A plus/minus number box with a rolling digit. Its plus and minus buttons call OnChange with +1
// and -1; a derived box changes Value there and names its digits (GetDisplayValue). Writing
// Value rolls the new digit in over animationDuration, up from below for plus and down from
// above for minus (at once for direction 0); a write while a roll runs is dropped, and on an
// inactive box the value is only stored.
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class BaseTimePickerNumberBox : public engine::GameBehaviour {
    ENGINE_OBJECT(BaseTimePickerNumberBox, engine::GameBehaviour)
public:
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Text> displayText;
    engine::Ref<engine::Text> animationText;
    float animationDuration = 0.1f;

    bool isAnimating = false;
    int animationDirection = 0;
    int valueInternal = 0;

    int Value() const { return valueInternal; }
    void SetValue(int value);

    virtual void OnChange(int direction) { animationDirection = direction; }
    virtual std::string GetDisplayValue(int value) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Roll(int direction, float amount);
};

}  // namespace Tamblin::UI
