#pragma once
// The rocket pulley activity, only as far as the heroes' pole add-ons reach it: its hook. The
// activity's own game comes with the rocket pack; until then nothing makes one.
#include "activities/rocket/i_rocket_pulley_activity.h"
#include "activities/rocket/pole_attention.h"
#include "levels/activities/activity_base.h"

namespace Tamblin::Activities::Rocket {

class RocketPulleyActivity : public Levels::Activities::ActivityBase, public IRocketPulleyActivity {
public:
    void OnCharacterPerformPoleAction(::Game::Interaction::Actors::IActor* actor) override {
        PoleAttention::TurnOtherHeroesTowards(_characterParty.get(), actor);
    }
};

}  // namespace Tamblin::Activities::Rocket
