#pragma once
// The onboarding finger: during the onboarding level, on the challenges its settings name, a
// drawn finger shows how to drag the right arrow into the first slot, and once the program is
// complete points at Run. It decides once, when the editor is made, whether it is active.
#include <memory>
#include <vector>

#include "activities/coding/coding/program.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace Game::Levels::Activities::VorboCoding {
class VorboCodingSaves;
class ISelectedInfoProvider;
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Ui::Coding {

class CodingCanvas;

struct OnboardingFingerSettings {
    ENGINE_STRUCT(OnboardingFingerSettings)
public:
    int challengeNumber = 1;
    DirectionCommand direction = DirectionCommand::Up;
};

struct JumpCurveSettings {
    ENGINE_STRUCT(JumpCurveSettings)
public:
    int power = 100;
    float minScaleFactor = 0;
};

class OnboardingFingerController : public engine::GameBehaviour {
    ENGINE_OBJECT(OnboardingFingerController, engine::GameBehaviour)
public:
    void Start() override;
    void OnDestroy() override;

    bool IsActive() const { return isActive; }
    DirectionCommand TargetDirection() const { return targetDirection; }
    void SetTargetDirection(DirectionCommand value) { targetDirection = value; }
    // The drag from the target arrow to the first slot, once.
    void ShowHint();
    void SetOnPlayButton(bool on);
    void Stop();
    // Both fingers invisible.
    void ResetInitial();
    // The jump's height at the canvas's scale; -1, after an error, below every entry.
    int JumpPower() const;

    // Set in content; set directly where there is none.
    void SetParts(CodingCanvas* editor, engine::Canvas* on, engine::Image* drag,
                  engine::Image* onPlay, engine::RectTransform* moved,
                  engine::RectTransform* playAnchor);
    void SetSettings(std::vector<OnboardingFingerSettings> list,
                     std::vector<JumpCurveSettings> jumps) {
        settings = std::move(list);
        jumpSettings = std::move(jumps);
    }

private:
    std::shared_ptr<VorboCodingSaves> saves;
    std::shared_ptr<ISelectedInfoProvider> infoProvider;
    engine::Ref<CodingCanvas> codingCanvas;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> fingerImage;
    engine::Ref<engine::Image> fingerOnPlayButton;
    engine::Ref<engine::RectTransform> finger;
    std::vector<OnboardingFingerSettings> settings;
    engine::Ref<engine::RectTransform> playButtonTargetAnchor;
    float fadeDuration = 0.25f;
    std::vector<JumpCurveSettings> jumpSettings;
    float moveDuration = 1;
    engine::TweenPtr pointerHint;
    engine::TweenPtr buttonHint;
    bool isActive = false;
    DirectionCommand targetDirection = DirectionCommand::None;
};

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Coding
