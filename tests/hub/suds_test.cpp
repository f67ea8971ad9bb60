// Suds: the speeds' jump and glide, the foam's rise, restarts and hiding, the bobbing rows and
// the pool's life.
#include "hub/effects/suds.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Hub::Suds;
using Tamblin::Hub::SudsEmitter;

// Builds a driver with its rows and keeps plain pointers to both, so a test can compare the speeds
// held by the driver with those that have reached a row.
class SudsTest : public testkit::WorldTest {
protected:
    Suds* suds = nullptr;
    std::vector<SudsEmitter*> rows;

    void Make(int emitters = 2) {
        auto* foam = SceneObject::Create("Foam");
        foam->AddComponent<SpriteRenderer>();
        auto* sprite = ConfigAsset::CreateInstance<Sprite>();
        auto* go = SceneObject::Create("Suds");
        // The driver stays inactive while its list of emitters is filled, and Init comes last
        // because it builds the sprite pools from the template and sprites set on each row.
        go->SetActive(false);
        suds = go->AddComponent<Suds>();
        for (int i = 0; i < emitters; ++i) {
            auto* row = SceneObject::Create("Row")->AddComponent<SudsEmitter>();
            // The row starts off its rest height, so a test that expects it to settle at 0 sees a
            // real movement.
            row->transform()->SetLocalPosition({0, 0.3f, 0});
            row->sudParticleTemplate = foam;
            row->sudSprites.emplace_back(sprite);
            rows.push_back(row);
            suds->sudsEmitters.emplace_back(row);
        }
        go->SetActive(true);
        suds->Init();
    }
    // Hidden sprites remain in the pool, so the size of the pool says nothing about visible foam;
    // only enabled ones are counted.
    int Shown(SudsEmitter* row) const {
        int n = 0;
        for (auto& p : row->Particles()) n += p->Enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(SudsTest, AHigherTargetIsTakenAtOnceALowerOneGlidesAndEmittersHearAFrameLater) {
    Make();
    suds->StartSuds(1, 1);
    // Read before any frame has run: rising to a higher target needs no glide. A speed of 1 is
    // scaled to 0.1 for the rise and 0.67 for the bob.
    EXPECT_FLOAT_EQ(suds->CurrentRaiseSpeed(), 0.1f);
    EXPECT_FLOAT_EQ(suds->CurrentBobSpeed(), 0.67f);
    Frames(1);
    EXPECT_FLOAT_EQ(rows[0]->RaiseSpeed(), 0.1f);
    EXPECT_FLOAT_EQ(rows[1]->BobSpeed(), 0.67f);
    suds->SetSudsRaisingSpeed(0.5f);  // target 0.05: glides down
    Frames(1);
    // After one frame the speed must lie strictly between the old 0.1 and the new 0.05, which
    // rules out a jump as well as no change at all.
    EXPECT_GT(suds->CurrentRaiseSpeed(), 0.05f);
    EXPECT_LT(suds->CurrentRaiseSpeed(), 0.1f);
    Seconds(3);
    EXPECT_NEAR(suds->CurrentRaiseSpeed(), 0.05f, 1e-3f);
    EXPECT_NEAR(rows[0]->RaiseSpeed(), 0.05f, 1e-3f);
}

TEST_F(SudsTest, FoamStartsAboutOnceASecondAndHidesWhenHighOrOld) {
    Make(1);
    suds->StartSuds(1, 1);
    Seconds(2.5);
    EXPECT_EQ(Shown(rows[0]), 2);
    Seconds(10);
    // Rising 0.1 a second, a sprite reaches the height of 0.5 after about 5 seconds.
    EXPECT_GE(Shown(rows[0]), 4);
    // The upper bound is what shows hiding: after 12.5 seconds at about one start a second, all 10
    // sprites of the pool would otherwise be showing.
    EXPECT_LE(Shown(rows[0]), 6);
    for (auto& p : rows[0]->Particles()) {
        if (p->Enabled()) {
            EXPECT_LE(p->Height(), rows[0]->maxHeight + 1e-3f);
        }
    }
}

TEST_F(SudsTest, ARiseSpeedOfZeroFreezesTheRowAndABobSpeedOfZeroHoldsItStill) {
    Make(1);
    rows[0]->SetBobSpeed(0);  // the driver hands on only a change, so set the row's own
    suds->StartSuds(0, 0);
    Seconds(1);  // settled at rest, bobbing held
    EXPECT_EQ(Shown(rows[0]), 0);
    EXPECT_NEAR(rows[0]->transform()->localPosition().y, 0.0f, 1e-4f);
    Seconds(2);
    EXPECT_NEAR(rows[0]->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(SudsTest, InitAgainDestroysTheOldSpritesAndDisposingNeedsAnInit) {
    Make(1);
    ASSERT_EQ(rows[0]->Particles().size(), 10u);
    // This reference turns false once its object is destroyed, which a raw pointer could not show.
    Ref<Transform> first(rows[0]->Particles().front()->xform());
    suds->Init();
    Frames(1);
    EXPECT_FALSE(first);
    // Ten children, not twenty: the second Init replaces the pool instead of adding to it.
    EXPECT_EQ(rows[0]->transform()->childCount(), 10u);

    suds->StartSuds(1, 1);
    // Stopping with true also disposes of the pool, so the next start finds no sprites and logs
    // the warning until Init is called again.
    suds->StopSuds(true);
    Frames(1);
    EXPECT_EQ(rows[0]->transform()->childCount(), 0u);
    suds->StartSuds(1, 1);
    Frames(1);
    EXPECT_TRUE(log.Has(LogType::Warning, "No particles in SudsEmitter! Did you Init()?"));
}

TEST_F(SudsTest, AnOwnerReadiesTheRowsAndStartsThemWithItsSpeeds) {
    Make();
    auto* owner = SceneObject::Create("Owner");
    owner->SetActive(false);
    auto* starter = owner->AddComponent<Tamblin::Hub::SudsOwner>();
    starter->suds = suds;
    starter->raiseSpeed = 2.0f;
    owner->SetActive(true);
    // Activation alone does not start the foam; the owner does so on the following frame.
    EXPECT_FALSE(suds->IsRunning());
    Frames(1);
    EXPECT_TRUE(suds->IsRunning());
    EXPECT_NEAR(suds->CurrentRaiseSpeed(), 2.0f * Suds::raiseSpeedMultiplier, 1e-5f);
    // The owner's bob speed is left alone, so this also pins its default to 1.
    EXPECT_NEAR(suds->CurrentBobSpeed(), Suds::bobSpeedMultiplier, 1e-5f);
    for (auto* row : rows) {
        EXPECT_TRUE(row->IsEmitting());
        EXPECT_EQ(row->Particles().size(), 10u);
    }
}

}  // namespace
