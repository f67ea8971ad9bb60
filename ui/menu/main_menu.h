#pragma once
// The main menu, "SCN_MainMenu": the carousel of play packs, the menu music and four buttons
// (the parent centre and the privacy page behind the parental gate, the cross-promotion and
// coming-soon screens). Its static operations are the app-wide ways to open a scene with a back
// step, to push a screen-to-screen back step and to run an action after the parental gate; the
// index of the pack opened last and the open gate outlive the menu (world state).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/review/in_app_review_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/rx/observable.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "ui/carousel/cover_flow_view.h"

namespace Tamblin::Commercial {
class PackData;
enum class PackId : std::int32_t;
}  // namespace Tamblin::Commercial

namespace Tamblin::UI {

class MainMenu : public engine::GameBehaviour {
    ENGINE_OBJECT(MainMenu, engine::GameBehaviour)
public:
    static constexpr const char* MessageChannel = "MainMenuMessagingChannel";
    static constexpr const char* SceneName = "SCN_MainMenu";
    static constexpr const char* ParentCenterSceneName = "SCN_ParentCenter";
    static constexpr float kExitPromptGuard = 0.25f;

    // Opens a scene; with a return scene, first a back step that loads it (no loading
    // animation). With a pack, its updated content counts as played and the screen view
    // "playpack_<name>" is logged.
    static void LoadScene(const std::string& sceneName, bool showLoadingAnimation,
                          bool isRemoteContent, const std::string& returnToScene,
                          const Commercial::PackData* pack);
    // The parental gate's answer: "success" then completion when it is passed, else the error
    // "Invalid AgeGate" (at once without a gate service). A request made while another gate is
    // open never answers.
    static engine::rx::ObservablePtr<std::string> WithAgeGate();
    // onSuccess when the gate is passed; otherwise onError and the gate-failure dialog.
    static void ShowAgeGateThen(std::function<void()> onSuccess, std::function<void()> onError);
    // A gate asked for through ShowAgeGateThen in the current world is open (the back key
    // closes it).
    static bool IsAgeGateOpen();
    // A back step that shows `previous` again and hides `next`.
    static void PushScreenToScreenNavigationCommand(engine::SceneObject* next,
                                                    engine::SceneObject* previous);
    static float LastMenuIndex();
    static float GetCentralGap(float ratio);
    static float GetDragOffsetMultiplier(float ratio);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The centred cell's tap.
    void LoadActivity(const Commercial::PackData* pack);
    void ShowParentCenter();
    // Centres the carousel on the first entry of that pack (index 0 when none has it).
    void SetMenuFor(Commercial::PackId id, bool celebrate);
    void SetMenuFor(float index);
    void HandleMenuIndexSet(float index);
    void SetMenuMusicActive(bool active);
    void UpdateSwipeSensitivity();
    bool IsExitPromptOpen() const { return isExitPromptOpen; }

    engine::Ref<engine::Button> parentCenterButton;
    engine::Ref<engine::Button> crossPromoButton;
    engine::Ref<engine::Button> comingSoonButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::SceneObject> crossPromoScreen;
    engine::Ref<engine::SceneObject> comingSoonScreen;
    engine::Ref<engine::AudioSource> bgMusicAudioSource;
    engine::Ref<CoverFlowView> coverFlowView;
    engine::Ref<CoverFlowLayout> coverFlowLayout;
    engine::Ref<Tamblin::InAppReview::InAppReviewController> inAppReviewController;
    float defaultDragSpeed = 5;

private:
    static bool IsSuccess(std::string_view answer);
    static void Fail(const std::function<void()>& onError);
    static std::exception_ptr InvalidAgeGate();
    static void SetAgeGateOpen(bool open);
    void OpenExitPrompt();

    bool isExitPromptOpen = false;
};

}  // namespace Tamblin::UI
