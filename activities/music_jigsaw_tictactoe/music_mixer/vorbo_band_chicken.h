#pragma once
// A chicken of the band: off stage at its start anchor, it runs to its stage place and dances or
// sings there, and runs back on the exit. Either run starts from where the chicken stands, so an
// exit during the entrance turns it back and the entrance's completion never comes. A tap
// squawks, spins (a dancer) or waves (a singer), and the dance or song resumes after 1.5 s.
#include <functional>
#include <string>

#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_activity.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class IActor;
}

namespace Tamblin::Activities::MusicMixer {

class VorboBandChicken : public engine::GameBehaviour, public IVorboBandChicken {
    ENGINE_OBJECT(VorboBandChicken, engine::GameBehaviour)
public:
    static constexpr float kResumeSeconds = 1.5f;

    void Start() override;
    void OnDestroy() override;

    void ResetChicken() override { SetStartPosition(); }
    void SetStartPosition();
    void StartDancing(bool on);
    void StartSinging(bool on);
    void PerformChickenEntrance(std::function<void()> onComplete = {}) override;
    void PerformChickenExit(std::function<void()> onComplete = {}) override;
    void OnChickenTapped(Game::Interaction::Actors::IActor* actor);

    engine::Ref<engine::Transform> startAnchor;
    engine::Ref<engine::Transform> finishAnchor;
    bool dancingChicken = false;
    bool singingChicken = false;
    engine::Ref<engine::Animator> animator;
    std::string onTouchSound;
    engine::TweenPtr entryTween;
    engine::TweenPtr exitTween;
    float speed = 3;

private:
    // The stage state of its kind on or off: dancing, else singing, else nothing.
    void SetStageState(bool on);
    void SetAnimatorBool(const char* name, bool value);
    engine::TweenPtr RunTo(const engine::Vector3& target);

    engine::Subscription tapped_;
};

}  // namespace Tamblin::Activities::MusicMixer
