#pragma once
// Pinecones and baskets built in code: a pinecone with its actor, body and collider; a basket
// with its grabber (a trigger) and the grabber's attach point, and the sound groups they play.
#include <string>
#include <utility>
#include <vector>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"
#include "activities/forest/plentiful_pinecones/sortable_basket_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actor.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/capturable.h"
#include "tests/kit/levels/heroes.h"
#include "tests/kit/world_test.h"

namespace ForestTests {

namespace Pinecones = Tamblin::Activities::Forest::PlentifulPinecones;
using Pinecones::SortableSize;

struct TestCone {
    engine::SceneObject* object = nullptr;
    Pinecones::SortableBasketObject* cone = nullptr;
    Game::Interaction::Actors::Actor* actor = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
};

struct TestBasket {
    engine::SceneObject* object = nullptr;
    Pinecones::BasketController* basket = nullptr;
    Pinecones::BasketGrabberComponent* grabber = nullptr;
    engine::BoxCollider* grabberCollider = nullptr;
    engine::Transform* attach = nullptr;
    engine::SceneObject* navmesh = nullptr;
    engine::BoxCollider* sphere = nullptr;
};

// The groups the pinecone parts play, loaded afresh; false when they do not load.
bool LoadPineconeSounds();
Tamblin::Audio::SoundConfig* Sound(const std::string& key);
// A capturable cone has the captured side of a hero's capture ("onCaptured").
TestCone MakeCone(SortableSize size, const std::string& name = "cone",
                  engine::Vector3 position = {}, engine::Transform* parent = nullptr,
                  bool capturable = false);
// Attach offsets x 1, z 2; present (its navigation object active) unless asked otherwise.
TestBasket MakeBasket(SortableSize size, engine::Vector3 position = {},
                      engine::Transform* parent = nullptr, bool present = true);
// The bird's anchors for "actor_bird", each a child named as its anchor.
Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* BirdAnchors(
    const std::vector<std::pair<std::string, engine::Vector3>>& named);
using testkit::levels::GiveCarrying;
// The hero picks the cone up (a capturable one).
void Carry(testkit::levels::TestHero& hero, const TestCone& cone);
// The keys played so far, in order.
std::vector<std::string> Played();

class PineconeTest : public testkit::WorldTest {
protected:
    void SetUp() override { ASSERT_TRUE(LoadPineconeSounds()); }
    void TearDown() override;
};

}  // namespace ForestTests
