// The campaign service against a local server: the getter chain's roads, the stored copy and its
// ETag, and every way a campaign text or its download can be unusable.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/prefs/player_prefs.h"
#include "tests/ui/crosspromo_fixture.h"

namespace {

using namespace crosspromotest;
using Reply = testkit::HttpTestServer::Reply;
using engine::PlayerPrefs;

// Also spliced into regular expressions by the tests below, so it has to stay free of characters
// with a special meaning there.
constexpr const char* kFallback =
    "Exception during campaign deserialization, falling back to "
    "default campaign: ";

class CampaignServiceTest : public CrossPromoFixture {
public:
    // Sets the reply at the campaign's path for later requests. An empty etag sends no header at
    // all; otherwise the quotes are part of the value, as in "\"v1\"".
    void Serve(const std::string& body, const std::string& etag = "", int status = 200) {
        Reply reply{status, {}, body, "application/json"};
        if (!etag.empty()) reply.headers.push_back({"ETag", etag});
        server.Set(CampaignPath(), reply);
    }
    // A null campaign gives an empty list, so a missing campaign shows up as a failed comparison
    // instead of a crash.
    std::vector<std::string> Names(const CampaignPtr& campaign) {
        std::vector<std::string> names;
        if (campaign)
            for (const auto& p : campaign->Products()) names.push_back(p->Name());
        return names;
    }
    std::shared_ptr<ICrosspromoService> service() { return builder->BuildCrossPromoService(); }
};

TEST_F(CampaignServiceTest, AnAnswerWithAnETagIsStoredAndServedForTheRestOfTheRun) {
    Serve(CampaignText(5, ProductRecord("A", "app.a", 2) + "," + ProductRecord("B", "app.b", 1)),
          "\"v1\"");
    auto first = service()->GetCampaign();
    EXPECT_EQ(first->Campaign(), nullptr) << "the first request of a run downloads";
    CampaignPtr downloaded = Await(first);
    // The text lists A first, but B has priority 1 and A has 2: products are ordered by ascending
    // priority.
    EXPECT_THAT(Names(downloaded), ::testing::ElementsAre("B", "A"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsETagStringCache_etag"), "\"v1\"");
    EXPECT_TRUE(log.Matches(
        R"(^\[Info\]\[CrossPromo\]\[StringGetter\]Adding .* to cache with etag "v1"$)"));

    auto second = service()->GetCampaign();
    ASSERT_NE(second->Campaign(), nullptr) << "answered at once, without stepping";
    EXPECT_EQ(second->Campaign()->Id(), 5);
    EXPECT_TRUE(
        log.Matches(R"(^\[Info\]\[CrossPromo\]\[CachedStringGetterDecorator\]Cache Hit :\{)"));
    EXPECT_TRUE(log.Matches(R"(Campaign deserialized: Id=5 Product Count=2$)"));
    // The second campaign came from the stored copy, so the server saw only the first download.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(CampaignServiceTest, AnAnswerWithoutAnETagStoresNothing) {
    Serve(CampaignText(5, ProductRecord("A", "app.a", 1)));
    EXPECT_THAT(Names(Await(service()->GetCampaign())), ::testing::ElementsAre("A"));
    EXPECT_THAT(Names(Await(service()->GetCampaign())), ::testing::ElementsAre("A"));
    // With nothing stored, the second call has to download again, even though the same service
    // answers both.
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsETagStringCache_etag"));
}

TEST_F(CampaignServiceTest, EachRunsFirstRequestDownloadsEvenWithACopyFromAnEarlierRun) {
    // Writing both keys by hand stands in for a copy left by an earlier run.
    PlayerPrefs::SetString("PlayerPrefsETagStringCache_etag", "\"old\"");
    PlayerPrefs::SetString("PlayerPrefsETagStringCache_content",
                           CampaignText(3, ProductRecord("Old", "app.old", 1)));
    // The reply carries the stored ETag on purpose: even a copy that would have matched must not
    // replace the first download.
    Serve(CampaignText(4, ProductRecord("New", "app.new", 1)), "\"old\"");
    EXPECT_THAT(Names(Await(service()->GetCampaign())), ::testing::ElementsAre("New"));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET") << "the stored copy is not revalidated first";
}

TEST_F(CampaignServiceTest, TheRevalidationGetterServesTheCopyOnlyForAMatchingETag) {
    const std::string stored = CampaignText(3, ProductRecord("Old", "app.old", 1));
    PlayerPrefs::SetString("PlayerPrefsETagStringCache_etag", "\"same\"");
    PlayerPrefs::SetString("PlayerPrefsETagStringCache_content", stored);
    // Built directly, without the builder's getter chain, to exercise the check of the stored copy
    // by itself.
    auto store = std::make_shared<PlayerPrefsETagStringCache>(
        server.Url(CampaignPath()), std::make_shared<Logging::NullLogger>());
    // The mismatch has to come first. The store remembers a successful match and then answers at
    // once, which would break the expectation below that a new check starts without a value.
    for (const char* answer : {"\"other\"", "\"same\""}) {
        // The body is empty because a HEAD answer carries only headers; the ETag alone decides.
        Serve("", answer);
        auto check = store->Get();
        EXPECT_FALSE(check->Current());
        testkit::StepUntil(world, [&] { return !check->MoveNext(); });
        EXPECT_EQ(server.received().back().method, "HEAD");
        // A mismatch gives an empty text, not a missing value, and "?" would expose the latter.
        // Wrapping one side in std::string compares the characters instead of the pointers.
        EXPECT_EQ(check->Current().value_or("?"), answer == std::string("\"same\"") ? stored : "");
    }
    EXPECT_FALSE(store->NeedsToCheckEtag());
    EXPECT_EQ(store->Get()->Current().value_or("?"), stored) << "verified: served at once";
}

TEST_F(CampaignServiceTest, OfflineTheFirstStepYieldsTheDefaultCampaign) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto request = service()->GetCampaign();
    // Stepped by hand instead of through Await to pin down the exact sequence: nothing before the
    // first step, then one step that yields, then the end with the campaign in place.
    EXPECT_EQ(request->Campaign(), nullptr);
    EXPECT_TRUE(request->MoveNext());
    EXPECT_FALSE(request->MoveNext());
    EXPECT_THAT(Names(request->Campaign()), ::testing::ElementsAre("Fallback"));
    EXPECT_TRUE(
        log.Has("[Info][CrossPromo][InternetReachabilityStringGetterDecorator]Failed "
                "condition, serving default content"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CampaignServiceTest, WithoutAServiceAddressNothingIsAskedAndTheDefaultServes) {
    builder->serviceUrl = "";
    EXPECT_THAT(Names(Await(service()->GetCampaign())), ::testing::ElementsAre("Fallback"));
    // A missing address takes the same road as being offline: a failed condition, not an error,
    // which is why no warning or error may be logged.
    EXPECT_TRUE(log.Matches("Failed condition, serving default content$"));
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
    EXPECT_TRUE(server.received().empty());
}

// The builder is an asset, unloaded with the scenes that used it; the services it built live on.
TEST_F(CampaignServiceTest, AServiceOutlivesTheBuilderThatMadeIt) {
    // A second builder is used because this one is destroyed, while the fixture's own must stay
    // usable.
    auto* fresh = engine::ConfigAsset::CreateInstance<CrossPromoBuilder>();
    fresh->serviceUrl = "";
    fresh->defaultPlaystoreCampaignJson = builder->defaultPlaystoreCampaignJson;
    fresh->Init();
    auto built = fresh->BuildCrossPromoService();
    // Destroyed before the first campaign is requested, so the service may not reach back into the
    // builder for its settings or its default text.
    engine::Object::DestroyImmediate(fresh);
    EXPECT_THAT(Names(Await(built->GetCampaign())), ::testing::ElementsAre("Fallback"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CampaignServiceTest, UnusableAnswersGiveTheDefaultCampaignAndTheRunGoesOn) {
    struct Case {
        const char* name;
        // Takes the fixture by reference, which is why its helpers are public: C++ refuses a
        // derived test class access to protected members through a reference to its base.
        std::function<void(CampaignServiceTest&)> serve;
        // Null means that the download succeeded and only its text was unusable, so no error line
        // is looked for.
        const char* errorLine;  // the request's error, when the download itself failed
    };
    const Case cases[] = {
        {"no version", [](auto& t) { t.Serve("{}"); }, nullptr},
        {"not JSON", [](auto& t) { t.Serve("<html>"); }, nullptr},
        {"another version", [](auto& t) { t.Serve(R"({"version": "2.0", "products": []})"); },
         nullptr},
        {"a wrong field type",
         [](auto& t) { t.Serve(R"({"version": "1.0", "products": [{"priority": "high"}]})"); },
         nullptr},
        {"an HTTP error", [](auto& t) { t.Serve("missing", "", 404); }, "HTTP/1.1 404"},
        {"a truncated body",
         [](auto& t) {
             t.server.SetTruncated(t.CampaignPath(), R"({"version": "1.0", "pro)", 400);
         },
         "Response body shorter than its declared length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the expectations of a later
        // one.
        log.Clear();
        c.serve(*this);
        // A builder reuses the service it has built, so each case gets a new one and starts with a
        // first request that downloads.
        auto fresh = engine::ConfigAsset::CreateInstance<CrossPromoBuilder>();
        fresh->serviceUrl = builder->serviceUrl;
        fresh->loggingLevel = Logging::LoggingLevel::Warning;
        fresh->defaultPlaystoreCampaignJson = builder->defaultPlaystoreCampaignJson;
        fresh->Init();
        EXPECT_THAT(Names(Await(fresh->BuildCrossPromoService()->GetCampaign())),
                    ::testing::ElementsAre("Fallback"));
        // Expected in all cases: a failed download also ends in the conversion warning, after the
        // getter has logged its own error.
        EXPECT_TRUE(log.Matches(std::string(R"(^\[Warning\]\[CrossPromo\]\[CrosspromoService\])") +
                                kFallback))
            << log.Dump();
        if (c.errorLine) {
            EXPECT_TRUE(log.Matches(std::string(R"(^\[Error\]\[CrossPromo\]\[StringGetter\])") +
                                    c.errorLine))
                << log.Dump();
        }
    }
}

TEST_F(CampaignServiceTest, ACampaignKeepsItsFirstProductsUpToTheSettingAndWarnsOnce) {
    std::string products, cta;
    for (int i = 0; i < 60; ++i) {
        // Priorities rise with the position in the text, so sorting leaves the order alone and P11
        // is the last of the first twelve.
        products +=
            (i ? "," : "") + ProductRecord("P" + std::to_string(i), "app." + std::to_string(i), i);
        cta += (i ? "," : "") + std::string("{}");
    }
    std::string text = CampaignText(7, products);
    // Inserts just before the closing brace of the campaign object, which makes the second
    // campaign a field of the first.
    text.insert(text.size() - 1,
                R"(, "cta_campaign": {"campaign_id": 8, "products": [)" + cta + "]}");
    Serve(text);
    EXPECT_EQ(builder->maximumCampaignProducts, 50);
    // Has to be set before service() first builds the service in this test, as later calls return
    // the one already built.
    builder->maximumCampaignProducts = 12;
    auto campaign = Await(service()->GetCampaign());
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->Products().size(), 12u);
    EXPECT_EQ(campaign->Products().back()->Name(), "P11") << "the first ones, in text order";
    EXPECT_EQ(campaign->CtaCampaign()->Products().size(), 12u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << log.Dump();
    // Each of the two lists loses 60 - 12 = 48 products, and the single warning adds them up to
    // 96.
    EXPECT_TRUE(
        log.Has("[Warning][CrossPromo][CrosspromoService]The campaign lists more than 12 "
                "products; 96 dropped"))
        << log.Dump();
}

TEST_F(CampaignServiceTest, ATimeOutOrAClosedPortGivesTheDefaultCampaign) {
    // The delay lies well beyond the getter's one-second limit, so the first address times out;
    // the second address refuses the connection.
    server.SetSlow(CampaignPath(), 30);
    for (const std::string& base :
         {server.Url(""),
          "http://127.0.0.1:" + std::to_string(testkit::HttpTestServer::ClosedPort())}) {
        log.Clear();
        // Setting a factory also makes the builder drop its current service, so each pass gets a
        // new getter. The address is captured by reference, and the getter is made within the same
        // pass.
        builder->SetStringGetterFactory([&](const std::string& url) {
            (void)url;
            // The address handed in comes from the builder's settings and is ignored in favour of
            // the one under test. The last argument is the time-out in seconds, as the expected
            // log line shows.
            return std::make_shared<CampaignStringGetter>(
                CrosspromoPlatform::Playstore().BuildCampaignUrl(base, kApp),
                Logging::ILoggerExtensionsLogger::AddTag(builder->BaseLogger(), "StringGetter"),
                nullptr, 1);
        });
        EXPECT_THAT(Names(Await(service()->GetCampaign())), ::testing::ElementsAre("Fallback"));
        EXPECT_TRUE(log.Matches(
            R"(^\[Error\]\[CrossPromo\]\[StringGetter\](Request timed out after 1 s|Cannot connect))"))
            << log.Dump();
        EXPECT_TRUE(log.Matches(kFallback));
    }
}

TEST_F(CampaignServiceTest, WithoutADefaultCampaignTheViewsGetNothingAndItIsLogged) {
    // Removed before the service is built, and the served "{}" has no version, so neither source
    // can give a campaign.
    builder->defaultPlaystoreCampaignJson = nullptr;
    Serve("{}");
    auto request = service()->GetCampaign();
    EXPECT_TRUE(log.Matches(R"(^\[Error\]\[CrossPromo\]\[CrosspromoService\]No default campaign)"));
    // The request still has to end; Await then returns null instead of stepping on.
    EXPECT_EQ(Await(request), nullptr);
    EXPECT_TRUE(log.Matches("The default campaign does not convert either"));
}

TEST_F(CampaignServiceTest, ANewStringGetterFactoryRebuildsTheServiceAndNoneChangesNothing) {
    auto first = service();
    EXPECT_EQ(service(), first) << "reused";
    // A null factory is ignored: the current service stays and is not rebuilt.
    builder->SetStringGetterFactory(nullptr);
    EXPECT_EQ(service(), first);
    builder->SetStringGetterFactory([](const std::string&) {
        // The condition is false, so this getter always yields its default text, here campaign 8
        // without products, and needs no server.
        return std::make_shared<ConditionalStringGetterDecorator>(
            nullptr, CampaignText(8, ""), std::make_shared<Logging::NullLogger>(),
            [] { return false; });
    });
    auto second = service();
    EXPECT_NE(second, first);
    // Id 8 exists only in the new factory's text, so it proves that the rebuilt service uses that
    // factory.
    EXPECT_EQ(Await(second->GetCampaign())->Id(), 8);
}

TEST_F(CampaignServiceTest, TheShippedDefaultCampaignsConvertAndHaveBuiltInIcons) {
    MountContent("content");
    auto* shipped = engine::Resources::Load<CrossPromoBuilder>("CrossPromo/CrossPromoBuilder");
    ASSERT_NE(shipped, nullptr);
    for (const auto* asset :
         {shipped->defaultPlaystoreCampaignJson.get(), shipped->defaultAppstoreCampaignJson.get(),
          shipped->defaultAmazonstoreCampaignJson.get()}) {
        ASSERT_NE(asset, nullptr);
        // All three store texts are converted with the same platform; what matters here is that
        // each parses and lists at least one product.
        EXPECT_FALSE(
            CrosspromoService::GetCampaignFromJson(asset->text(), CrosspromoPlatform::Playstore())
                ->Products()
                .empty());
    }
    auto campaign = CrosspromoService::GetCampaignFromJson(shipped->GetPlatformDefaultJson(),
                                                           CrosspromoPlatform::Playstore());
    for (const auto& product : campaign->Products()) {
        // Built-in icons are named after the bundle id with dots turned into underscores:
        // "com.a.b" is looked up as "com_a_b". A product added to the default campaign needs an
        // icon under that name, or this test fails.
        std::string path = product->BundleId();
        std::replace(path.begin(), path.end(), '.', '_');
        auto* icon = engine::Resources::Load<engine::Texture2D>("CrosspromoIcons/" + path);
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_GT(icon->width(), 2);
    }
}

}  // namespace
