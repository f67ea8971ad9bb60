#pragma once
// The campaign service: asks the getter chain for the campaign text and parses it for the
// build's store, falling back to the default campaign when the text is unusable.
#include <memory>
#include <optional>
#include <string>

#include "ui/crosspromo/campaign.h"
#include "ui/crosspromo/logging.h"
#include "ui/crosspromo/steppable.h"
#include "ui/crosspromo/string_getters.h"

namespace Quillmoth::Crosspromo {

// A campaign that is absent until the request has ended; step it once a frame meanwhile.
class ICampaignRequest : public ISteppable {
public:
    virtual CampaignPtr Campaign() = 0;
};

using CampaignRequestPtr = std::shared_ptr<ICampaignRequest>;

class ICrosspromoService {
public:
    virtual ~ICrosspromoService() = default;
    virtual CampaignRequestPtr GetCampaign() = 0;
};

class DoneCampaignRequest final : public ICampaignRequest {
public:
    explicit DoneCampaignRequest(CampaignPtr campaign) : campaign(std::move(campaign)) {}
    bool MoveNext() override { return false; }
    CampaignPtr Campaign() override { return campaign; }

private:
    CampaignPtr campaign;
};

class CampaigRequest final : public ICampaignRequest {
public:
    CampaigRequest(Serialization::SerializedCampaign defaultCampaign, TextEnumeratorPtr jsonRequest,
                   const ICrosspromoPlatform& platform, Logging::LoggerPtr logger,
                   std::size_t maxProducts = Serialization::kDefaultMaxProducts)
        : jsonRequest(std::move(jsonRequest)),
          defaultCampaign(std::move(defaultCampaign)),
          platform(platform),
          logger(std::move(logger)),
          maxProducts(maxProducts) {}

    bool MoveNext() override;
    void Reset() override;
    std::optional<std::string> Current() const { return jsonRequest->Current(); }
    // Absent until the text has arrived; then parsed anew on every read, the default campaign
    // when the text does not convert, and nothing when that does not convert either.
    CampaignPtr Campaign() override;

private:
    TextEnumeratorPtr jsonRequest;
    Serialization::SerializedCampaign defaultCampaign;
    const ICrosspromoPlatform& platform;
    Logging::LoggerPtr logger;
    std::size_t maxProducts;
    bool parsedOnce = false;
    bool isDone = false;
    std::optional<std::string> latest;
};

class CrosspromoService final : public ICrosspromoService {
public:
    // An empty default text gives an empty default record (which itself does not convert). Each
    // campaign keeps its first `maxProducts` products, in each list.
    CrosspromoService(const std::string& defaultJson, const ICrosspromoPlatform& platform,
                      std::shared_ptr<IStringGetter> getter, Logging::LoggerPtr logger,
                      std::size_t maxProducts = Serialization::kDefaultMaxProducts);

    CampaignRequestPtr GetCampaign() override;

    // Parses and converts; any failure goes through. Products past `maxProducts` are dropped,
    // with one warning to `logger` when there is one.
    static CampaignPtr GetCampaignFromJson(
        const std::string& json, const ICrosspromoPlatform& platform,
        std::size_t maxProducts = Serialization::kDefaultMaxProducts,
        Logging::ILogger* logger = nullptr);

private:
    const ICrosspromoPlatform& platform;
    Logging::LoggerPtr logger;
    std::size_t maxProducts;
    std::shared_ptr<IStringGetter> getter;
    Serialization::SerializedCampaign defaultCampaign;
};

}  // namespace Quillmoth::Crosspromo
