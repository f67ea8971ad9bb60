#pragma once
// The coming-soon button, shown by its setting: its stacked images appear one after another,
// each fading in over the one before every 3 s, and after the last has shown for one period it
// fades out and the cycle starts again. The screen logs its screen view when opened, and the
// menu's again when closed.
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Tamblin::UI {

class ComingSoonButton : public engine::GameBehaviour {
    ENGINE_OBJECT(ComingSoonButton, engine::GameBehaviour)
public:
    static constexpr float kPeriod = 3;
    static constexpr float kFade = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void CycleIcon();
    int IconIndex() const { return iconIdx; }

    std::vector<engine::Ref<engine::Image>> alternativeIcons;

private:
    void FadeIcon(float to, bool fadingIn);
    int Last() const { return static_cast<int>(alternativeIcons.size()) - 1; }

    int iconIdx = 0;
    engine::Color alphaedOut{1, 1, 1, 0};
};

class ComingSoonScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(ComingSoonScreen, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tamblin::UI
