/*
 * Drives the coming-soon button's image cycle and reports screen views for its screen. Enabling
 * the button reads its setting and starts a repeating call to CycleIcon, which picks the fade for
 * the image at iconIdx. The end of that fade moves iconIdx, so a tick relies on the previous fade
 * being over: kFade is 0.5 s against a kPeriod of 3 s.
 */
#include "ui/menu/coming_soon.h"

#include <any>
#include <string>

#include "app/analytics/analytics_service.h"
#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Tamblin::UI {

using Quillmoth::Core::ServiceContainer;

namespace {
constexpr const char* kComingSoonSetting = "tamblin.settings.comingsoon.mainmenu";

void ScreenView(const std::string& name, const std::string& className) {
    if (auto* analytics = ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->LogScreenView(name, className);
}
}  // namespace

void ComingSoonButton::OnEnable() {
    // Hidden only by a stored bool false; without the service, or with a value of another type, it
    // stays shown.
    bool shown = true;
    if (auto* settings = ServiceContainer::GetService<Settings::SettingsService>()) {
        const std::any value = settings->GetSetting(kComingSoonSetting);
        if (const bool* flag = std::any_cast<bool>(&value)) shown = *flag;
    }
    sceneObject()->SetActive(shown);
    if (!shown || alternativeIcons.empty()) return;
    // Begins with the last image at full alpha, so the first tick fades it out and the second
    // starts from image 0.
    iconIdx = Last();
    if (auto& last = alternativeIcons.back()) last->SetColor({1, 1, 1, 1});
    InvokeRepeating("CycleIcon", kPeriod, kPeriod);
}

void ComingSoonButton::OnDisable() {
    CancelInvoke("CycleIcon");
}

void ComingSoonButton::CycleIcon() {
    if (alternativeIcons.empty()) return;
    const auto& icon = alternativeIcons[static_cast<std::size_t>(iconIdx)];
    // With three images the ticks run: 2 out, 0 in, 1 in, 2 in, 2 out again. The exact alpha test
    // tells a last image already shown from one still to fade in.
    if (iconIdx == Last() && icon && icon->color().a == 1)
        FadeIcon(0, false);
    else
        FadeIcon(1, true);
}

void ComingSoonButton::FadeIcon(float to, bool fadingIn) {
    engine::Ref<engine::Image> icon = alternativeIcons[static_cast<std::size_t>(iconIdx)];
    engine::Ref<ComingSoonButton> self = this;
    auto done = [self, fadingIn] {
        if (!self) return;
        if (!fadingIn) {
            self->iconIdx = 0;
            return;
        }
        // The image before is now covered and can be hidden; otherwise it would show through when
        // the last one fades out. At the last image the index stays put for that fade-out.
        const int count = static_cast<int>(self->alternativeIcons.size());
        if (count > 1 && self->iconIdx > 0)
            if (auto& before = self->alternativeIcons[static_cast<std::size_t>(self->iconIdx - 1)])
                before->SetColor(self->alphaedOut);
        if (self->iconIdx + 1 < count) ++self->iconIdx;
    };
    // A missing image completes at once, so a gap before the last image is stepped over.
    if (!icon) {
        done();
        return;
    }
    engine::Tween::To<float>([icon] { return icon ? icon->color().a : 0.0f; },
                             [icon](float alpha) {
                                 if (!icon) return;
                                 engine::Color color = icon->color();
                                 color.a = alpha;
                                 icon->SetColor(color);
                             },
                             to, kFade)
        ->SetTarget(icon.get())
        ->OnComplete(done);
}

void ComingSoonScreen::OnEnable() {
    ScreenView("screen_coming_soon_whats_new", "ComingSoonScreen");
}

void ComingSoonScreen::OnDisable() {
    ScreenView("screen_main_menu", "MainMenu");
}

}  // namespace Tamblin::UI

// InvokeRepeating names CycleIcon by string, so this name and those in OnEnable and OnDisable must
// match.
ENGINE_REGISTER(Tamblin::UI::ComingSoonButton, engine::GameBehaviour, "Tamblin.UI.ComingSoonButton",
                t.Field("alternativeIcons", &Tamblin::UI::ComingSoonButton::alternativeIcons);
                t.Method("CycleIcon", &Tamblin::UI::ComingSoonButton::CycleIcon))
ENGINE_REGISTER(Tamblin::UI::ComingSoonScreen, engine::GameBehaviour, "Tamblin.UI.ComingSoonScreen")
