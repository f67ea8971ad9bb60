#include "activities/gravity_cubes/tile_mode_switch.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::GravityCubes {

void TileModeSwitch::Awake() {
    holder_ = GameInfoHolder::Instance();
    was360_ = holder_->is360Game();
    holder_->SetIs360Game(false);
}

void TileModeSwitch::OnDestroy() {
    // The holder outlives scenes; one already gone (the run ending) needs nothing back.
    if (holder_) holder_->SetIs360Game(was360_);
}

}  // namespace Tamblin::Activities::GravityCubes

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::TileModeSwitch, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.TileModeSwitch")
