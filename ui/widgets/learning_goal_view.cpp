/*
 * Pauses the game behind a popup and ties the popup's life to one shared back step. Start makes
 * the step, and while step_ is set the popup owes the game its old time scale. The step's action
 * pays that back, clears step_ and destroys the object; OnDestroy pays it back if the action never
 * ran. SetIcons is independent of this and fills the row through MapPath.
 */
#include "ui/widgets/learning_goal_view.h"

#include "core/navigation/i_navigation_service.h"
#include "core/navigation/navigation_command.h"
#include "core/services/service_container.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

// Pairs each enumerator with its text. A new goal needs an entry here as well as a path constant
// and a case in MapPath. The table is built on the first call and lives on, so the returned
// reference stays valid.
const std::vector<std::pair<Tamblin::UI::LearningGoal, const char*>>&
engine::EnumNames<Tamblin::UI::LearningGoal>::Get() {
    using G = Tamblin::UI::LearningGoal;
    static const std::vector<std::pair<G, const char*>> names = {
        {G::ColorMixing, "ColorMixing"},
        {G::ProblemSolving, "ProblemSolving"},
        {G::Shapes, "Shapes"},
        {G::SimpleToolsAndMachines, "SimpleToolsAndMachines"},
        {G::Sorting, "Sorting"},
        {G::VisualArt, "VisualArt"},
        {G::NumbersAndCounting, "NumbersAndCounting"},
        {G::EmotionalConfidence, "EmotionalConfidence"},
        {G::FocusAndAttention, "FocusAndAttention"},
        {G::Math, "Math"},
        {G::MathShapes, "MathShapes"},
        {G::MathSorting, "MathSorting"},
        {G::MathPatterns, "MathPatterns"},
        {G::MathSpacialRelations, "MathSpacialRelations"},
        {G::ExecutiveFunctionPlanning, "ExecutiveFunctionPlanning"},
        {G::ExecutiveFunctionWorkingMemory, "ExecutiveFunctionWorkingMemory"},
        {G::ExecutiveFunctionPersistence, "ExecutiveFunctionPersistence"},
        {G::CodingSkills, "CodingSkills"},
        {G::Creativity, "Creativity"},
        {G::CreativityArt, "CreativityArt"},
        {G::CreativityImagination, "CreativityImagination"},
        {G::CreativityMusic, "CreativityMusic"},
    };
    return names;
}

namespace Tamblin::UI {

// Inside the class a bare name such as Shapes means the path constant, while the enumerator needs
// its LearningGoal:: prefix. Paths can't be built from the enumerator names, since the resource
// spellings differ, as in "Persistance".
std::string LearningGoalView::MapPath(LearningGoal goal) {
    switch (goal) {
        case LearningGoal::ColorMixing:
            return ColorMixing;
        case LearningGoal::ProblemSolving:
            return ProblemSolving;
        case LearningGoal::Shapes:
            return Shapes;
        case LearningGoal::SimpleToolsAndMachines:
            return SimpleToolsAndMachines;
        case LearningGoal::Sorting:
            return Sorting;
        case LearningGoal::VisualArt:
            return VisualArt;
        case LearningGoal::NumbersAndCounting:
            return NumbersAndCounting;
        case LearningGoal::EmotionalConfidence:
            return EmotionalConfidence;
        case LearningGoal::FocusAndAttention:
            return FocusAndAttention;
        case LearningGoal::Math:
            return Math;
        case LearningGoal::MathShapes:
            return MathShapes;
        case LearningGoal::MathSorting:
            return MathSorting;
        case LearningGoal::MathPatterns:
            return MathPatterns;
        case LearningGoal::MathSpacialRelations:
            return MathSpacialRelations;
        case LearningGoal::ExecutiveFunctionPlanning:
            return ExecutiveFunctionPlanning;
        case LearningGoal::ExecutiveFunctionWorkingMemory:
            return ExecutiveFunctionWorkingMemory;
        case LearningGoal::ExecutiveFunctionPersistence:
            return ExecutiveFunctionPersistence;
        case LearningGoal::CodingSkills:
            return CodingSkills;
        case LearningGoal::Creativity:
            return Creativity;
        case LearningGoal::CreativityArt:
            return CreativityArt;
        case LearningGoal::CreativityImagination:
            return CreativityImagination;
        case LearningGoal::CreativityMusic:
            return CreativityMusic;
    }
    return {};
}

void LearningGoalView::Awake() {
    navService = Quillmoth::Core::ServiceContainer::GetService<INavigationService>();
}

void LearningGoalView::Start() {
    // Read before the pause below, or the step would restore 0. A game running at 1 returns to 1;
    // one already stopped at 0 stays stopped after closing.
    const float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::Ref<LearningGoalView> self = this;
    // The scale is captured by value and restored before self is tested, so the game resumes even
    // if the view has gone. Clearing step_ ahead of Destroy tells OnDestroy that the scale is
    // already back, so it doesn't write it again.
    step_ = std::make_shared<DialogNavigationCommand>([self, timeScale] {
        engine::Time::SetTimeScale(timeScale);
        if (!self) return;
        self->step_.reset();
        engine::Object::Destroy(self->sceneObject());
    });
    savedTimeScale_ = timeScale;
    // Without a service step_ still exists, and CloseDialog can run it directly.
    if (navService) navService->PushNavigationCommand(step_);
}

// A step still held here means its back action has not run.
void LearningGoalView::OnDestroy() {
    // Gone without its step (a scene load emptied the stack): the game must not stay paused.
    if (step_) engine::Time::SetTimeScale(savedTimeScale_);
    step_.reset();
}

void LearningGoalView::SetIcons(const std::vector<LearningGoal>& goals) {
    for (LearningGoal goal : goals) {
        const std::string path = MapPath(goal);
        auto* icon = engine::Resources::Load<engine::SceneObject>(path);
        if (!icon) {
            engine::Debug::LogWarning("[LearningGoalView] No learning icon at " + path, this);
            continue;
        }
        // Earlier icons are not cleared, so a second call adds to the row, and a goal listed twice
        // gets two icons. Without iconLayout the icons go under the popup itself.
        engine::Instantiate(icon, iconLayout ? iconLayout.get() : transform());
    }
}

void LearningGoalView::CloseDialog() {
    // Before Start and after closing there is no step, so a repeated press does nothing.
    if (!step_) return;
    if (navService && navService->RemoveNavigationCommand(step_.get())) return;
    // Not stacked (no navigation service): run the step's own back action.
    auto step = step_;
    // The local copy keeps the command alive while its action clears step_, which could otherwise
    // be the last owner of the running step.
    step->Back();
}

}  // namespace Tamblin::UI

// Only the icon parent is registered as a field; the step and the saved scale are set afresh in
// Start.
ENGINE_REGISTER(Tamblin::UI::LearningGoalView, engine::GameBehaviour, "Tamblin.UI.LearningGoalView",
                t.Field("iconLayout", &Tamblin::UI::LearningGoalView::iconLayout);
                t.Method("CloseDialog", &Tamblin::UI::LearningGoalView::CloseDialog))
