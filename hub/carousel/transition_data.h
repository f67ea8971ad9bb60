#pragma once
// One sub-scene of the hub carousel: it registers itself when its scene has loaded, tells where
// the camera rig stands for it, starts and stops its loops, and answers whether it is current.
#include <string>

#include "engine/core/object.h"
#include "engine/events/persistent_call_list.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "hub/carousel/i_active_scene_check.h"

namespace engine {
class Transform;
}
namespace Tamblin::Audio {
class AbstractSceneAudioPlayer;
}

namespace Tamblin::Hub {

class TransitionData : public engine::GameBehaviour, public IActiveSceneCheck {
    ENGINE_OBJECT(TransitionData, engine::GameBehaviour)
public:
    static constexpr float kWideAspect = 1.7777778f;
    static constexpr float kNarrowAspect = 1.3333334f;

    void Awake() override { Register(); }

    // True without a carousel, else when this is the carousel's current sub-scene.
    bool IsActiveScene() const override;

    // The scene's arrival listeners, then the loops start (without an audio player, none do).
    void HandleTransitionIn();
    // The scene's departure listeners, then the music and the ambience stop.
    void HandleTransitionAway();
    void HandleTransitionInComplete() { OnTransitionComplete.Invoke(); }

    // The rig's place: pulled back from the pivot by the 4:3 offset, scaled from none on 16:9
    // and wider screens to all of it on 4:3 and narrower.
    engine::Vector3 GetCamRefPosOffsetByScreenRatio(float aspect) const;

    // How near the ring position `value` is to sub-scene `transitionOrder`, across the wrap.
    static float TransitionValueToNormalizedProximity(float value, int transitionOrder,
                                                      int lastTransitionIndex);

    float FourToThreeScreenCamOffset() const { return fourToThreeScreenCamOffset; }
    engine::Transform* GyroPivotRef() const { return gyroPivotRef.get(); }
    engine::Transform* CameraRef() const { return cameraRef.get(); }
    float OverrideFOV() const { return overrideFOV; }
    int SceneIndex() const { return sceneIndex; }

    engine::Ref<engine::Transform> cameraRef;
    engine::Ref<engine::Transform> gyroPivotRef;
    std::string ambientLoop;
    std::string musicLoop;
    float fourToThreeScreenCamOffset = 2.0f;
    float overrideFOV = 0.0f;
    int sceneIndex = -1;
    engine::Ref<Audio::AbstractSceneAudioPlayer> audioPlayer;
    engine::PersistentCallList OnTransitionAway, OnTransitionIn, OnTransitionComplete;

private:
    void Register();
};

}  // namespace Tamblin::Hub
