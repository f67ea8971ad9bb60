// Easter eggs: the run's rotation of egg types choosing one live egg a visit, placement at a
// spawn place, and eggs disabled for missing places or references.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/easter_eggs/easter_egg_activator.h"
#include "interaction/actors/actor.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using namespace Tamblin::Hub;
using Type = EasterEggControllerBase::EasterEggType;
using Game::Interaction::Actors::Actor;

// An egg of any type with the base's placement only.
class TypedEgg : public EasterEggControllerBase {
    ENGINE_OBJECT(TypedEgg, EasterEggControllerBase)
public:
    // Set by MakeEgg after the component has been added, so a reader of EggType sees None until
    // then.
    Type type = Type::None;
    Type EggType() const override { return type; }
};

}  // namespace

// Placed at global scope, between two unnamed namespaces. TypedEgg can still be named here because
// the members of an unnamed namespace are visible in the scope around it.
ENGINE_REGISTER(TypedEgg, Tamblin::Hub::EasterEggControllerBase, "HubTests.TypedEgg")

namespace {

class EasterEggsTest : public testkit::WorldTest {
protected:
    // By default the egg gets one spawn place. Unlike the item makers, this does not call
    // Initialize, because that is for the activator to do during a visit.
    TypedEgg* MakeEgg(Type type,
                      std::vector<EasterEggControllerBase::PositionAndRotation> places = {
                          {{3, 0, 4}, {0, 90, 0}}}) {
        // The number of the type becomes part of the name, so a BunjosCookie egg is called Egg2,
        // the name the last test expects in its error.
        auto* go = SceneObject::Create("Egg" + std::to_string(static_cast<int>(type)));
        auto* egg = go->AddComponent<TypedEgg>();
        egg->type = type;
        egg->_easterEggActor = go->AddComponent<Actor>();
        egg->_potentialSpawnPlaces = std::move(places);
        return egg;
    }
    // Every visit makes a new activator and lets one frame run for its choice. The rotation
    // outlives the activator, which is how one visit affects the next.
    void Visit(const std::vector<EasterEggControllerBase*>& eggs) {
        auto* activator = SceneObject::Create("EasterEggs")->AddComponent<EasterEggActivator>();
        for (auto* egg : eggs) activator->_availableEasterEggs.emplace_back(egg);
        Frames(1);
    }
    // Returns the live list by reference. Tests that need a snapshot copy it into a plain auto
    // variable.
    static std::vector<Type>& Rotation() { return EasterEggRotation::Current().easterEggTypes; }
    static void GivenShuffle(std::vector<Type> order) {
        EasterEggRotation::Current().easterEggTypes = std::move(order);
        // Marks the order as already shuffled, so the visit uses the given one instead of a random
        // one.
        EasterEggRotation::Current().hasShuffledOptions = true;
    }
    static bool Live(TypedEgg* egg) {
        return egg->HasInitialized() && egg->sceneObject()->activeSelf() &&
               !egg->EasterEggActor()->IsLocked();
    }
    // Reads the actor's lock, so it can only be used on an egg that still has its actor.
    static bool Disabled(TypedEgg* egg) {
        return !egg->sceneObject()->activeSelf() && egg->EasterEggActor()->IsLocked();
    }
};

TEST_F(EasterEggsTest, TheFirstTypeOfTheRotationTheSceneOffersIsLiveAndGoesToTheBack) {
    GivenShuffle({Type::BunjosCookie, Type::ZinnisFlower, Type::PibbosCrayon});
    auto* crayon = MakeEgg(Type::PibbosCrayon);
    auto* flower = MakeEgg(Type::ZinnisFlower);
    // The crayon is listed first on purpose: the rotation has to decide, not the scene's order.
    // The cookie leads the rotation but is not offered, so the flower is next and moves to the
    // back.
    Visit({crayon, flower});
    EXPECT_TRUE(Live(flower));
    EXPECT_TRUE(Disabled(crayon));
    EXPECT_EQ(Rotation(),
              (std::vector<Type>{Type::BunjosCookie, Type::PibbosCrayon, Type::ZinnisFlower}));
    // The next visit of that scene shows the crayon.
    auto* crayon2 = MakeEgg(Type::PibbosCrayon);
    auto* flower2 = MakeEgg(Type::ZinnisFlower);
    // The rotation is now cookie, crayon, flower. The cookie is again not offered, so the crayon
    // wins this time.
    Visit({crayon2, flower2});
    EXPECT_TRUE(Live(crayon2));
    EXPECT_TRUE(Disabled(flower2));
}

TEST_F(EasterEggsTest, ASceneWithoutAMatchingTypeChangesNothing) {
    GivenShuffle({Type::BunjosCookie, Type::ZinnisFlower, Type::PibbosCrayon});
    auto* odd = MakeEgg(Type::None);
    // Neither an egg whose type is outside the rotation nor an empty entry may be chosen. The odd
    // egg is left as it was, neither initialised nor switched off.
    Visit({odd, nullptr});
    EXPECT_FALSE(odd->HasInitialized());
    EXPECT_TRUE(odd->sceneObject()->activeSelf());
    EXPECT_EQ(Rotation(),
              (std::vector<Type>{Type::BunjosCookie, Type::ZinnisFlower, Type::PibbosCrayon}));
}

TEST_F(EasterEggsTest, TheRotationIsShuffledOncePerWorldAndKeepsAllThreeTypes) {
    EXPECT_FALSE(EasterEggRotation::Current().hasShuffledOptions);
    // Even a visit with no eggs performs the shuffle.
    Visit({});
    EXPECT_TRUE(EasterEggRotation::Current().hasShuffledOptions);
    auto sorted = Rotation();
    // Sorting the copy removes the random order, so the comparison only checks that each type is
    // present exactly once.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<Type>{Type::ZinnisFlower, Type::BunjosCookie, Type::PibbosCrayon}));
    const auto shuffled = Rotation();
    // A second visit with nothing to choose must leave the order exactly as the first one shuffled
    // it.
    Visit({});
    EXPECT_EQ(Rotation(), shuffled);
}

TEST_F(EasterEggsTest, TheLiveEggStandsAtOneOfItsSpawnPlaces) {
    GivenShuffle({Type::ZinnisFlower, Type::BunjosCookie, Type::PibbosCrayon});
    auto* flower =
        MakeEgg(Type::ZinnisFlower, {{{1, 0, 2}, {0, 90, 0}}, {{-5, 0, 7}, {0, 180, 0}}});
    Visit({flower});
    ASSERT_TRUE(Live(flower));
    const Vector3 p = flower->EasterEggActor()->transform()->position();
    const bool first = (p - Vector3(1, 0, 2)).magnitude() < 1e-4f;
    const bool second = (p - Vector3(-5, 0, 7)).magnitude() < 1e-4f;
    ASSERT_TRUE(first || second);
    const Vector3 forward = flower->EasterEggActor()->transform()->forward();
    // A yaw of 90 degrees turns forward to +x and one of 180 to -z, so the direction has to fit
    // the place that was chosen.
    const Vector3 expected = first ? Vector3(1, 0, 0) : Vector3(0, 0, -1);
    EXPECT_LT((forward - expected).magnitude(), 1e-4f);
}

TEST_F(EasterEggsTest, AnEggWithoutSpawnPlacesOrActorIsDisabledWithAnError) {
    testkit::LogCapture log;
    GivenShuffle({Type::ZinnisFlower, Type::BunjosCookie, Type::PibbosCrayon});
    // The explicit empty list replaces the default place. The flower leads the rotation, so this
    // egg is the one chosen and then found to have nowhere to stand.
    auto* placeless = MakeEgg(Type::ZinnisFlower, {});
    Visit({placeless});
    EXPECT_TRUE(Disabled(placeless));
    EXPECT_FALSE(placeless->HasInitialized());
    EXPECT_TRUE(log.Has(LogType::Error, EasterEggControllerBase::kNoSpawnPlacesError));

    // The only egg offered on the next visit, so it is chosen wherever the flower now stands in
    // the rotation.
    auto* actorless = MakeEgg(Type::BunjosCookie);
    Object::Destroy(actorless->EasterEggActor());
    // Lets the destruction take effect before the visit looks for the actor.
    Frames(1);
    Visit({actorless});
    // Checked on the object directly, since Disabled would read the lock of an actor that is gone.
    EXPECT_FALSE(actorless->sceneObject()->activeSelf());
    EXPECT_FALSE(actorless->HasInitialized());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "TypedEgg on 'Egg2' needs _easterEggActor; the egg is "
                        "disabled"));
}

}  // namespace
