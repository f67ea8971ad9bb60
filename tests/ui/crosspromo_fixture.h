/*
 * Makes campaign JSON text and a ready builder whose downloads go to a local HTTP server. SetUp
 * prepares an empty data folder, points the builder at the server, gives it a one-product default
 * campaign and calls Init; TearDown removes the folder. Tests adjust the shared builder and
 * server, obtain a service from the builder and hand its request to Await, which steps it until a
 * result appears or the request ends.
 */
#pragma once
// The cross-promotion tests' world: a builder asset pointed at a local server, the app's bundle
// id, and steppers that step a request once a frame as a waiting view does.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/content/assets.h"
#include "engine/content/config_asset.h"
#include "engine/content/text_asset.h"
#include "tests/kit/http_test_server.h"
#include "tests/kit/step_until.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"
#include "ui/crosspromo/crosspromo_builder.h"

namespace crosspromotest {

using namespace Quillmoth::Crosspromo;

inline constexpr const char* kApp = "com.quillmoth.tamblin.robotpals";

// A product record; its small icon's checksum is the large one's with a "5" added.
inline std::string ProductRecord(const std::string& name, const std::string& bundleId, int priority,
                                 const std::string& checksum = "", const std::string& extra = "") {
    // An empty checksum stays empty for both icons, while "c1" gives "c15" for the small one. The
    // extra text is pasted in unescaped after the small icon, so it has to start with its own
    // comma.
    const std::string small = checksum.empty() ? "" : checksum + "5";
    return R"({"name": ")" + name + R"(", "playstore_bundle_id": ")" + bundleId +
           R"(", "priority": )" + std::to_string(priority) + R"(, "icon": {"url": "icons/)" +
           checksum + R"(.png", "checksum": ")" + checksum +
           R"("}, "small_icon": {"url": "icons/)" + small + R"(.png", "checksum": ")" + small +
           R"("})" + extra + "}";
}

// The products are comma-separated records pasted in as they are; an empty string gives an empty
// list.
inline std::string CampaignText(int id, const std::string& products) {
    return R"({"campaign_id": )" + std::to_string(id) + R"(, "version": "1.0", "products": [)" +
           products + "]}";
}

class CrossPromoFixture : public testkit::WorldTest {
public:
    void SetUp() override {
        engine::Application::SetIdentifier(kApp);
        dataDir = testkit::TestTempPath("crosspromo_");
        // Clears what an aborted earlier run may have left, so each test starts with no downloaded
        // icons.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        builder = engine::ConfigAsset::CreateInstance<CrossPromoBuilder>();
        builder->serviceUrl = server.Url("");
        builder->loggingLevel = Logging::LoggingLevel::Debug;
        SetDefaultCampaign(CampaignText(1, ProductRecord("Fallback", "app.fallback", 1)));
        builder->Init();
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    void SetDefaultCampaign(const std::string& text) {
        // Ownership passes to the asset store; the builder is only pointed at the asset.
        auto* asset = static_cast<engine::TextAsset*>(
            engine::AssetStore::Current().Adopt(std::make_unique<engine::TextAsset>(text)));
        builder->defaultPlaystoreCampaignJson = asset;
    }
    std::string CampaignPath() const {
        // With an empty base address the result is just the path, which is the key under which the
        // server registers its reply.
        const std::string url = CrosspromoPlatform::Playstore().BuildCampaignUrl("", kApp);
        return url;
    }
    // Steps the request once a frame until it has a campaign or reports its end.
    CampaignPtr Await(const CampaignRequestPtr& request) {
        bool ended = false;
        testkit::StepUntil(world, [&] {
            if (request->Campaign() || ended) return true;
            // The result is checked before stepping, and a request whose MoveNext returned false
            // is not stepped again. One that ends without a campaign makes Await return null.
            ended = !request->MoveNext();
            return false;
        });
        return request->Campaign();
    }
    TextureRef Await(const TextureRequestPtr& request) {
        bool ended = false;
        testkit::StepUntil(world, [&] {
            if (request->Texture() || ended) return true;
            ended = !request->MoveNext();
            return false;
        });
        return request->Texture();
    }

    testkit::HttpTestServer server;
    std::filesystem::path dataDir;
    CrossPromoBuilder* builder = nullptr;
};

}  // namespace crosspromotest
