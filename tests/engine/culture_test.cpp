// The culture data behind the localisation code, and the Android device's default locale as the
// Java bridge reports it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/globalization/culture_info.h"

namespace {

using engine::CultureInfo;
using engine::CultureNotFoundException;

TEST(CultureInfoTest, KnownTagsInTheirCanonicalForm) {
    struct Case {
        const char* tag;
        const char* name;
        const char* englishName;
        // Holds the shortest code the language has, so Filipino, which has no two-letter one,
        // expects "fil".
        const char* twoLetter;
        // An empty string here means that the parent is the invariant culture.
        const char* parent;
        // Neutral means without a region, not without a parent: "zh-Hans" is neutral and still has
        // the parent "zh".
        bool neutral;
    };
    const std::vector<Case> cases = {
        {"en-US", "en-US", "English (United States)", "en", "en", false},
        {"EN-us", "en-US", "English (United States)", "en", "en", false},
        {"fr", "fr", "French", "fr", "", true},
        {"zh-Hans-CN", "zh-Hans-CN", "Chinese (Simplified, China)", "zh", "zh-Hans", false},
        {"zh-Hans", "zh-Hans", "Chinese (Simplified)", "zh", "zh", true},
        // Devices still report some languages by their withdrawn codes.
        {"iw-IL", "he-IL", "Hebrew (Israel)", "he", "he", false},
        {"in", "id", "Indonesian", "id", "", true},
        {"es-419", "es-419", "Spanish (Latin America)", "es", "es", false},
        {"fil-PH", "fil-PH", "Filipino (Philippines)", "fil", "fil", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        CultureInfo culture(c.tag);
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.ToString(), c.name);
        EXPECT_EQ(culture.EnglishName(), c.englishName);
        EXPECT_EQ(culture.DisplayName(), c.englishName);
        EXPECT_EQ(culture.TwoLetterISOLanguageName(), c.twoLetter);
        EXPECT_EQ(culture.Parent().Name(), c.parent);
        EXPECT_EQ(culture.IsNeutralCulture(), c.neutral);
        EXPECT_FALSE(culture.IsInvariant());
        // The lookup by tag must agree with the constructor for aliases and odd casing too, so
        // "EN-us" has to give the same culture both ways.
        EXPECT_EQ(CultureInfo::GetCultureInfo(c.tag), culture);
    }
}

TEST(CultureInfoTest, NativeAndThreeLetterNames) {
    // Native names are compared byte for byte with the literal, so this file has to stay in UTF-8.
    EXPECT_EQ(CultureInfo("fr-FR").NativeName(), "français (France)");
    EXPECT_EQ(CultureInfo("de-DE").NativeName(), "Deutsch (Deutschland)");
    EXPECT_EQ(CultureInfo("de-DE").ThreeLetterISOLanguageName(), "deu");
}

TEST(CultureInfoTest, UnknownOrMalformedTagsThrowNamingTheTag) {
    // Well-formed tags with an unknown language, region or script are refused just like malformed
    // ones: a wrong separator, an empty subtag, a space or a single letter. "und" is refused too.
    for (std::string tag : {"xx-YY", "xx", "en-XY", "en-Abcd", "en_US", "en-", "-US", "und", "e",
                            "en US", "en-US-"}) {
        SCOPED_TRACE(tag);
        try {
            CultureInfo culture(tag);
            // Reached only if the constructor accepts the tag. The failure is not fatal, so the
            // remaining tags are still tried.
            ADD_FAILURE() << "made " << culture.Name();
        } catch (const CultureNotFoundException& e) {
            // The exception keeps the tag exactly as it was passed in.
            EXPECT_EQ(e.InvalidCultureName(), tag);
            EXPECT_EQ(std::string(e.what()),
                      "Culture is not supported. '" + tag + "' is an invalid culture identifier.");
        }
    }
    // The length of 5 keeps the zero byte in the tag. Code that stopped at the zero would see the
    // valid "en" and accept it.
    EXPECT_THROW(CultureInfo(std::string("en\0US", 5)), CultureNotFoundException);
}

TEST(CultureInfoTest, TheInvariantCultureEndsEveryParentChain) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    EXPECT_EQ(CultureInfo(""), invariant);
    EXPECT_TRUE(invariant.IsInvariant());
    // Having no region does not make the invariant culture neutral.
    EXPECT_FALSE(invariant.IsNeutralCulture());
    EXPECT_EQ(invariant.Name(), "");
    EXPECT_EQ(invariant.EnglishName(), "Invariant Language (Invariant Country)");
    EXPECT_EQ(invariant.NativeName(), "Invariant Language (Invariant Country)");
    EXPECT_EQ(invariant.TwoLetterISOLanguageName(), "iv");
    EXPECT_EQ(invariant.ThreeLetterISOLanguageName(), "ivl");
    // The invariant culture is its own parent, so a walk up the chain must stop on IsInvariant, as
    // the loop below does, or it would never end.
    EXPECT_EQ(invariant.Parent(), invariant);

    std::vector<std::string> chain;
    // From "sr-Latn-RS" the walk drops the region, then the script, then reaches the invariant
    // culture, which is not recorded.
    for (CultureInfo c("sr-Latn-RS"); !c.IsInvariant(); c = c.Parent()) chain.push_back(c.Name());
    EXPECT_EQ(chain, (std::vector<std::string>{"sr-Latn-RS", "sr-Latn", "sr"}));
}

TEST(CultureInfoTest, TheCurrentCultureIsPerThread) {
    // A copy, so that the value to restore does not change with the call that follows.
    CultureInfo before = CultureInfo::CurrentCulture();
    CultureInfo::SetCurrentCulture(CultureInfo("de-AT"));
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-AT");
    std::string other;
    // The thread starts after the change and still sees the system culture, so nothing is
    // inherited from its creator. Joining before other is read makes the captured reference safe
    // to use.
    std::thread([&] { other = CultureInfo::CurrentCulture().Name(); }).join();
    EXPECT_EQ(other, CultureInfo::SystemCulture().Name());
    // Later tests may run on this same thread and would otherwise start in "de-AT".
    CultureInfo::SetCurrentCulture(before);
}

// The device's settings are static and outlive a test, so they are reset on both sides: before,
// against leftovers from elsewhere, and after, so that a changed locale does not leak out.
class DeviceLocaleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AndroidDevice::Reset(); }
    void TearDown() override { engine::AndroidDevice::Reset(); }

    // Reads language and country through the Java bridge rather than from AndroidDevice, so the
    // test shows that a locale set on the host side reaches Java callers.
    static std::pair<std::string, std::string> JavaDefault() {
        engine::AndroidJavaClass locale("java.util.Locale");
        auto current = locale.CallStatic<engine::AndroidJavaObject>("getDefault");
        return {current.Call<std::string>("getLanguage"), current.Call<std::string>("getCountry")};
    }
};

TEST_F(DeviceLocaleTest, JavaReportsTheHostsDefaultLocale) {
    EXPECT_EQ(JavaDefault(), std::make_pair(std::string("en"), std::string("US")));
    // A locale may have a language alone; Java then reports an empty country.
    engine::AndroidDevice::SetDefaultLocale({"pt", ""});
    EXPECT_EQ(JavaDefault(), std::make_pair(std::string("pt"), std::string()));
    engine::AndroidDevice::Reset();
    EXPECT_EQ(engine::AndroidDevice::defaultLocale().language, "en");
    EXPECT_EQ(engine::AndroidDevice::defaultLocale().country, "US");

    // The constructor arguments are passed on to Java in order, language and then country.
    engine::AndroidJavaObject made("java.util.Locale", "nl", "BE");
    EXPECT_EQ(made.Call<std::string>("getCountry"), "BE");
}

}  // namespace
