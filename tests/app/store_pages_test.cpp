// Store pages: the Google Play link handed to the maker's Java store opener, the editor's refusal,
// the package-name check on app ids, and the minimum-version check over the remote configuration.
#include <gmock/gmock.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/remote_xml/i_remote_config.h"
#include "app/store/app_store_handler.h"
#include "app/store/app_store_handler_factory.h"
#include "app/store/app_store_version.h"
#include "app/store/store_opener_stand_in.h"
#include "core/services/service_container.h"
#include "engine/android/android_device.h"
#include "engine/app/application.h"
#include "tests/app/fake_remote_config.h"
#include "tests/core/core_test.h"

using namespace engine;
using apptest::FakeRemoteConfig;
using Quillmoth::AppStore::AppStoreHandler;
using Quillmoth::AppStore::IAppStoreHandler;
using Quillmoth::AppStore::StoreOpenerStandIn;
using Quillmoth::AppStoreVersion::AppStoreVersion;
using Quillmoth::AppStoreVersion::AppStoreVersionWrapper;
using Quillmoth::Configuration::Remote::IRemoteConfig;
using Quillmoth::Core::ServiceContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class StorePagesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        AndroidDevice::Reset();
        Quillmoth::AppStore::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
    }
    void TearDown() override {
        AndroidDevice::Reset();
        coretest::CoreTest::TearDown();
    }

    IAppStoreHandler& Handler() { return *ServiceContainer::GetService<IAppStoreHandler>(); }
};

constexpr const char* kEnabled = "Common.App.AppStoreVersion.Enabled";
constexpr const char* kMinVersion = "Common.App.AppStoreVersion.MinVersion";

class AppStoreVersionTest : public coretest::CoreTest {
protected:
    // A fresh configuration, registered; the service of a previous row goes first, since it may
    // still listen to the previous configuration.
    FakeRemoteConfig* Register() {
        EndService();
        current = std::make_unique<FakeRemoteConfig>();
        ServiceContainer::AddService<IRemoteConfig>(current.get());
        return current.get();
    }
    void EndService() { Object::DestroyImmediate(AppStoreVersion::Instance()->sceneObject()); }
    void TearDown() override {
        EndService();
        coretest::CoreTest::TearDown();
    }

    std::unique_ptr<FakeRemoteConfig> current;
};

}  // namespace

TEST_F(StorePagesTest, OpensTheGooglePlayPageThroughTheJavaStoreOpener) {
    EXPECT_EQ(ServiceContainer::GetService<IAppStoreHandler>(), AppStoreHandler::Instance());
    Handler().OnOpenAppInStore("app.id", true);
    Handler().OnOpenAppInStore(std::string("com.Example_App.v2"), false);
    EXPECT_THAT(
        StoreOpenerStandIn::storeLinks(),
        ElementsAre("market://details?id=app.id", "market://details?id=com.Example_App.v2"));
    EXPECT_THAT(Application::openedUrls(), ElementsAre("market://details?id=app.id",
                                                       "market://details?id=com.Example_App.v2"));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(StorePagesTest, InTheEditorTheCallOnlyLogs) {
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    Handler().OnOpenAppInStore("app.id", true);
    EXPECT_TRUE(
        log.Has(LogType::Log, "AppStoreHandler::OnOpenAppInStore - Not supported in Editor"));
    EXPECT_THAT(StoreOpenerStandIn::storeLinks(), IsEmpty());
}

TEST_F(StorePagesTest, OnlyPackageNamesBecomeStoreLinks) {
    // Any Java call would fail loudly: refused ids must not reach the bridge at all.
    AndroidDevice::SetFailure(AppStoreHandler::StoreControllerClass, "<init>");
    const std::optional<std::string> refused[] = {
        std::nullopt,    "",          "app id", "app.id&referrer=x",    "app.id?x=1",
        "app.id#frag",   "../../etc", "app/id", "app.id\n[Log] forged", "app-id",
        "app\xC3\xA4pp", "%61pp",
    };
    for (const auto& id : refused) {
        log.Clear();
        Handler().OnOpenAppInStore(id, true);
        EXPECT_TRUE(log.Has(LogType::Error, "AppStoreHandler::OnOpenAppInStore - Refused app id [" +
                                                id.value_or("") + "]: not a package name"))
            << log.Dump();
        EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
    }
    EXPECT_THAT(StoreOpenerStandIn::storeLinks(), IsEmpty());
    EXPECT_THAT(Application::openedUrls(), IsEmpty());
}

TEST_F(StorePagesTest, AFailureOnTheJavaSideIsLoggedNotThrown) {
    AndroidDevice::SetFailure(AppStoreHandler::StoreControllerClass, "OpenAppInStore",
                              "android.content.ActivityNotFoundException", "no store app");
    EXPECT_NO_THROW(Handler().OnOpenAppInStore("app.id", true));
    EXPECT_EQ(log.Count(LogType::Exception), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("ActivityNotFoundException")) << log.Dump();
    EXPECT_THAT(StoreOpenerStandIn::storeLinks(), IsEmpty());
}

TEST_F(StorePagesTest, TheOtherPlatformsOperationsOnlyLog) {
    Handler().OnOpenAppInStore(Quillmoth::AppStore::iOSProductData{"123", "c", "p", 8}, true);
    EXPECT_FALSE(Handler().IsIOSOnMac());
    AppStoreHandler::Instance()->OnAppStoreClosed();
    EXPECT_THAT(
        log.Messages(LogType::Log),
        ElementsAre("AppStoreHandler::OnOpenAppInStore - Not supported in for this platform",
                    "AppStoreHandler::IsIOSOnMac - Not supported in for this platform",
                    "AppStoreHandler Info: AppStore closed"));
    EXPECT_THAT(StoreOpenerStandIn::storeLinks(), IsEmpty());
}

// ---- minimum version ----

TEST_F(AppStoreVersionTest, ReadsTheSettingsWhenTheRemoteConfigurationReports) {
    struct Row {
        std::map<std::string, std::any> values;
        bool enabled;
        std::optional<std::string> minVersion;
    };
    const Row rows[] = {
        {{}, true, "3.1.0"},  // both absent: on, at the app's own version
        {{{kEnabled, false}, {kMinVersion, std::string("9.0.0")}}, false, std::nullopt},
        {{{kEnabled, true}, {kMinVersion, std::string("3.2.1")}}, true, "3.2.1"},
        {{{kMinVersion, std::string("4.0.0")}}, true, "4.0.0"},
        // Not a bool: as if absent.
        {{{kEnabled, std::string("no")}}, true, "3.1.0"},
        // The configuration types "4" and "3.5" as numbers.
        {{{kMinVersion, std::int32_t(4)}}, true, "4"},
        {{{kMinVersion, 3.5f}}, true, "3.5"},
    };
    for (const Row& row : rows) {
        Application::SetVersion("3.1.0");
        auto* config = Register();
        config->values = row.values;
        auto* service = AppStoreVersion::Instance();
        EXPECT_FALSE(service->RemoteConfigReady());
        config->Publish();
        EXPECT_TRUE(service->RemoteConfigReady());
        EXPECT_EQ(service->Properties().isEnabled, row.enabled);
        EXPECT_EQ(service->Properties().minVersion, row.minVersion);
    }
}

TEST_F(AppStoreVersionTest, ALaterUpdateReplacesTheSettings) {
    auto* config = Register();
    config->values = {{kMinVersion, std::string("5.0")}};
    config->Publish();
    auto* service = AppStoreVersion::Instance();  // ready already: read at once
    ASSERT_EQ(service->Properties().minVersion, "5.0");
    config->values = {{kEnabled, false}};
    config->Publish();
    EXPECT_FALSE(service->Properties().isEnabled);
    EXPECT_EQ(service->Properties().minVersion, std::nullopt);

    // Once the service is gone, updates no longer reach it.
    Object::DestroyImmediate(service->sceneObject());
    EXPECT_EQ(config->updated.Count(), 0u);
}

TEST_F(AppStoreVersionTest, WithoutARemoteConfigurationEveryKeyCountsAsAbsent) {
    Application::SetVersion("2.0");
    auto* service = AppStoreVersion::Instance();
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "No service exists for type Quillmoth.Configuration.Remote.IRemoteConfig"))
        << log.Dump();
    EXPECT_FALSE(service->NeedsUpdate());  // not ready
    service->OnRemoteConfigReady(nullptr);
    EXPECT_TRUE(service->Properties().isEnabled);
    EXPECT_EQ(service->Properties().minVersion, "2.0");
    EXPECT_FALSE(service->NeedsUpdate());
}

TEST_F(AppStoreVersionTest, NeedsUpdateOnlyBelowAnEnabledMinimum) {
    struct Row {
        std::map<std::string, std::any> values;
        bool needsUpdate;
    };
    const Row rows[] = {
        {{{kMinVersion, std::string("2.10.0")}}, true},
        {{{kMinVersion, std::string("2.8.11")}}, false},
        {{{kMinVersion, std::string("2.9")}}, false},
        {{{kMinVersion, std::string("2.9.0.1")}}, true},
        {{{kEnabled, false}, {kMinVersion, std::string("99")}}, false},
        {{}, false},
    };
    for (const Row& row : rows) {
        Application::SetVersion("2.9.0");
        log.Clear();
        auto* config = Register();
        config->values = row.values;
        config->ready = true;
        auto* service = AppStoreVersion::Instance();
        EXPECT_EQ(service->NeedsUpdate(), row.needsUpdate)
            << service->Properties().minVersion.value_or("none");
        EXPECT_EQ(log.Matches("^AppStoreVersionWrapper Info: Application Needs to update to "
                              "Version : "),
                  row.needsUpdate)
            << log.Dump();
    }
}

TEST(AppStoreVersionWrapperTest, ComparesDottedVersionsPieceByPiece) {
    struct Row {
        const char* a;
        const char* b;
        int order;
    };
    const Row rows[] = {
        {"1.0", "1.0", 0},       {"1.0", "1", 0},        {"1.2", "1.10", -1},
        {"2.0.0", "1.99.99", 1}, {"1.0.0", "1.0.1", -1}, {"01.2", "1.2", 0},
        {"1.0-beta", "1.0", 1},  {"", "0", 0},           {"99999999999999999999", "1", 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AppStoreVersionWrapper::CompareVersions(row.a, row.b), row.order)
            << row.a << " vs " << row.b;
        EXPECT_EQ(AppStoreVersionWrapper::CompareVersions(row.b, row.a), -row.order)
            << row.b << " vs " << row.a;
    }
}
