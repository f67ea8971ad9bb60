/*
 * Parses campaign text into plain records. The entry function checks the outer object, then
 * helpers fetch values by key and write them into records that already hold their defaults, so a
 * missing or null value leaves a field untouched. The first value of a wrong type throws out
 * through all the helpers, and no partly filled campaign is returned. The main and the
 * call-to-action product lists go through one reader, and the limit applies to each list
 * separately.
 */
#include "ui/crosspromo/serialized_campaign.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"

namespace Quillmoth::Crosspromo::Serialization {

namespace {

using Json = nlohmann::json;

[[noreturn]] void WrongType(std::string_view key, std::string_view expected) {
    throw CampaignFormatError("\"" + std::string(key) + "\" is not " + std::string(expected));
}

// The member, or null when it is missing.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(std::string(key));
    if (it == object.end() || it->is_null()) return nullptr;
    // Points into the parsed document, so it is valid only while that document lives unchanged.
    return &*it;
}

// The overload, and with it the accepted JSON type, follows from the type of the field passed as
// out.
void Read(const Json& object, std::string_view key, std::string& out) {
    if (const Json* v = Member(object, key)) {
        if (!v->is_string()) WrongType(key, "a string");
        out = v->get<std::string>();
    }
}

void Read(const Json& object, std::string_view key, bool& out) {
    if (const Json* v = Member(object, key)) {
        if (!v->is_boolean()) WrongType(key, "a boolean");
        out = v->get<bool>();
    }
}

void Read(const Json& object, std::string_view key, std::int32_t& out) {
    const Json* v = Member(object, key);
    if (!v) return;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check
    // below.
    if (v->is_number_unsigned()) {
        auto value = v->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(kMax)) WrongType(key, "a 32-bit integer");
        out = static_cast<std::int32_t>(value);
    } else if (v->is_number_integer()) {
        auto value = v->get<std::int64_t>();
        if (value < kMin || value > kMax) WrongType(key, "a 32-bit integer");
        out = static_cast<std::int32_t>(value);
    } else {
        // Fractions land here, and so does 5.0, which the parser keeps as floating point.
        WrongType(key, "a 32-bit integer");
    }
}

const Json* Object(const Json& object, std::string_view key) {
    const Json* v = Member(object, key);
    if (v && !v->is_object()) WrongType(key, "an object");
    return v;
}

SerializedIcon ReadIcon(const Json& object, std::string_view key) {
    SerializedIcon icon;
    if (const Json* v = Object(object, key)) {
        Read(*v, "url", icon.url);
        Read(*v, "checksum", icon.checksum);
    }
    return icon;
}

SerializedProduct ReadProduct(const Json& v) {
    // An array element has no key of its own, so the error names the list.
    if (!v.is_object()) WrongType("products", "an array of objects");
    SerializedProduct p;
    Read(v, "name", p.name);
    Read(v, "playstore_bundle_id", p.playstore_bundle_id);
    Read(v, "appstore_app_id", p.appstore_app_id);
    Read(v, "appstore_bundle_id", p.appstore_bundle_id);
    Read(v, "amazonstore_bundle_id", p.amazonstore_bundle_id);
    p.icon = ReadIcon(v, "icon");
    p.small_icon = ReadIcon(v, "small_icon");
    Read(v, "priority", p.priority);
    Read(v, "is_active", p.is_active);
    Read(v, "in_preorder", p.in_preorder);
    Read(v, "has_promotional_offer", p.has_promotional_offer);
    Read(v, "custom_url", p.custom_url);
    Read(v, "promotional_url", p.promotional_url);
    return p;
}

std::vector<SerializedProduct> ReadProducts(const Json& object, std::size_t maxProducts,
                                            std::size_t& dropped) {
    std::vector<SerializedProduct> products;
    const Json* v = Member(object, "products");
    // dropped is left alone here, so the caller must pass it in as 0, as the records' defaults do.
    if (!v) return products;
    if (!v->is_array()) WrongType("products", "an array of objects");
    // With 53 entries and a limit of 50, kept is 50 and dropped is 3. Entries past the limit are
    // not even checked, so a malformed 51st does not fail the read.
    const std::size_t kept = std::min(v->size(), maxProducts);
    dropped = v->size() - kept;
    products.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) products.push_back(ReadProduct((*v)[i]));
    return products;
}

}  // namespace

SerializedCampaign ReadSerializedCampaign(std::string_view text, std::size_t maxProducts) {
    Json doc;
    try {
        doc = engine::ParseJsonInput(text);
    } catch (const engine::JsonInputError& e) {
        // Rethrown so that callers meet one exception type for both bad JSON and wrongly typed
        // values.
        throw CampaignFormatError(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw CampaignFormatError("the campaign is not a JSON object");
    SerializedCampaign campaign;
    Read(doc, "campaign_id", campaign.campaign_id);
    Read(doc, "version", campaign.version);
    campaign.products = ReadProducts(doc, maxProducts, campaign.droppedProducts);
    if (const Json* cta = Object(doc, "cta_campaign")) {
        Read(*cta, "campaign_id", campaign.cta_campaign.campaign_id);
        campaign.cta_campaign.products =
            ReadProducts(*cta, maxProducts, campaign.cta_campaign.droppedProducts);
    }
    return campaign;
}

}  // namespace Quillmoth::Crosspromo::Serialization
