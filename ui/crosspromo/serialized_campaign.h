#pragma once
// The campaign text's records, read key by key: keys match exactly, unknown keys are ignored, a
// missing key (or null) keeps its default, and a value of another JSON type fails the whole read
// with a CampaignFormatError. The text is read as if hostile (engine/core/json_input.h).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoth::Crosspromo::Serialization {

class CampaignFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SerializedIcon {
    std::string url;
    std::string checksum;
};

struct SerializedProduct {
    std::string name;
    std::string playstore_bundle_id;
    std::string appstore_app_id;
    std::string appstore_bundle_id;
    std::string amazonstore_bundle_id;
    SerializedIcon icon;
    SerializedIcon small_icon;
    std::int32_t priority = -1;
    bool is_active = true;
    bool in_preorder = false;
    bool has_promotional_offer = false;
    std::string custom_url;
    std::string promotional_url;
};

struct CtaSerializedCampaign {
    std::int32_t campaign_id = -1;
    std::vector<SerializedProduct> products;
    // Products past the read's bound, not read.
    std::size_t droppedProducts = 0;
};

struct SerializedCampaign {
    std::int32_t campaign_id = -1;
    std::string version;
    std::vector<SerializedProduct> products;
    // A missing object reads as one with every default (id -1: no call-to-action campaign).
    CtaSerializedCampaign cta_campaign;
    // Products past the read's bound, not read.
    std::size_t droppedProducts = 0;
};

// A campaign lists the maker's other apps: some dozens at most. Each product becomes a view with
// its icon, so a list of any length the body cap allows must not become as many.
inline constexpr std::size_t kDefaultMaxProducts = 50;

// Throws CampaignFormatError for text that is not a JSON object or holds a value of a wrong type.
// Each list keeps its first `maxProducts` products; the rest are counted, not read.
SerializedCampaign ReadSerializedCampaign(std::string_view text,
                                          std::size_t maxProducts = kDefaultMaxProducts);

}  // namespace Quillmoth::Crosspromo::Serialization
