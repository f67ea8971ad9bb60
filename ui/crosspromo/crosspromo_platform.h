#pragma once
// The store flavours: each knows its word in the campaign address, which of a product's store
// ids it uses and how a product's store link is built. The build's own store is
// CrossPromoBuilder::CurrentPlatform().
#include <functional>
#include <string>
#include <string_view>

#include "ui/crosspromo/serialized_campaign.h"

namespace Quillmoth::Crosspromo {

class ICrosspromoPlatform {
public:
    virtual ~ICrosspromoPlatform() = default;
    // base + "/media/campaigns/" + flavour + "/" + the first 5 digits of the SHA-256 of the
    // bundle id + "/" + all 64 digits + ".json".
    virtual std::string BuildCampaignUrl(const std::string& baseUrl,
                                         const std::string& bundleId) const = 0;
    virtual std::string GetCorrectBundleId(const Serialization::SerializedProduct& p) const = 0;
    // The product's custom link when it has one, else its page on this store.
    virtual std::string GetStoreUrl(const Serialization::SerializedProduct& p) const = 0;
    // The app's own bundle identifier (empty on the unknown store).
    virtual std::string BundleId() const = 0;
    // "[CrosspromoPlatform:" + flavour + " - " + bundle id + "]".
    virtual std::string ToString() const = 0;
};

class CrosspromoPlatform final : public ICrosspromoPlatform {
public:
    using BundleSelector = std::string (*)(const Serialization::SerializedProduct&);
    using StoreUrlBuilder = std::string (*)(const Serialization::SerializedProduct&);

    // The shared instances. Their bundle id is the running app's (Application::identifier),
    // read when asked, so each world sees its own.
    static const CrosspromoPlatform& Playstore();
    static const CrosspromoPlatform& Appstore();
    static const CrosspromoPlatform& Amazonstore();
    static const CrosspromoPlatform& Unknown();

    // SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string HashString(std::string_view text);

    // Pages of the three stores; settings of this library (placeholder hosts until a build
    // names its own).
    static constexpr std::string_view kPlaystoreHost = "https://playstore.example";
    static constexpr std::string_view kAppstoreHost = "https://appstore.example";
    static constexpr std::string_view kAmazonstoreHost = "https://amazonstore.example";

    CrosspromoPlatform(std::string campaignFlavor, bool knowsApp, BundleSelector bundleSelector,
                       StoreUrlBuilder storeUrlBuilder);

    std::string BuildCampaignUrl(const std::string& baseUrl,
                                 const std::string& bundleId) const override;
    std::string GetCorrectBundleId(const Serialization::SerializedProduct& p) const override;
    std::string GetStoreUrl(const Serialization::SerializedProduct& p) const override;
    std::string BundleId() const override;
    std::string ToString() const override;
    const std::string& CampaignFlavor() const { return campaignFlavor; }

private:
    std::string campaignFlavor;
    bool knowsApp;
    BundleSelector bundleSelector;
    StoreUrlBuilder storeUrlBuilder;
};

}  // namespace Quillmoth::Crosspromo
