// Tweens of rigid bodies and interface graphics, and the routing settings of engine audio
// sources.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_physics.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class TweenTargetsTest : public testkit::WorldTest {};

TEST_F(TweenTargetsTest, ABodyMoveGoesThroughTheFixedStepsAndOnlyTheBodysKillStopsIt) {
    auto* body = Spawn<Rigidbody>("Wheel");
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->sceneObject()->AddComponent<BoxCollider>();
    auto tween = TweenMove(body, {2, 0, 0}, 0.2f);
    tween->SetEase(Ease::Linear);
    Frames(1, 0.1f);
    // The step asked for x = 1; the transform follows after the next fixed step.
    EXPECT_NEAR(body->transform()->position().x, 0, 1e-5f);
    Frames(1, 0.02f);
    EXPECT_GT(body->transform()->position().x, 0.9f);
    // The transform's kill leaves the body's tween alone; the body's stops it where it is.
    EXPECT_EQ(TweenKill(body->transform()), 0);
    EXPECT_EQ(Tween::KillTweens(body), 1);
    // The move the last step asked for still happens; nothing after it.
    Frames(1, 0.02f);
    const float stopped = body->transform()->position().x;
    Frames(10, 0.02f);
    EXPECT_NEAR(body->transform()->position().x, stopped, 1e-4f);
}

TEST_F(TweenTargetsTest, BlendableColoursOfAnImageAddUpAndKeepOtherWriters) {
    auto* image = Spawn<Image>("Fade");
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 0));
    TweenBlendableColor(image, Color(0.5f, 0.5f, 0.5f, 1), 1)->SetEase(Ease::Linear);
    TweenBlendableColor(image, Color(1, 0.5f, 0.5f, 0), 1)->SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(image->color().r, 0.75f, 1e-5f);
    image->SetColor(image->color() + Color(0, 0.1f, 0, 0));
    Frames(1, 0.25f);
    EXPECT_NEAR(image->color().g, 0.6f, 1e-5f);
    // The graphic is the target, not its transform.
    EXPECT_EQ(TweenKill(image->transform()), 0);
    EXPECT_EQ(Tween::CompleteTweens(image), 2);
    EXPECT_NEAR(image->color().a, 1, 1e-5f);
    EXPECT_NEAR(image->color().r, 1, 1e-5f);
}

TEST_F(TweenTargetsTest, AFadeInASequenceStartsFromTheAlphaTheStepBeforeLeft) {
    auto* image = Spawn<Image>("Finger");
    image->SetColor(Color(1, 0.5f, 0.5f, 0));
    auto seq = Tween::NewSequence();
    seq->Append(TweenFade(image, 1, 1)->SetEase(Ease::Linear));
    seq->Append(TweenFade(image, 0, 1)->SetEase(Ease::Linear));
    Frames(6, 0.25f);  // half way out
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(image->color().r, 1, 1e-5f);  // only the alpha moves
    TweenColor(image, Color(0, 0, 0, 1), 1)->SetEase(Ease::Linear);
    seq->Kill();
    Frames(2, 0.25f);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
    EXPECT_EQ(Tween::CompleteTweens(image), 1);  // the graphic is the target
}

TEST_F(TweenTargetsTest, AudioSourceDistancesStayOrdered) {
    auto* source = Spawn<AudioSource>("Source");
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(source->minDistance(), 1);
    EXPECT_FLOAT_EQ(source->maxDistance(), 500);
    source->SetSpatialBlend(2);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1);
    source->SetMinDistance(600);
    EXPECT_GT(source->maxDistance(), 600);
    source->SetMaxDistance(-1);
    EXPECT_GT(source->maxDistance(), source->minDistance());
}

}  // namespace
