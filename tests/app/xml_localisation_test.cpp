// The XML localisation service: start-up from the two text resources and its fallbacks, text
// look-up, the current locale and its event, the console commands, and the culture providers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/localisation_xml/culture_providers.h"
#include "app/localisation_xml/localisation_service.h"
#include "core/console/console_commands.h"
#include "engine/android/android_device.h"
#include "engine/android/java_class_registry.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/globalization/culture_info.h"
#include "tests/core/core_test.h"
#include "tests/kit/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using Quillmoth::Core::ConsoleCommands;
using Quillmoth::Localisation::LocaleDefinition;
using Quillmoth::Localisation::LocaleDefinitionPtr;
using Quillmoth::Localisation::Services::LocalisationService;

// EN stands first, which makes it both the locale current at start and the one texts fall back to.
// The identifier, the system language and the display name differ on purpose: commands and
// Locale() take "FR", while log messages show "Français".
constexpr const char* kTwoLocales = R"(<Items>
  <Item><UniqueIdentifier>EN</UniqueIdentifier><SystemLanguage>English</SystemLanguage>
        <LanguageString>English</LanguageString><Locales>en-US</Locales></Item>
  <Item><UniqueIdentifier>FR</UniqueIdentifier><SystemLanguage>French</SystemLanguage>
        <LanguageString>Français</LanguageString><Locales>fr-FR</Locales></Item>
</Items>)";

// One item for each look-up outcome: text in both locales, no French entry, a French entry that is
// present but empty, and a text only under DE, which kTwoLocales doesn't list.
constexpr const char* kStrings = R"(<Items>
  <Item Key="both"><Locale Key="EN">Play</Locale><Locale Key="FR">Jouer</Locale></Item>
  <Item Key="english"><Locale Key="EN">Only English</Locale></Item>
  <Item Key="emptyFrench"><Locale Key="EN">Yes</Locale><Locale Key="FR"></Locale></Item>
  <Item Key="neither"><Locale Key="DE">Nein</Locale></Item>
</Items>)";

// Expected when the key is absent from the whole data set; MissingInLocale is for a key that
// exists but has no usable text in the current locale.
std::string MissingKey(const std::string& key) {
    return "Localisation: LocalisationService::GetValueFrom - The key '" + key +
           "' does not exist in the localisation data set.";
}
// The locale is its display name, so callers pass "Français" and not "FR".
std::string MissingInLocale(const std::string& key, const std::string& locale) {
    return "Localisation: LocalisationService::GetValueFrom - Cannot find StringItem value for '" +
           key + "' in locale '" + locale + "'";
}
// The type is the dotted exception name, such as "std.invalid_argument", which tells a malformed
// list from a bad value inside it.
std::string LocalesError(const std::string& type) {
    return "Localisation: LocalisationManager::ReadLocales - An exception of type '" + type +
           "' occurred loading 'Data/Locales'";
}
std::string Setting(const std::string& locale) {
    return "Localisation: LocalisationService::SetCurrentLocale - Setting Locale to '" + locale +
           "'.";
}

// A fresh world whose content holds only the localisation texts given (none for nullptr).
class LocalisationServiceTest : public coretest::CoreTest {
protected:
    // googletest builds a new fixture object for each test, so the path is chosen anew each time.
    // Start creates the folder and TearDown removes it.
    fs::path dir = testkit::TestTempPath("localisation_content_");

    // Builds the content folder, mounts it and only then asks for the service, since the service
    // reads both texts as it starts. A test that starts twice destroys the first service's scene
    // object in between, so that Instance() has to build a new one.
    LocalisationService* Start(const char* locales, const char* strings) {
        // Wiping first matters on a second start: a nullptr argument must mean no file, not the
        // one left from the previous round.
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Data/Localisation");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the folder is mounted.
        if (locales) std::ofstream(dir / "Resources/Data/Localisation/Locales.xml") << locales;
        if (strings) std::ofstream(dir / "Resources/Data/Localisation/Strings.xml") << strings;
        engine::Content::Mount(dir);
        engine::Resources::UnloadUnusedAssets();  // texts an earlier start of this test read
        return LocalisationService::Instance();
    }
    // The base fixture finishes first, while the mounted folder still exists.
    void TearDown() override {
        CoreTest::TearDown();
        fs::remove_all(dir);
    }
    // Returns an AssertionResult so that EXPECT_TRUE prints which condition failed. The size is
    // tested first, which keeps front() from being called on an empty list.
    static ::testing::AssertionResult OnlyTheDefaultLocale(const LocalisationService* service) {
        const auto& locales = service->SupportedLocales();
        if (locales.size() != 1 || !(*locales.front() == LocaleDefinition::Default()))
            return ::testing::AssertionFailure() << locales.size() << " locales, not the default";
        // The list entry was compared with the default by value; this compares pointers, so the
        // current locale must be the very object in the list.
        if (service->CurrentLocale() != locales.front())
            return ::testing::AssertionFailure() << "the default locale is not current";
        return ::testing::AssertionSuccess();
    }
    // Hands out the service's own object, which matters because locales are told apart by
    // identity. An unknown id records a failure and returns null, which SetCurrentLocale answers
    // with std::invalid_argument.
    LocaleDefinitionPtr Locale(LocalisationService* service, const std::string& id) {
        for (const auto& locale : service->SupportedLocales())
            if (locale->UniqueIdentifier == id) return locale;
        ADD_FAILURE() << "no locale " << id;
        return nullptr;
    }
};

TEST_F(LocalisationServiceTest, WithoutResourcesItRunsOnTheDefaultLocale) {
    // A missing file, a self-closed root and an empty root all count as having no locales, not as
    // errors. The cast gives the braced list a single element type, as a bare nullptr would not
    // deduce to const char*.
    for (const char* locales : {static_cast<const char*>(nullptr), "<Items/>", "<Items></Items>"}) {
        SCOPED_TRACE(locales ? locales : "no locale list");
        LocalisationService* service = Start(locales, nullptr);
        EXPECT_TRUE(OnlyTheDefaultLocale(service));
        EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
        // The first locale becomes current quietly.
        EXPECT_FALSE(log.Has(LogType::Log, Setting("English")));

        EXPECT_EQ(service->GetText("Menu.Play"), "Menu.Play");
        EXPECT_TRUE(log.Has(LogType::Warning, MissingKey("Menu.Play"))) << log.Dump();
        // Without this the next round would find the service of this one; clearing the log
        // likewise restarts the error count at zero.
        engine::Object::DestroyImmediate(service->sceneObject());
        log.Clear();
    }
}

TEST_F(LocalisationServiceTest, UnreadableResourcesAreLoggedAndReplaced) {
    // Both texts are well-formed XML but incomplete: the locale has nothing but its identifier,
    // and the string's Locale element has no Key attribute.
    LocalisationService* service =
        Start("<Items><Item><UniqueIdentifier>EN</UniqueIdentifier></Item></Items>",
              R"(<Items><Item Key="a"><Locale>no key</Locale></Item></Items>)");
    EXPECT_TRUE(OnlyTheDefaultLocale(service));
    EXPECT_TRUE(log.Has(LogType::Error, LocalesError("engine.XmlException"))) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Localisation: LocalisationService::ReadStringsFrom - An exception of type "
                        "'engine.XmlException' occurred loading 'Data/Localisation/Strings'"))
        << log.Dump();
    // One exception entry for each of the two resources, besides the two error entries checked
    // above.
    EXPECT_EQ(log.Count(LogType::Exception), 2) << log.Dump();
    EXPECT_EQ(service->GetText("a"), "a");

    // An unknown language name is a fault of its own kind; the list still falls back whole.
    engine::Object::DestroyImmediate(service->sceneObject());
    log.Clear();
    // The EN item is complete, but "Klingon" in the second item discards the list as a whole.
    service = Start(R"(<Items><Item><UniqueIdentifier>EN</UniqueIdentifier>
        <SystemLanguage>English</SystemLanguage><LanguageString>English</LanguageString>
        <Locales>en</Locales></Item><Item><UniqueIdentifier>XX</UniqueIdentifier>
        <SystemLanguage>Klingon</SystemLanguage><LanguageString>X</LanguageString>
        <Locales>x</Locales></Item></Items>)",
                    kStrings);
    EXPECT_TRUE(OnlyTheDefaultLocale(service));
    EXPECT_TRUE(log.Has(LogType::Error, LocalesError("std.invalid_argument"))) << log.Dump();
    // The strings load even though the locale list failed, and the default locale finds the texts
    // filed under "EN".
    EXPECT_EQ(service->GetText("both"), "Play");
}

TEST_F(LocalisationServiceTest, TextsFallBackToTheFirstLocaleThenToTheKey) {
    LocalisationService* service = Start(kTwoLocales, kStrings);
    EXPECT_EQ(service->GetText("both"), "Play");
    service->SetCurrentLocale(Locale(service, "FR"));
    // Changing the locale writes a log entry of its own, so the log is emptied before the cases
    // are counted.
    log.Clear();

    struct Case {
        const char* key;
        const char* text;
        bool warned;
    };
    // With French current, "both" is found directly. "english" has no French entry and takes the
    // English one with a warning. "emptyFrench" shows that an empty text counts as missing.
    // "neither" fails in both locales, returns the key, and still gives a single warning, which
    // names the current locale.
    for (const Case& c : {Case{"both", "Jouer", false}, Case{"english", "Only English", true},
                          Case{"emptyFrench", "Yes", true}, Case{"neither", "neither", true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(service->GetText(c.key), c.text);
        EXPECT_EQ(log.Count(LogType::Warning), c.warned ? 1 : 0) << log.Dump();
        if (c.warned) {
            EXPECT_TRUE(log.Has(LogType::Warning, MissingInLocale(c.key, "Français")));
        }
        log.Clear();
    }
    // Warned on every such call, not once.
    service->GetText("english");
    service->GetText("english");
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST_F(LocalisationServiceTest, SettingTheLocaleRaisesTheEventBeforeTheLogEntry) {
    LocalisationService* service = Start(kTwoLocales, kStrings);
    std::vector<std::string> seen;
    // Starts at -1 so that a handler that never ran can't pass for one that ran with an empty log.
    int entriesAtEvent = -1;
    // The handler holds references to this test's locals, so it has to be removed before they go
    // away.
    auto handle = service->AddLocaleChanged([&](const LocaleDefinitionPtr& locale) {
        seen.push_back(locale->UniqueIdentifier);
        entriesAtEvent = static_cast<int>(log.entries().size());
    });
    log.Clear();

    // Setting the locale that is already current does nothing: no event and no log entry.
    service->SetCurrentLocale(service->CurrentLocale());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.entries().empty()) << log.Dump();

    service->SetCurrentLocale(Locale(service, "FR"));
    EXPECT_EQ(seen, std::vector<std::string>{"FR"});
    // Zero entries at the time of the event means that the "Setting Locale" entry is written after
    // the handlers have run. Handlers can therefore rely on the new locale but not on its log
    // line.
    EXPECT_EQ(entriesAtEvent, 0);
    EXPECT_TRUE(log.Has(LogType::Log, Setting("Français")));
    EXPECT_EQ(service->GetText("both"), "Jouer");

    // Another object with the same fields is another locale.
    auto copy = std::make_shared<LocaleDefinition>(*service->CurrentLocale());
    service->SetCurrentLocale(copy);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(service->CurrentLocale(), copy);

    // Null is refused before anything changes, so the copy stays current.
    EXPECT_THROW(service->SetCurrentLocale(nullptr), std::invalid_argument);
    EXPECT_EQ(service->CurrentLocale(), copy);

    // The switch to EN that follows is a real change, yet the count stays at two because the
    // handler is gone.
    service->RemoveLocaleChanged(handle);
    service->SetCurrentLocale(Locale(service, "EN"));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LocalisationServiceTest, LanguageCommands) {
    LocalisationService* service = Start(kTwoLocales, kStrings);
    log.Clear();

    ConsoleCommands::ExecuteCommand("set_lang", {});
    EXPECT_TRUE(log.Has(LogType::Error, "Please specify a language")) << log.Dump();
    // Identifiers are matched with regard to case: "fr" is refused although "FR" exists, and the
    // current locale stays EN.
    ConsoleCommands::ExecuteCommand("set_lang", {"fr"});
    EXPECT_TRUE(log.Has(LogType::Error, "'fr' is not a recognised locale.")) << log.Dump();
    EXPECT_EQ(service->CurrentLocale()->UniqueIdentifier, "EN");

    ConsoleCommands::ExecuteCommand("get_lang", {"ignored"});
    EXPECT_TRUE(log.Has(LogType::Log, "Current Locale: English")) << log.Dump();

    // Arguments beyond the first are ignored, and success is reported by the service's own log
    // entry.
    ConsoleCommands::ExecuteCommand("set_lang", {"FR", "ignored"});
    EXPECT_EQ(service->CurrentLocale(), Locale(service, "FR"));
    EXPECT_TRUE(log.Has(LogType::Log, Setting("Français")));
    ConsoleCommands::ExecuteCommand("get_lang", {});
    EXPECT_TRUE(log.Has(LogType::Log, "Current Locale: Français"));
}

TEST_F(LocalisationServiceTest, StringCommands) {
    Start(kTwoLocales, kStrings);
    log.Clear();

    // Without a key the command lists the keys in the order of the file, including "neither",
    // which has no text in a supported locale.
    ConsoleCommands::ExecuteCommand("get_string", {});
    EXPECT_TRUE(log.Has(LogType::Log, "Strings Dataset:\n both\nenglish\nemptyFrench\nneither"))
        << log.Dump();
    // With a key it prints one line per locale, labelled by identifier and not by display name as
    // get_lang does.
    ConsoleCommands::ExecuteCommand("get_string", {"both", "ignored"});
    EXPECT_TRUE(
        log.Has(LogType::Log, "Locale: EN Translation: Play\nLocale: FR Translation: Jouer"))
        << log.Dump();
    ConsoleCommands::ExecuteCommand("get_string", {"Both"});
    EXPECT_TRUE(log.Has(LogType::Error, "'Both' is not a recognised localised string."))
        << log.Dump();
}

// The commands can still be executed once the service is destroyed, so their handlers have to cope
// with its absence. An empty log shows that they neither print anything nor report an error.
TEST_F(LocalisationServiceTest, CommandsOutlivingTheServiceDoNothing) {
    LocalisationService* service = Start(kTwoLocales, kStrings);
    engine::Object::DestroyImmediate(service->sceneObject());
    log.Clear();
    ConsoleCommands::ExecuteCommand("set_lang", {"FR"});
    ConsoleCommands::ExecuteCommand("get_lang", {});
    ConsoleCommands::ExecuteCommand("get_string", {});
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(LocalisationServiceTest, OutputLocalesListsTheDisplayNames) {
    // The names come from the locale list alone, so the strings file is left out.
    LocalisationService* service = Start(kTwoLocales, nullptr);
    service->OutputLocales();
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Localisation: LocalisationService::Supported Locales\nEnglish\nFrançais"))
        << log.Dump();
}

TEST_F(LocalisationServiceTest, TheShippedTextsWork) {
    // Mounts the app's real content in place of a folder made by Start; TearDown's remove_all does
    // nothing when the folder was never created.
    MountContent("content");
    LocalisationService* service = LocalisationService::Instance();
    // An ASSERT, because the next line calls front().
    ASSERT_GE(service->SupportedLocales().size(), 2u);
    EXPECT_EQ(service->SupportedLocales().front()->UniqueIdentifier, "EN");
    EXPECT_EQ(service->GetText("Menu.Play"), "Play");
    ConsoleCommands::ExecuteCommand("set_lang", {"FR"});
    EXPECT_EQ(service->GetText("Menu.Play"), "Jouer");
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
    // A fallback would have logged a warning, so this also shows that both look-ups found their
    // text in the current locale.
    EXPECT_EQ(log.Count(LogType::Warning), 0) << log.Dump();
}

class CultureProviderTest : public testkit::WorldTest {
protected:
    // The device's locale and failures are static state, so they are reset on both sides of a test
    // to keep one test from leaking into the next.
    void SetUp() override { engine::AndroidDevice::Reset(); }
    void TearDown() override { engine::AndroidDevice::Reset(); }

    static std::string Error(const std::string& message) {
        return "Localisation: AndroidLocaleProvider::GetLocaleID - An exception occured trying to "
               "get Android locale with message '" +
               message + "'.";
    }
};

TEST_F(CultureProviderTest, TheAndroidProviderAsksTheDevice) {
    struct Case {
        engine::DeviceLocale device;
        const char* culture;
        const char* error;  // the logged message, or null for none
    };
    // A country is optional, and Java's old code "iw" for Hebrew becomes "he". A well-formed but
    // unknown culture, with or without a country, gives en-US and an error naming the identifier.
    // A country without a language also gives en-US, but with a message of its own.
    const std::vector<Case> cases = {
        {{"fr", "CA"}, "fr-CA", nullptr},
        {{"de", ""}, "de", nullptr},
        {{"iw", "IL"}, "he-IL", nullptr},
        {{"en", "XY"},
         "en-US",
         "Culture is not supported. 'en-XY' is an invalid culture identifier."},
        {{"xx", ""}, "en-US", "Culture is not supported. 'xx' is an invalid culture identifier."},
        {{"", "US"}, "en-US", "The device locale names no language."},
    };
    // One provider serves all the cases, so an answer kept from the first call would fail the
    // second.
    auto provider = Quillmoth::Localisation::CultureProviderFactory::Construct();
    ASSERT_NE(dynamic_cast<Quillmoth::Localisation::AndroidCultureProvider*>(provider.get()),
              nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.language + "-" + c.device.country);
        engine::AndroidDevice::SetDefaultLocale(c.device);
        EXPECT_EQ(provider->CurrentCulture().Name(), c.culture);
        if (c.error) {
            EXPECT_TRUE(log.Has(LogType::Error, Error(c.error))) << log.Dump();
            // A fallback logs the exception as well as the error; a successful look-up must log
            // nothing at all.
            EXPECT_EQ(log.Count(LogType::Exception), 1);
        } else {
            EXPECT_TRUE(log.entries().empty()) << log.Dump();
        }
        log.Clear();
    }
}

TEST_F(CultureProviderTest, ABridgeFailureGivesEnUs) {
    engine::AndroidDevice::SetDefaultLocale({"fr", "FR"});
    // Makes the call for the country throw on the Java side, though the language "fr" is
    // available: a partial answer isn't used.
    engine::AndroidDevice::SetFailure("java.util.Locale", "getCountry",
                                      "java.lang.RuntimeException", "no country");
    Quillmoth::Localisation::AndroidCultureProvider provider;
    EXPECT_EQ(provider.CurrentCulture().Name(), "en-US");
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
    // Matched as a pattern because the Java message may be wrapped in further text.
    EXPECT_TRUE(
        log.Matches("AndroidLocaleProvider::GetLocaleID - An exception occured trying to "
                    "get Android locale with message '.*no country.*'\\."))
        << log.Dump();
    EXPECT_EQ(log.Count(LogType::Exception), 1);

    // A device without the class at all.
    engine::AndroidDevice::ClearFailures();
    // Kept so that the class can be registered again at the end; the registry is shared, and later
    // tests need it. The checks in between are EXPECTs, so a failing one doesn't skip the
    // restoring.
    engine::JavaClassPtr localeClass = engine::JavaClassRegistry::Find("java.util.Locale");
    ASSERT_NE(localeClass, nullptr);
    engine::JavaClassRegistry::Unregister("java.util.Locale");
    log.Clear();
    EXPECT_EQ(provider.CurrentCulture().Name(), "en-US");
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
    engine::JavaClassRegistry::Register(*localeClass);
}

TEST_F(CultureProviderTest, TheRuntimeProviderAnswersTheThreadsCulture) {
    // The culture is saved and put back because it belongs to the thread, which goes on to run
    // other tests.
    engine::CultureInfo before = engine::CultureInfo::CurrentCulture();
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo("pt-BR"));
    EXPECT_EQ(Quillmoth::Localisation::NET46CultureProvider().CurrentCulture().Name(), "pt-BR");
    engine::CultureInfo::SetCurrentCulture(before);
}

}  // namespace
