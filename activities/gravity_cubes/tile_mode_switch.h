#pragma once
// The tile-mode sample's switch: its scene plays the game in tile mode. It turns 360 mode off
// as its scene wakes and sets the holder back as its scene goes, so other scenes play 360 mode.
#include "activities/gravity_cubes/game_state.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes {

class TileModeSwitch : public engine::GameBehaviour {
    ENGINE_OBJECT(TileModeSwitch, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<GameInfoHolder> holder_;
    bool was360_ = true;
};

}  // namespace Tamblin::Activities::GravityCubes
