/*
 * Assembles a playable shapes game in code: heroes with tap performers, sound groups, data, a menu
 * and round 1, all tied together by the flow and the menu controller. The constructor only builds
 * and wires. The object with the data, progress, audio, flow and controller stays inactive until
 * Wake, so a test can still change fields or prefs first. The helper methods then read results
 * from outside: the prefs text, the play log, the tap locks and the button images. Exits to the
 * menu are gathered in a list with their success flag.
 */
#include "tests/activities/shapes_counting/shapes/shapes_rig.h"

#include "engine/audio/audio_middleware.h"
#include "engine/prefs/player_prefs.h"
#include "interaction/actors/actions/action_config.h"

namespace ShapesTests {

using kittest::SetField;

ShapesFixture::ShapesFixture() {
    testkit::levels::HeroOptions options;
    // Runs before each hero is activated, so the actor wakes with its drag and its new tap
    // performer both in its list.
    options.beforeActivation = [](testkit::levels::TestHero& h) {
        auto* tap = h.object->AddComponent<::Game::Interaction::Performers::SimpleOnTapAction>();
        auto* config = engine::ConfigAsset::CreateInstance<
            ::Game::Interaction::Actors::Actions::ActionConfig>();
        config->SetId("onTapped");
        tap->SetActionConfig(config);
        h.actor->SetActionPerformers({h.drag, tap});
    };
    AddHeroes(options);

    std::string groups = R"({"groups": {)";
    auto group = [&](const std::string& key) {
        // The text ends in an opening brace only before the first entry, so each later entry gets
        // a comma in front and the JSON stays valid.
        if (groups.back() != '{') groups += ",";
        groups += "\"" + key + R"(": {"3d": true, "variations": [{"name": "v", "length": 1}]})";
    };
    for (const char* key : {"press", "release", "sting", "pop", "confetti"}) group(key);
    // Adds a cheer and three shape names per hero: with the five shared groups that makes 5 + 3 x
    // 4 = 17.
    for (const char* hero : {"zinni", "bunjo", "pibbo"}) {
        group(std::string(hero) + "_cheer");
        for (const char* shape : kShapes) group(std::string(hero) + "_" + shape);
    }
    groups += "}}";
    // EXPECT, because a constructor cannot use ASSERT. If the text is refused, the building goes
    // on and the test is marked as failed.
    EXPECT_TRUE(engine::AudioMiddleware::LoadSoundGroups(groups));

    auto* core = engine::SceneObject::Create("GameFlow");
    // Stays inactive to the end of the constructor; Wake is what turns it on.
    core->SetActive(false);
    data = core->AddComponent<sh::Data::GameData>();
    for (const char* shape : kShapes) {
        sh::Data::SymbolData symbol;
        symbol._symbolName = shape;
        symbol._silhouette = kittest::MakeSprite(std::string(shape) + "_outline");
        // The order fixes the indexes that the tests compare against: "_a" is variant 0 and "_b"
        // variant 1.
        for (const char* variant : {"_a", "_b"})
            symbol._symbol.emplace_back(kittest::MakeSprite(shape + std::string(variant)));
        data->_shapeSymbols.push_back(symbol);
    }
    // Deliberately not the length of the list, which has three shapes; tests that need another
    // limit set their own.
    data->_maxNumberofShapes = 2;
    data->_inactivitySignalInterval = 5;
    save = core->AddComponent<sh::Data::SaveData>();
    audio = core->AddComponent<sh::AudioManager>();
    audio->_soundGroup_ButtonPress = "press";
    audio->_soundGroup_ButtonRelease = "release";
    audio->_soundGroup_CelebrationMediumSting = "sting";
    audio->_soundGroup_Pop_Mouth = "pop";
    audio->_soundGroup_Confetti = "confetti";
    for (eVorbo hero : {eVorbo::Zinni, eVorbo::Bunjo, eVorbo::Pibbo}) {
        sh::AudioManager::VO vo;
        vo._vorbo = hero;
        std::string name(sh::Data::VorboName(hero));
        // Lower case, to match the keys of the groups loaded above. The shape keeps its capital,
        // as in "zinni_Circle"; a mismatch would name a group that does not exist.
        for (auto& c : name) c = static_cast<char>(std::tolower(c));
        vo._soundGroup_CelebrateMedium = name + "_cheer";
        for (const char* shape : kShapes)
            vo._soundGroup_Shapes.push_back({shape, name + "_" + shape, ""});
        audio->_VOs.push_back(vo);
    }

    engine::Transform* canvas = rig.canvas->transform();
    background =
        testkit::CentredRect("GameBackground", canvas, {960, 540}, {1920, 1080})->sceneObject();
    roundBar = testkit::CentredRect("RoundBar", canvas, {960, 1000}, {1920, 100})->sceneObject();
    home = testkit::CentredRect("Home", canvas, {100, 1000})->sceneObject();
    engine::RectTransform* menuRect = testkit::CentredRect("Menu", canvas, {960, 130}, {1920, 260});
    menuScreen = menuRect->sceneObject()->AddComponent<sh::Screens::ScreenBase>();
    // One sprite shared by all the buttons, so any other sprite on a button shows that the menu
    // changed it.
    sceneSprite = kittest::MakeSprite("scene");
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 660, 960 and 1260, which leaves 100 between buttons 200 wide. Each
        // object bears its shape's name, and that name is what a press passes on to the round.
        engine::RectTransform* b = testkit::CentredRect(
            kShapes[i], menuRect, {660.0f + 300.0f * static_cast<float>(i), 130}, {200, 200});
        b->sceneObject()->AddComponent<engine::Image>()->SetSprite(sceneSprite);
        buttons.push_back(b->sceneObject()->AddComponent<engine::Button>());
    }

    // Round 1.
    engine::RectTransform* screenRect =
        testkit::CentredRect("Round1", canvas, {960, 540}, {1920, 1080});
    // Switched off before the screen component is added, so nothing in round 1 wakes until its
    // references are set and the round is opened.
    screenRect->sceneObject()->SetActive(false);
    round1 = screenRect->sceneObject()->AddComponent<sh::Screens::Screen_Round1>();
    rig.MakeDispenser();
    // Keeps the dispenser's place in the world under its new parent. It is switched on next, yet
    // stays dormant as long as the screen above it is off.
    rig.dispenser->transform()->SetParent(screenRect, true);
    rig.dispenser->sceneObject()->SetActive(true);
    engine::RectTransform* area =
        testkit::CentredRect("GameArea", screenRect, {1160, 540}, {600, 600});
    engine::RectTransform* target =
        testkit::CentredRect("Silhouette", area, {1160, 540}, {300, 300});
    silhouette = target->sceneObject()->AddComponent<sh::DropTarget>();
    target->sceneObject()->AddComponent<engine::Image>();
    auto* anim = rig.Player(target->sceneObject());
    // Set by field name, with each value wrapped in a Ref to match the field's type.
    SetField(silhouette, "_animation", engine::Ref<engine::Animation>(anim));
    // Takes 0.25 s to widen the silhouette from 0 to 1. The round's tests look for this clip by
    // its name, "TargetShow".
    SetField(silhouette, "_animClip_Show",
             engine::Ref<engine::AnimationClip>(
                 kittest::MakeCurveClip("TargetShow", 0.25f, "", "localScale.x", 0, 1)));
    SetField(silhouette, "_animClip_Hide",
             engine::Ref<engine::AnimationClip>(kittest::MakeClip("TargetHide", 0.25f)));
    SetField(silhouette, "_animClip_Signal",
             engine::Ref<engine::AnimationClip>(kittest::MakeClip("TargetSignal", 1.0f)));
    area->sceneObject()->AddComponent<sh::DropTargetManager>();
    next = testkit::CentredRect("Next", screenRect, {1800, 100})
               ->sceneObject()
               ->AddComponent<engine::Button>();
    confetti = testkit::CentredRect("Confetti", screenRect, {960, 540})->sceneObject();
    confetti->SetActive(false);
    engine::RectTransform* fingerRect = testkit::CentredRect("Tutorial", screenRect, {960, 540});
    finger = fingerRect->sceneObject()->AddComponent<sh::Screens::Tutorial::TutorialFinger>();
    finger->_dispenser = rig.dispenser;
    finger->_dropTarget = silhouette;
    finger->_canvas = rig.canvas;
    finger->_imgFinger = testkit::CentredRect("Finger", fingerRect, {960, 540})
                             ->sceneObject()
                             ->AddComponent<engine::Image>();
    // The pause, in seconds, that opens each loop of the finger. The finger test's waits are
    // chosen around it, so changing it means changing them.
    finger->_inactionDelay = 1;
    round1->_dispenser = rig.dispenser;
    round1->_gameArea = area;
    round1->_dropTarget = silhouette;
    round1->_btnNextShape = next;
    round1->_confetti = confetti;
    round1->_tutorial = finger;

    // Added before the controller, so the flow comes first when the object is activated.
    flow = core->AddComponent<sh::GameFlow>();
    SetField(flow, "_screenMainMenu", engine::Ref<sh::Screens::ScreenBase>(menuScreen));
    SetField(flow, "_screenRound1", engine::Ref<sh::Screens::Screen_Round1>(round1));
    menu = core->AddComponent<sh::ShapesController>();
    menu->gameFlow = flow;
    menu->menu = menuRect->sceneObject();
    menu->homeButton = home;
    // The bar stands in as the back button, so its active flag shows whether the menu has revealed
    // that button.
    menu->backButton = roundBar;
    menu->gameBackground = background;
    for (auto* b : buttons) menu->shapeButtons.emplace_back(b);
    menu->characterParty = party;
    menu->cameraSystem = cameras;
    // The callback holds a pointer to this fixture, and the exits are listed in the order they
    // happen.
    flow->OnExitToSubMenu.Add([this](bool ok) { exits.push_back(ok); });
}

// Activates the one object that carries data, progress, audio, flow and controller, so they all
// wake in this call. The flow still needs a frame before it enters the menu.
void ShapesFixture::Wake() {
    flow->sceneObject()->SetActive(true);
}

std::string ShapesFixture::Stored() {
    return engine::PlayerPrefs::GetString(sh::Data::SaveData::SAVE_KEY__COMPLETED_SHAPES);
}

// Copies the keys of the whole log in the order played; repeats are kept, so callers can count
// them.
std::vector<std::string> ShapesFixture::PlayedKeys() const {
    std::vector<std::string> keys;
    for (const auto& play : engine::AudioMiddleware::plays()) keys.push_back(play.key);
    return keys;
}

// The tap performer is found through its tapping interface, but the lock belongs to another one,
// hence the cast across. Both must be present on the hero, which the performer added in the
// constructor provides.
bool ShapesFixture::TapLocked(testkit::levels::TestHero& hero) const {
    auto* tap = hero.actor->GetPerformer<::Game::Interaction::Performers::ITappable>();
    return dynamic_cast<::Game::Interaction::Performers::IActionPerformer*>(tap)->IsLocked();
}

// The index follows kShapes: 0 is Circle, 1 Square, 2 Triangle. It is not range-checked, so it
// must stay within those three.
engine::Image* ShapesFixture::ButtonImage(int i) const {
    return buttons[static_cast<std::size_t>(i)]->sceneObject()->GetComponent<engine::Image>();
}

}  // namespace ShapesTests
