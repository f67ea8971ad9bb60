/*
 * Checks the language tables from reading to display: which language a run starts in, how a term
 * is looked up, when the change event fires and how right-to-left text is reordered. Everything
 * goes through the static LocalizationManager, so tests reset it to get a fresh start. Tables come
 * from mounted content on first use or from LoadTerms, which swaps them whole or refuses the text
 * and keeps the old ones. A language chosen by the player wins over the device's, and both give
 * way when the tables do not have them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/l10n/localization_manager.h"
#include "engine/loop/world.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

namespace engine {
namespace {

// The manager and the system language outlive a single test, so both are put back before and after
// each one. Tests that need other tables replace the mounted ones with LoadTerms.
class L10nTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        LocalizationManager::Reset();
        Application::SetSystemLanguage(SystemLanguage::English);
        // Only mounts the tables; they are read when a test first asks for something, so a test
        // can still change the device language beforehand.
        MountContent("tests/engine/fixtures/l10n_audio_content");
    }
    void TearDown() override {
        LocalizationManager::Reset();
        Application::SetSystemLanguage(SystemLanguage::English);
    }
};

TEST_F(L10nTest, ReadsTheTermTablesFromContentOnFirstUse) {
    // An assert, because the lines below index up to the third language.
    ASSERT_EQ(LocalizationManager::GetAllLanguages().size(), 3u);
    EXPECT_EQ(LocalizationManager::GetAllLanguages()[1].code, "fr");
    EXPECT_EQ(LocalizationManager::GetAllLanguages()[2].code, "");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("Languages/English (en-us)"), "English (US)");
    // The category is the part of a term before its slash. Terms without one, such as Loose, fall
    // under the empty category.
    EXPECT_EQ(LocalizationManager::GetCategories(),
              (std::vector<std::string>{"UI", "Languages", ""}));
    // Terms are listed by their full name, category included.
    EXPECT_EQ(LocalizationManager::GetTermsList("UI"),
              (std::vector<std::string>{"UI/ui_yes", "UI/ui_ok", "UI/app-rating_message"}));
}

TEST_F(L10nTest, StartsInTheDeviceLanguageWhenTheTablesHaveIt) {
    // Works because no lookup has happened since SetUp, so the language is still to be picked.
    Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    // Drops the language picked above, so that the next question picks again for the new device
    // language.
    LocalizationManager::Reset();
    Application::SetSystemLanguage(SystemLanguage::Japanese);
    // The tables have no Japanese, so the start falls back to English.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST_F(L10nTest, LookupFallsBackToTheFirstLanguageAndReportsUnknownTerms) {
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    struct Case {
        const char* term;
        const char* text;
        bool found;
    };
    // The flag tells whether the term exists, not whether it has text: Loose is found with an
    // empty result. UI/app_rating_message is not found, as the tables spell it with a hyphen.
    for (const Case& c :
         {Case{"UI/ui_yes", "Oui", true}, Case{"UI/ui_ok", "OK", true},  // empty text falls back
          Case{"Languages/English (en-us)", "English (US)", true},
          Case{"Loose", "", true},  // neither language has text
          Case{"UI/app_rating_message", "", false}, Case{"", "", false}}) {
        // Starts as the opposite of the expected value, so a lookup that failed to write it would
        // be noticed.
        bool found = !c.found;
        EXPECT_EQ(LocalizationManager::GetTranslation(c.term, found), c.text) << c.term;
        EXPECT_EQ(found, c.found) << c.term;
    }
    // Naming a language reads that one for this call only; the current language stays French, as
    // checked next.
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/ui_yes", true, 0, true, false, nullptr,
                                                  "German", true),
              "Ja");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
}

TEST_F(L10nTest, LanguageChangesByNameOrCodeAndRaisesTheEventOnlyOnARealChange) {
    int raised = 0;
    LocalizationManager::OnLocalizeEvent() += [&] { ++raised; };
    // Choosing the current language succeeds, but it is no change and raises nothing.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));  // already current
    EXPECT_EQ(raised, 0);
    // Names are matched with their case, while codes are not: "FR" is accepted below.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("french"));
    // An empty code is refused rather than matched to the language whose code is empty.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode(""));  // German has no code
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("FR"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/app-rating_message"), "L'appli vous plaît ?");
}

TEST_F(L10nTest, TheChosenLanguageOutlivesTheRunUnlessTheTablesLostIt) {
    const std::filesystem::path dir = testkit::TestTempPath("l10n_runs_");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The directory is where the run keeps its preferences, so two worlds given the same one
        // act as two runs of the same installation.
        World run(WorldSettings{dir});
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
        // Has to be an explicit choice: this is what the next run is expected to remember.
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("FR"));
    }                              // the run ends, saving its preferences
    LocalizationManager::Reset();  // and so does the process
    {
        World next(WorldSettings{dir});
        // Set to something other than the saved French before the first question, so the result
        // shows which of the two wins.
        Application::SetSystemLanguage(SystemLanguage::German);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French") << "the choice, not the device";
        EXPECT_EQ(LocalizationManager::GetTranslation("UI/ui_yes"), "Oui");
        // Tables that no longer have it: the device's language.
        ASSERT_TRUE(
            LocalizationManager::LoadTerms(R"({"languages": ["English", "German"], "terms": {}})"));
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "German");
    }
    LocalizationManager::Reset();
    {
        // Without a directory there is no saved choice to find. English is expected, neither the
        // French saved above nor the German set as the device language in the run before.
        World memoryOnly;
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English") << "a run of its own";
    }
    std::filesystem::remove_all(dir);
}

TEST_F(L10nTest, MalformedTablesAreReportedAndKeepTheOldOnes) {
    // German is neither the device language nor the starting one, so keeping it shows that a
    // refusal leaves the choice alone.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("German"));
    // The list of languages is missing, which refuses the whole text with one logged error.
    EXPECT_FALSE(LocalizationManager::LoadTerms(R"({"terms": {}})"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/ui_yes"), "Ja");
    // New tables without the chosen language go back to the starting one.
    ASSERT_TRUE(LocalizationManager::LoadTerms(R"({"languages": ["Spanish", "English"],
        "terms": {"UI/ui_yes": {"Spanish": "Sí", "English": "Yes"}}})"));
    // English rather than Spanish, though Spanish is listed first: SetUp made English the device
    // language.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/ui_yes"), "Yes");
}

// Tables of every shape the reader takes or refuses, each read into fresh tables: the languages
// in order, the terms in content order with their English text, or a refusal (and the old tables).
TEST_F(L10nTest, TablesReadTheSameWhateverTheirShape) {
    // The english texts run parallel to terms. The three lists are compared only when ok is true,
    // so refused cases leave them empty.
    struct Case {
        const char* json;
        bool ok;
        std::vector<std::string> languages;
        std::vector<std::string> terms;
        std::vector<std::string> english;
    };
    // The members may come in either order, and a second languages list replaces the first. Null
    // terms and an empty language list are accepted. Refused are a text that is no string, a
    // language without a name, an enabled flag that is no boolean, a missing closing brace,
    // anything after the end, and a root that is no object.
    const Case cases[] = {
        {R"({"terms": {"b": {"English": "B"}, "a": {"English": "A", "French": "a"}},
             "languages": ["English", {"name": "French", "code": "fr", "enabled": true}]})",
         true,
         {"English", "French"},
         {"b", "a"},
         {"B", "A"}},
        // A term written twice keeps its first place and its last texts; so do its texts.
        {R"({"languages": ["English"], "terms": {"a": {"English": "1"}, "b": {"English": "2"},
             "a": {"French": "x", "English": "3", "English": "4"}}})",
         true,
         {"English"},
         {"a", "b"},
         {"4", "2"}},
        {R"({"languages": ["German"], "languages": ["English"], "terms": {"a": {"English": "A"}}})",
         true,
         {"English"},
         {"a"},
         {"A"}},
        // Members the tables do not use are passed over.
        {R"({"version": 2, "languages": [{"name": "English", "native": "English", "code": "en"}],
             "terms": {"a": {"English": "A"}}})",
         true,
         {"English"},
         {"a"},
         {"A"}},
        {R"({"languages": ["English"], "terms": null})", true, {"English"}, {}, {}},
        {R"({"languages": [], "terms": {}})", true, {}, {}, {}},
        {R"({"languages": ["English"], "terms": {"a": {"English": 5}}})", false, {}, {}, {}},
        {R"({"languages": [{"code": "en"}], "terms": {}})", false, {}, {}, {}},
        {R"({"languages": [{"name": "English", "enabled": "yes"}]})", false, {}, {}, {}},
        {R"({"languages": ["English"], "terms": {"a": {"English": "A"}})", false, {}, {}, {}},
        {R"({"languages": ["English"]} x)", false, {}, {}, {}},
        {R"(["English"])", false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Every case starts from tables holding the one language Old, so a refusal can be told by
        // Old still being there.
        ASSERT_TRUE(LocalizationManager::LoadTerms(R"({"languages": ["Old"], "terms": {}})"));
        EXPECT_EQ(LocalizationManager::LoadTerms(c.json), c.ok);
        if (!c.ok) {
            // Passing false lists the disabled languages too.
            EXPECT_EQ(LocalizationManager::GetAllLanguagesNames(false),
                      (std::vector<std::string>{"Old"}));
            continue;
        }
        EXPECT_EQ(LocalizationManager::GetAllLanguagesNames(false), c.languages);
        EXPECT_EQ(LocalizationManager::GetTermsList(""), c.terms);
        std::vector<std::string> english;
        // The result is dereferenced, so every term of an accepted case must have an English text.
        for (const auto& term : c.terms)
            english.push_back(*LocalizationManager::TryGetTranslation(term, "English"));
        EXPECT_EQ(english, c.english);
    }
}

TEST_F(L10nTest, DisabledLanguagesStayInTheTablesButLeaveThePlayersLists) {
    ASSERT_TRUE(LocalizationManager::LoadTerms(
        R"({"languages": [{"name": "English", "code": "en"},
                          {"name": "Arabic", "code": "ar", "enabled": false},
                          {"name": "French", "code": "fr"}],
            "terms": {"UI/ui_yes": {"English": "Yes", "Arabic": "نعم"}}})"));
    // By default the list leaves out disabled languages, and so does the list of codes below.
    EXPECT_EQ(LocalizationManager::GetAllLanguagesNames(),
              (std::vector<std::string>{"English", "French"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesNames(false),
              (std::vector<std::string>{"English", "Arabic", "French"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_FALSE(LocalizationManager::IsLanguageEnabled("Arabic"));
    // A language the tables do not have counts as not enabled.
    EXPECT_FALSE(LocalizationManager::IsLanguageEnabled("Klingon"));
    // The return value says whether the language exists; the unknown one below gives false and
    // adds nothing.
    EXPECT_TRUE(LocalizationManager::EnableLanguage("Arabic", true));
    EXPECT_FALSE(LocalizationManager::EnableLanguage("Klingon", true));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesNames().size(), 3u);
    // Chosen by code, a right-to-left language; the re-localise notice also comes on demand.
    int notices = 0;
    LocalizationManager::OnLocalizeEvent().Add([&] { ++notices; });
    // The first notice. It works with the code in capitals, and only after Arabic has been
    // enabled.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("AR"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Arabic");
    EXPECT_TRUE(LocalizationManager::IsRight2Left());
    // Raises the second notice although the language has not changed.
    LocalizationManager::LocalizeAll();
    EXPECT_EQ(notices, 2);
    // An unknown code is refused and raises nothing, so the count stays at 2.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode("xx"));
    EXPECT_EQ(notices, 2);
}

TEST_F(L10nTest, RightToLeftTextIsReversedForDisplayKeepingLatinRunsInOrder) {
    // Hebrew letters alef, bet, gimel, dalet (two bytes each in UTF-8).
    const std::string A = "\u05D0", B = "\u05D1", C = "\u05D2", D = "\u05D3";
    // The inputs are in reading order and fixed is the display order; maxLine 0 stands for no
    // wrapping in these cases.
    struct Case {
        std::string text;
        int maxLine;
        bool ignoreNumbers;
        std::string fixed;
    };
    // The order of the whole line is turned round, but a Latin run keeps its own: alef, " ok go ",
    // bet becomes bet, " ok go ", alef. Digits are reversed as well, 12 to 21, unless
    // ignoreNumbers is set. Line breaks stay put and each line is reversed alone. In the last case
    // the first five characters, two words and a space, fill one line, so they stay above the
    // third word; the limit counts characters, as those five take nine bytes.
    const Case cases[] = {
        {"plain latin 123", 0, false, "plain latin 123"},  // nothing right-to-left: unchanged
        {A + B + " " + C + D, 0, false, D + C + " " + B + A},
        {A + " ok go " + B, 0, false, B + " ok go " + A},
        {A + " 12.5 " + B, 0, true, B + " 12.5 " + A},
        {A + " 12 " + B, 0, false, B + " 21 " + A},
        {A + B + "\n" + C + D, 0, false, B + A + "\n" + D + C},
        {A + B + " " + C + D + " " + A, 5, false, D + C + " " + B + A + "\n" + A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalizationManager::ApplyRTLfix(c.text, c.maxLine, c.ignoreNumbers), c.fixed);
    }
    // The lookup fixes only where the language is right-to-left and fixing is asked for.
    ASSERT_TRUE(LocalizationManager::LoadTerms(
        R"({"languages": [{"name": "English", "code": "en"}, {"name": "Hebrew", "code": "he-IL"}],
            "terms": {"T": {"English": "ab", "Hebrew": ")" +
        A + B + R"("}}})"));
    // Hebrew is named for this call while another language may be current; the fix follows the
    // language that is looked up.
    EXPECT_EQ(LocalizationManager::GetTranslation("T", true, 0, true, false, nullptr,
                                                  std::string("Hebrew"), true),
              B + A);
    LocalizationManager::SetCurrentLanguage("Hebrew");
    // The plain call asks for no fix, so the text comes back as stored even though Hebrew is now
    // current.
    EXPECT_EQ(LocalizationManager::GetTranslation("T"), A + B);
    // With no language named, the current one decides, and that is Hebrew since the call above.
    EXPECT_EQ(
        LocalizationManager::GetTranslation("T", true, 0, true, false, nullptr, std::nullopt, true),
        B + A);
    // The other way round: Hebrew is current, but the text is English, so it stays "ab" and does
    // not turn into "ba".
    EXPECT_EQ(LocalizationManager::GetTranslation("T", true, 0, true, false, nullptr,
                                                  std::string("English"), true),
              "ab");
}

}  // namespace
}  // namespace engine
