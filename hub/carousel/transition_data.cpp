/*
 * Ties one sub-scene to the carousel: on waking it registers with the TransitionSystem instance,
 * which then reads its camera places and calls its handlers around a slide. Whether it is current
 * is looked up in the carousel on each question, so no flag here has to be kept in step.
 */
#include "hub/carousel/transition_data.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "hub/carousel/transition_system.h"
#include "levels/audio/abstract_scene_audio_player.h"

namespace Tamblin::Hub {

namespace {
// Below this distance camera and pivot count as one place: there is no direction to pull back
// along, and the division by the length is skipped.
constexpr float kSamePlace = 0.00001f;
}

bool TransitionData::IsActiveScene() const {
    const auto* carousel = TransitionSystem::Instance();
    return !carousel || sceneIndex == carousel->CurrentTransitionIndex();
}

void TransitionData::Register() {
    if (auto* carousel = TransitionSystem::Instance()) carousel->RegisterData(this);
}

void TransitionData::HandleTransitionIn() {
    OnTransitionIn.Invoke();
    if (!audioPlayer) return;
    audioPlayer->PlayAmbientLoop(ambientLoop);
    audioPlayer->PlayBackgroundMusic(musicLoop);
}

void TransitionData::HandleTransitionAway() {
    OnTransitionAway.Invoke();
    if (!audioPlayer) return;
    audioPlayer->StopBackgroundMusic(musicLoop);
    audioPlayer->StopAmbientLoop(ambientLoop);
}

engine::Vector3 TransitionData::GetCamRefPosOffsetByScreenRatio(float aspect) const {
    if (!cameraRef) return {};
    // Both differences are negative, so t grows as the screen narrows: an aspect of 1.5556 gives
    // -0.2222 / -0.4444 = 0.5, and the default offset of 2 then moves the camera back by 1.
    const float t = std::clamp((aspect - kWideAspect) / (kNarrowAspect - kWideAspect), 0.0f, 1.0f);
    const engine::Vector3 camera = cameraRef->position();
    engine::Vector3 away;
    if (gyroPivotRef) {
        const engine::Vector3 fromPivot = camera - gyroPivotRef->position();
        const float length = fromPivot.magnitude();
        if (length >= kSamePlace) away = fromPivot / length;
    }
    return camera + away * (fourToThreeScreenCamOffset * t);
}

float TransitionData::TransitionValueToNormalizedProximity(float value, int transitionOrder,
                                                           int lastTransitionIndex) {
    // Left of scene 0 the position is negative and the last scene is the one coming near: -0.25
    // gives it 0.25.
    if (value < 0.0f && transitionOrder == lastTransitionIndex) return -value;
    // Past the last scene it is scene 0 that comes near: with last index 4, position 4.25 gives
    // 0.25.
    if (transitionOrder == 0 && value > static_cast<float>(lastTransitionIndex))
        return value - static_cast<float>(lastTransitionIndex);
    // Elsewhere it is 1 on the scene, 0 one step off and negative beyond: position 1.25 gives
    // scene 1 0.75 and scene 3 -0.75.
    return 1.0f - std::abs(value - static_cast<float>(transitionOrder));
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::TransitionData, engine::GameBehaviour, "Tamblin.Hub.TransitionData",
                t.Field("cameraRef", &Tamblin::Hub::TransitionData::cameraRef);
                t.Field("gyroPivotRef", &Tamblin::Hub::TransitionData::gyroPivotRef);
                t.Field("ambientLoop", &Tamblin::Hub::TransitionData::ambientLoop);
                t.Field("musicLoop", &Tamblin::Hub::TransitionData::musicLoop);
                t.Field("fourToThreeScreenCamOffset",
                        &Tamblin::Hub::TransitionData::fourToThreeScreenCamOffset);
                t.Field("overrideFOV", &Tamblin::Hub::TransitionData::overrideFOV);
                t.Field("sceneIndex", &Tamblin::Hub::TransitionData::sceneIndex);
                t.Field("audioPlayer", &Tamblin::Hub::TransitionData::audioPlayer);
                t.Field("OnTransitionAway", &Tamblin::Hub::TransitionData::OnTransitionAway);
                t.Field("OnTransitionIn", &Tamblin::Hub::TransitionData::OnTransitionIn);
                t.Field("OnTransitionComplete",
                        &Tamblin::Hub::TransitionData::OnTransitionComplete);
                t.Method("HandleTransitionIn", &Tamblin::Hub::TransitionData::HandleTransitionIn);
                t.Method("HandleTransitionAway",
                         &Tamblin::Hub::TransitionData::HandleTransitionAway);
                t.Method("HandleTransitionInComplete",
                         &Tamblin::Hub::TransitionData::HandleTransitionInComplete))
