#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/scene/scene_manager.h"
#include "tests/kit/world_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AddressablesRemoteTest : public testkit::WorldTest {
protected:
    fs::path cache;

    void SetUp() override {
        MountContent("tests/engine/fixtures/addressables_remote");
        cache = fs::temp_directory_path() /
                ("addressables_cache_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(cache);
        Application::SetTemporaryCachePath(cache.string());
    }
    void TearDown() override { fs::remove_all(cache); }

    long long SizeOf(const char* label) {
        auto handle = Addressables::GetDownloadSizeAsync(label);
        EXPECT_FALSE(handle.IsDone());
        Frames(1);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
        auto size = handle.Result();
        Addressables::Release(handle);
        return size;
    }
};

TEST_F(AddressablesRemoteTest, DownloadCopiesTheBundlesWithProgressUntilCached) {
    EXPECT_EQ(SizeOf("pack1"), 8);

    auto download = Addressables::DownloadDependenciesAsync("pack1");
    std::vector<long long> downloaded;
    std::vector<float> percents;
    bool completed = false;
    download.AddCompleted([&](AsyncOperationHandleBase h) {
        completed = h.Status() == AsyncOperationStatus::Succeeded;
    });
    EXPECT_EQ(download.GetDownloadStatus().TotalBytes, 8);
    while (!download.IsDone()) {
        downloaded.push_back(download.GetDownloadStatus().DownloadedBytes);
        percents.push_back(download.PercentComplete());
        Frames(1);
    }
    // Nothing in the starting frame, then one bundle a frame.
    EXPECT_EQ(downloaded, (std::vector<long long>{0, 5}));
    EXPECT_EQ(percents, (std::vector<float>{0.0f, 0.625f}));
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);
    EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, 8);
    std::ifstream art(cache / "pack1" / "pack1_art.bundle");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(art), {}), "hello");
    Addressables::Release(download);

    EXPECT_EQ(SizeOf("pack1"), 0);
    // Cached: a second download has nothing to fetch and still completes on a later frame.
    auto again = Addressables::DownloadDependenciesAsync("pack1");
    EXPECT_EQ(again.GetDownloadStatus().TotalBytes, 0);
    EXPECT_FALSE(again.IsDone());
    Frames(1);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    Addressables::Release(again);

    auto clear = Addressables::ClearDependencyCacheAsync("pack1");
    Frames(1);
    EXPECT_EQ(clear.Status(), AsyncOperationStatus::Succeeded);
    Addressables::Release(clear);
    EXPECT_EQ(SizeOf("pack1"), 8);
}

TEST_F(AddressablesRemoteTest, TheSizeOfSeveralKeysCountsEachGroupOnce) {
    struct Case {
        std::vector<std::string> keys;
        long long size;
    };
    for (const Case& c :
         {Case{{}, 0}, Case{{"pack1", "pack1", "pictures"}, 8}, Case{{"pack1", "web"}, 17}}) {
        auto handle = Addressables::GetDownloadSizeAsync(c.keys);
        EXPECT_FALSE(handle.IsDone());
        Frames(1);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(handle.Result(), c.size);
        Addressables::Release(handle);
    }
    auto unknown = Addressables::GetDownloadSizeAsync(
        std::vector<AssetReference>{AssetReference("pack1"), AssetReference("nowhere")});
    Frames(1);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(unknown.OperationException(), "No addressable content has the key 'nowhere'");
    Addressables::Release(unknown);
}

TEST_F(AddressablesRemoteTest, ABundleOfTheWrongSizeIsNotCached) {
    fs::create_directories(cache / "pack1");
    std::ofstream(cache / "pack1" / "pack1_art.bundle") << "hel";  // cut short
    std::ofstream(cache / "pack1" / "pack1_sound.bundle") << "abc";
    EXPECT_EQ(SizeOf("pack1"), 5);
}

TEST_F(AddressablesRemoteTest, FailuresSayWhyAndReportFailed) {
    struct Case {
        const char* label;
        std::string because;
    };
    std::string missing = (fs::path(Content::root()) / "Elsewhere" / "gone.bundle").string();
    for (const auto& c :
         {Case{"web",
               "Cannot download 'web': unsupported URL 'https://example.org/packs' (only file:// "
               "is supported)"},
          Case{"broken", "Cannot download 'broken': the bundle 'gone.bundle' is missing at '" +
                             missing + "'"},
          Case{"nothing", "No addressable content has the key 'nothing'"}}) {
        auto download = Addressables::DownloadDependenciesAsync(c.label);
        Frames(3);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed) << c.label;
        EXPECT_EQ(download.OperationException(), c.because);
        EXPECT_TRUE(log.Has(LogType::Error, c.because)) << c.label;
        Addressables::Release(download);
    }
    auto size = Addressables::GetDownloadSizeAsync("nothing");
    Frames(1);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
    // A label without remote content has nothing to download.
    EXPECT_EQ(SizeOf("pictures"), 0);
}

TEST_F(AddressablesRemoteTest, WithoutADataFolderTheDownloadFails) {
    Application::SetTemporaryCachePath("");
    Application::SetPersistentDataPath("");
    auto download = Addressables::DownloadDependenciesAsync("pack1");
    Frames(1);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    Application::SetPersistentDataPath(cache.string());
    EXPECT_EQ(Addressables::CacheFolder(), (cache / "AddressablesCache").string());
}

TEST_F(AddressablesRemoteTest, ScenesLoadByAddressAndReleaseWhenUnloaded) {
    world.RegisterScene("SCN_Menu", [](Scene) {});
    world.RegisterScene("Extra", [](Scene) {});
    auto menu = Addressables::LoadSceneAsync("Menu");
    bool seen = false;
    menu.AddCompleted([&](SceneHandle h) { seen = h.Result().Scene.name() == "SCN_Menu"; });
    EXPECT_FALSE(menu.IsDone());
    ASSERT_TRUE(RunUntil([&] { return menu.IsDone(); }));
    EXPECT_TRUE(seen);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SCN_Menu");

    // An address not in the catalogue's scenes is the scene's name.
    auto extra = Addressables::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return extra.IsDone(); }));
    EXPECT_EQ(extra.Status(), AsyncOperationStatus::Succeeded);
    auto unload = Addressables::UnloadSceneAsync(menu);
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(menu.IsValid());
    ASSERT_TRUE(RunUntil([&] { return unload->isDone(); }));

    // Unloaded some other way, the scene still ends its handle.
    SceneManager::CreateScene("Keeper");
    SceneManager::UnloadSceneAsync(extra.Result().Scene);
    ASSERT_TRUE(RunUntil([&] { return !extra.IsValid(); }));

    auto none = Addressables::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(none.IsDone());
    Frames(1);
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Has(LogType::Error, "No scene 'Nowhere' for the address 'Nowhere'"));
}

}  // namespace
