// The cross-promotion campaign text, its conversion for the build's store, the store platforms
// and the library's logger.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "tests/kit/world_test.h"
#include "ui/crosspromo/campaign.h"
#include "ui/crosspromo/logging.h"

namespace {

using namespace Quillmoth::Crosspromo;
using Serialization::CampaignFormatError;
using Serialization::ReadSerializedCampaign;

// The tests run as this app, so a product whose bundle id for the store equals it is the app
// itself and is left out of a converted campaign.
constexpr const char* kApp = "com.quillmoth.tamblin.robotpals";

class CampaignFormatTest : public testkit::WorldTest {
protected:
    void SetUp() override { engine::Application::SetIdentifier(kApp); }

    // Reads and converts in one step, so a test can meet a format error from the reading or a
    // version error from the conversion.
    static CampaignPtr Convert(const std::string& text, const ICrosspromoPlatform& platform =
                                                            CrosspromoPlatform::Playstore()) {
        return SerializedCampaignExtensions::ToCampaign(ReadSerializedCampaign(text), platform);
    }
    static std::vector<std::string> Names(const Campaign& campaign) {
        std::vector<std::string> names;
        for (const auto& p : campaign.Products()) names.push_back(p->Name());
        return names;
    }
};

TEST_F(CampaignFormatTest, TheAddressHoldsTheFlavourAndTheDigestOfTheBundleId) {
    // SHA-256 of "abc".
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(CrosspromoPlatform::HashString("abc"), abc);
    // The folder before the file name is the first five digits of the digest, here ba781. The
    // unknown store has an empty flavour, which leaves two slashes in a row in its address.
    EXPECT_EQ(CrosspromoPlatform::Playstore().BuildCampaignUrl("https://base", "abc"),
              "https://base/media/campaigns/playstore/ba781/" + abc + ".json");
    EXPECT_NE(CrosspromoPlatform::HashString("Abc"), abc) << "letter case counts";
    EXPECT_EQ(CrosspromoPlatform::Unknown().BuildCampaignUrl("b", "abc"),
              "b/media/campaigns//ba781/" + abc + ".json");
    // The text form names the running app's identifier, set in SetUp, and not the id hashed above.
    EXPECT_EQ(CrosspromoPlatform::Amazonstore().ToString(),
              std::string("[CrosspromoPlatform:amazonstore - ") + kApp + "]");
}

TEST_F(CampaignFormatTest, MissingKeysKeepTheirDefaults) {
    // An empty product record is still a product: it gets the defaults, active among them, and
    // isn't dropped. The unknown key "extra" is passed over.
    auto c = ReadSerializedCampaign(R"({"version": "1.0", "products": [{}], "extra": [1, 2]})");
    EXPECT_EQ(c.campaign_id, -1);
    EXPECT_EQ(c.cta_campaign.campaign_id, -1);
    ASSERT_EQ(c.products.size(), 1u);
    const auto& p = c.products[0];
    EXPECT_EQ(p.priority, -1);
    EXPECT_TRUE(p.is_active);
    EXPECT_FALSE(p.in_preorder);
    EXPECT_FALSE(p.has_promotional_offer);
    EXPECT_EQ(p.icon.checksum, "");
    EXPECT_EQ(p.name, "");
}

TEST_F(CampaignFormatTest, AValueOfAnotherTypeOrTextThatIsNoObjectFailsTheRead) {
    // Nothing is converted between types: "7" is no number, 1.5 no integer and 0 no boolean.
    // 4294967296 is 2 to the power of 32, too large for a 32-bit integer, and the last text breaks
    // off in the middle of a key.
    for (const char* text :
         {R"({"campaign_id": "7"})", R"({"campaign_id": 1.5})", R"({"campaign_id": 4294967296})",
          R"({"version": 1})", R"({"products": {}})", R"({"products": [3]})",
          R"({"products": [{"is_active": 0}]})", R"({"products": [{"icon": "x"}]})",
          R"({"cta_campaign": []})", "[]", "not json", "", R"({"version": "1.0", "produ)"})
        EXPECT_THROW(ReadSerializedCampaign(text), CampaignFormatError) << text;
}

TEST_F(CampaignFormatTest, OnlyMajorVersionOneConverts) {
    // Only the part before the first dot counts, and a text without a dot is all major version. A
    // leading space or plus sign is accepted, but a letter after the digit, as in "1x.0", is not.
    for (const char* ok : {"1.0", "1.7", "1", " 1.2", "+1.0"})
        EXPECT_NO_THROW(Convert(std::string(R"({"version": ")") + ok + "\"}")) << ok;
    // The exception is caught by hand to compare its whole message; one of another type would
    // escape and fail the test as well.
    try {
        Convert(R"({"version": "2.0"})");
        ADD_FAILURE() << "version 2 converted";
    } catch (const CampaignVersionError& e) {
        EXPECT_STREQ(e.what(),
                     "Campaign version not supported, campaign version 2 != supported "
                     "version 1");
    }
    // A version that can't be read raises the same error type as one that isn't supported, so
    // callers need a single handler for both.
    for (const char* bad : {"", "v1.0", "x", "1x.0"})
        EXPECT_THROW(Convert(std::string(R"({"version": ")") + bad + "\"}"), CampaignVersionError)
            << bad;
}

TEST_F(CampaignFormatTest, ActiveProductsInPriorityOrderWithoutTheAppItself) {
    // Lower priorities come first: -1, 1, 1, 3. The two products at 1 keep their order in the
    // text, so the sort has to be stable. "off" at -5 would lead the list if it were active, and
    // "self" at 0 is dropped as the running app.
    auto campaign = Convert(std::string(R"({"version": "1.0", "campaign_id": 9, "products": [
        {"name": "c", "priority": 3, "playstore_bundle_id": "app.c"},
        {"name": "b1", "priority": 1, "playstore_bundle_id": "app.b1"},
        {"name": "off", "priority": -5, "is_active": false},
        {"name": "b2", "priority": 1, "playstore_bundle_id": "app.b2"},
        {"name": "self", "priority": 0, "playstore_bundle_id": ")") +
                            kApp + R"("},
        {"name": "a", "priority": -1, "playstore_bundle_id": "app.a"}],
      "cta_campaign": {"campaign_id": 12, "products": [
        {"name": "cta", "playstore_bundle_id": "app.cta"},
        {"name": "self", "playstore_bundle_id": ")" +
                            kApp + R"("}]}})");
    EXPECT_EQ(campaign->Id(), 9);
    EXPECT_THAT(Names(*campaign), ::testing::ElementsAre("a", "b1", "b2", "c"));
    ASSERT_TRUE(campaign->CtaCampaign());
    EXPECT_EQ(campaign->CtaCampaign()->Id(), 12);
    EXPECT_THAT(Names(*campaign->CtaCampaign()), ::testing::ElementsAre("cta"));
    // The nesting ends after one level: a call-to-action campaign has none of its own, while a
    // main campaign without that key still gets an empty one with id -1.
    EXPECT_EQ(campaign->CtaCampaign()->CtaCampaign(), nullptr);

    auto noCta = Convert(R"({"version": "1"})");
    ASSERT_TRUE(noCta->CtaCampaign());
    EXPECT_EQ(noCta->CtaCampaign()->Id(), -1);
    EXPECT_TRUE(
        Convert(R"({"version": "1", "products": [{"name": "x"}]})", CrosspromoPlatform::Unknown())
            ->Products()
            .empty())
        << "on the unknown store every product is the app itself";
}

TEST_F(CampaignFormatTest, LinksAndStoreIdsFollowTheStore) {
    const std::string record = R"({"name": "n", "playstore_bundle_id": "com.p",
        "appstore_app_id": "123", "appstore_bundle_id": "com.ios.P",
        "amazonstore_bundle_id": "com.p.amazon", "icon": {"url": "u", "checksum": "ab"},
        "small_icon": {"url": "s", "checksum": "cd"}, "priority": 4, "in_preorder": true,
        "has_promotional_offer": true})";
    // Puts the extra keys before the record's closing brace, which is why each extra text starts
    // with a comma. The record goes straight to ToProduct, so neither the version check nor the
    // filtering of a campaign applies.
    auto product = [&](const std::string& extra, const ICrosspromoPlatform& platform) {
        std::string text = record;
        text.insert(text.size() - 1, extra);
        return SerializedProductExtensions::ToProduct(
            ReadSerializedCampaign(R"({"products": [)" + text + "]}").products[0], platform);
    };
    auto play = product("", CrosspromoPlatform::Playstore());
    EXPECT_EQ(play->BundleId(), "com.p");
    EXPECT_EQ(play->Url(),
              std::string(CrosspromoPlatform::kPlaystoreHost) + "/store/apps/details?id=com.p");
    // Without a promotional_url the promotional link falls back to the normal one, even though the
    // record says it has an offer.
    EXPECT_EQ(play->PromotionalUrl(), play->Url());
    EXPECT_EQ(play->Icon().Url(), "u");
    EXPECT_EQ(play->SmallIcon().Checksum(), "cd");
    EXPECT_EQ(play->Priority(), 4);
    EXPECT_TRUE(play->InPreorder());
    EXPECT_TRUE(play->HasPromotionalOffer());

    // This store's link is built from the numeric app id, whereas the bundle id comes from a
    // separate key; the other two stores use the bundle id for both.
    auto apple = product("", CrosspromoPlatform::Appstore());
    EXPECT_EQ(apple->BundleId(), "com.ios.P");
    EXPECT_EQ(apple->Url(), std::string(CrosspromoPlatform::kAppstoreHost) + "/app/id123?mt=8");
    auto amazon = product("", CrosspromoPlatform::Amazonstore());
    EXPECT_EQ(amazon->BundleId(), "com.p.amazon");
    EXPECT_EQ(amazon->Url(), std::string(CrosspromoPlatform::kAmazonstoreHost) +
                                 "/gp/mas/dl/android?p=com.p.amazon");

    // A custom_url replaces the store link, and the promotional link follows it until the record
    // brings a promotional_url of its own.
    auto custom = product(R"(, "custom_url": "https://c")", CrosspromoPlatform::Playstore());
    EXPECT_EQ(custom->Url(), "https://c");
    EXPECT_EQ(custom->PromotionalUrl(), "https://c");
    auto offer = product(R"(, "custom_url": "https://c", "promotional_url": "https://p")",
                         CrosspromoPlatform::Playstore());
    EXPECT_EQ(offer->Url(), "https://c");
    EXPECT_EQ(offer->PromotionalUrl(), "https://p");
}

TEST_F(CampaignFormatTest, IconsAreEqualByChecksum) {
    // The address plays no part in comparing icons, so the hash must ignore it too, or equal icons
    // would land in different buckets of a hash table. An empty checksum hashes to 0.
    EXPECT_EQ(Icon("a", "x1"), Icon("b", "x1"));
    EXPECT_EQ(Icon("a", "x1").GetHashCode(), Icon("b", "x1").GetHashCode());
    EXPECT_FALSE(Icon("a", "x1") == Icon("a", "x2"));
    EXPECT_EQ(Icon("a", "").GetHashCode(), 0u);
}

// --- the logger -----------------------------------------------------------------------------

TEST_F(CampaignFormatTest, ALoggerWritesItsLevelAndTheLowerOnesWithTheirTags) {
    using namespace Logging;
    // Each AddTag wraps the logger it is given, so the tag added first stands first in the output,
    // and the level of the innermost logger still decides what is written.
    auto logger = ILoggerExtensionsLogger::AddTag(
        ILoggerExtensionsLogger::AddTag(std::make_shared<EngineLogger>(LoggingLevel::Warning),
                                        "CrossPromo"),
        "Part");
    ILoggerExtensionsLogger::LogCritical(*logger, "c");
    ILoggerExtensionsLogger::LogError(*logger, "e");
    ILoggerExtensionsLogger::LogWarning(*logger, "w");
    ILoggerExtensionsLogger::LogInfo(*logger, "i");
    ILoggerExtensionsLogger::LogDebug(*logger, "d");
    // Critical and error messages share the engine's Error type, so the level in the prefix is
    // what tells them apart. Info and debug lie below Warning and are dropped.
    EXPECT_THAT(
        log.Messages(engine::LogType::Error),
        ::testing::ElementsAre("[Critical][CrossPromo][Part]c", "[Error][CrossPromo][Part]e"));
    EXPECT_THAT(log.Messages(engine::LogType::Warning),
                ::testing::ElementsAre("[Warning][CrossPromo][Part]w"));
    EXPECT_TRUE(log.Messages(engine::LogType::Log).empty());
    EXPECT_EQ(logger->Level(), LoggingLevel::Warning);

    log.Clear();
    auto info = std::make_shared<EngineLogger>(LoggingLevel::Debug);
    ILoggerExtensionsLogger::LogInfo(*info, "i");
    ILoggerExtensionsLogger::LogDebug(*info, "d");
    EXPECT_THAT(log.Messages(engine::LogType::Log), ::testing::ElementsAre("[Info]i", "[Debug]d"));

    LoggerPtr silent = std::make_shared<NullLogger>();
    // Tagging a null logger returns the same pointer instead of a wrapper, as no tag would ever be
    // written.
    EXPECT_EQ(ILoggerExtensionsLogger::AddTag(silent, "x"), silent);
    log.Clear();
    ILoggerExtensionsLogger::LogCritical(*silent, "nothing");
    silent->LogCriticalException(std::runtime_error("nothing"));
    EXPECT_TRUE(log.entries().empty());

    // At the Critical level a plain exception is filtered out and only the critical one is logged,
    // so LogException ranks below critical.
    auto critical = std::make_shared<EngineLogger>(LoggingLevel::Critical);
    critical->LogException(std::runtime_error("dropped"));
    critical->LogCriticalException(std::runtime_error("kept"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
}

}  // namespace
