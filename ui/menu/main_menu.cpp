/*
 * Runs the main menu: sets up the carousel, wires the buttons, plays the music and answers the
 * back key. Awake sizes the carousel from its data and the screen's shape; OnEnable picks the
 * entry to centre, adds the button listeners and applies the settings, and OnDisable removes the
 * listeners and pauses the music. Services are looked up at the moment of use, and a step whose
 * service is absent is skipped. The tapped index lives in the engine world rather than in the
 * menu, so a menu created later can centre on it.
 */
#include "ui/menu/main_menu.h"

#include <algorithm>
#include <any>
#include <memory>

#include "app/analytics/analytics_event.h"
#include "app/analytics/analytics_service.h"
#include "app/analytics/in_app_location.h"
#include "app/config/configuration_service.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/gates/i_age_gate_service.h"
#include "app/localization/terms/script_localization.h"
#include "app/packs/pack_data.h"
#include "app/scenes/i_scene_loading_service.h"
#include "app/settings/settings_service.h"
#include "core/extensions/tamblin_utils.h"
#include "core/messaging/messaging_manager.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/loop/world.h"

namespace Tamblin::UI {

using Quillmoth::Core::ServiceContainer;

namespace {
constexpr const char* kCrossPromoSetting = "tamblin.settings.crosspromo.mainmenu";
constexpr const char* kMusicSetting = "tamblin.settings.background.music";
constexpr const char* kSwipeSetting = "tamblin.settings.swipesensitivity.mainmenu";
constexpr const char* kPrivacyUrlKey = "Legal.PrivacyPolicyUrl";

// The index of the pack opened last, kept for the whole run.
struct MenuMemory {
    explicit MenuMemory(engine::World&) {}
    float lastMenuIndex = 0;
};
MenuMemory& Memory() {
    return engine::World::Current().GetSystem<MenuMemory>();
}

// The stored type must be exactly T: an int under a float key gives the fallback, as an empty
// value does.
template <class T>
T SettingOr(Settings::SettingsService* settings, const char* key, T fallback) {
    if (!settings) return fallback;
    const std::any value = settings->GetSetting(key);
    const T* typed = std::any_cast<T>(&value);
    return typed ? *typed : fallback;
}

Settings::SettingsService* SettingsOrNull() {
    return ServiceContainer::GetService<Settings::SettingsService>();
}

void ScreenView(const std::string& name, const std::string& className) {
    if (auto* analytics = ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->LogScreenView(name, className);
}

void SendEvent(const char* name) {
    if (auto* analytics = ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->Send(Quillmoth::Analytics::AnalyticsEvent(name));
}
}  // namespace

float MainMenu::LastMenuIndex() {
    return Memory().lastMenuIndex;
}

// A straight line through 0.35 at an aspect of 4:3 and 0.75 at 2.16. At 16:9 (1.778) it gives
// 0.444 * 0.4 / 0.827 + 0.35, about 0.565. Nothing is clamped, so narrower or wider screens go
// beyond those two values.
float MainMenu::GetCentralGap(float r) {
    return (r - 1.3333334f) * (0.75f - 0.35f) / (2.16f - 1.3333334f) + 0.35f;
}

// Slopes the other way: 4 at 4:3 down to 2.25 at 2.16, so about 3.06 at 16:9. Also unclamped.
float MainMenu::GetDragOffsetMultiplier(float r) {
    return (r - 2.16f) * (4.0f - 2.25f) / (1.3333334f - 2.16f) + 2.25f;
}

void MainMenu::LoadScene(const std::string& sceneName, bool showLoadingAnimation,
                         bool isRemoteContent, const std::string& returnToScene,
                         const Commercial::PackData* pack) {
    // The back step is pushed before the load starts and keeps its own copy of the scene name,
    // since it runs after this call has returned. It calls the loading service directly, so going
    // back pushes no further step.
    if (!returnToScene.empty()) {
        if (auto* navigation = ServiceContainer::GetService<INavigationService>())
            navigation->PushNavigationCommand(
                std::make_shared<SceneNavigationCommand>([returnToScene] {
                    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
                        loading->LoadScene(returnToScene, false, false, nullptr);
                }));
    }
    // The star on the pack's menu cell is decided from this same record when the cell gets its
    // data.
    if (pack) {
        Commercial::UpdatedPackTracker::MarkUpdatedContentPlayed(pack->Id());
        ScreenView("playpack_" + Commercial::PackName(pack->Id()), sceneName);
    }
    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(sceneName, showLoadingAnimation, isRemoteContent, pack);
}

void MainMenu::PushScreenToScreenNavigationCommand(engine::SceneObject* next,
                                                   engine::SceneObject* previous) {
    auto* navigation = ServiceContainer::GetService<INavigationService>();
    if (!navigation) return;
    // Held as Refs because either screen may be destroyed before the back step runs; one that has
    // gone is skipped.
    engine::Ref<engine::SceneObject> nextRef = next;
    engine::Ref<engine::SceneObject> previousRef = previous;
    navigation->PushNavigationCommand(
        std::make_shared<ScreenNavigationCommand>([nextRef, previousRef] {
            if (previousRef) previousRef->SetActive(true);
            if (nextRef) nextRef->SetActive(false);
        }));
}

void MainMenu::Awake() {
    // OnEnable takes a pack id from this channel, and ShowParentCenter queues a location on it.
    Quillmoth::Messaging::MessagingManager::Instance()->CreateChannel(MessageChannel);
    if (coverFlowLayout && coverFlowView) {
        // The entries are counted once, here. 3 entries give 3 cells and no wrap, 4 give 4 cells
        // with wrap, and 8 give 5 cells with wrap.
        const int n = static_cast<int>(coverFlowView->Data().size());
        coverFlowLayout->SetMaxCells(std::min(n, 5));
        coverFlowLayout->SetWrap(n > 3);
    }
    if (coverFlowLayout) {
        engine::Camera* camera = engine::Camera::main();
        // Without a main camera the layout is worked out for 16:9.
        const float ratio = camera ? camera->aspect() : 16.0f / 9.0f;
        coverFlowLayout->SetCentralGap(GetCentralGap(ratio));
        coverFlowLayout->SetDragOffset(GetDragOffsetMultiplier(ratio));
    }
}

void MainMenu::OnEnable() {
    // A queued pack id takes precedence over the remembered index. It is removed as it is read, so
    // a later enable with nothing queued goes back to that index.
    auto pack = Quillmoth::Messaging::MessagingManager::Instance()->Dequeue<Commercial::PackId>(
        MessageChannel);
    if (pack)
        SetMenuFor(*pack, false);
    else
        SetMenuFor(LastMenuIndex());

    auto* settings = SettingsOrNull();
    if (crossPromoButton)
        crossPromoButton->sceneObject()->SetActive(SettingOr(settings, kCrossPromoSetting, true));
    // The click listeners are added on each enable and must be cleared in OnDisable; otherwise a
    // menu enabled twice would act twice on one press.
    if (parentCenterButton)
        parentCenterButton->onClick().AddListener([self = engine::Ref(this)] {
            if (self) self->ShowParentCenter();
        });
    engine::Ref<engine::SceneObject> crossPromo = crossPromoScreen;
    if (crossPromoButton)
        crossPromoButton->onClick().AddListener([crossPromo] {
            if (crossPromo) crossPromo->SetActive(true);
        });
    engine::Ref<engine::SceneObject> comingSoon = comingSoonScreen;
    if (comingSoonButton)
        comingSoonButton->onClick().AddListener([comingSoon] {
            if (comingSoon) comingSoon->SetActive(true);
        });
    if (privacyPolicyButton)
        privacyPolicyButton->onClick().AddListener([] {
            ShowAgeGateThen(
                [] {
                    std::string url;
                    if (auto* config = ServiceContainer::GetService<
                            Quillmoth::Configuration::Local::IConfigurationService>())
                        config->TryGetValue(kPrivacyUrlKey, url);
                    // The address is still empty when there is no configuration service, and then
                    // no page is opened.
                    if (!url.empty()) engine::Application::OpenURL(url);
                },
                [] {});
        });
    SetMenuMusicActive(SettingOr(settings, kMusicSetting, true));
    UpdateSwipeSensitivity();
}

void MainMenu::Start() {
    if (coverFlowView)
        coverFlowView->OnCellTapped = [this](float index) { HandleMenuIndexSet(index); };
    ScreenView("screen_main_menu", "MainMenu");
    if (inAppReviewController) inAppReviewController->ShowInAppReview();
}

void MainMenu::OnDisable() {
    for (engine::Button* button : {parentCenterButton.get(), crossPromoButton.get(),
                                   comingSoonButton.get(), privacyPolicyButton.get()})
        if (button) button->onClick().RemoveAllListeners();
    if (coverFlowView) coverFlowView->OnCellTapped = nullptr;
    StopAllCoroutines();
    SetMenuMusicActive(false);
}

void MainMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // An open gate takes the key first. The return applies even when the gate service is absent,
    // so the exit prompt does not open on top of a gate.
    if (IsAgeGateOpen()) {
        if (auto* gate = ServiceContainer::GetService<Quillmoth::AgeGate::IAgeGateService>())
            gate->BackButton();
        return;
    }
    if (!isExitPromptOpen) OpenExitPrompt();
}

void MainMenu::OpenExitPrompt() {
    auto* dialogs = ServiceContainer::GetService<Quillmoth::UI::IDialogService>();
    if (!dialogs) return;
    // Set before the dialog is shown, since the answer could come inside that call, and after the
    // service check, so that a menu without dialogs does not count a prompt as open.
    isExitPromptOpen = true;
    engine::Ref<MainMenu> self = this;
    dialogs->ShowUserDialog(
        ScriptLocalization::UI::ui_exit_prompt(), Quillmoth::UI::DialogButtonOptions::YesNo,
        [self](Quillmoth::UI::DialogResult result) {
            if (!self) return;
            // The flag outlasts the answer by kExitPromptGuard: an Escape pressed within 0.25 s of
            // it opens no second prompt.
            self->StartCoroutine(Tamblin::Utils::DoAfter(kExitPromptGuard, [self] {
                if (self) self->isExitPromptOpen = false;
            }));
            if (result == Quillmoth::UI::DialogResult::Yes) engine::Application::Quit();
        });
}

void MainMenu::LoadActivity(const Commercial::PackData* pack) {
    if (!pack) return;
    // Giving the menu's own SceneName as the return scene makes the back step lead here.
    LoadScene(pack->SceneName(), true, pack->IsRemoteContent(), SceneName, pack);
}

// Neither callback captures the menu, so an answer that comes late does not depend on it still
// existing.
void MainMenu::ShowParentCenter() {
    ShowAgeGateThen(
        [] {
            // Queued before the load is requested, so the location is already waiting when the
            // parent centre opens.
            Quillmoth::Messaging::MessagingManager::Instance()->Queue(
                MessageChannel, Analytics::InAppLocation::screen_parent_center_home);
            SendEvent("age_gate_parent_center_succeeded");
            LoadScene(ParentCenterSceneName, false, false, SceneName, nullptr);
        },
        [] { SendEvent("age_gate_parent_center_failed"); });
}

void MainMenu::SetMenuFor(Commercial::PackId id, bool) {
    float index = 0;
    if (coverFlowView) {
        const auto& entries = coverFlowView->Data();
        // Entries without a model are passed over, and the break keeps the first match: the same
        // pack at positions 2 and 5 gives 2.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].model && entries[i].model->Id() == id) {
                index = static_cast<float>(i);
                break;
            }
    }
    SetMenuFor(index);
}

void MainMenu::SetMenuFor(float index) {
    if (coverFlowLayout) coverFlowLayout->SetCurrentIndex(index, true);
}

// Only remembers the tapped index and does not move the carousel; OnEnable reads it back through
// LastMenuIndex.
void MainMenu::HandleMenuIndexSet(float index) {
    Memory().lastMenuIndex = index;
}

// Pausing, unlike stopping, keeps the place in the track for the next Play.
void MainMenu::SetMenuMusicActive(bool active) {
    if (!bgMusicAudioSource) return;
    if (active)
        bgMusicAudioSource->Play();
    else if (bgMusicAudioSource->isPlaying())
        bgMusicAudioSource->Pause();
}

void MainMenu::UpdateSwipeSensitivity() {
    auto* settings = SettingsOrNull();
    float speed = SettingOr(settings, kSwipeSetting, 0.0f);
    // 0 means that no speed has been chosen, as it is also the fallback. The default is then
    // written back: with defaultDragSpeed at 5 the setting holds 5 from then on, and a later
    // change of the default no longer reaches it.
    if (speed == 0) {
        speed = defaultDragSpeed;
        if (settings) settings->StoreSetting(kSwipeSetting, speed);
    }
    if (coverFlowView) coverFlowView->SetDragSpeed(speed);
}

}  // namespace Tamblin::UI

// Content connects the scene's objects to the menu by these names. References left empty are
// covered by the null checks in the methods above.
ENGINE_REGISTER(Tamblin::UI::MainMenu, engine::GameBehaviour, "Tamblin.UI.MainMenu",
                t.Field("parentCenterButton", &Tamblin::UI::MainMenu::parentCenterButton);
                t.Field("crossPromoButton", &Tamblin::UI::MainMenu::crossPromoButton);
                t.Field("comingSoonButton", &Tamblin::UI::MainMenu::comingSoonButton);
                t.Field("privacyPolicyButton", &Tamblin::UI::MainMenu::privacyPolicyButton);
                t.Field("crossPromoScreen", &Tamblin::UI::MainMenu::crossPromoScreen);
                t.Field("comingSoonScreen", &Tamblin::UI::MainMenu::comingSoonScreen);
                t.Field("bgMusicAudioSource", &Tamblin::UI::MainMenu::bgMusicAudioSource);
                t.Field("coverFlowView", &Tamblin::UI::MainMenu::coverFlowView);
                t.Field("coverFlowLayout", &Tamblin::UI::MainMenu::coverFlowLayout);
                t.Field("inAppReviewController", &Tamblin::UI::MainMenu::inAppReviewController);
                t.Field("defaultDragSpeed", &Tamblin::UI::MainMenu::defaultDragSpeed))
