#pragma once
// The help section's questions and answers, an asset made in the editor: each item names the
// store platforms it is shown on, an optional link its answer opens, and the terms of its
// question and answer per operating system.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

enum class Platform {
    None = 0,
    iOS = 1,
    GooglePlay = 2,
    Amazon = 3,
    Samsung = 4,
    Huawei = 5,
    All = 6
};

struct FAQItem {
    ENGINE_STRUCT(FAQItem)

    bool HasLink() const { return !Link.empty(); }

    std::string ID;
    std::vector<Platform> Platforms;
    std::string Link;
    std::string AndroidQuestion;
    std::string IOSQuestion;
    std::string AndroidAnswer;
    std::string IOSAnswer;
};

class FAQListData : public engine::ConfigAsset {
    ENGINE_OBJECT(FAQListData, engine::ConfigAsset)
public:
    // Every item in order.
    void EachItem(const std::function<void(const FAQItem&)>& action) const;

    std::vector<FAQItem> FAQs;
};

}  // namespace Tamblin::UI

template <>
struct engine::EnumNames<Tamblin::UI::Platform> {
    static const std::vector<std::pair<Tamblin::UI::Platform, const char*>>& Get();
};
