/*
 * Turns campaign text into a campaign and falls back to a default parsed at construction.
 * GetCampaign answers at once if the getter already holds usable text; otherwise it returns a
 * CampaigRequest, which the caller steps until MoveNext gives false and then reads through
 * Campaign(). Both paths convert through GetCampaignFromJson, which throws on failure and leaves
 * the fallback to its callers.
 */
#include "ui/crosspromo/crosspromo_service.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/excerpt.h"

namespace Quillmoth::Crosspromo {

using Log = Logging::ILoggerExtensionsLogger;

// Keeps the text of the latest successful step, because Campaign() reads that copy and not the
// enumerator. The step that returns false only marks the end.
bool CampaigRequest::MoveNext() {
    if (jsonRequest->MoveNext()) {
        latest = jsonRequest->Current();
        return true;
    }
    isDone = true;
    return false;
}

// parsedOnce is kept, so after one successful parse the dropped-products warning stays silent even
// when the request is run again.
void CampaigRequest::Reset() {
    latest.reset();
    isDone = false;
    jsonRequest->Reset();
}

CampaignPtr CampaigRequest::Campaign() {
    if (!isDone) return nullptr;
    CampaignPtr campaign;
    try {
        Log::LogInfo(*logger, "Deserializing campaign: " +
                                  engine::Excerpt(latest.value_or(""), kLoggedTextBytes));
        // Parsed on every read, warned of once.
        campaign = CrosspromoService::GetCampaignFromJson(
            latest.value_or(""), platform, maxProducts, parsedOnce ? nullptr : logger.get());
        // Reached only when the parse did not throw; until then each read passes the logger again.
        parsedOnce = true;
    } catch (const std::exception& e) {
        Log::LogWarning(*logger,
                        fmt::format("Exception during campaign deserialization, falling back to "
                                    "default campaign: {0}",
                                    e.what()));
        // The fallback conversion can throw as well. It has its own try, so callers of Campaign()
        // get null instead of an exception.
        try {
            campaign = SerializedCampaignExtensions::ToCampaign(defaultCampaign, platform);
        } catch (const std::exception& fallback) {
            // An empty or broken default campaign: the views get nothing and show nothing.
            Log::LogError(*logger, fmt::format("The default campaign does not convert either: {0}",
                                               fallback.what()));
            return nullptr;
        }
    }
    Log::LogDebug(*logger, fmt::format("Campaign returned: Id={0} Products Count={1}",
                                       campaign->Id(), campaign->Products().size()));
    return campaign;
}

CrosspromoService::CrosspromoService(const std::string& defaultJson,
                                     const ICrosspromoPlatform& platform,
                                     std::shared_ptr<IStringGetter> getter,
                                     Logging::LoggerPtr logger, std::size_t maxProducts)
    : platform(platform),
      logger(std::move(logger)),
      maxProducts(maxProducts),
      getter(std::move(getter)) {
    // Trouble with the default text is logged, not thrown: the service is still built with an
    // empty default record, and fetched campaigns can work without it.
    if (defaultJson.empty()) {
        Log::LogError(*this->logger, "No default campaign: the views show nothing without one");
    } else {
        try {
            defaultCampaign = Serialization::ReadSerializedCampaign(defaultJson, maxProducts);
        } catch (const std::exception& e) {
            // The parameter of the same name was moved from in the initializer list, so the body
            // has to go through this->logger.
            Log::LogError(*this->logger,
                          fmt::format("The default campaign does not parse: {0}", e.what()));
        }
    }
    Log::LogInfo(*this->logger, fmt::format("Initialized with platform {0}", platform.ToString()));
    // Compares addresses, not contents: only the shared Unknown() instance is recognised, and
    // another platform object with an empty flavour would not be.
    if (&platform == &CrosspromoPlatform::Unknown())
        Log::LogCritical(*this->logger,
                         "Unknown platform, CrosspromoService will most likely not work!");
}

CampaignRequestPtr CrosspromoService::GetCampaign() {
    TextEnumeratorPtr e = getter->Get();
    // Looks at the text before any step. If it is already there and converts, the caller gets a
    // finished request that waits no frames and is not parsed again on each read.
    if (auto value = e->Current(); value && !value->empty()) {
        try {
            CampaignPtr campaign = GetCampaignFromJson(*value, platform, maxProducts, logger.get());
            Log::LogInfo(*logger, fmt::format("Campaign deserialized: Id={0} Product Count={1}",
                                              campaign->Id(), campaign->Products().size()));
            return std::make_shared<DoneCampaignRequest>(std::move(campaign));
        } catch (const std::exception&) {
            // Falls through: the request below parses again and logs the fallback.
        }
    }
    // The request takes its own copy of the default campaign but keeps a reference to the
    // platform, which must therefore outlive it.
    return std::make_shared<CampaigRequest>(defaultCampaign, std::move(e), platform, logger,
                                            maxProducts);
}

CampaignPtr CrosspromoService::GetCampaignFromJson(const std::string& json,
                                                   const ICrosspromoPlatform& platform,
                                                   std::size_t maxProducts,
                                                   Logging::ILogger* logger) {
    Serialization::SerializedCampaign read =
        Serialization::ReadSerializedCampaign(json, maxProducts);
    // The limit applies to each list separately: with a limit of 10, lists of 12 and 11 products
    // lose 2 and 1, and the warning reports 3.
    const std::size_t dropped = read.droppedProducts + read.cta_campaign.droppedProducts;
    if (dropped > 0 && logger)
        Log::LogWarning(*logger, fmt::format("The campaign lists more than {0} products; {1} "
                                             "dropped",
                                             maxProducts, dropped));
    return SerializedCampaignExtensions::ToCampaign(read, platform);
}

}  // namespace Quillmoth::Crosspromo
