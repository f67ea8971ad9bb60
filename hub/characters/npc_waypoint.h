#pragma once
// One waypoint of a background character's route: its object's position, and what the character
// does on arriving (look at a target, play an animator state, play a sound, wait).
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Hub {

class NPCWaypoint : public engine::GameBehaviour {
    ENGINE_OBJECT(NPCWaypoint, engine::GameBehaviour)
public:
    // The member's name is the animator state played.
    enum class NPCAnims {
        WalkRun = 0,
        Wave = 1,
        Sitting = 2,
        Celebrate = 3,
        CallForHelp = 4,
        Shrug = 5,
        SurprisedLookUp = 6,
        SurprisedLookForward = 7,
        PickUpSmallObject = 8,
        PutDownSmallObject = 9,
        SitDown = 10,
        SittingIdle = 11,
        LookAround = 12,
        SlimeGrab = 13,
    };
    static std::string_view StateName(NPCAnims anim);

    float delayBeforeNextPoint = 0.0f;
    bool PlayAnimationOnArrival = false;
    NPCAnims AnimationState = NPCAnims::WalkRun;
    bool LookAtTargetOnArrival = false;
    engine::Ref<engine::Transform> LookTarget;
    float LookRotationSpeed = 1.0f;
    float LookDelay = 0.0f;
    bool PlaySoundOnArrival = false;
    engine::Ref<Audio::SoundConfig> SFX;
};

}  // namespace Tamblin::Hub
