/*
 * Decides once per activityId whether to open the learning-goals popup, and closes it again on a
 * timer. Awake loads the stored flag into hasViewedPopup, Start launches ShowThenClose, and that
 * routine calls DisplayLearningGoals, which can also be called from outside and so repeats the
 * check itself. The preference and hasViewedPopup are set together, so later calls in this scene
 * need no new read.
 */
#include "ui/widgets/activity_learning_goal_display.h"

#include "engine/app/quality_settings.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void ActivityLearningGoalDisplay::Awake() {
    hasViewedPopup = engine::PlayerPrefs::GetInt(kViewedKeyPrefix + activityId, 0) == 1;
}

void ActivityLearningGoalDisplay::Start() {
    StartCoroutine(ShowThenClose());
}

engine::Routine ActivityLearningGoalDisplay::ShowThenClose() {
    if (hasViewedPopup) co_return;
    co_await engine::WaitForSeconds{waitTime};
    DisplayLearningGoals();
    co_await engine::WaitForSecondsRealtime{closeTime};
    // Empty when DisplayLearningGoals returned early, for example on quality level 0; the routine
    // still waits out closeTime then.
    if (view) view->CloseDialog();
}

void ActivityLearningGoalDisplay::DisplayLearningGoals() {
    if (engine::QualitySettings::GetQualityLevel() == 0 || hasViewedPopup) return;
    auto* original = engine::Resources::Load<engine::SceneObject>(UIPath);
    auto* viewTemplate = original ? original->GetComponent<LearningGoalView>() : nullptr;
    if (!viewTemplate) {
        engine::Debug::LogError(std::string("[ActivityLearningGoalDisplay] No popup at ") + UIPath,
                                this);
        return;
    }
    // Written after the template check, so a failed load leaves the popup to be tried again on a
    // later visit.
    engine::PlayerPrefs::SetInt(kViewedKeyPrefix + activityId, 1);
    // Once per id, even when asked again in the same scene.
    hasViewedPopup = true;
    // Without a parentTransform the popup hangs under this object.
    view = engine::Instantiate(viewTemplate, parentTransform ? parentTransform.get() : transform());
    view->SetIcons(learningIcons);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ActivityLearningGoalDisplay, engine::GameBehaviour,
                "Tamblin.UI.ActivityLearningGoalDisplay",
                t.Field("parentTransform",
                        &Tamblin::UI::ActivityLearningGoalDisplay::parentTransform);
                t.Field("waitTime", &Tamblin::UI::ActivityLearningGoalDisplay::waitTime);
                t.Field("closeTime", &Tamblin::UI::ActivityLearningGoalDisplay::closeTime);
                t.Field("activityId", &Tamblin::UI::ActivityLearningGoalDisplay::activityId);
                t.Field("learningIcons", &Tamblin::UI::ActivityLearningGoalDisplay::learningIcons);
                t.Method("DisplayLearningGoals",
                         &Tamblin::UI::ActivityLearningGoalDisplay::DisplayLearningGoals))
