#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/support/file_system_utils.h"
#include "app/support/shared_files_stand_in.h"
#include "app/support/support_identifier_controller.h"
#include "app/support/support_identifier_service.h"
#include "engine/android/android_device.h"
#include "engine/app/application.h"
#include "engine/ui/text.h"
#include "tests/core/core_test.h"

using engine::AndroidDevice;
using engine::Application;
using engine::LogType;
using engine::RuntimePlatform;
using Quillmoth::Core::SharedFilesStandIn;
using Quillmoth::Core::SupportIdentifierController;
using Quillmoth::Core::SupportIdentifierService;
using Quillmoth::Utils::FileSystemUtils;

namespace {

namespace fs = std::filesystem;

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

class SupportIdentifierTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter;
        shared_ = fs::temp_directory_path() /
                  fmt::format("support_identifier_test_{}_{}", ::getpid(), counter.fetch_add(1));
        fs::create_directories(shared_);
        AndroidDevice::Reset();
        SharedFilesStandIn::SetSharedFolder(shared_.string());
        fs::remove(File());
    }
    void TearDown() override {
        AndroidDevice::Reset();
        coretest::CoreTest::TearDown();
        std::error_code ignored;
        fs::remove_all(shared_, ignored);
    }

    fs::path File() const { return shared_ / "uuid.txt"; }
    void WriteFile(const std::string& text) const {
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::optional<std::string> ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Starts the service, lets the Java side answer on its thread, then runs the next frame.
    void LoadIdentifier() {
        SupportIdentifierService::Instance();
        Frames(1);
        AndroidDevice::JoinJavaThreads();
    }

    engine::Text* Label() {
        auto* go = engine::SceneObject::Create("Support Id");
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("placeholder");
        go->AddComponent<SupportIdentifierController>();
        return text;
    }

    fs::path shared_;
};

TEST_F(SupportIdentifierTest,
       TheSharedIdentifierIsStoredOnTheMainThreadAtTheNextFrameAndWrittenBack) {
    WriteFile(kGuid);
    auto* early = Label();  // starts before the identifier is known
    LoadIdentifier();
    EXPECT_TRUE(SharedFilesStandIn::loggingEnabled());
    // Answered on the Java thread, but not stored there.
    EXPECT_EQ(SupportIdentifierService::GetUUID(), "");
    EXPECT_FALSE(SupportIdentifierController::HasUUID());

    Frames(1);
    EXPECT_EQ(SupportIdentifierService::GetUUID(), kGuid);
    EXPECT_TRUE(SupportIdentifierController::HasUUID());
    EXPECT_EQ(
        log.Messages(LogType::Log),
        (std::vector<std::string>{
            // The log travels with bug reports: the identifier shows by its start only.
            "[SupportIdentifierService::SetUUID] Saving new Support Identifier 0f8f********.",
            "[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID",
            "[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID operation "
            "done"}))
        << log.Dump();
    EXPECT_EQ(ReadFile(), kGuid) << "stored whole";

    EXPECT_EQ(early->text(), "");
    auto* late = Label();
    Frames(1);
    EXPECT_EQ(late->text(), kGuid);
}

TEST_F(SupportIdentifierTest, AnEmptyRetrieveLeavesTheIdentifierEmptyAndWritesNothing) {
    for (bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "empty file" : "no file");
        if (fileExists) WriteFile("");
        LoadIdentifier();
        Frames(2);
        EXPECT_EQ(SupportIdentifierService::GetUUID(), "");
        EXPECT_FALSE(log.Matches("Calling SharedFile service")) << log.Dump();
        EXPECT_EQ(ReadFile().has_value(), fileExists);
        engine::Object::DestroyImmediate(SupportIdentifierService::Instance()->sceneObject());
    }
}

TEST_F(SupportIdentifierTest, ClearUUIDEmptiesTheIdentifierAndWritesEmptyText) {
    SupportIdentifierService::SetUUID(kGuid);
    ASSERT_EQ(ReadFile(), kGuid);
    log.Clear();

    SupportIdentifierService::ClearUUID();
    EXPECT_EQ(SupportIdentifierService::GetUUID(), "");
    EXPECT_FALSE(SupportIdentifierController::HasUUID());
    EXPECT_EQ(ReadFile(), "");
    EXPECT_TRUE(log.Has("[SupportIdentifierService::SetUUID] Saving new Support Identifier ."));
}

TEST_F(SupportIdentifierTest, OnlyAWellFormedGuidGoesIntoAUrl) {
    struct Case {
        std::string stored;
        std::optional<std::string> forUrl;
    };
    const std::vector<Case> cases{
        {kGuid, kGuid},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0F8FAD5B-D9CB-469F-A165-70867728950E"},
        {"", std::nullopt},
        {"0f8fad5bd9cb469fa16570867728950e", std::nullopt},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", std::nullopt},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", std::nullopt},
        {"0f8fad5b-d9cb-469f-a165-70867728950e&debug=1", std::nullopt},
        {"0f8fad5b-d9cb-469f-a165-70867728950e\n", std::nullopt},
        {"../../0f8fad5b-d9cb-469f-a165-7086772895", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SupportIdentifierService::SetUUID(c.stored);
        EXPECT_EQ(SupportIdentifierService::GetUUIDForUrl(), c.forUrl);
    }
}

TEST_F(SupportIdentifierTest, FreeDiskSpaceByPlatformAndSdkLevel) {
    constexpr std::int64_t kThreeGiB = 3LL << 30;
    struct Case {
        const char* name;
        RuntimePlatform platform;
        int sdk;
        std::int64_t available;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        // Blocks times block size: past the 32-bit range.
        {"old device", RuntimePlatform::Android, 17, kThreeGiB, kThreeGiB},
        {"new device", RuntimePlatform::Android, 18, kThreeGiB + 123, kThreeGiB + 123},
        {"editor", RuntimePlatform::LinuxEditor, 33, kThreeGiB, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetPlatform(c.platform);
        AndroidDevice::SetSdkInt(c.sdk);
        AndroidDevice::SetStorageSpace(engine::StorageSpace{c.available, 4096});
        EXPECT_EQ(FileSystemUtils::GetFreeDiskSpaceBytes(), c.expected);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();

    Application::SetPlatform(RuntimePlatform::Android);
    AndroidDevice::SetFailure("android.os.StatFs", "<init>");
    EXPECT_EQ(FileSystemUtils::GetFreeDiskSpaceBytes(), -1);
    EXPECT_TRUE(log.Has(LogType::Error, "GetFreeDiskSpaceBytes - Failed to init StatFs"));
}

}  // namespace
