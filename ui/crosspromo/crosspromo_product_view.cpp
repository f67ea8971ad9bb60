/*
 * Fills one product tile and opens its link behind the parental gate. Init stores the product,
 * sets texts and tabs, and starts IconRoutine, which ends by setting initializationDone_. That
 * flag steers OnEnable: a finished tile only refreshes its texts, while an interrupted one goes
 * through Init again. OpenProductLink runs apart from loading and needs only a product, an
 * accepted link and a host that can show the gate.
 */
#include "ui/crosspromo/crosspromo_product_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/app/application.h"
#include "engine/content/field_codec.h"
#include "engine/core/ascii.h"
#include "engine/core/excerpt.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "ui/crosspromo/shared_view_services.h"

namespace Quillmoth::CrossPromoUI {

using Key = ILocalizationService::LocalizationKey;

namespace {

bool IsControl(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the "below 0x20"
    // test; the cast keeps them out.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool HoldsControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), IsControl);
}

// A refused link as a log line shows it: cut, and its control characters percent-escaped, so a
// line feed in a campaign cannot start a log line of its own.
std::string Shown(std::string_view url) {
    std::string out;
    // The cut comes before the escaping, so the result can be longer than the excerpt: a line feed
    // becomes the three characters %0A.
    for (char c : engine::Excerpt(url, 256))
        out += IsControl(c) ? fmt::format("%{:02X}", static_cast<unsigned char>(c))
                            : std::string(1, c);
    return out;
}

}  // namespace

// An allow-list: an empty link, a relative one or one with another scheme such as "file:" is
// refused. The control character test covers the whole link, not just its start.
bool IsOpenableLink(const std::string& url) {
    using engine::Ascii::StartsWithIgnoreCase;
    return (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://") ||
            StartsWithIgnoreCase(url, "market:")) &&
           !HoldsControlCharacter(url);
}

// The wired field is a plain engine object, so the interface is found by a cast at each call;
// callers must handle null.
IHostAppServices* CrosspromoProductView::HostAppServices() const {
    return dynamic_cast<IHostAppServices*>(hostAppServices.get());
}

ILocalizationService* CrosspromoProductView::LocalizationService() const {
    return dynamic_cast<ILocalizationService*>(localizationService.get());
}

void CrosspromoProductView::Awake() {
    if (!HostAppServices())
        engine::Debug::LogError(
            "hostAppServices not set in CrosspromoProductView, further errors will probably "
            "occur!",
            this);
}

void CrosspromoProductView::Init(
    Crosspromo::ProductPtr product,
    std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService) {
    // Both arguments are by-value copies, which lets OnEnable pass these same members back in
    // without the moves emptying them first.
    product_ = std::move(product);
    iconDownloadService_ = std::move(iconDownloadService);
    RefreshTexts();
    const bool preorder = product_ && product_->InPreorder();
    // Pre-order outranks sale, so at most one tab shows: a product with both an offer and a
    // pre-order gets only the pre-order tab.
    if (saveTab) saveTab->SetActive(IsPromotional() && !preorder);
    if (preorderTab) preorderTab->SetActive(preorder);
    initializationDone_ = false;
    // A routine still waiting for an earlier icon is stopped first; otherwise it could finish
    // later and put the previous product's picture on this tile.
    if (pendingIconRoutine_.running()) StopCoroutine(pendingIconRoutine_);
    pendingIconRoutine_ = {};
    // An inactive view starts nothing here. Its done flag stays false, so OnEnable calls Init
    // again and the load starts then.
    if (isActiveAndEnabled()) pendingIconRoutine_ = StartCoroutine(IconRoutine());
}

void CrosspromoProductView::RefreshTexts() {
    if (!product_) return;
    ILocalizationService* texts = LocalizationService();
    // Without a localization service the title falls back to the product's own name, while the tab
    // texts below become empty.
    if (title) title->SetText(texts ? texts->GetLocalizedProductName(*product_) : product_->Name());
    if (saveTabText) saveTabText->SetText(texts ? texts->GetLocalizedText(Key::Sale) : "");
    if (preorderTabText)
        preorderTabText->SetText(texts ? texts->GetLocalizedText(Key::Preorder) : "");
}

engine::Routine CrosspromoProductView::IconRoutine() {
    Crosspromo::TextureRequestPtr request;
    if (iconDownloadService_ && product_)
        request = iconDownloadService_->GetIconTexture(product_, false);
    engine::Routine steps = AwaitTexture(request);
    co_await steps;
    Crosspromo::TextureRef texture = request ? request->Texture() : nullptr;
    // No service, no product, no request or no texture all end here with the failure sprite, and
    // the tile still counts as done.
    if (icon) icon->SetSprite(texture ? WholeSprite(*texture) : failToLoadIcon.get());
    if (loadingIcon) loadingIcon->SetActive(false);
    pendingIconRoutine_ = {};
    initializationDone_ = true;
}

void CrosspromoProductView::OnEnable() {
    if (!product_) return;
    // Texts are fetched again at each enabling, so a finished tile picks up what the localization
    // service now returns without reloading its icon.
    if (initializationDone_)
        RefreshTexts();
    else
        Init(product_, iconDownloadService_);
}

void CrosspromoProductView::OnDisable() {
    // The engine stops the routine with the object.
    pendingIconRoutine_ = {};
}

void CrosspromoProductView::OpenProductLink() {
    if (!product_) return;
    // Held as a local copy, so the link that was checked is the very one that opens, even if the
    // tile gets another product while the gate is up.
    const std::string url = IsPromotional() ? product_->PromotionalUrl() : product_->Url();
    if (!IsOpenableLink(url)) {
        engine::Debug::LogWarning(
            std::string(HoldsControlCharacter(url)
                            ? "[CrosspromoProductView] Refused to open a link holding a control "
                              "character: "
                            : "[CrosspromoProductView] Refused to open a link that is not http, "
                              "https or market: ") +
                Shown(url),
            this);
        return;
    }
    IHostAppServices* host = HostAppServices();
    // With no host there is no gate to pass, so the link stays closed.
    if (!host) return;
    // A plain excerpt is enough here, since control characters were ruled out above.
    const std::string shown = engine::Excerpt(url, 256);
    engine::Debug::Log("[CrosspromoProductView] Asking for the parental gate before " + shown);
    // The answer comes later, perhaps after the tile is gone, so the callback captures the two
    // strings by value and not the view.
    host->ShowAgeGate([shown, url](bool passed) {
        if (!passed) {
            engine::Debug::Log("[CrosspromoProductView] Parental gate not passed: " + shown +
                               " stays closed");
            return;
        }
        engine::Debug::Log("[CrosspromoProductView] Opening " + shown);
        engine::Application::OpenURL(url);
    });
}

}  // namespace Quillmoth::CrossPromoUI

ENGINE_REGISTER(Quillmoth::CrossPromoUI::CrosspromoProductView, engine::GameBehaviour,
                "Quillmoth.CrossPromoUI.CrosspromoProductView",
                using V = Quillmoth::CrossPromoUI::CrosspromoProductView;
                t.Field("title", &V::title); t.Field("icon", &V::icon);
                t.Field("loadingIcon", &V::loadingIcon);
                t.Field("failToLoadIcon", &V::failToLoadIcon);
                t.Field("hostAppServices", &V::hostAppServices);
                t.Field("localizationService", &V::localizationService);
                t.Field("saveTab", &V::saveTab); t.Field("saveTabText", &V::saveTabText);
                t.Field("preorderTab", &V::preorderTab);
                t.Field("preorderTabText", &V::preorderTabText);
                t.Method("OpenProductLink", &V::OpenProductLink))
