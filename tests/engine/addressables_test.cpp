#include "engine/addressables/addressables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/text_asset.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class AddressablesTest : public testkit::WorldTest {
protected:
    void SetUp() override { MountContent("tests/engine/fixtures/addressables"); }
};

TEST_F(AddressablesTest, LoadsCompleteOnALaterFrameEvenWhenTheAssetIsInMemory) {
    for (int round = 0; round < 2; ++round) {
        auto handle = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
        std::vector<std::string> seen;
        handle.AddCompleted([&](AsyncOperationHandle<TextAsset> h) {
            seen.push_back(h.Result() ? h.Result()->text() : h.OperationException());
        });
        EXPECT_FALSE(handle.IsDone()) << "round " << round;
        EXPECT_TRUE(seen.empty());
        Frames(1);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(seen, std::vector<std::string>{"cat"});
        // A handler added after completion runs at the start of the next frame, not inside the
        // call; one whose handle is released by then does not run.
        handle.AddCompleted([&](AsyncOperationHandle<TextAsset>) { seen.push_back("late"); });
        auto dropped = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
        dropped.WaitForCompletion();
        dropped.AddCompleted([&](AsyncOperationHandle<TextAsset>) { seen.push_back("dropped"); });
        Addressables::Release(dropped);
        EXPECT_EQ(seen.size(), 1u);
        Frames(1);
        EXPECT_EQ(seen, (std::vector<std::string>{"cat", "late"}));
    }
}

TEST_F(AddressablesTest, AWaitedLoadFinishesInsideTheCallOnce) {
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
    int completions = 0;
    handle.AddCompleted([&](AsyncOperationHandle<TextAsset>) { ++completions; });
    TextAsset* cat = handle.WaitForCompletionResult();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->text(), "cat");
    EXPECT_EQ(completions, 1);
    Frames(2);  // the frame does not complete it again
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(handle.WaitForCompletion());
    // A failed load is done too, with nothing; a released one is not waited for.
    auto missing = Addressables::LoadAssetAsync<TextAsset>("Pictures/Nothing");
    EXPECT_EQ(missing.WaitForCompletionResult(), nullptr);
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    auto released = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
    Addressables::Release(released);
    EXPECT_FALSE(released.WaitForCompletion());
}

TEST_F(AddressablesTest, FailedLoadsSayWhy) {
    struct Case {
        const char* address;
        const char* because;
    };
    for (auto c :
         {Case{"Pictures/Nobody", "No addressable asset has the address 'Pictures/Nobody'"},
          Case{"Pictures/Lost",
               "The asset 'Pictures/Lost' at 'Resources/Art/Missing' is missing or is not a "
               "Engine.TextAsset"},
          Case{"Pictures/Outside",
               "The address 'Pictures/Outside' points outside the resources: 'Art/Cat'"}}) {
        auto handle = Addressables::LoadAssetAsync<TextAsset>(c.address);
        Frames(1);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.address;
        EXPECT_EQ(handle.OperationException(), c.because);
        EXPECT_TRUE(log.Has(LogType::Error, c.because));
        EXPECT_EQ(handle.Result(), nullptr);
    }
    auto wrongType = Addressables::LoadAssetAsync<Texture2D>("Pictures/Cat");
    Frames(1);
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, ReferencesAreCountedPerAddressAndReleasedOneByOne) {
    auto first = Addressables::LoadAssetAsync<TextAsset>("Pictures/Owl");
    auto second = Addressables::LoadAssetAsync<TextAsset>("Pictures/Owl");
    EXPECT_EQ(first.ReferenceCount(), 2);
    Frames(1);
    Addressables::Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(second.ReferenceCount(), 1);
    EXPECT_EQ(second.Result()->text(), "owl");
    Addressables::Release(second);
    EXPECT_EQ(second.ReferenceCount(), 0);

    Addressables::Release(second);  // twice: an error, nothing else
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(AddressablesTest, ReleaseByKeyTakesTheOldestHeldLoadOfTheAddress) {
    auto first = Addressables::LoadAssetAsync<TextAsset>("Pictures/Owl");
    auto second = Addressables::LoadAssetAsync<TextAsset>("Pictures/Owl");
    Addressables::Release(first);  // by its handle: the oldest one held is now the second
    auto third = Addressables::LoadAssetAsync<TextAsset>("Pictures/Owl");
    Frames(1);
    Addressables::Release("Pictures/Owl");
    EXPECT_FALSE(second.IsValid());
    EXPECT_TRUE(third.IsValid());
    EXPECT_EQ(third.ReferenceCount(), 1);
    Addressables::Release(std::string("Pictures/Owl"));
    EXPECT_FALSE(third.IsValid());
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();

    Addressables::Release("Pictures/Owl");  // nothing held any more
    Addressables::Release("Pictures/Cat");  // never loaded
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Addressables.Release: nothing is loaded under the key 'Pictures/Cat'"))
        << log.Dump();
}

TEST_F(AddressablesTest, ALoadReleasedBeforeItFinishesNeverCompletes) {
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
    bool called = false;
    handle.AddCompleted([&](AsyncOperationHandle<TextAsset>) { called = true; });
    Addressables::Release(handle);
    Frames(2);
    EXPECT_FALSE(called);
}

TEST_F(AddressablesTest, AssetReferenceKeepsItsOwnLoad) {
    AssetReference ref("Pictures/Cat");
    EXPECT_FALSE(ref.IsValid());
    auto handle = ref.LoadAssetAsync<TextAsset>();
    EXPECT_TRUE(ref.OperationHandle() == handle);
    EXPECT_TRUE(ref.LoadAssetAsync<TextAsset>() == handle);  // no second load while one is valid
    EXPECT_EQ(ref.Asset(), nullptr);
    Frames(1);
    ASSERT_NE(ref.Asset(), nullptr);
    EXPECT_EQ(dynamic_cast<TextAsset*>(ref.Asset())->text(), "cat");
    ref.ReleaseAsset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(ref.Asset(), nullptr);
}

TEST_F(AddressablesTest, AnAcquiredLoadStaysValidUntilItsLastRelease) {
    AssetReferenceTextAsset ref("Pictures/Cat");
    AsyncOperationHandle<TextAsset> handle = ref.LoadAssetAsync();
    Addressables::Acquire(handle);  // while under way
    EXPECT_EQ(handle.ReferenceCount(), 2);
    Frames(1);
    ASSERT_NE(ref.Asset(), nullptr);
    EXPECT_EQ(ref.Asset()->text(), "cat");
    Addressables::Release(handle);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.ReferenceCount(), 1);
    EXPECT_NE(ref.Asset(), nullptr);
    ref.ReleaseAsset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();

    Addressables::Acquire(handle);  // released: an error, nothing else
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_FALSE(handle.IsValid());
}

class HandleAwaiter : public GameBehaviour {
public:
    std::vector<int> frames;
    Routine Await(AsyncOperationHandleBase handle) {
        co_await handle;
        frames.push_back(Time::frameCount());
        co_await handle;  // done: goes on at once
        frames.push_back(Time::frameCount());
    }
};

TEST_F(AddressablesTest, ARoutineWaitsOnALoadUnderWay) {
    auto* awaiter = Spawn<HandleAwaiter>();
    auto handle = Addressables::LoadAssetAsync<TextAsset>("Pictures/Cat");
    awaiter->StartCoroutine(awaiter->Await(handle));
    EXPECT_TRUE(awaiter->frames.empty());
    int start = Time::frameCount();
    Frames(2);
    ASSERT_EQ(awaiter->frames.size(), 2u);
    EXPECT_GT(awaiter->frames[0], start);
    EXPECT_EQ(awaiter->frames[0], awaiter->frames[1]);
}

TEST_F(AddressablesTest, CatalogueLabelsListTheirAddresses) {
    EXPECT_EQ(Addressables::AddressesWithLabel("pictures"),
              (std::vector<std::string>{"Pictures/Cat", "Pictures/Owl"}));
    EXPECT_TRUE(Addressables::AddressesWithLabel("sounds").empty());
    EXPECT_EQ(Addressables::LocationOf("Pictures/Owl"), "Resources/Art/Owl");
}

}  // namespace
