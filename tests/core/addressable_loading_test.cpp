/*
 * Loads text assets by reference from a fixture folder and checks when, how often and in what
 * order the callbacks run. The fixture's two callback makers write to a shared list of texts and a
 * failure count, which the tests read before and after stepping frames. A pending load reports
 * during a later frame, whereas a finished load, or an empty list of references, reports before
 * the call returns. The group tests build on this and expect one answer for the whole list, either
 * all assets or one failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/extensions/addressable_extensions.h"
#include "core/extensions/addressable_utility.h"
#include "engine/content/text_asset.h"
#include "engine/render/texture2d.h"
#include "tests/core/core_test.h"

using namespace engine;

namespace {

class AddressableLoadingTest : public coretest::CoreTest {
protected:
    void SetUp() override { MountContent("tests/core/fixtures/addressables"); }

    std::vector<std::string> completed;
    int failures = 0;
    std::function<void(TextAsset*)> OnAsset() {
        // A null asset is recorded as a word instead of being dereferenced, so it shows up in the
        // list comparison.
        return [this](TextAsset* a) { completed.push_back(a ? a->text() : "null"); };
    }
    std::function<void()> OnFailure() {
        return [this] { ++failures; };
    }
};

TEST_F(AddressableLoadingTest, OneLoadServesEveryCallerOfTheReference) {
    AssetReference ref("Pages/One");
    AddressableUtility::LoadAsset<TextAsset>(ref, OnAsset(), OnFailure());
    auto first = ref.OperationHandle();
    Tamblin::AddressableExtensions::LoadAsset<TextAsset>(ref, OnAsset(), OnFailure());
    EXPECT_TRUE(ref.OperationHandle() == first);  // the second caller joined the first load
    // Joining adds no reference: the count stays at one although two callers wait.
    EXPECT_EQ(first.ReferenceCount(), 1);
    EXPECT_TRUE(completed.empty());
    Frames(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"page One", "page One"}));

    // Loaded: the callback runs before LoadAsset returns.
    AddressableUtility::LoadAsset<TextAsset>(ref, OnAsset(), OnFailure());
    EXPECT_EQ(completed.size(), 3u);
    // The asset is loaded by now, so this call goes straight to the point where a callback would
    // run.
    AddressableUtility::LoadAsset<TextAsset>(ref, nullptr,
                                             nullptr);  // both callbacks may be missing
    EXPECT_EQ(failures, 0);
}

TEST_F(AddressableLoadingTest, FailuresCallTheFailureCallback) {
    AssetReference ref("Pages/Unknown");
    AddressableUtility::LoadAsset<TextAsset>(ref, OnAsset(), OnFailure());
    // This caller shares the failing load but has no callback, so the count ends at one, not two.
    AddressableUtility::LoadAsset<TextAsset>(ref, nullptr, nullptr);
    Frames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(completed.empty());
}

TEST_F(AddressableLoadingTest, AnAssetOfAnotherTypeIsAnInvalidCast) {
    AssetReference ref("Pages/Two");
    AddressableUtility::LoadAsset<TextAsset>(ref, OnAsset(), OnFailure());
    // The load has to finish as text first. The mismatch then comes out of the second call itself
    // as an exception, not through a failure callback.
    Frames(1);
    EXPECT_THROW(AddressableUtility::LoadAsset<Texture2D>(
                     ref, [](Texture2D*) {}, nullptr),
                 std::bad_cast);
}

TEST_F(AddressableLoadingTest, LoadAssetsDeliversOnceInReferenceOrder) {
    std::vector<AssetReference> refs{AssetReference("Pages/One"), AssetReference("Pages/Two"),
                                     AssetReference("Pages/Three")};
    // The third reference's load starts a frame early, so it arrives first; then 0, then 1.
    AddressableUtility::LoadAsset<TextAsset>(refs[2], nullptr, nullptr);
    Frames(1);
    std::vector<std::vector<std::string>> deliveries;
    AddressableUtility::LoadAssets<TextAsset>(
        refs,
        [&](std::vector<TextAsset*> assets) {
            std::vector<std::string> texts;
            // Assets are read in the order they are handed over, which must follow the references
            // even though the third was ready first.
            for (auto* a : assets) texts.push_back(a->text());
            deliveries.push_back(texts);
        },
        OnFailure());
    EXPECT_TRUE(deliveries.empty());
    Frames(1);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0], (std::vector<std::string>{"page One", "page Two", "page Three"}));
    // Extra frames would reveal a second delivery.
    Frames(2);
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(AddressableLoadingTest, OneFailedReferenceMeansFailureOnceAndNoCompletion) {
    std::vector<AssetReference> refs{AssetReference("Pages/One"), AssetReference("Pages/Gone"),
                                     AssetReference("Pages/Three")};
    int deliveries = 0;
    AddressableUtility::LoadAssets<TextAsset>(
        refs, [&](std::vector<TextAsset*>) { ++deliveries; }, OnFailure());
    // The two good references load as well, but their success must neither deliver a partial list
    // nor add to the failure count.
    Frames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(deliveries, 0);
}

TEST_F(AddressableLoadingTest, AnEmptyArrayCompletesAtOnce) {
    std::vector<AssetReference> none;
    int deliveries = 0;
    AddressableUtility::LoadAssets<TextAsset>(
        none,
        [&](std::vector<TextAsset*> assets) {
            EXPECT_TRUE(assets.empty());
            ++deliveries;
        },
        OnFailure());
    // No frame has been stepped, so the callback must have run inside the call.
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(failures, 0);
}

}  // namespace
