/*
 * Sets up the heroes by passing AddHeroes a callback that runs on each one before activation,
 * adding the collider and an animator controller extended with five triggers.
 */
#include "tests/levels/heroes/hero_tap_fixture.h"

#include <string>

#include "engine/physics/sphere_collider.h"
#include "levels/heroes/consts.h"

namespace LevelsTests {

HeroTapFixture::HeroTapFixture() {
    AddHeroes({.beforeActivation = [](TestHero& hero) {
        hero.object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        // The reactions' triggers beside the ones the kit's controller has.
        auto* controller = MakeHeroController();
        using A = Tamblin::Levels::Characters::AnimationConsts;
        for (auto trigger :
             {A::SpecialTap, A::BunjoHandyHammerHand, A::PibboBubbles, A::ShowObject, A::Negative})
            controller->AddParameter(std::string(trigger),
                                     engine::AnimatorControllerParameterType::Trigger);
        // Assigned after the loop, so the animator receives a controller that already has its full
        // set of triggers.
        hero.animator->SetRuntimeAnimatorController(controller);
    }});
}

}  // namespace LevelsTests
