/*
 * Builds a small but complete coding game in memory for the tests. Compose makes sleeping
 * templates for windows, challenges and heroes, gathers them in configurations, then assembles the
 * scene object and constructs its dependency container on top of one holding the fake level and
 * touch service. The scene stays inactive until Start, so a test can change the configurations or
 * resolve services first. PlayTo then goes through the selection windows as a player would. SetUp
 * must run before Compose, and TearDown takes back the one service registered globally.
 */
#include "tests/activities/coding/coding_game.h"

#include "core/services/service_container.h"
#include "engine/di/context.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/world_test.h"

namespace codingtest {

namespace {
// With no parent the rectangle becomes a root object. Otherwise it keeps its local values under
// the parent, so positions set afterwards are relative to it.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
    auto* go = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) go->transform()->SetParent(parent, false);
    return dynamic_cast<engine::RectTransform*>(go->transform());
}
}  // namespace

void CodingGameTest::SetUp() {
    Quillmoth::Core::ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(analytics);
}

// The service container is shared by the whole process, so the registration made in SetUp must be
// withdrawn, or the next test would find this one's service.
void CodingGameTest::TearDown() {
    Quillmoth::Core::ServiceContainer::RemoveService<Tamblin::Analytics::AnalyticsService>();
}

void CodingGameTest::LevelPages(vc::Ui::Selection::LevelsSelectionWindow* window,
                                engine::RectTransform* parent, int count) {
    namespace sel = vc::Ui::Selection;
    parent->SetSizeDelta({1920, 1080});
    auto* strip = MakeRect("Pages", parent);
    std::vector<sel::LevelsPage> pages;
    for (int p = 0; p < count; ++p) {
        sel::LevelsPage page;
        page.rec = MakeRect("Page" + std::to_string(p + 1), strip);
        page.group = page.rec->sceneObject()->AddComponent<engine::GridLayoutGroup>();
        for (int i = 1; i <= 6; ++i) {
            // Levels are numbered from 1 across the pages, six to a page: the first button of the
            // third page is 2 * 6 + 1 = 13, and three pages end at 18.
            const int level = p * 6 + i;
            auto* button = MakeRect("Level" + std::to_string(level), page.rec.get())
                               ->sceneObject()
                               ->AddComponent<engine::Button>();
            // The buttons begin inactive, so one that is showing later has been switched on by the
            // game's code.
            button->sceneObject()->SetActive(false);
            page.levelButtons.push_back({level, button, nullptr});
        }
        pages.push_back(page);
    }
    auto arrow = [&](const char* name) {
        return MakeRect(name, parent)->sceneObject()->AddComponent<engine::Button>();
    };
    window->SetStrip(strip, pages, arrow("Next"), arrow("Previous"));
    window->SetCellSettings({{1, 400, 60}});
}

void CodingGameTest::EditorParts(vc::Ui::Coding::CodingCanvas* window,
                                 engine::RectTransform* rect) {
    namespace ed = vc::Ui::Coding;
    using vc::DirectionCommand;
    auto* canvas = rect->sceneObject()->AddComponent<engine::Canvas>();
    rect->SetSizeDelta({1920, 1080});
    ed::CodingCanvas::Parts parts;
    // Places a 100 by 100 rectangle at a known position, so that a test can work out where to
    // touch and no two controls overlap by accident of a default size.
    auto place = [&](const std::string& name, engine::Transform* under, engine::Vector2 at) {
        auto* r = MakeRect(name, under);
        r->SetSizeDelta({100, 100});
        r->SetAnchoredPosition(at);
        return r;
    };
    parts.runButton =
        place("Run", rect, {800, -400})->sceneObject()->AddComponent<engine::Button>();
    parts.resetButton =
        place("Reset", rect, {600, -400})->sceneObject()->AddComponent<engine::Button>();
    parts.draggableAnchor = place("Anchor", rect, {0, 0});
    parts.commandIndicator = place("Indicator", rect, {-600, -250});
    auto* row = place("Row", rect, {0, -550});
    parts.commandsPanel = row->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    parts.commandsPanel->SetPadding({40, 0, 0, 0});
    parts.decoration = place("Decoration", row, {0, 0})->sceneObject();
    for (int i = 0; i < 6; ++i) {
        // The slots run from x = -600 to 150 in steps of 150, level with the run and reset
        // buttons.
        auto* slotRect = place("Slot" + std::to_string(i), rect, {-600.0f + 150 * i, -400});
        slotRect->sceneObject()->AddComponent<engine::Image>();
        auto* slot = slotRect->sceneObject()->AddComponent<ed::CommandSlot>();
        auto* hint = place("Hint", slotRect, {0, 0})->sceneObject()->AddComponent<engine::Image>();
        // The hint covers the slot's own image at the same place and size, so it must not catch
        // the touches meant for the slot. The finger images below are excluded for the same
        // reason.
        hint->SetRaycastTarget(false);
        auto* arrowRect = place("Arrow", slotRect, {0, 0});
        auto* image = arrowRect->sceneObject()->AddComponent<engine::Image>();
        // An empty slot shows no arrow, so the arrow's object starts inactive.
        arrowRect->sceneObject()->SetActive(false);
        arrowRect->sceneObject()->AddComponent<ed::ReorderableCommand>()->SetSlot(slot);
        slot->SetImages(image, hint);
        parts.slots.push_back(slot);
    }
    const DirectionCommand arrows[] = {DirectionCommand::Up, DirectionCommand::Right,
                                       DirectionCommand::Left, DirectionCommand::Down};
    for (int j = 0; j < 4; ++j) {
        // The palette stands in a column at x = 800, at heights 300, 150, 0 and -150, in the order
        // of the array above.
        auto* arrowRect = place("Palette" + std::to_string(j), rect, {800, 300.0f - 150 * j});
        auto* image = arrowRect->sceneObject()->AddComponent<engine::Image>();
        auto* arrow = arrowRect->sceneObject()->AddComponent<ed::DraggableCommand>();
        arrow->SetDirection(arrows[j]);
        auto* sprite = engine::Sprite::Create(nullptr, {});
        image->SetSprite(sprite);
        parts.arrows.push_back(arrow);
        // Each direction gets two sprites of its own, so an image can be matched to its direction
        // by comparing pointers.
        parts.sprites.push_back({arrows[j], sprite, engine::Sprite::Create(nullptr, {})});
    }
    auto* finger = rect->sceneObject()->AddComponent<ed::OnboardingFingerController>();
    auto* drag = place("Finger", rect, {0, 0});
    auto* dragImage = drag->sceneObject()->AddComponent<engine::Image>();
    dragImage->SetRaycastTarget(false);
    auto* onPlay = place("PlayFinger", rect, {0, 0})->sceneObject()->AddComponent<engine::Image>();
    onPlay->SetRaycastTarget(false);
    // The last argument is an anchor at the run button's own position, where the second finger
    // image has to point.
    finger->SetParts(window, canvas, dragImage, onPlay, drag,
                     place("PlayAnchor", rect, {800, -400}));
    finger->SetSettings({{1, DirectionCommand::Right}}, {{100, 1}, {200, 2}});
    window->SetOnboardingFinger(finger);
    auto* selector = rect->sceneObject()->AddComponent<ed::CommandsSelector>();
    selector->SetRaycaster(canvas);
    window->SetParts(parts);
}

// The window is named after its type. The branches have to be decided at compile time, because
// each helper takes one window type and would not compile for the others. The definition can stay
// in this source file only as long as the template is used nowhere else.
template <class T>
void CodingGameTest::AddWindowTemplate(int kind) {
    auto* rect = MakeRect(std::string(engine::TypeOf<T>().name), templates->transform());
    auto* window = rect->sceneObject()->template AddComponent<T>();
    window->SetSpawnCanvasType(kind);
    if constexpr (std::is_same_v<T, vc::Ui::Selection::LevelsSelectionWindow>)
        LevelPages(window, rect, 3);
    if constexpr (std::is_same_v<T, vc::Ui::Coding::CodingCanvas>) EditorParts(window, rect);
    if constexpr (std::is_same_v<T, vc::Ui::Selection::LoadingWindow>)
        window->SetCurtain(rect->sceneObject()->template AddComponent<engine::CanvasGroup>(),
                           MakeRect("Curtain", rect));
    windows->windows.emplace_back(rect->sceneObject());
}

engine::SceneObject* CodingGameTest::ChallengeTemplate(const std::string& name) {
    auto* go = engine::SceneObject::Create(name);
    go->transform()->SetParent(templates->transform());
    go->AddComponent<vc::Coding::CodingChallengeView>();
    return go;
}

void CodingGameTest::Compose(std::vector<int> levels) {
    // Templates stay active themselves, asleep under an inactive holder, as content templates.
    templates = engine::SceneObject::Create("Templates");
    // The holder is switched off before anything is put under it, so no template wakes while it is
    // being built.
    templates->SetActive(false);
    order = engine::ConfigAsset::CreateInstance<vc::LevelsOrderConfig>();
    auto addLevel = [&](const std::string& id, int challenges) {
        vc::LevelConfig level;
        level.id = id;
        // Each step offers a single candidate, so a test knows which challenge it will get: the
        // second step of Level_1 is Level_1_2.
        for (int i = 1; i <= challenges; ++i) {
            vc::PossibleChallenges c;
            c.challenges.emplace_back(ChallengeTemplate(id + "_" + std::to_string(i)));
            level.listOfPossibleChallenges.push_back(c);
        }
        order->levels.push_back(level);
    };
    // The onboarding level is among the levels but is left out of the ordered ids, which list just
    // the numbered ones.
    addLevel("Level_onboarding", 2);
    // Each number is a level's count of challenges: {2, 3} makes Level_1 with two and Level_2 with
    // three.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string id = "Level_" + std::to_string(i + 1);
        order->levelsOrderIds.push_back(id);
        addLevel(id, levels[i]);
    }
    windows = engine::ConfigAsset::CreateInstance<vc::UiWindowsConfig>();
    // The number is the kind of canvas the window opens on and must be one of the kinds 0 to 2
    // given to the interface controller below.
    AddWindowTemplate<vc::Ui::Selection::LevelsSelectionWindow>(1);
    AddWindowTemplate<vc::Ui::Selection::CharactersSelectionWindow>(1);
    AddWindowTemplate<vc::Ui::Selection::LoadingWindow>(0);
    AddWindowTemplate<vc::Ui::Coding::CodingCanvas>(2);
    AddWindowTemplate<vc::Ui::LevelCompletedWindow>(0);

    scene = engine::SceneObject::Create("CodingGame");
    // The scene is inactive while its parts are added and wired, so none of them wakes before it
    // has its references and services.
    scene->SetActive(false);
    // Outside the game's context: the level's activity context injects it.
    auto* activity = engine::SceneObject::Create("Selection");
    activity->SetActive(false);
    selection = activity->AddComponent<vc::Activities::Selection>();
    auto* board = engine::ConfigAsset::CreateInstance<vc::BoardElementsConfig>();
    for (int hero = 0; hero < 3; ++hero) {
        auto* tpl = engine::SceneObject::Create("Hero" + std::to_string(hero));
        tpl->transform()->SetParent(templates->transform());
        tpl->AddComponent<vc::Coding::CharacterView>();
        vc::Coding::BoardElements dressing;
        dressing.type = static_cast<vc::CharacterType>(hero);
        // Only the type and the character are filled in. The other template lists stay empty, and
        // a test adds those it needs.
        dressing.character = tpl;
        board->elements.push_back(dressing);
    }
    selection->SetConfigs(order, board, windows,
                          engine::ConfigAsset::CreateInstance<vc::GameSettingsConfig>());
    auto* assets = scene->AddComponent<vc::Coding::AssetReferencesHolder>();
    assets->SetActivities(selection, nullptr);
    coroutines = scene->AddComponent<vc::CoroutineProvider>();
    audio = scene->AddComponent<vc::Audio::AudioManager>();
    auto* light = scene->AddComponent<vc::Coding::DirectionalLightAdjuster>();
    auto* camera = scene->AddComponent<vc::CodingCameraController>();
    auto* boardObject = engine::SceneObject::Create("Board");
    boardObject->transform()->SetParent(scene->transform());
    boardRoot = boardObject->AddComponent<vc::Coding::ChallengeViewRoot>();
    auto* canvas = MakeRect("Ui", scene->transform());
    ui = canvas->sceneObject()->AddComponent<vc::Ui::UiController>();
    std::vector<Game::Levels::MiniGames::CanvasRoot> roots;
    for (int kind = 0; kind < 3; ++kind)
        roots.push_back({kind, MakeRect("Root" + std::to_string(kind), canvas)});
    ui->SetCanvases(roots);
    auto* ret = MakeRect("Return", canvas)->sceneObject();
    ret->SetActive(false);
    returnButton = ret->AddComponent<engine::Button>();
    ui->SetReturnButton(returnButton);

    auto* installer = scene->AddComponent<vc::VorboCodingGameInstaller>();
    // The installer gets its references before the context is constructed, since its bindings are
    // made from them at that point.
    installer->SetSceneReferences({boardRoot, assets, camera, coroutines, ui, light, audio});
    auto* context = scene->AddComponent<engine::SceneObjectContext>();
    context->SetComponentInstallers({installer});
    container = std::make_unique<engine::DiContainer>();
    // The level and the touch service are bound in the outer container before Construct, so the
    // game's own container can find them. The outer one is kept in a member so that it outlives
    // this call.
    container->Bind<Game::Levels::Internal::Interfaces::ILevel>().FromInstance(level);
    container->Bind<Game::Interaction::Touch::ITouchInputService>().FromInstance(touch);
    context->Construct(*container, false);
    game = context->Container();
}

void CodingGameTest::Start() {
    // Activating the scene wakes its components; the frame after it lets them start before the
    // test looks at any window.
    scene->SetActive(true);
    Frames(1);
}

// Needs a started game with the level selection open. Each window is looked up anew, since the
// second exists only after the first has closed. A failed assertion leaves only this helper, not
// the test that called it, so the caller runs on.
void CodingGameTest::PlayTo(int levelNumber) {
    auto* levels = Window<vc::Ui::Selection::LevelsSelectionWindow>();
    ASSERT_NE(levels, nullptr);
    levels->Choose(levelNumber);
    Seconds(1);  // the bounce
    ASSERT_NE(Window<vc::Ui::Selection::CharactersSelectionWindow>(), nullptr);
    Window<vc::Ui::Selection::CharactersSelectionWindow>()->OnCharacterSelected(0);
    Seconds(1);  // the exit delay
    Seconds(1);  // the curtain slides in
}

// Gives the type names in the order in which the controller lists its windows, so a test can
// compare the whole list at once.
std::vector<std::string> CodingGameTest::WindowNames() const {
    std::vector<std::string> names;
    for (auto* w : ui->Windows()) names.push_back(w->GetType().name);
    return names;
}

}  // namespace codingtest
