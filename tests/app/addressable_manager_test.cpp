/*
 * Drives the addressable manager and its coroutine service one frame at a time against fixture
 * content. Cache checks and downloads come in two forms, one answering through callbacks and one
 * returning a task, and both are tested. Neither form is expected to answer inside the starting
 * call, so a test starts the work, steps frames with Frames or RunUntil, and only then asserts.
 * The captured log is a second witness, because success and failure messages are checked next to
 * the results. The last tests cover the service that runs the routines, including cancelling them
 * and recreating the service after its object is destroyed.
 */
#include "app/addressables/addressable_manager.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/addressables/coroutine_service.h"
#include "engine/app/application.h"
#include "engine/content/text_asset.h"
#include "tests/app/fixtures/remote_content_fixture.h"

namespace {

using ::AddressableManager::AddressableManager;
using ::AddressableManager::CoroutineService;
using engine::LogType;

const std::string kSuccess = "QM AddressablesManager: Operation completed with success";
const std::string kDownloading = "QM AddressablesManager: Downloading asset via coroutine";

class AddressableManagerTest : public apptest::RemoteContentTest {};

TEST_F(AddressableManagerTest, CacheCheckAnswersByTheBytesLeftToDownload) {
    struct Case {
        const char* key;
        bool cached;
        bool logsFailure;
    };
    for (auto c : {Case{"pack_fixture", false, false}, Case{"pack_local", true, false},
                   Case{"nope", false, true}}) {
        SCOPED_TRACE(c.key);
        // Without this, the success line logged for pack_local would still be there in the "nope"
        // round and break the check that a failure logs no success.
        log.Clear();
        std::vector<bool> answers;
        AddressableManager::IsCachedOnDevice(std::string(c.key),
                                             [&](bool cached) { answers.push_back(cached); });
        EXPECT_TRUE(answers.empty()) << "answered on a later frame";
        Frames(1);
        // Comparing the whole vector also proves the callback ran exactly once.
        EXPECT_EQ(answers, std::vector<bool>{c.cached});
        EXPECT_EQ(log.Has(LogType::Log, kSuccess), !c.logsFailure);
        if (c.logsFailure) {
            EXPECT_TRUE(
                log.Has(LogType::Error,
                        "QM AddressablesManager: Operation failed\nException: No addressable "
                        "content has the key 'nope'"))
                << log.Dump();
        }

        // The task form turns an unknown key into false: for "nope" the task still completes
        // successfully and does not fault.
        auto task = AddressableManager::IsCachedOnDevice(std::string(c.key));
        Frames(1);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult(), c.cached);
    }
}

TEST_F(AddressableManagerTest, DownloadReportsProgressEachFrameThenCachesTheContent) {
    std::vector<float> progress;
    std::vector<bool> results;
    AddressableManager::Download(
        std::string("pack_fixture"), [&](bool ok) { results.push_back(ok); },
        [&](float p) { progress.push_back(p); });
    EXPECT_TRUE(log.Has(LogType::Log, kDownloading));
    EXPECT_EQ(progress, std::vector<float>{0.0f}) << "the first report comes in the starting frame";
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // There is no final 1.0 report; the end is told by the result callback alone. Exact float
    // comparison works because 0.625 is 5/8, which binary floating point holds exactly.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.625f}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(log.Has(LogType::Log, kSuccess));
    EXPECT_NE(engine::SceneObject::Find("(Singleton) CoroutineService"), nullptr);

    bool cached = false;
    AddressableManager::IsCachedOnDevice(std::string("pack_fixture"), [&](bool c) { cached = c; });
    Frames(1);
    EXPECT_TRUE(cached);
}

TEST_F(AddressableManagerTest, FailedDownloadAnswersFalseInBothForms) {
    std::vector<bool> results;
    // The progress callback is optional, and null is accepted for it.
    AddressableManager::Download(
        std::string("pack_broken"), [&](bool ok) { results.push_back(ok); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    // The pattern is anchored only at the start, so more text may follow the key.
    EXPECT_TRUE(log.Matches(
        "^QM AddressablesManager: Operation failed\nException: Cannot download 'pack_broken'"))
        << log.Dump();

    auto task = AddressableManager::Download(std::string("pack_broken"));
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(task.GetResult());
    // A failed download must not spoil a later one for another key.
    auto good = AddressableManager::Download(std::string("pack_fixture"));
    ASSERT_TRUE(RunUntil([&] { return good.IsCompleted(); }));
    EXPECT_TRUE(good.GetResult());
}

TEST_F(AddressableManagerTest, AsyncCallbackGetsTheResultOrTheError) {
    std::string failure;
    int completions = 0;
    AddressableManager::RegisterAsyncCallback<engine::TextAsset>(
        engine::Addressables::LoadAssetAsync<engine::TextAsset>("Missing/Asset"),
        [&](engine::TextAsset*) { ++completions; },
        [&](const std::exception& e) { failure = e.what(); });
    Frames(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(failure, "No addressable asset has the address 'Missing/Asset'");
}

TEST_F(AddressableManagerTest, ReleaseByKeyLetsGoOfLoadedContent) {
    // Two loads of one address hold two references. Each Release by key drops one: the first
    // invalidates load and leaves again with a count of 1, the second invalidates again.
    auto load = engine::Addressables::LoadAssetAsync<engine::TextAsset>("Pack/Cover");
    auto again = engine::Addressables::LoadAssetAsync<engine::TextAsset>("Pack/Cover");
    Frames(1);
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_EQ(load.Result()->text(), "cover");

    AddressableManager::Release(std::string("Pack/Cover"));
    EXPECT_FALSE(load.IsValid());
    EXPECT_EQ(again.ReferenceCount(), 1);
    AddressableManager::Release(engine::AssetLabelReference("Pack/Cover"));
    EXPECT_FALSE(again.IsValid());
    // Zero errors up to here means the single error counted below comes from the extra release.
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();

    AddressableManager::Release(std::string("Pack/Cover"));  // nothing left: the system's error
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(AddressableManagerTest, ServiceCancelsARoutineByTheRoutineOrByItsHandle) {
    auto* service = CoroutineService::Service();
    int byRoutine = 0, byHandle = 0;
    // The counter is held by reference, so it must outlive the routine. The wait comes before the
    // increment, so starting a routine adds no tick.
    auto counting = [](int& ticks) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    };
    engine::Routine routine = counting(byRoutine);
    // The id has to be read before the routine is moved into the service.
    engine::RoutineId id = routine.id();
    service->InitializeCoroutine(std::move(routine));
    engine::Coroutine handle = service->InitializeCoroutine(counting(byHandle));
    Frames(1);
    // After one frame both counters are 1. Only byHandle goes on to 2, and it stays there once its
    // handle is cancelled.
    service->CancelCoroutine(id);
    Frames(1);
    EXPECT_EQ(byRoutine, 1);
    EXPECT_EQ(byHandle, 2);
    service->CancelCoroutine(handle);
    Frames(1);
    EXPECT_EQ(byHandle, 2);
    EXPECT_FALSE(handle.running());
}

TEST_F(AddressableManagerTest, ServiceComesBackAfterItsObjectIsDestroyed) {
    auto* first = CoroutineService::Instance();
    EXPECT_EQ(CoroutineService::Instance(), first);
    // The pointer in first must not be used after this.
    engine::Object::Destroy(first->sceneObject());
    Frames(1);
    auto* second = CoroutineService::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(CoroutineService::Service(), second);
}

}  // namespace
