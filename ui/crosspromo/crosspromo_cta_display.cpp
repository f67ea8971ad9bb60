/*
 * Loads the campaign's icons and runs the badge's endless slide show. Awake hands the builder to
 * the shared view services, and Start launches SetupRoutine, which waits for the campaign and its
 * icons, fills displayList and starts CycleRoutine. OnEnable picks up whichever of the two
 * routines is still needed, judging by startRunned, initializationDone and isCycling.
 */
#include "ui/crosspromo/crosspromo_cta_display.h"

#include <algorithm>
#include <utility>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "ui/crosspromo/shared_view_services.h"

namespace Quillmoth::CrossPromoUI {

using Services = SharedViewServicesOf<CrossPromoCTADisplay>;
using Key = ILocalizationService::LocalizationKey;

// With four icons and groups of three the result is icon, icon, icon, logo, icon, logo. No icons
// give an empty list, without even a logo.
std::vector<DisplayData> CrossPromoCTADisplay::BuildDisplayList(
    const std::vector<engine::Sprite*>& icons, int groupSize, engine::Sprite* logo) {
    std::vector<DisplayData> list;
    // At least 1, since the remainder below would otherwise divide by zero.
    const std::size_t size = static_cast<std::size_t>(std::max(groupSize, 1));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        list.push_back({false, icons[i]});
        // One condition covers both cases, so a last icon that also completes a group gets one
        // logo, not two: three icons in groups of three make four entries.
        if ((i + 1) % size == 0 || i + 1 == icons.size()) list.push_back({true, logo});
    }
    return list;
}

void CrossPromoCTADisplay::Awake() {
    // Null when the object does not implement the interface; MoreFromText then returns an empty
    // text.
    localizationService = dynamic_cast<ILocalizationService*>(localizationServiceObject.get());
    Services::Current().SetFrom(crosspromoBuilder.get(), this, "CrossPromoCTADisplay");
}

void CrossPromoCTADisplay::Start() {
    startRunned = true;
    StartCoroutine(SetupRoutine());
}

void CrossPromoCTADisplay::OnEnable() {
    // Before Start has run, neither branch does anything: startRunned is false and displayList is
    // empty. That leaves the first setup to Start.
    if (startRunned && !initializationDone)
        StartCoroutine(SetupRoutine());
    else if (!isCycling && !displayList.empty())
        StartCoroutine(CycleRoutine());
}

void CrossPromoCTADisplay::OnDisable() {
    // CycleRoutine has no exit that clears this flag, so it is cleared here; left set, it would
    // keep OnEnable from starting a new cycle.
    isCycling = false;
}

std::string CrossPromoCTADisplay::MoreFromText() const {
    return localizationService ? localizationService->GetLocalizedText(Key::MoreFrom)
                               : std::string();
}

void CrossPromoCTADisplay::Show(DisplaySlot& slot, const DisplayData& entry,
                                const std::string& moreFrom) {
    if (slot.image) slot.image->SetSprite(entry.icon.get());
    if (slot.moreFromText) {
        // The text's whole object is switched, so icon entries hide it and logo entries bring it
        // back.
        slot.moreFromText->sceneObject()->SetActive(entry.useMoreFromText);
        slot.moreFromText->SetText(moreFrom);
    }
}

engine::Routine CrossPromoCTADisplay::SetupRoutine() {
    const std::string moreFrom = MoreFromText();
    for (DisplaySlot* slot : {&slotA, &slotB})
        if (slot->moreFromText) slot->moreFromText->SetText(moreFrom);

    Services& services = Services::Current();
    Crosspromo::CampaignRequestPtr request;
    if (services.crosspromoService) request = services.crosspromoService->GetCampaign();
    engine::Routine steps = AwaitCampaign(request);
    co_await steps;
    Crosspromo::CampaignPtr campaign = request ? request->Campaign() : nullptr;
    // Setup counts as done even without a campaign or icon service. The list stays empty, so later
    // OnEnable calls start neither routine.
    if (!campaign || !services.iconDownloadService) {
        initializationDone = true;
        co_return;
    }
    const auto& cta = campaign->CtaCampaign();
    // A call-to-action campaign with id -1 is treated as absent and the main campaign's products
    // are used. The reference stays valid across the waits because the local campaign pointer owns
    // the list.
    const auto& products = cta && cta->Id() != -1 ? cta->Products() : campaign->Products();

    std::vector<Crosspromo::TextureRequestPtr> requests;
    // All icons are requested before the first wait, so their loading can overlap.
    for (const auto& product : products)
        requests.push_back(services.iconDownloadService->GetIconTexture(product, true));
    // One after the other, in product order.
    for (auto& icon : requests) {
        engine::Routine iconSteps = AwaitTexture(icon);
        co_await iconSteps;
    }
    std::vector<engine::Sprite*> sprites;
    // An icon without a texture is skipped before grouping, so it leaves no gap in a group.
    for (auto& icon : requests)
        if (Crosspromo::TextureRef texture = icon->Texture())
            sprites.push_back(WholeSprite(*texture));
    displayList = BuildDisplayList(sprites, displayGroupSize, quillmothLogo.get());
    if (!displayList.empty()) StartCoroutine(CycleRoutine());
    initializationDone = true;
}

// Needs a non-empty displayList, for back() and for the remainder in the loop; both places that
// start it check this.
engine::Routine CrossPromoCTADisplay::CycleRoutine() {
    isCycling = true;
    const auto& keys = animationCurve.keys();
    const float slideLength = keys.empty() ? 0.0f : keys.back().time;
    // Read once per run, so a changed translation shows only after the cycle is started again.
    const std::string moreFrom = MoreFromText();
    DisplaySlot* a = &slotA;
    DisplaySlot* b = &slotB;
    for (DisplaySlot* slot : {a, b}) {
        // Both slots begin with the last entry, so the first slide to entry 0 looks like any later
        // wrap-around.
        Show(*slot, displayList.back(), moreFrom);
        if (slot->parent) slot->parent->SetAnchoredPosition({0, 0});
    }
    for (std::size_t i = 0;; i = (i + 1) % displayList.size()) {
        co_await engine::WaitForSeconds(timeBetweenIcons);
        // No wait lies between this and the first placement below, which moves b one width to the
        // left before the next frame.
        Show(*b, displayList[i], moreFrom);
        float t = 0;
        while (true) {
            const float width = imageParent ? imageParent->rect().width : 0.0f;
            const float p = animationCurve.Evaluate(t);
            // The slots stay one width apart: at width 200 and p 0.25, a is at 50 and b at -150.
            // The width is read again each frame, so a resize is followed.
            if (a->parent) a->parent->SetAnchoredPosition({p * width, 0});
            if (b->parent) b->parent->SetAnchoredPosition({p * width - width, 0});
            co_await engine::NextFrame{};
            // The step that would reach the end sets the exact end positions instead. With length
            // 1, t 0.95 and a frame of 0.1, the slide finishes here.
            if (t + engine::Time::deltaTime() >= slideLength) {
                if (a->parent) a->parent->SetAnchoredPosition({width, 0});
                if (b->parent) b->parent->SetAnchoredPosition({0, 0});
                // Only the pointers change places: a is again the slot in view, and b the hidden
                // one to fill next.
                std::swap(a, b);
                break;
            }
            t += engine::Time::deltaTime();
        }
    }
}

}  // namespace Quillmoth::CrossPromoUI

// DisplaySlot is registered on its own because the display has two fields of that type.
// animationCurve is not among the registered fields, so it keeps its default unless code sets it.
ENGINE_REGISTER(Quillmoth::CrossPromoUI::DisplaySlot, void, "Quillmoth.CrossPromoUI.DisplaySlot",
                using S = Quillmoth::CrossPromoUI::DisplaySlot;
                t.Field("parent", &S::parent); t.Field("image", &S::image);
                t.Field("moreFromText", &S::moreFromText))

ENGINE_REGISTER(Quillmoth::CrossPromoUI::CrossPromoCTADisplay, engine::GameBehaviour,
                "Quillmoth.CrossPromoUI.CrossPromoCTADisplay",
                using C = Quillmoth::CrossPromoUI::CrossPromoCTADisplay;
                t.Field("crosspromoBuilder", &C::crosspromoBuilder);
                t.Field("timeBetweenIcons", &C::timeBetweenIcons);
                t.Field("displayGroupSize", &C::displayGroupSize); t.Field("slotA", &C::slotA);
                t.Field("slotB", &C::slotB); t.Field("imageParent", &C::imageParent);
                t.Field("quillmothLogo", &C::quillmothLogo);
                t.Field("localizationServiceObject", &C::localizationServiceObject))
