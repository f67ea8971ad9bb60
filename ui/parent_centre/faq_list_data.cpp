/*
 * Names the platform values for the engine, registers the help items and their list asset, and
 * walks the list for the help section.
 */
#include "ui/parent_centre/faq_list_data.h"

const std::vector<std::pair<Tamblin::UI::Platform, const char*>>&
engine::EnumNames<Tamblin::UI::Platform>::Get() {
    using P = Tamblin::UI::Platform;
    // Built on the first call and shared by later ones, so the returned reference stays valid. A
    // value added to Platform needs a pair here too, or it has no name.
    static const std::vector<std::pair<P, const char*>> names = {
        {P::None, "None"},     {P::iOS, "iOS"},         {P::GooglePlay, "GooglePlay"},
        {P::Amazon, "Amazon"}, {P::Samsung, "Samsung"}, {P::Huawei, "Huawei"},
        {P::All, "All"},
    };
    return names;
}

namespace Tamblin::UI {

// The action runs before this returns and gets a reference into the asset, so anything kept for
// later should be copied, as the help section does with the link.
void FAQListData::EachItem(const std::function<void(const FAQItem&)>& action) const {
    for (const FAQItem& item : FAQs) action(item);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::FAQItem, void, "Tamblin.UI.FAQItem",
                t.Field("ID", &Tamblin::UI::FAQItem::ID);
                t.Field("Platforms", &Tamblin::UI::FAQItem::Platforms);
                t.Field("Link", &Tamblin::UI::FAQItem::Link);
                t.Field("AndroidQuestion", &Tamblin::UI::FAQItem::AndroidQuestion);
                t.Field("IOSQuestion", &Tamblin::UI::FAQItem::IOSQuestion);
                t.Field("AndroidAnswer", &Tamblin::UI::FAQItem::AndroidAnswer);
                t.Field("IOSAnswer", &Tamblin::UI::FAQItem::IOSAnswer))

ENGINE_REGISTER(Tamblin::UI::FAQListData, engine::ConfigAsset, "Tamblin.UI.FAQListData",
                t.Field("FAQs", &Tamblin::UI::FAQListData::FAQs))
