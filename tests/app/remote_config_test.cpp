/*
 * Checks how remote configuration keys become typed values, and what the service does while it is
 * built, fetches and is destroyed. Tests of the Firebase service build it through MakeService,
 * some after SetFetchSource has supplied the JSON to fetch. The fetch ends some frames after
 * construction, so the tests step with RunUntil until a value or a log line turns up before they
 * read. The static default table gives the expected data when nothing has been fetched.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <set>

#include "app/analytics/firebase_analytics_service.h"
#include "app/remote_config/editor_remote_configuration_service.h"
#include "app/remote_config/firebase_remote_configuration_service.h"
#include "app/remote_config/remote_configuration_data.h"
#include "tests/app/backend_test.h"

using namespace Tamblin::RemoteConfigurations;
using backendtest::BackendTest;
using engine::LogType;
using engine::MobileBackend;
using ::Firebase::Quillmoth::FirebaseService;

namespace {

class RemoteConfigurationServiceTest : public BackendTest {
protected:
    // As start-up makes them: the analytics back end first sets the wrapper's switches.
    std::unique_ptr<FirebaseRemoteConfigurationService> MakeService() {
        // This local lives until the return value has been built, so its constructor runs before
        // the service's and its destructor after it.
        Tamblin::Analytics::FirebaseAnalyticsService analytics;
        return std::make_unique<FirebaseRemoteConfigurationService>();
    }
};

TEST_F(RemoteConfigurationServiceTest, KeyNameDecidesTheValueType) {
    // Must come before MakeService, because constructing the service already starts the fetch.
    SetFetchSource(R"({"a_string_int": "7", "speed_float": 2.5, "on_bool": true, "count_int": 12,
                      "name_string": "x", "no_suffix": "1"})");
    auto service = MakeService();
    ASSERT_TRUE(RunUntil([] {
        return MobileBackend::RemoteConfig().GetValue("count_int").Source() ==
               engine::ValueSource::RemoteValue;
    })) << log.Dump();

    // any_cast throws when the held type differs, so these lines check the type as well as the
    // value: 12 must be held as a 64-bit integer, not as an int.
    EXPECT_EQ(std::any_cast<double>(service->GetData("speed_float")), 2.5);
    EXPECT_EQ(std::any_cast<bool>(service->GetData("on_bool")), true);
    EXPECT_EQ(std::any_cast<std::int64_t>(service->GetData("count_int")), 12);
    EXPECT_EQ(std::any_cast<std::string>(service->GetData("name_string")), "x");
    // The key holds both "_string" and "_int"; its value stays the text "7" instead of becoming
    // the number 7.
    EXPECT_EQ(std::any_cast<std::string>(service->GetData("a_string_int")), "7")
        << "\"_string\" is tested first";

    EXPECT_FALSE(service->GetData("no_suffix").has_value());
    EXPECT_TRUE(log.Has(
        LogType::Warning,
        "[FirebaseRemoteConfigurationService::GetData] Remote Data Key using unrecognized format: "
        "(no_suffix)"));
}

TEST_F(RemoteConfigurationServiceTest, DefaultsAreUniqueAndFollowTheSuffixRule) {
    auto defaults = RemoteConfigurationService::GetDefaultData();
    // Equal sizes are the uniqueness check: a key listed twice in the table would be merged in the
    // keyed result and leave it smaller.
    ASSERT_EQ(defaults.size(), RemoteConfigurationData::DefaultData.size());
    for (const auto& [key, value] : defaults) {
        auto kind = RemoteConfigurationService::KindOfKey(key);
        // A default whose key has no known suffix stops the test here, before the empty result is
        // dereferenced.
        ASSERT_TRUE(kind) << key;
        switch (*kind) {
            case RemoteValueKind::String:
                EXPECT_EQ(value.type(), typeid(std::string)) << key;
                break;
            case RemoteValueKind::Int:
                EXPECT_EQ(value.type(), typeid(std::int64_t)) << key;
                break;
            case RemoteValueKind::Float:
                EXPECT_EQ(value.type(), typeid(double)) << key;
                break;
            case RemoteValueKind::Bool:
                EXPECT_EQ(value.type(), typeid(bool)) << key;
                break;
        }
    }
}

TEST_F(RemoteConfigurationServiceTest, ConstructionHandsOverTheDefaultsAndFetches) {
    auto service = MakeService();
    EXPECT_TRUE(log.Has("Fetching data..."));
    ASSERT_TRUE(RunUntil([&] { return log.Has("RemoteConfig configured and ready!"); }));
    // Nothing to fetch from here: the defaults answer, typed.
    for (const auto& item : RemoteConfigurationData::DefaultData) {
        EXPECT_EQ(MobileBackend::RemoteConfig().GetValue(item.Key()).Source(),
                  engine::ValueSource::DefaultValue)
            << item.Key();
        // A default must hold the type that a fetched value would, so callers can use one any_cast
        // for both.
        EXPECT_EQ(service->GetData(item.Key()).type(), item.Data().type()) << item.Key();
    }
    // The failed fetch is reported as an error, and the default still answers afterwards.
    ASSERT_TRUE(RunUntil([&] {
        return log.Has(LogType::Error,
                       "[FirebaseRemoteConfigurationService::HandleRemoteConfig] Error (Fetch "
                       "failed for Unknown Reasons)");
    })) << log.Dump();
    EXPECT_TRUE(std::any_cast<bool>(service->GetData("cross_promo_enabled_bool")));
}

TEST_F(RemoteConfigurationServiceTest, SuccessfulFetchLogsTheWrappersValues) {
    SetFetchSource(R"({"config_test_string": "remote"})");
    auto service = MakeService();
    ASSERT_TRUE(RunUntil([&] { return log.Has("Current Keys:"); })) << log.Dump();
    EXPECT_TRUE(log.Has("config_test_string: remote"));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(RemoteConfigurationServiceTest, ADestroyedServiceLeavesNoHandlerBehind) {
    SetFetchSource("{}");
    auto service = MakeService();
    // No frame has run since construction, so the fetch is still pending when the service goes.
    service.reset();
    ASSERT_TRUE(RunUntil([&] { return log.Has("FetchRemoteDataAsync completed"); }));
    // Gives a handler left behind the time to run and show itself in the log.
    Frames(3);
    EXPECT_FALSE(log.Has("Current Data:"));
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(RemoteConfigurationServiceTest, EditorBackEndHasNoValues) {
    EditorRemoteConfigurationService service;
    EXPECT_FALSE(service.GetData("speed_float").has_value());
    EXPECT_TRUE(log.Has("[EditorRemoteConfigurationService::GetData] Key == (speed_float)"));
    EXPECT_FALSE(log.Has("Fetching data..."));
}

}  // namespace
