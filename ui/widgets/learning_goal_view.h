#pragma once
// The learning-goals popup: a row of goal icons over a paused game. It stops the game's time on
// its first frame and pushes a dialog back step whose back action restores the time scale it
// found and destroys the popup; its close button, the display's timer and the back key all end
// it through that step.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::UI {

class INavigationService;
class NavigationCommand;

// The goals a pack or an activity can teach; content names them by member name.
enum class LearningGoal {
    ColorMixing = 0,
    ProblemSolving = 1,
    Shapes = 2,
    SimpleToolsAndMachines = 3,
    Sorting = 4,
    VisualArt = 5,
    NumbersAndCounting = 6,
    EmotionalConfidence = 7,
    FocusAndAttention = 8,
    Math = 9,
    MathShapes = 10,
    MathSorting = 11,
    MathPatterns = 12,
    MathSpacialRelations = 13,
    ExecutiveFunctionPlanning = 14,
    ExecutiveFunctionWorkingMemory = 15,
    ExecutiveFunctionPersistence = 16,
    CodingSkills = 17,
    Creativity = 18,
    CreativityArt = 19,
    CreativityImagination = 20,
    CreativityMusic = 21,
};

class LearningGoalView : public engine::GameBehaviour {
    ENGINE_OBJECT(LearningGoalView, engine::GameBehaviour)
public:
    // The icon templates' resource paths, spelled as the resources are named.
    static constexpr const char* ColorMixing = "UI/LearningIcons/LearningIcon - Color Mixing";
    static constexpr const char* ProblemSolving = "UI/LearningIcons/LearningIcon - Problem Solving";
    static constexpr const char* Shapes = "UI/LearningIcons/LearningIcon - Shapes";
    static constexpr const char* SimpleToolsAndMachines =
        "UI/LearningIcons/LearningIcon - Simple Tools & Machines";
    static constexpr const char* Sorting = "UI/LearningIcons/LearningIcon - Sorting";
    static constexpr const char* VisualArt = "UI/LearningIcons/LearningIcon - Visual Art";
    static constexpr const char* NumbersAndCounting =
        "UI/LearningIcons/LearningIcon - Numbers & Counting";
    static constexpr const char* EmotionalConfidence =
        "UI/LearningIcons/LearningIcon - Emotional Confidence";
    static constexpr const char* FocusAndAttention =
        "UI/LearningIcons/LearningIcon - Focus & Attention";
    static constexpr const char* Math = "UI/LearningIcons/LearningIcon - Math";
    static constexpr const char* MathShapes = "UI/LearningIcons/LearningIcon - Math Shapes";
    static constexpr const char* MathSorting = "UI/LearningIcons/LearningIcon - Math Sorting";
    static constexpr const char* MathPatterns = "UI/LearningIcons/LearningIcon - Math Patterns";
    static constexpr const char* MathSpacialRelations =
        "UI/LearningIcons/LearningIcon - Math Spacial Relations";
    static constexpr const char* ExecutiveFunctionPlanning =
        "UI/LearningIcons/LearningIcon - Executive Function Planning";
    static constexpr const char* ExecutiveFunctionWorkingMemory =
        "UI/LearningIcons/LearningIcon - Executive Function Working Memory";
    static constexpr const char* ExecutiveFunctionPersistence =
        "UI/LearningIcons/LearningIcon - Executive Function Persistance";
    static constexpr const char* CodingSkills = "UI/LearningIcons/LearningIcon - Coding Skills";
    static constexpr const char* Creativity = "UI/LearningIcons/LearningIcon - Creativity";
    static constexpr const char* CreativityArt = "UI/LearningIcons/LearningIcon - Creativity Art";
    static constexpr const char* CreativityImagination =
        "UI/LearningIcons/LearningIcon - Creativity Imagination";
    static constexpr const char* CreativityMusic =
        "UI/LearningIcons/LearningIcon - Creativity Music";

    // The icon template's path; empty for a value that is no goal.
    static std::string MapPath(LearningGoal goal);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A copy of each goal's icon under iconLayout, in order. A missing icon template is a
    // warning naming its path, and that icon is left out.
    void SetIcons(const std::vector<LearningGoal>& goals);
    // Ends the popup's own back step; a dialog opened above it stays.
    void CloseDialog();
    // The popup's back step is stacked (from its first frame until it is closed).
    bool IsShowing() const { return step_ != nullptr; }

    engine::Ref<engine::Transform> iconLayout;

private:
    INavigationService* navService = nullptr;
    std::shared_ptr<NavigationCommand> step_;
    float savedTimeScale_ = 1;
};

}  // namespace Tamblin::UI

template <>
struct engine::EnumNames<Tamblin::UI::LearningGoal> {
    static const std::vector<std::pair<Tamblin::UI::LearningGoal, const char*>>& Get();
};
