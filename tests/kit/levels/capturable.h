#pragma once
// A capturable side whose capturer the test sets: a piece a hero carries, a thing held, without
// the capture flow that would set it.
#include "engine/core/object.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace testkit::levels {

class SetCapturable : public Game::Interaction::Performers::ActionPerformerBase,
                      public Game::Interaction::Performers::ICapturable {
    ENGINE_OBJECT(SetCapturable, Game::Interaction::Performers::ActionPerformerBase)
public:
    Game::Interaction::Performers::ICapturer* capturer = nullptr;
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    bool IsBeingCaptured() const override { return capturer != nullptr; }
    int CapturerPriority() const override { return 0; }
    Game::Interaction::Performers::ICapturer* Capturer() const override { return capturer; }
    void CallDibs(Game::Interaction::Performers::ICapturer* by) override { capturer = by; }
    void UncallDibs() override { capturer = nullptr; }
    bool WasDibsCalled() const override { return capturer != nullptr; }
};

struct TestHero;

// A hero that carries: tagged as a hero, with a capture ("capture", holding the alias "held")
// and the Throw and Negative triggers; for HeroOptions::beforeActivation.
void GiveCarrying(TestHero& hero);
// The hero picks up the actor, which has the captured side of a capture ("onCaptured").
void Carry(TestHero& hero, Game::Interaction::Actors::Actor* carried);

}  // namespace testkit::levels
