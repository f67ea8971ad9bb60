#pragma once
// Shows the learning-goals popup the first time a child enters a pack or an activity: after
// waitTime of game time, for at most closeTime of real time (the game is paused meanwhile), and
// never again for the same activityId once it was shown (player preference
// "quillmoth.activity.viewed.<activityId>" = 1, written as the popup appears). Devices on quality
// level 0 never show it and write nothing.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/widgets/learning_goal_view.h"

namespace Tamblin::UI {

class ActivityLearningGoalDisplay : public engine::GameBehaviour {
    ENGINE_OBJECT(ActivityLearningGoalDisplay, engine::GameBehaviour)
public:
    static constexpr const char* UIPath = "UI/Dialogs/LearningGoalsDialogView";
    static constexpr const char* kViewedKeyPrefix = "quillmoth.activity.viewed.";

    void Awake() override;
    void Start() override;

    // Shows the popup now, unless it was seen or the quality level is 0. A missing popup
    // template is an error naming its path; nothing is shown or stored then.
    void DisplayLearningGoals();

    bool HasViewedPopup() const { return hasViewedPopup; }
    LearningGoalView* View() const { return view.get(); }

    engine::Ref<engine::Transform> parentTransform;
    float waitTime = 2;
    float closeTime = 10;
    std::string activityId;
    std::vector<LearningGoal> learningIcons;

private:
    engine::Routine ShowThenClose();

    bool hasViewedPopup = false;
    engine::Ref<LearningGoalView> view;
};

}  // namespace Tamblin::UI
