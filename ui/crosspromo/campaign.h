#pragma once
// The campaign model the views read, and the conversion from the campaign text's records: active
// products only, the app itself left out, in ascending priority (equal priorities keep the
// text's order), each with its links and store id for the build's store.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/crosspromo/crosspromo_platform.h"
#include "ui/crosspromo/i_product.h"
#include "ui/crosspromo/serialized_campaign.h"

namespace Quillmoth::Crosspromo {

class Product final : public IProduct {
public:
    Product(std::string name, std::string bundleId, std::string url, std::string promotionalUrl,
            Crosspromo::Icon icon, Crosspromo::Icon smallIcon, bool inPreorder,
            bool hasPromotionalOffer, std::int32_t priority);

    std::string Name() const override { return name; }
    std::string BundleId() const override { return bundleId; }
    Crosspromo::Icon Icon() const override { return icon; }
    Crosspromo::Icon SmallIcon() const override { return smallIcon; }
    bool InPreorder() const override { return inPreorder; }
    bool HasPromotionalOffer() const override { return hasPromotionalOffer; }
    std::int32_t Priority() const override { return priority; }
    std::string Url() const override { return url; }
    std::string PromotionalUrl() const override { return promotionalUrl; }

private:
    std::string name, bundleId, url, promotionalUrl;
    Crosspromo::Icon icon, smallIcon;
    bool inPreorder, hasPromotionalOffer;
    std::int32_t priority;
};

class Campaign {
public:
    Campaign(std::int32_t id, std::vector<ProductPtr> products,
             std::shared_ptr<const Campaign> ctaCampaign)
        : id(id), products(std::move(products)), ctaCampaign(std::move(ctaCampaign)) {}

    std::int32_t Id() const { return id; }
    void SetId(std::int32_t value) { id = value; }
    const std::vector<ProductPtr>& Products() const { return products; }
    // The call-to-action badge's campaign; none for a call-to-action campaign itself.
    const std::shared_ptr<const Campaign>& CtaCampaign() const { return ctaCampaign; }

private:
    std::int32_t id;
    std::vector<ProductPtr> products;
    std::shared_ptr<const Campaign> ctaCampaign;
};

using CampaignPtr = std::shared_ptr<const Campaign>;

// The version is not readable, or its major number is not the one supported.
class CampaignVersionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct SerializedCampaignExtensions {
    static constexpr int kSupportedVersion = 1;
    // Throws CampaignVersionError for an unreadable or unsupported version.
    static CampaignPtr ToCampaign(const Serialization::SerializedCampaign& campaign,
                                  const ICrosspromoPlatform& platform);
    static CampaignPtr ToCampaign(const Serialization::CtaSerializedCampaign& campaign,
                                  const ICrosspromoPlatform& platform);
};

struct SerializedProductExtensions {
    static std::shared_ptr<Product> ToProduct(const Serialization::SerializedProduct& product,
                                              const ICrosspromoPlatform& platform);
};

}  // namespace Quillmoth::Crosspromo
