#pragma once
// The campaign text's records, read key by key: keys match exactly, unknown keys are ignored, a
// missing key (or null) keeps its default, and a value of another JSON type fails the whole read
// with a CampaignFormatError. The text is read as if hostile (engine/core/json_input.h).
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
};

struct SerializedCampaign {
    std::int32_t campaign_id = -1;
    std::string version;
    std::vector<SerializedProduct> products;
    // A missing object reads as one with every default (id -1: no call-to-action campaign).
    CtaSerializedCampaign cta_campaign;
};

// Throws CampaignFormatError for text that is not a JSON object or holds a value of a wrong type.
SerializedCampaign ReadSerializedCampaign(std::string_view text);

}  // namespace Quillmoth::Crosspromo::Serialization
