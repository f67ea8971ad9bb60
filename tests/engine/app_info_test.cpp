/*
 * Checks the settings a host reports to the game: application, device, screen and quality. They
 * are static and shared by the whole process, so the fixture resets the four classes around each
 * test. The tests set values as a host would, read them back through the accessors, and check what
 * is recorded for the host, such as opened URLs, the exit code and quality changes. Listeners for
 * deep links and log messages capture local variables by reference, so they have to be gone before
 * those variables are.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/app/application.h"
#include "engine/app/quality_settings.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/log/log.h"

namespace engine {
namespace {

class AppInfoTest : public ::testing::Test {
protected:
    static void ResetAll() {
        Application::Reset();
        SystemInfo::Reset();
        Screen::Reset();
        QualitySettings::Reset();
    }
    void SetUp() override { ResetAll(); }
    // Reset afterwards too, so that tests of other fixtures in the same process do not inherit
    // these values and no listener keeps a reference to a finished test's locals.
    void TearDown() override { ResetAll(); }
};

TEST_F(AppInfoTest, ResetBringsBackTheDefaultsOfAFreshRun) {
    // Values are moved off their defaults first, as otherwise the checks after the reset would
    // pass even if it did nothing.
    Application::SetPlatform(RuntimePlatform::WindowsEditor);
    Application::SetTargetFrameRate(60);
    Application::SetPersistentDataPath("data");
    Application::Quit(3);
    Application::OpenURL("https://example.org");
    Application::SetAbsoluteURL("app://x");
    int calls = 0;
    Application::AddDeepLinkActivated([&](const std::string&) { ++calls; });
    SystemInfo::SetSystemMemorySize(1099);
    SystemInfo::SetDeviceType(DeviceType::Desktop);
    Screen::SetResolution(800, 600, false);
    Screen::SetSafeArea(Rect(0, 0, 10, 10));
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    QualitySettings::SetNames({"Only"});
    // Level 0 is the only one left in a table of one name. The call also puts an entry in the
    // history, which the reset has to clear.
    QualitySettings::SetQualityLevel(0);

    ResetAll();

    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::persistentDataPath(), "");
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::absoluteURL(), "");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    // Raising the event is how the test sees that the listener was dropped: the counter must stay
    // at 0.
    Application::RaiseDeepLinkActivated("app://after-reset");
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Handheld);
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13 / API-33");

    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    // The area set above is forgotten, so the result covers the default resolution again.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));

    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium",
                                                                  "High", "Very High", "Ultra"}));
    EXPECT_TRUE(QualitySettings::qualityLevelHistory().empty());
}

TEST_F(AppInfoTest, EditorAndMobileFlagsFollowThePlatform) {
    struct Case {
        RuntimePlatform platform;
        bool editor, mobile;
    };
    for (auto [platform, editor, mobile] : {
             Case{RuntimePlatform::Android, false, true},
             Case{RuntimePlatform::IPhonePlayer, false, true},
             Case{RuntimePlatform::LinuxPlayer, false, false},
             Case{RuntimePlatform::WindowsEditor, true, false},
             Case{RuntimePlatform::OSXEditor, true, false},
         }) {
        // Shows the number of the platform under test when an expectation fails.
        SCOPED_TRACE(static_cast<int>(platform));
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::isEditor(), editor);
        EXPECT_EQ(Application::isMobilePlatform(), mobile);
    }
}

TEST_F(AppInfoTest, SystemLanguageNamesKeepTheOriginalNumbering) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Icelandic), 19);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    // Two enumerators share one value, so a language read under the misspelt name equals the
    // correct one.
    EXPECT_EQ(SystemLanguage::Hugarian, SystemLanguage::Hungarian);
    // Goes through each number from 0 to 42, so it relies on the numbering having no gaps. A
    // number without a name would not survive the trip.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(SystemLanguageFromName(SystemLanguageName(language)), language) << i;
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(SystemLanguageFromName("Hugarian"), SystemLanguage::Hungarian);
    // Names are matched with their exact case, and an unknown one gives no value rather than
    // SystemLanguage::Unknown.
    EXPECT_EQ(SystemLanguageFromName("english"), std::nullopt);
    EXPECT_EQ(SystemLanguageFromName(""), std::nullopt);
}

TEST_F(AppInfoTest, SafeAreaIsTheWholeScreenUntilTheHostSetsOne) {
    Screen::SetResolution(1080, 2400, true);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2400));
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1080, 2400, RefreshRate{60, 1}}));
    Screen::SetSafeArea(Rect(0, 80, 1080, 2240));
    Screen::SetResolution(1200, 2400, true);
    // An area set by the host does not follow the resolution: it stays 1080 wide on a screen that
    // is now 1200 wide.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 1080, 2240));
    // Clearing it makes the area follow the screen again.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1200, 2400));
}

TEST_F(AppInfoTest, QualityLevelIsClampedIntoTheTableAndEveryChangeIsRecorded) {
    struct Case {
        int requested, applied;
    };
    std::vector<QualitySettings::LevelChange> expected;
    // The default table has six levels, so the valid range is 0 to 5: 6 and INT_MAX become 5,
    // while -1 and INT_MIN become 0.
    for (auto [requested, applied] : {Case{2, 2}, Case{2, 2}, Case{6, 5}, Case{INT_MAX, 5},
                                      Case{-1, 0}, Case{INT_MIN, 0}, Case{5, 5}}) {
        // Varies the flag between cases, true for even requests, so the history cannot match with
        // a fixed value.
        bool expensive = requested % 2 == 0;
        QualitySettings::SetQualityLevel(requested, expensive);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), applied) << requested;
        expected.push_back({applied, expensive});
    }
    // Seven requests give seven entries, including the repeated 2. Each entry holds the level
    // applied, not the one asked for.
    EXPECT_EQ(QualitySettings::qualityLevelHistory(), expected);

    // A shorter table pulls the level in force into range; an empty one is refused.
    QualitySettings::SetNames({"Low", "Medium", "High"});
    // The level was 5, and the last index of three names is 2.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    std::vector<std::string> errors;
    int listener = Debug::AddListener([&](const LogEntry& e) {
        if (e.type == LogType::Error) errors.push_back(e.message);
    });
    QualitySettings::SetNames({});
    Debug::RemoveListener(listener);
    // Exactly one error is logged, and the three names from before stay in place.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(QualitySettings::names().size(), 3u);
}

TEST_F(AppInfoTest, DeepLinkRaiseCallsTheListenersItStartedWith) {
    std::vector<std::string> calls;
    // Declared up front because the first listener captures it by reference and runs only after
    // the real handle has been assigned.
    EventHandle second = 0;
    EventHandle late = 0;
    Application::AddDeepLinkActivated([&](const std::string& url) {
        calls.push_back("first " + url + " " + Application::absoluteURL());
        // Adds the late listener during the first raise only. This works because 0 stands for no
        // handle yet.
        if (late == 0) {
            late = Application::AddDeepLinkActivated(
                [&](const std::string& u) { calls.push_back("late " + u); });
            // Takes effect from the next raise: the second listener still receives the first link,
            // and the late one starts with the second link.
            Application::RemoveDeepLinkActivated(second);
        }
    });
    second = Application::AddDeepLinkActivated(
        [&](const std::string& url) { calls.push_back("second " + url); });

    Application::RaiseDeepLinkActivated("app://one");
    Application::RaiseDeepLinkActivated("app://two");
    EXPECT_EQ(calls, (std::vector<std::string>{"first app://one app://one", "second app://one",
                                               "first app://two app://two", "late app://two"}));
    // The URL is already updated when the listeners run, as the first one's record of it shows,
    // and it stays after the raise.
    EXPECT_EQ(Application::absoluteURL(), "app://two");
}

TEST_F(AppInfoTest, OpenUrlAndQuitAreRecordedForTheHost) {
    std::vector<std::string> logged;
    int listener = Debug::AddListener([&](const LogEntry& e) { logged.push_back(e.message); });
    Application::OpenURL("https://a.example");
    Application::OpenURL("market://details?id=x");
    // The same address again, to show that repeats are kept and the order is that of the calls.
    Application::OpenURL("https://a.example");
    Application::Quit(4);
    Debug::RemoveListener(listener);

    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://a.example", "market://details?id=x",
                                        "https://a.example"}));
    // Quit only leaves a request and an exit code for the host. The process runs on, or these
    // lines would not be reached.
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 4);
    // The listener collects entries of every type, so neither call may log even a plain message.
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace engine
