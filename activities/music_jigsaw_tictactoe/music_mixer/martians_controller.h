#pragma once
// The martians behind the window: each reaction sets one animator trigger on every martian and
// runs for the duration its state has in `animationInfo`; while it runs `IsPlaying` holds and the
// heads stop looking about. Its completion is skipped while the martians are locked, so a
// deactivated game stops there. A state with no duration entry is an error and ends at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}
namespace Tamblin::Levels::Characters::Animation {
class BlinkController;
class LookingController;
}  // namespace Tamblin::Levels::Characters::Animation

namespace Tamblin::Activities::MusicMixer {

class MartianMemoryAudioManager;

struct MartianActor {
    ENGINE_STRUCT(MartianActor)
public:
    engine::Ref<Levels::Characters::Animation::LookingController> lookingController;
    engine::Ref<Levels::Characters::Animation::BlinkController> blinkController;
    engine::Ref<engine::Animator> animator;
};

struct MartianAnimation {
    ENGINE_STRUCT(MartianAnimation)
public:
    std::string stateName;
    float duration = 0;
};

class MartiansController : public engine::GameBehaviour {
    ENGINE_OBJECT(MartiansController, engine::GameBehaviour)
public:
    using Action = std::function<void()>;
    static constexpr std::string_view kLookingButtons = "isLookingButtons";
    static constexpr std::string_view kNoDurationLog =
        "[MartiansController] No duration for state ";

    // overrideDuration 0: the state's duration.
    void PlayAnimationWithEvent(const std::string& trigger, const std::string& stateName,
                                Action onComplete, float overrideDuration = 0);
    void Greet(Action onComplete);
    void WinCelebrate(Action onComplete) { React("Win", std::move(onComplete)); }
    void BingoCelebrate(Action onComplete) { React("Bingo", std::move(onComplete)); }
    void BooyaCelebrate(Action onComplete) { React("Booya", std::move(onComplete)); }
    void NiceCelebrate(Action onComplete) { React("Nice", std::move(onComplete)); }
    void AwesomeCelebrate(Action onComplete) { React("Awesome", std::move(onComplete)); }
    void OhhhCelebrate(Action onComplete) { React("Ohhh", std::move(onComplete)); }
    void NopeNegative(Action onComplete) { React("Negative", std::move(onComplete)); }
    void NopeUhUhNegative(Action onComplete) { React("Nope", std::move(onComplete)); }
    void NegatoryNegative(Action onComplete) { React("Negatory", std::move(onComplete)); }
    void Prompt(Action onComplete = {}) { React("ZorbZorbZorb", std::move(onComplete)); }
    // Only when no reaction runs.
    void Shake();
    void LookAtThePanel(float duration);
    void SetBlinkingAvailability(bool value);
    void SetAvailability(bool value) { isLocked = !value; }
    void Deactivate();

    bool IsPlaying() const { return isPlaying; }
    bool IsLocked() const { return isLocked; }

    std::vector<MartianActor> martians;
    std::vector<MartianAnimation> animationInfo;
    engine::Ref<MartianMemoryAudioManager> audioManager;

private:
    void React(const std::string& state, Action onComplete) {
        PlayAnimationWithEvent(state, state, std::move(onComplete));
    }
    void SetLooking(bool enabled);
    void StopTimer();
    void EndReaction(const Action& onComplete);

    bool isPlaying = false;
    bool isLocked = false;
    engine::Coroutine pendingTimer;
};

}  // namespace Tamblin::Activities::MusicMixer
