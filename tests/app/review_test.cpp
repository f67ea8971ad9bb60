// The store review prompt (spacing, stored state, the store's flow) and the app metrics.
#include <gmock/gmock.h>

#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/review/app_metrics.h"
#include "app/review/in_app_review.h"
#include "app/review/in_app_review_configuration.h"
#include "app/review/in_app_review_controller.h"
#include "app/review/in_app_review_factory.h"
#include "app/review/in_app_review_google_controller.h"
#include "app/review/in_app_review_web_ios_controller.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/app/application_pause.h"
#include "engine/content/resources.h"
#include "engine/prefs/player_prefs.h"
#include "engine/store/review_manager.h"
#include "tests/core/core_test.h"

namespace {

using namespace std::chrono;
using engine::LogType;
using engine::PlayerPrefs;
using engine::ReviewErrorCode;
using engine::ReviewStore;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::InAppReview::AppMetrics;
using Quillmoth::InAppReview::IInAppReviewService;
using Quillmoth::InAppReview::InAppReviewConfiguration;
using Quillmoth::InAppReview::InAppReviewFactory;
using Quillmoth::InAppReview::InAppReviewGoogleController;
using Quillmoth::InAppReview::InAppReviewWebIosController;
using Tamblin::InAppReview::FromFileTimeUtc;
using Tamblin::InAppReview::InAppReview;
using Tamblin::InAppReview::InAppReviewController;
using Tamblin::InAppReview::ToFileTimeUtc;
using Tamblin::InAppReview::UtcTime;

const std::string kNextView(InAppReview::PrefKeys::NextView);
const std::string kNumViews(InAppReview::PrefKeys::NumViews);
// Tests look this object up by name to follow the store flow: it exists while the flow runs and is
// gone once the flow has ended.
const std::string kGoogleObject = "Quillmoth.InAppReview.InAppReviewGoogleController_Singleton";

// Takes the days as printed text, such as "1.00", so that the rounding is part of what is checked.
std::string Refused(const std::string& days) {
    return "[InAppReview::ShowInAppReview] Cannot show In-App-Review. Must wait at least (" + days +
           ") day(s)";
}
// Both numbers are those after the prompt: the first prompt on a fresh install gives views 1 and
// days 2.
std::string Advanced(int views, int days) {
    return "[InAppReview::UpdateAndFlushProperties] Num Views = (" + std::to_string(views) +
           ")  Days until next view = (" + std::to_string(days) + ")";
}

// A clock the test moves, and the main menu as a scene whose controller asks for a prompt.
class ReviewTest : public coretest::CoreTest {
protected:
    // Static, so the clock function can read it without capturing the fixture. Times in the tests
    // are relative to this start, 14 March 2026 at 09:00 UTC.
    static inline system_clock::time_point now = sys_days{2026y / 3 / 14} + 9h;

    void SetUp() override {
        // Static state outlives a single test, so the time a former test moved forward has to be
        // put back.
        now = sys_days{2026y / 3 / 14} + 9h;
        UseTestClock();
    }
    // The clock is the world's: a run of its own sets it again.
    static void UseTestClock() {
        // The function reads the variable when it is called, so a test moves time by changing now
        // and need not set the clock again.
        InAppReview::SetUtcNow([] { return now; });
    }

    static UtcTime Utc(system_clock::time_point t) {
        // The system clock may tick finer than a file time, and such a conversion has to be asked
        // for with a cast.
        return time_point_cast<Tamblin::InAppReview::FileTimeTicks>(t);
    }
    // The next-view preference holds the file time as decimal text, so expected values are built
    // in the same form.
    static std::string FileTime(UtcTime t) { return std::to_string(ToFileTimeUtc(t)); }
    static std::string FileTime(system_clock::time_point t) { return FileTime(Utc(t)); }

    // Loads a fresh menu (unloading the last one, as leaving the menu does) and asks for a prompt.
    InAppReviewController* OpenMenu() {
        LoadScene("SCN_MainMenu", [](engine::Scene) {
            engine::SceneObject::Create("MainMenu")->AddComponent<InAppReviewController>();
        });
        auto* controller =
            engine::SceneObject::Find("MainMenu")->GetComponent<InAppReviewController>();
        controller->ShowInAppReview();
        return controller;
    }

    // Counts whole-line matches, for tests where a line seen twice means something other than a
    // line seen once.
    int CountOf(const std::string& text) const {
        int n = 0;
        for (const auto& m : log.Messages())
            if (m == text) n++;
        return n;
    }
};

TEST_F(ReviewTest, FreshInstallWaitsADayThenShowsThePromptOneFrameAfterTheMenuStarts) {
    // The first use finds no stored date, so the service sets the first prompt one day ahead and
    // refuses this request.
    OpenMenu();
    EXPECT_TRUE(log.Has(LogType::Log, "[InAppReview::InitProperties]"));
    EXPECT_TRUE(log.Has(LogType::Log, Refused("1.00"))) << log.Dump();
    EXPECT_EQ(PlayerPrefs::GetString(kNextView), FileTime(now + days(1)));  // written at once
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(kNumViews, -1), 0);

    // Half of the 24 hours has gone, so the remaining wait reads 0.50. Opening the menu again must
    // not push the date back.
    now += 12h;
    OpenMenu();
    EXPECT_TRUE(log.Has(LogType::Log, Refused("0.50"))) << log.Dump();

    now += 12h;  // exactly due
    // Drops the lines of the refused attempts, so what follows belongs to this one.
    log.Clear();
    OpenMenu();
    // An accepted request gets its ID at once, but the native prompt waits for the next frame.
    // That gap is what allows a request to be cancelled.
    EXPECT_TRUE(log.Has(LogType::Log, "[InAppReview::TryShowInAppReview] ID = (1)")) << log.Dump();
    EXPECT_FALSE(log.Has("[InAppReview::ShowNativeInAppReview] Showing native InAppReview"));

    Frames(1);
    EXPECT_TRUE(
        log.Has(LogType::Log, "[InAppReview::ShowNativeInAppReview] Showing native InAppReview"));
    EXPECT_TRUE(log.Has(LogType::Log, Advanced(1, 2))) << log.Dump();
    // A request that was shown ends with the same cancel line as one that was withdrawn, so this
    // line alone does not tell the two apart.
    EXPECT_TRUE(log.Has(LogType::Log, "[InAppReview::CancelInAppReview] ID = (1)"));
    EXPECT_EQ(PlayerPrefs::GetInt(kNumViews), 1);
    EXPECT_EQ(PlayerPrefs::GetString(kNextView), FileTime(now + days(2)));
    ASSERT_NE(engine::SceneObject::Find(kGoogleObject), nullptr);

    // The store flow takes several frames and destroys its object at the end; the launch count is
    // read after that.
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find(kGoogleObject) == nullptr; }));
    EXPECT_EQ(ReviewStore::launchCount(), 1);
    EXPECT_TRUE(log.Has(LogType::Log, "InAppReview: flow completed")) << log.Dump();
}

TEST_F(ReviewTest, ThreePromptsTwoDaysApartThenAYearAndAgain) {
    struct Step {
        int views;
        int waitDays;
    };
    // The third prompt takes the count back to 0 and sets a wait of 365 days; the fourth starts
    // the cycle again with 1 view and 2 days.
    const std::vector<Step> cycle = {{1, 2}, {2, 2}, {0, 365}, {1, 2}};
    // The service must exist before the clock moves, because it counts the first day from its
    // creation. Created after the move, it would still refuse the first prompt.
    InAppReview* review = InAppReview::Instance();
    now += days(1);
    for (const Step& step : cycle) {
        int calls = 0;
        // The returned ID is nonzero when the request is accepted and 0 when it is refused.
        ASSERT_NE(review->ShowInAppReview([&calls] { calls++; }), 0u) << log.Dump();
        Frames(1);
        // The callback has run exactly once after the frame in which the prompt is shown.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.Has(LogType::Log, Advanced(step.views, step.waitDays))) << log.Dump();
        EXPECT_EQ(PlayerPrefs::GetInt(kNumViews), step.views);
        EXPECT_EQ(PlayerPrefs::GetString(kNextView), FileTime(now + days(step.waitDays)));

        // One hour short of the date: 1/24 of a day is 0.0417, which prints as 0.04. The refusal
        // must leave the count and the date alone, or the next step of the cycle would fail.
        now += days(step.waitDays) - 1h;
        EXPECT_EQ(review->ShowInAppReview({}), 0u);
        EXPECT_TRUE(log.Has(LogType::Log, Refused(fmt::format("{:.2f}", 1.0 / 24)))) << log.Dump();
        // Now exactly on the stored date, which already counts as due for the next step.
        now += 1h;
    }
}

TEST_F(ReviewTest, ASecondDuePromptInOneRunAdvancesButOpensNoStoreFlow) {
    InAppReview* review = InAppReview::Instance();
    now += days(1);
    review->ShowInAppReview({});
    Frames(1);
    ASSERT_NE(engine::SceneObject::Find(kGoogleObject), nullptr);
    // The first flow has to be over before the second prompt, so a missing second flow cannot be
    // put down to the first one still running.
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find(kGoogleObject) == nullptr; }));

    now += days(2);
    int calls = 0;
    review->ShowInAppReview([&calls] { calls++; });
    // Shows the prompt in the first frame and leaves nine more in which a second store flow would
    // reach the store and raise the counts below.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kNumViews), 2);
    // Both prompts reach the native step and advance the count, while the store is asked once.
    EXPECT_EQ(CountOf("[InAppReview::ShowNativeInAppReview] Showing native InAppReview"), 2);
    EXPECT_EQ(ReviewStore::requestCount(), 1);
    EXPECT_EQ(ReviewStore::launchCount(), 1);
    // Once a flow has been created in this run, the factory gives null instead of another
    // controller.
    EXPECT_EQ(InAppReviewFactory::Create(nullptr), nullptr);
}

TEST_F(ReviewTest, StoreErrorsAreLoggedAndEndTheFlowWithoutRollingBack) {
    for (bool failRequest : {true, false}) {
        SCOPED_TRACE(failRequest ? "request" : "launch");
        engine::World run;  // the flow runs once per run
        UseTestClock();
        // A capture for each pass, so the error of the first pass cannot satisfy the check of the
        // second.
        testkit::LogCapture runLog;
        // Stored before the service is created, because the date is read at creation. One hour in
        // the past makes the prompt due without waiting out the first day.
        PlayerPrefs::SetString(kNextView, FileTime(now - 1h));
        if (failRequest)
            ReviewStore::SetRequestError(ReviewErrorCode::PlayStoreNotFound);
        else
            ReviewStore::SetLaunchError(ReviewErrorCode::PlayStoreNotFound);

        InAppReview::Instance()->ShowInAppReview({});
        run.RunFrames(10);

        EXPECT_TRUE(runLog.Has(LogType::Error, "InAppReview: PlayStoreNotFound")) << runLog.Dump();
        EXPECT_FALSE(runLog.Has("InAppReview: flow completed"));
        // A failed request stops before the launch, which gives 0; a failed launch was still
        // attempted and counts as 1.
        EXPECT_EQ(ReviewStore::launchCount(), failRequest ? 0 : 1);
        // The count moves on when the prompt is shown, so a store error afterwards does not take
        // it back.
        EXPECT_EQ(PlayerPrefs::GetInt(kNumViews), 1);
        // A failed flow uses up the run's one flow just as a completed one does.
        EXPECT_EQ(InAppReviewFactory::Create(nullptr), nullptr);
    }
}

TEST_F(ReviewTest, StoredNextViewIsReadOrReplacedByADayFromNow) {
    const std::string notAFileTime =
        "[InAppReview::TryParseDateTime] Could not parse DateTime from stored string. Error (Not a "
        "valid Win32 "
        "FileTime. (Parameter 'fileTime'))";
    struct Case {
        std::string stored;
        std::string logLine;  // empty: read as it is
        UtcTime expected;
    };
    // Computed from the clock's starting time, which does not move in this test, so it holds for
    // each world below.
    const UtcTime tomorrow = Utc(now + days(1));
    // Bad text fails in two ways. A word, an empty string, twenty nines and "+-5" are not 64-bit
    // integers; -1 and 2650467744000000000, the first instant of the year 10000, are integers but
    // no accepted file time. Spaces around the number and a single plus sign are allowed, and 0 is
    // a valid date, the start of 1601.
    const std::vector<Case> cases = {
        {"tomorrow",
         "[InAppReview::TryParseDateTime] Could not parse a long from stored string (tomorrow)",
         tomorrow},
        {"", "[InAppReview::TryParseDateTime] Could not parse a long from stored string ()",
         tomorrow},
        {"99999999999999999999",
         "[InAppReview::TryParseDateTime] Could not parse a long from stored string "
         "(99999999999999999999)",
         tomorrow},
        {"+-5", "[InAppReview::TryParseDateTime] Could not parse a long from stored string (+-5)",
         tomorrow},
        {"-1", notAFileTime, tomorrow},
        {"2650467744000000000", notAFileTime, tomorrow},
        {" +125911584000000000 ", "", Utc(sys_days{2000y / 1 / 1})},
        {"0", "", UtcTime(sys_days{1601y / 1 / 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::World run;
        UseTestClock();
        testkit::LogCapture runLog;
        // Both preferences must be in place before Instance creates the service and reads them.
        PlayerPrefs::SetString(kNextView, c.stored);
        PlayerPrefs::SetInt(kNumViews, 2);

        InAppReview* review = InAppReview::Instance();

        // A string that can be read adds no complaint, so creating the service leaves a single
        // plain log line.
        if (c.logLine.empty())
            EXPECT_EQ(runLog.Count(LogType::Log), 1) << runLog.Dump();
        else
            EXPECT_TRUE(runLog.Has(LogType::Log, c.logLine)) << runLog.Dump();
        EXPECT_EQ(review->properties().NextViewTime(), c.expected);
        // The preference is written back in plain form: " +125911584000000000 " becomes the bare
        // digits, and unreadable text is replaced by tomorrow's file time.
        EXPECT_EQ(PlayerPrefs::GetString(kNextView), FileTime(c.expected));
        // Replacing a bad date leaves the stored number of views as it was.
        EXPECT_EQ(review->properties().NumViews(), 2);
    }
}

TEST_F(ReviewTest, TheRemainingWaitReadsInDaysWithTwoDecimals) {
    struct Case {
        system_clock::duration wait;
        std::string days;
    };
    // Thousands are split by a comma. One minute is about 0.0007 days and prints as 0.00, yet the
    // request is still refused, because the decision rests on the time and not on the rounded
    // text.
    const std::vector<Case> cases = {
        {days(1234) + 12h, "1,234.50"}, {days(365), "365.00"}, {1min, "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        engine::World run;
        UseTestClock();
        testkit::LogCapture runLog;
        PlayerPrefs::SetString(kNextView, FileTime(now + c.wait));
        EXPECT_EQ(InAppReview::Instance()->ShowInAppReview({}), 0u);
        EXPECT_TRUE(runLog.Has(LogType::Log, Refused(c.days))) << runLog.Dump();
    }
}

TEST_F(ReviewTest, LeavingTheMenuWithinThePromptFrameCancelsIt) {
    PlayerPrefs::SetString(kNextView, FileTime(now - 1h));
    OpenMenu();
    ASSERT_TRUE(log.Has("[InAppReview::TryShowInAppReview] ID = (1)")) << log.Dump();

    // Unloading the menu destroys its controller, which cancels the request it made before the
    // frame that would show the prompt.
    LoadScene("SCN_Level", [](engine::Scene) {});
    Frames(5);

    EXPECT_TRUE(log.Has(LogType::Log, "[InAppReview::CancelInAppReview] ID = (1)")) << log.Dump();
    EXPECT_FALSE(log.Has("[InAppReview::ShowNativeInAppReview] Showing native InAppReview"));
    // A cancelled prompt counts as not shown: neither the number of views nor the stored date
    // moves, and the store is not asked.
    EXPECT_EQ(PlayerPrefs::GetInt(kNumViews), 0);
    EXPECT_EQ(PlayerPrefs::GetString(kNextView), FileTime(now - 1h));
    EXPECT_EQ(ReviewStore::requestCount(), 0);

    // The prompt is still due next time.
    OpenMenu();
    // IDs go up with each accepted request, so a late cancel of request 1 cannot hit this one.
    EXPECT_TRUE(log.Has("[InAppReview::TryShowInAppReview] ID = (2)")) << log.Dump();
}

class FakeReviewService : public IInAppReviewService {
public:
    // Records show and cancel in the order they arrive, so a test can check the pairing of the
    // two.
    std::vector<std::string> calls;
    std::uint32_t ShowInAppReview(std::function<void()> callback) override {
        calls.push_back(callback ? "show with callback" : "show");
        // A fixed ID that a test can recognise when it comes back in the cancel call.
        return 7;
    }
    void CancelInAppReview(std::uint32_t id) override {
        calls.push_back("cancel " + std::to_string(id));
    }
};

TEST_F(ReviewTest, ControllerUsesARegisteredServiceAndCancelsItsLastRequestWhenDestroyed) {
    FakeReviewService fake;
    // Has to be registered before the controller is spawned, because a controller that finds no
    // service then registers the app-wide one.
    ServiceContainer::AddService<IInAppReviewService>(&fake);
    auto* controller = Spawn<InAppReviewController>("Menu");
    controller->ShowInAppReview();
    // Destroys at once instead of at the end of a frame, so the cancel call is already recorded on
    // the next line.
    engine::Object::DestroyImmediate(controller->sceneObject());

    EXPECT_THAT(fake.calls, ::testing::ElementsAre("show", "cancel 7"));
    // Looked up by name because Instance would create the very object whose absence is checked.
    EXPECT_EQ(engine::SceneObject::Find("(Singleton) InAppReview"), nullptr);
}

// Registering it is the controller's part, so finding none is no warning.
TEST_F(ReviewTest, ControllerRegistersTheAppWideServiceWhenThereIsNone) {
    Spawn<InAppReviewController>("Menu");
    EXPECT_FALSE(log.Matches("^No service exists")) << log.Dump();
    // Compared as interface pointers, because the address of a base within an object can differ
    // from that of the object.
    EXPECT_EQ(ServiceContainer::GetService<IInAppReviewService>(),
              static_cast<IInAppReviewService*>(InAppReview::Instance()));
    ASSERT_NE(engine::SceneObject::Find("(Singleton) InAppReview"), nullptr);

    // A controller outliving the service does nothing.
    auto* late = Spawn<InAppReviewController>("Late");
    // Takes the service away while the second controller still refers to it. Neither the request
    // nor the cancel on destruction may reach it, which the empty log shows.
    engine::Object::DestroyImmediate(InAppReview::Instance()->sceneObject());
    log.Clear();
    late->ShowInAppReview();
    engine::Object::DestroyImmediate(late->sceneObject());
    EXPECT_EQ(log.Count(LogType::Log), 0) << log.Dump();
}

// A second subtype that adds nothing of its own; it exists to break the rule of one subtype.
class OtherGoogleController : public InAppReviewGoogleController {
    ENGINE_OBJECT(OtherGoogleController, InAppReviewGoogleController)
};

}  // namespace

// The unnamed namespace is closed for this line and opened again below, so the registration stands
// at global scope.
ENGINE_REGISTER(OtherGoogleController, InAppReviewGoogleController, "Tests.OtherGoogleController")

namespace {

TEST_F(ReviewTest, GoogleControllerIsOneInstanceOfOneSubtypeUntilItQuits) {
    auto* first = InAppReviewGoogleController::Instance<InAppReviewGoogleController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->name(), kGoogleObject);
    // An ordinary object of the old scene would be gone after this load.
    LoadScene("SCN_Other", [](engine::Scene) {});
    EXPECT_EQ(InAppReviewGoogleController::Instance<InAppReviewGoogleController>(),
              first);  // kept across loads

    // Caught by hand, not with a throw macro, because the cause is nested inside the outer
    // exception and has to be unwrapped.
    try {
        InAppReviewGoogleController::Instance<OtherGoogleController>();
        ADD_FAILURE() << "a second subtype was created";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "FATAL: An internal error occurred");
        try {
            // Throws the inner exception if there is one, so reaching the next line means the
            // outer one carried no cause.
            std::rethrow_if_nested(e);
            ADD_FAILURE() << "no inner error";
        } catch (const std::logic_error& inner) {
            EXPECT_STREQ(inner.what(),
                         "Only 1 instance of 1 subtype of InAppReviewGoogleController can exist.");
        }
    }

    engine::Object::Destroy(first->sceneObject());
    // Destroy takes effect at the end of a frame, so one frame has to pass before the instance
    // counts as gone.
    Frames(1);
    // After the instance has gone, asking again gives null for either subtype; it neither creates
    // a new object nor throws.
    EXPECT_EQ(InAppReviewGoogleController::Instance<InAppReviewGoogleController>(), nullptr);
    EXPECT_EQ(InAppReviewGoogleController::Instance<OtherGoogleController>(), nullptr);
}

TEST_F(ReviewTest, WebReviewOpensTheStoresReviewPageOnIosOnly) {
    // The configuration is loaded by path from this content, so it must be mounted first.
    MountContent("tests/app/fixtures/review");
    auto* configuration =
        engine::Resources::Load<InAppReviewConfiguration>("Review/InAppReviewConfiguration");
    ASSERT_NE(configuration, nullptr) << log.Dump();

    try {
        InAppReviewWebIosController refused(configuration);
        ADD_FAILURE() << "constructed off iOS";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "Invalid platform: InAppReviewWebIosController is only supported on iOS platform");
    }

    // The platform is checked in the constructor, so it has to be set before the controller is
    // built.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    InAppReviewWebIosController web(configuration);
    web.ShowInAppReview();
    // Demands exactly one opened address, so the refused controller above opened none.
    EXPECT_THAT(
        engine::Application::openedUrls(),
        ::testing::ElementsAre("https://apps.apple.com/app/id123456789?action=write-review"));
}

// The host reports pauses; the metrics keep their counters in the preferences.
class AppMetricsTest : public coretest::CoreTest {
protected:
    // The keys are written out here, so renaming one in the metrics makes these tests fail;
    // counters already stored under the old name would no longer be found.
    static constexpr const char* kSessions = "quillmoth.metrics.session_count";
    static constexpr const char* kSeconds = "quillmoth.metrics.seconds_in_app";
    static constexpr const char* kSinceRequest =
        "quillmoth.metrics.seconds_in_app_since_last_rate_request";
};

TEST_F(AppMetricsTest, PausesWithinFiveSecondsOfCreationChangeNothing) {
    PlayerPrefs::SetInt(kSessions, 4);
    AppMetrics* metrics = AppMetrics::Instance();
    // Creating the metrics counts the current session at once: 4 stored plus this one makes 5.
    EXPECT_EQ(metrics->SessionCount(), 5);

    Seconds(4.5);
    engine::ApplicationPause::SetPaused(true);
    // An ordinary resume would start session 6. Within the first five seconds neither the pause
    // nor the resume is counted.
    engine::ApplicationPause::SetPaused(false);

    EXPECT_EQ(PlayerPrefs::GetInt(kSessions), 5);
    // HasKey tells a value that was not written from a written 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(kSeconds));
    EXPECT_FALSE(PlayerPrefs::HasKey(kSinceRequest));
}

TEST_F(AppMetricsTest, AStoredSessionCountThatCannotBeCountedOnIsDroppedWithAWarning) {
    // Adding the current session to the largest int would overflow, so the stored count is dropped
    // and counting starts again at 1. The highest accepted value is one less, 2147483646, which
    // still leaves room for that addition.
    PlayerPrefs::SetInt(kSessions, std::numeric_limits<int>::max());
    EXPECT_EQ(AppMetrics::Instance()->SessionCount(), 1);
    EXPECT_TRUE(
        log.Matches("'quillmoth.metrics.session_count' holds 2147483647, outside "
                    "0..2147483646; ignored"))
        << log.Dump();
}

TEST_F(AppMetricsTest, PauseAddsTheSessionsSecondsAndResumeStartsANewSession) {
    AppMetrics* metrics = AppMetrics::Instance();
    Seconds(10);
    engine::ApplicationPause::SetPaused(true);
    // The tolerance is there because session time adds up in whole frames and need not land
    // exactly on ten seconds.
    EXPECT_NEAR(PlayerPrefs::GetFloat(kSeconds), 10.0f, 0.05f);
    EXPECT_NEAR(PlayerPrefs::GetFloat(kSinceRequest), 10.0f, 0.05f);
    // Ten seconds are stored for this counter already, but it reads 0 until the flag for a shown
    // review is set further down.
    EXPECT_EQ(metrics->TimeSinceLastRateReqeustSeconds(), 0.0f);  // no review shown yet

    Seconds(3);  // in the background the frame loop still runs here
    engine::ApplicationPause::SetPaused(false);
    EXPECT_EQ(metrics->SessionCount(), 2);
    Seconds(2);
    EXPECT_NEAR(metrics->SessionDuration(), 2.0f, 0.05f);
    // Ten seconds before the pause plus two after the resume; the three in the background are left
    // out, or this would be 15.
    EXPECT_NEAR(metrics->TimeInApp(), 12.0f, 0.05f);

    PlayerPrefs::SetInt("quillmoth.in_app_review.shown_at_least_once", 1);
    EXPECT_NEAR(metrics->TimeSinceLastRateReqeustSeconds(), 12.0f, 0.05f);
    // Drops the ten stored seconds but not the two of the running session, so 12 becomes 2.
    metrics->ResetTimeInAppSinceLastRateRequest();
    EXPECT_NEAR(metrics->TimeSinceLastRateReqeustSeconds(), 2.0f, 0.05f);
}

}  // namespace
