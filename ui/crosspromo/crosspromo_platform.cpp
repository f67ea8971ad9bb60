/*
 * Builds campaign addresses and store links for each store flavour. One class serves all flavours:
 * each shared instance differs only in its flavour word, a flag and two function pointers, one
 * picking the bundle id and one building the store page link. The public methods add the common
 * rules around those pointers, such as the custom link that outranks the store page.
 */
#include "ui/crosspromo/crosspromo_platform.h"

#include "engine/app/application.h"
#include "engine/crypto/crypto.h"
#include "engine/net/uri_escape.h"

namespace Quillmoth::Crosspromo {

namespace {

using Serialization::SerializedProduct;

// Escapes an id before it joins a link, so that a character such as '&' in campaign data cannot
// start another query parameter.
std::string Query(std::string_view value) {
    return engine::Uri::EscapeDataString(std::string(value));
}

std::string PlaystoreLink(const SerializedProduct& p) {
    return std::string(CrosspromoPlatform::kPlaystoreHost) +
           "/store/apps/details?id=" + Query(p.playstore_bundle_id);
}
std::string AppstoreLink(const SerializedProduct& p) {
    return std::string(CrosspromoPlatform::kAppstoreHost) + "/app/id" + Query(p.appstore_app_id) +
           "?mt=8";
}
std::string AmazonstoreLink(const SerializedProduct& p) {
    return std::string(CrosspromoPlatform::kAmazonstoreHost) +
           "/gp/mas/dl/android?p=" + Query(p.amazonstore_bundle_id);
}
std::string NoLink(const SerializedProduct&) {
    return {};
}

}  // namespace

// The function-local static gives one instance per flavour for the whole run, so callers may keep
// references and compare addresses, as CrosspromoService does with Unknown().
const CrosspromoPlatform& CrosspromoPlatform::Playstore() {
    static const CrosspromoPlatform instance(
        "playstore", true, [](const SerializedProduct& p) { return p.playstore_bundle_id; },
        &PlaystoreLink);
    return instance;
}

// This store uses two ids: the bundle id is the product's identifier, while the link is built from
// the numeric-style appstore_app_id field.
const CrosspromoPlatform& CrosspromoPlatform::Appstore() {
    static const CrosspromoPlatform instance(
        "appstore", true, [](const SerializedProduct& p) { return p.appstore_bundle_id; },
        &AppstoreLink);
    return instance;
}

const CrosspromoPlatform& CrosspromoPlatform::Amazonstore() {
    static const CrosspromoPlatform instance(
        "amazonstore", true, [](const SerializedProduct& p) { return p.amazonstore_bundle_id; },
        &AmazonstoreLink);
    return instance;
}

// Every answer that depends on the store is empty here, yet GetStoreUrl still returns a product's
// custom link.
const CrosspromoPlatform& CrosspromoPlatform::Unknown() {
    static const CrosspromoPlatform instance(
        "", false, [](const SerializedProduct&) { return std::string(); }, &NoLink);
    return instance;
}

std::string CrosspromoPlatform::HashString(std::string_view text) {
    return engine::Sha256::HexDigest(engine::AsBytes(text));
}

CrosspromoPlatform::CrosspromoPlatform(std::string campaignFlavor, bool knowsApp,
                                       BundleSelector bundleSelector,
                                       StoreUrlBuilder storeUrlBuilder)
    : campaignFlavor(std::move(campaignFlavor)),
      knowsApp(knowsApp),
      bundleSelector(bundleSelector),
      storeUrlBuilder(storeUrlBuilder) {}

std::string CrosspromoPlatform::BuildCampaignUrl(const std::string& baseUrl,
                                                 const std::string& bundleId) const {
    // For the flavour "playstore" and a hash starting 1a2b3c, the path is
    // /media/campaigns/playstore/1a2b3/1a2b3c... and so on. baseUrl is joined as it stands, so a
    // trailing slash there would be doubled.
    const std::string hash = HashString(bundleId);
    return baseUrl + "/media/campaigns/" + campaignFlavor + "/" + hash.substr(0, 5) + "/" + hash +
           ".json";
}

std::string CrosspromoPlatform::GetCorrectBundleId(const SerializedProduct& p) const {
    return bundleSelector(p);
}

std::string CrosspromoPlatform::GetStoreUrl(const SerializedProduct& p) const {
    // A custom link is returned unescaped and unchecked; the tile tests it with IsOpenableLink
    // before opening.
    if (!p.custom_url.empty()) return p.custom_url;
    return storeUrlBuilder(p);
}

std::string CrosspromoPlatform::BundleId() const {
    return knowsApp ? engine::Application::identifier() : std::string();
}

std::string CrosspromoPlatform::ToString() const {
    return "[CrosspromoPlatform:" + campaignFlavor + " - " + BundleId() + "]";
}

}  // namespace Quillmoth::Crosspromo
