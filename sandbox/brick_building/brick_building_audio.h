#pragma once
// The brick strip's two sounds: a prompt when the child has been idle, and the strip's arrival.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::BrickBuilding {

class IBrickBuildingAudioPlayer {
public:
    virtual ~IBrickBuildingAudioPlayer() = default;
    virtual void HandleTransition() = 0;
    virtual void HandleTimeout() = 0;
};

class BrickBuildingAudio : public engine::GameBehaviour, public IBrickBuildingAudioPlayer {
    ENGINE_OBJECT(BrickBuildingAudio, engine::GameBehaviour)
public:
    void HandleTransition() override;
    void HandleTimeout() override;

    std::string timeoutClip = "sfx_wup_prompt";
    std::string transitionClip = "sfx_wup_item_appear";
};

}  // namespace Tamblin::BrickBuilding
