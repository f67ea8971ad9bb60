/*
 * Checks analytics from the calls an app makes down to what the backend records. With the Firebase
 * back end, an event or screen view ends up in the in-memory records, in the log and in a file of
 * JSON lines, while the editor back end writes only to the log. Firebase start-up finishes on
 * later frames, so tests that expect records first run until the wrapper reports it is
 * initialized. The last tests cover a scene component that turns localization term ids into
 * English names and reports a screen view through whichever analytics service is registered.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/analytics/analytics_event_id.h"
#include "app/analytics/editor_analytics_service.h"
#include "app/analytics/firebase_analytics_service.h"
#include "app/analytics/in_app_location.h"
#include "app/analytics/reporting_data_collector.h"
#include "core/services/service_container.h"
#include "core/util/enum_name.h"
#include "engine/l10n/localization_manager.h"
#include "tests/app/backend_test.h"

using namespace Tamblin::Analytics;
using backendtest::BackendTest;
using engine::BackendAnalyticsRecord;
using engine::LogType;
using ::Firebase::Quillmoth::FirebaseService;
using ::Quillmoth::Analytics::AnalyticsEvent;
using ::Quillmoth::Core::EnumName;
using ::Quillmoth::Core::ServiceContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// Upper bounds are inclusive: 5 is still "<5_seconds" while 5.001 moves to "5-30_seconds", and 600
// is "5-10_minutes" while 600.5 is ">10_minutes". A negative time falls into the lowest bucket.
TEST(AnalyticsTimeBucket, EachBoundBelongsToTheLowerBucket) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "<5_seconds"},     {5, "<5_seconds"},       {5.001, "5-30_seconds"},
        {30, "5-30_seconds"},  {30.5, "30-60_seconds"}, {60, "30-60_seconds"},
        {120, "1-2_minutes"},  {120.1, "2-5_minutes"},  {300, "2-5_minutes"},
        {600, "5-10_minutes"}, {600.5, ">10_minutes"},  {-1, "<5_seconds"},
    };
    for (const auto& [seconds, bucket] : cases)
        EXPECT_EQ(AnalyticsService::TimeSpentBucket(seconds), bucket) << seconds;
}

class AnalyticsServiceTest : public BackendTest {
protected:
    // Loaded terms and the current language are static state that would leak into the next test,
    // so they are reset before the base class tears down.
    void TearDown() override {
        engine::LocalizationManager::Reset();
        BackendTest::TearDown();
    }
};

TEST_F(AnalyticsServiceTest, FirebaseBackEndSetsTheWrapperSwitches) {
    // Construction alone sets the switches and logs the start; no method is called on the object
    // and no frame has to pass.
    FirebaseAnalyticsService analytics;
    auto* service = FirebaseService::Instance();
    EXPECT_TRUE(log.Has(LogType::Log, "Initialize Firebase"));
    EXPECT_TRUE(service->IsAnalyticsEnabled());
    EXPECT_TRUE(service->IsRemoteConfigEnabled());
    EXPECT_FALSE(service->IsMessagingEnabled());
    EXPECT_FALSE(service->IsMessagingEnabledOnAppStart());
    EXPECT_FALSE(service->IsInAppMessagingEnabled());
}

TEST_F(AnalyticsServiceTest, ScreenViewAndEventReachTheBackendLogInOrder) {
    FirebaseAnalyticsService analytics;
    ASSERT_TRUE(RunUntil([] { return FirebaseService::Instance()->IsInitialized(); }));

    analytics.LogScreenView(EnumName(InAppLocation::screen_main_menu), std::string("MainMenu"));
    AnalyticsEvent entered(EnumName(AnalyticsEventId::pack_entered));
    entered.Values().insert_or_assign("activity_name", "forest");
    entered.Values().insert_or_assign("from", "carousel");
    analytics.Send(entered);

    const auto& records = engine::MobileBackend::Analytics().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, BackendAnalyticsRecord::Kind::ScreenView);
    // ElementsAre checks order too. The name is expected ahead of the class, which is not
    // alphabetical, so keeping these parameters in a container sorted by key would fail here.
    EXPECT_THAT(records[0].parameters, ElementsAre(Pair("screen_name", "screen_main_menu"),
                                                   Pair("screen_class", "MainMenu")));
    EXPECT_EQ(records[1].kind, BackendAnalyticsRecord::Kind::Event);
    EXPECT_EQ(records[1].name, "pack_entered");
    EXPECT_THAT(records[1].parameters,
                ElementsAre(Pair("activity_name", "forest"), Pair("from", "carousel")));

    EXPECT_TRUE(log.Has(
        "[FirebaseAnalyticsService::LogScreenView] Screen (screen_main_menu) Class (MainMenu)"));
    // Spacing is part of the expected text: two spaces before Params and two between the pairs.
    EXPECT_TRUE(
        log.Has("[FirebaseAnalyticsService::Send] Custom Event (pack_entered)  Params ( "
                "[activity_name]=[forest]  "
                "[from]=[carousel] )"));

    // The same two lines in the data folder, with the stored user id.
    std::ifstream file(engine::BackendAnalytics::FilePath());
    std::vector<nlohmann::json> lines;
    // Every line must be a complete JSON document; a blank or cut-off line makes parse throw and
    // fails the test.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "screen_view");
    EXPECT_EQ(lines[1]["name"], "pack_entered");
    EXPECT_EQ(lines[1]["user_id"], FirebaseService::Instance()->UserId());
}

TEST_F(AnalyticsServiceTest, EventWithoutParametersHasAnEmptyParameterText) {
    FirebaseAnalyticsService analytics;
    ASSERT_TRUE(RunUntil([] { return FirebaseService::Instance()->IsInitialized(); }));
    analytics.Send("tapped");
    // With no parameters the parentheses close directly, without the inner spaces that surround a
    // filled list.
    EXPECT_TRUE(log.Has("[FirebaseAnalyticsService::Send] Custom Event (tapped)  Params ()"));
    ASSERT_EQ(engine::MobileBackend::Analytics().records().size(), 1u);
    EXPECT_THAT(engine::MobileBackend::Analytics().records()[0].parameters, IsEmpty());
}

TEST_F(AnalyticsServiceTest, ActivityHelpersBuildTheirEvents) {
    FirebaseAnalyticsService analytics;
    ASSERT_TRUE(RunUntil([] { return FirebaseService::Instance()->IsInitialized(); }));
    analytics.ActivityEntered("forest");
    // The duration is sent as a bucket label, not a number: 45 is above 30 and not above 60, so it
    // becomes "30-60_seconds".
    analytics.ActivityExited("forest", 45);
    const auto& records = engine::MobileBackend::Analytics().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0].parameters, ElementsAre(Pair("activity_name", "forest")));
    EXPECT_EQ(records[1].name, "pack_exited");
    EXPECT_THAT(records[1].parameters,
                ElementsAre(Pair("activity_name", "forest"), Pair("timespent", "30-60_seconds")));
}

TEST_F(AnalyticsServiceTest, EditorBackEndOnlyLogs) {
    EditorAnalyticsService analytics;
    // A missing screen class is logged as empty parentheses.
    analytics.LogScreenView("screen_main_menu", std::nullopt);
    analytics.Send("pack_entered", "activity_name", "forest");
    EXPECT_TRUE(log.Has("[AnalyticsService::LogScreenView] Screen (screen_main_menu) Class ()"));
    // This format differs from the Firebase one: it says "Event Name" and has a single space
    // before Params.
    EXPECT_TRUE(
        log.Has("[AnalyticsService::Send] Custom Event Name (pack_entered) Params ( "
                "[activity_name]=[forest] )"));
    EXPECT_TRUE(engine::MobileBackend::Analytics().records().empty());
    // The editor back end must not start the Firebase wrapper, so no wait for initialization is
    // needed in this test.
    EXPECT_FALSE(log.Has("Initialize Firebase"));
}

// --- ReportingDataCollector ---

constexpr const char* kTerms = R"({
  "languages": ["English", "French"],
  "terms": {
    "Sections/forest": {"English": "Deep Forest", "French": "Forêt Profonde"},
    "Titles/pinecones": {"English": "Pine Cone Sort", "French": "Tri des pommes"},
    "Titles/french_only": {"French": "Seulement"}
  }
})";

// Both ids are set between BeginConstruction and EndConstruction, so they are already in place
// when construction closes. Callers can read the English names straight after this returns,
// without stepping a frame.
Tamblin::ReportingDataCollector* SpawnCollector(const std::string& section,
                                                const std::string& title) {
    auto& world = engine::World::Current();
    world.BeginConstruction();
    auto* collector =
        engine::SceneObject::Create("Reporter")->AddComponent<Tamblin::ReportingDataCollector>();
    collector->SetActivitySectionId(section);
    collector->SetActivityTitleId(title);
    world.EndConstruction();
    return collector;
}

TEST_F(AnalyticsServiceTest, CollectorNamesComeFromEnglishWhateverTheLanguage) {
    ASSERT_TRUE(engine::LocalizationManager::LoadTerms(kTerms));
    // French is made current so that a lookup in the current language would give "Forêt Profonde"
    // and fail the checks below.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));

    auto* both = SpawnCollector("Sections/forest", "Titles/pinecones");
    // Spaces in the English text become underscores.
    EXPECT_EQ(both->englishSceneId(), "Deep_Forest");
    EXPECT_EQ(both->englishActivityId(), "Pine_Cone_Sort");

    // Two ways to have no English name: the section term does not exist, and the title term exists
    // only in French. Both give "UNDEFINED", with no fallback to the French text.
    auto* missing = SpawnCollector("Sections/unknown", "Titles/french_only");
    EXPECT_EQ(missing->englishSceneId(), "UNDEFINED");
    EXPECT_EQ(missing->englishActivityId(), "UNDEFINED");
}

TEST_F(AnalyticsServiceTest, CollectorReportsThePackSceneView) {
    ASSERT_TRUE(engine::LocalizationManager::LoadTerms(kTerms));
    auto analytics = std::make_shared<FirebaseAnalyticsService>();
    // The service is registered under the base type, not as FirebaseAnalyticsService, so the
    // registration does not depend on the back end.
    ServiceContainer::AddService<AnalyticsService>(analytics);
    ASSERT_TRUE(RunUntil([] { return FirebaseService::Instance()->IsInitialized(); }));

    // The section is unknown and the title is known, so the class is built as "scene_", then
    // "Pine_Cone_Sort", then "_UNDEFINED": title first, section last.
    auto* collector = SpawnCollector("Sections/nothing", "Titles/pinecones");
    // The method is named by a string here, so renaming it would not be caught by the compiler at
    // this call.
    collector->sceneObject()->SendMessage("ReportSceneView");

    const auto& records = engine::MobileBackend::Analytics().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].parameters,
                ElementsAre(Pair("screen_name", "pack_scene_view"),
                            Pair("screen_class", "scene_Pine_Cone_Sort_UNDEFINED")));
}

TEST_F(AnalyticsServiceTest, CollectorWithoutARegisteredServiceReportsNothing) {
    auto* collector = SpawnCollector("", "");
    // With no service registered the call must return quietly, leaving neither a record nor a
    // logged exception.
    collector->ReportSceneView();
    EXPECT_TRUE(engine::MobileBackend::Analytics().records().empty());
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

}  // namespace
