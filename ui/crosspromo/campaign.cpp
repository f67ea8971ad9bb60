/*
 * Converts campaign records into the shared Campaign and Product objects. A versioned record
 * enters through the first ToCampaign, which checks its major number, has ToProducts filter and
 * sort the list, and passes the nested call-to-action record to the second overload. The platform
 * object supplies the store links, the store ids and the app's own id. Nothing is kept between
 * calls.
 */
#include "ui/crosspromo/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/ascii.h"

namespace Quillmoth::Crosspromo {

namespace {

// The major number: the part before the first '.', blanks around it and a sign allowed.
int MajorVersion(const std::string& version) {
    // Without a '.', find gives npos and substr takes the whole text, so "1" and "1.7" both yield
    // 1.
    std::string_view major = std::string_view(version).substr(0, version.find('.'));
    major = engine::Ascii::Trim(major);
    std::optional<int> value = engine::Ascii::ParseInt<int>(major, engine::Ascii::Plus::Accepted);
    if (!value) throw CampaignVersionError("Campaign version \"" + version + "\" is not readable");
    return *value;
}

std::vector<ProductPtr> ToProducts(const std::vector<Serialization::SerializedProduct>& records,
                                   const ICrosspromoPlatform& platform) {
    std::vector<std::shared_ptr<Product>> products;
    const std::string self = platform.BundleId();
    for (const auto& record : records) {
        if (!record.is_active) continue;
        auto product = SerializedProductExtensions::ToProduct(record, platform);
        // This test has to follow the conversion: the product carries the id that
        // GetCorrectBundleId chose for this store, and that is the one compared with the running
        // app's.
        if (product->BundleId() == self) continue;
        products.push_back(std::move(product));
    }
    std::stable_sort(products.begin(), products.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    // The range constructor converts each pointer to a ProductPtr; the products are shared, not
    // copied.
    return {products.begin(), products.end()};
}

}  // namespace

Product::Product(std::string name, std::string bundleId, std::string url,
                 std::string promotionalUrl, Crosspromo::Icon icon, Crosspromo::Icon smallIcon,
                 bool inPreorder, bool hasPromotionalOffer, std::int32_t priority)
    : name(std::move(name)),
      bundleId(std::move(bundleId)),
      url(std::move(url)),
      promotionalUrl(std::move(promotionalUrl)),
      icon(std::move(icon)),
      smallIcon(std::move(smallIcon)),
      inPreorder(inPreorder),
      hasPromotionalOffer(hasPromotionalOffer),
      priority(priority) {}

CampaignPtr SerializedCampaignExtensions::ToCampaign(
    const Serialization::SerializedCampaign& campaign, const ICrosspromoPlatform& platform) {
    // Checked before any product is converted, so "2.0" throws here and no partly built campaign
    // comes out.
    const int major = MajorVersion(campaign.version);
    if (major != kSupportedVersion)
        throw CampaignVersionError(
            fmt::format("Campaign version not supported, campaign version {0} != supported "
                        "version {1}",
                        major, kSupportedVersion));
    return std::make_shared<Campaign>(campaign.campaign_id, ToProducts(campaign.products, platform),
                                      ToCampaign(campaign.cta_campaign, platform));
}

CampaignPtr SerializedCampaignExtensions::ToCampaign(
    const Serialization::CtaSerializedCampaign& campaign, const ICrosspromoPlatform& platform) {
    // This record gets no version check of its own, and the null ends the nesting at one level.
    return std::make_shared<Campaign>(campaign.campaign_id, ToProducts(campaign.products, platform),
                                      nullptr);
}

std::shared_ptr<Product> SerializedProductExtensions::ToProduct(
    const Serialization::SerializedProduct& p, const ICrosspromoPlatform& platform) {
    std::string url = platform.GetStoreUrl(p);
    // An empty promotional link falls back to the store link. url is copied here, before the call
    // below moves it away.
    std::string promotional = p.promotional_url.empty() ? url : p.promotional_url;
    return std::make_shared<Product>(p.name, platform.GetCorrectBundleId(p), std::move(url),
                                     std::move(promotional), Icon(p.icon.url, p.icon.checksum),
                                     Icon(p.small_icon.url, p.small_icon.checksum), p.in_preorder,
                                     p.has_promotional_offer, p.priority);
}

}  // namespace Quillmoth::Crosspromo
