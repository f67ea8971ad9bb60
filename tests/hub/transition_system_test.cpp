// The hub carousel's face: none until a scene holds one; a carousel is the instance from its
// creation until it is destroyed, and its slides reach the listeners.
#include "hub/transition_system.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "tests/kit/world_test.h"

namespace {

class TestCarousel : public engine::GameBehaviour, public Tamblin::Hub::TransitionSystem {
    ENGINE_OBJECT(TestCarousel, engine::GameBehaviour)
public:
    void Awake() override { BecomeInstance(this); }
    void OnDestroy() override { StopBeingInstance(); }
    void Slide() const { RaiseTransitionStart(); }
};

}  // namespace

ENGINE_REGISTER(TestCarousel, engine::GameBehaviour, "LevelsTests.TestCarousel")

namespace {

class TransitionSystemTest : public testkit::WorldTest {};

TEST_F(TransitionSystemTest, TheCarouselIsTheInstanceWhileItLives) {
    EXPECT_EQ(Tamblin::Hub::TransitionSystem::Instance(), nullptr);
    auto* carousel = Spawn<TestCarousel>("Carousel");
    ASSERT_EQ(Tamblin::Hub::TransitionSystem::Instance(), carousel);
    int slides = 0;
    const auto handle = carousel->OnTransitionStart().Add([&] { ++slides; });
    carousel->Slide();
    carousel->OnTransitionStart().Remove(handle);
    carousel->Slide();
    EXPECT_EQ(slides, 1);
    engine::Object::Destroy(carousel->sceneObject());
    Frames(1);
    EXPECT_EQ(Tamblin::Hub::TransitionSystem::Instance(), nullptr);
}

}  // namespace
