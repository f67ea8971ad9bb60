/*
 * Checks the pool of actor reference records: reuse after a reset, the limit on free records, the
 * refusal of a double release, and the cycle of init and dispose. The pool is reached through
 * static functions, so SetUp starts it for each test.
 */
#include "interaction/actors/actions/collections/actor_reference_pooling.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/kit/world_test.h"

using namespace Game::Interaction::Actors::Actions::Collections;

namespace {

// The pool belongs to the test's world.
class ActorRefencePoolingTest : public testkit::WorldTest {
protected:
    void SetUp() override { ActorRefencePooling::InitActorReferencePool(); }
    // Dereferences the current pool, so it may only be called between init and dispose.
    static ActorRefencePooling::Pool& Pool() { return *ActorRefencePooling::ActorReferencePool(); }
};

TEST_F(ActorRefencePoolingTest, GivenBackRecordsAreResetAndReused) {
    auto record = Pool().Get();
    record->Set("dragger", nullptr, {nullptr});
    Pool().Release(record);
    EXPECT_TRUE(record->Alias.empty());
    EXPECT_TRUE(record->Roles.empty());
    EXPECT_EQ(Pool().Get(), record);
}

TEST_F(ActorRefencePoolingTest, KeepsAtMostTwentyFreeRecords) {
    std::vector<ActorRefencePooling::Pool::Item> taken;
    // All 25 are held at once, which forces 25 separate records. Giving them back fills the 20
    // places and the last five are not kept.
    for (int i = 0; i < 25; ++i) taken.push_back(Pool().Get());
    for (auto& r : taken) Pool().Release(r);
    EXPECT_EQ(Pool().CountInactive(), 20u);
}

TEST_F(ActorRefencePoolingTest, GivingBackAFreeRecordFailsTheCheck) {
    auto record = Pool().Get();
    Pool().Release(record);
    EXPECT_THROW(Pool().Release(record), std::invalid_argument);
    // The refused release must not add the record again, or two callers could later be given the
    // same one.
    EXPECT_EQ(Pool().CountInactive(), 1u);
}

TEST_F(ActorRefencePoolingTest, DisposeDropsThePoolAndInitStartsAFreshOne) {
    // Leaves one free record in the old pool, so the zero at the end can only come from a new
    // pool.
    Pool().Release(Pool().Get());
    ActorRefencePooling::DisposeActorReferencePool();
    EXPECT_EQ(ActorRefencePooling::ActorReferencePool(), nullptr);
    ActorRefencePooling::DisposeActorReferencePool();  // twice is harmless
    ActorRefencePooling::InitActorReferencePool();
    EXPECT_EQ(Pool().CountInactive(), 0u);
}

}  // namespace
