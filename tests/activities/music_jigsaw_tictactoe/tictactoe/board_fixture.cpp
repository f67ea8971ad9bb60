/*
 * Builds a working tic-tac-toe scene from code and gives tests the means to drive it and read it
 * back. The constructor loads the sounds and heroes, MakePark adds the table and the seated
 * characters, and MakeBoard adds the game with its tiles and controls. MakePark comes first when
 * the game needs a table, since MakeBoard passes on whatever `table` holds, null included. Open
 * then starts a round, Place fills in a position, and the remaining methods report tile states,
 * sounds and music. Park and board are each assembled under an inactive root and switched on once
 * their parts are connected.
 */
#include "tests/activities/music_jigsaw_tictactoe/tictactoe/board_fixture.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace TicTacToeTests {

namespace {
using Tamblin::Audio::SoundConfig;

// Creates a fresh config on each call. The key has to be among the groups loaded in the
// constructor for the sound to count as played.
SoundConfig* Sound(const std::string& key) {
    auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
    sound->SetSoundKey(key);
    return sound;
}

engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// Used twice in the constructor, for the sound groups and for the heroes' voice, so a line added
// here gets both under the same "VO_" key.
constexpr const char* kLines[] = {"Ahem",     "CelebrateBig", "DisappointedAw",
                                  "Greeting", "ReliefAhh",    "SurpriseAmazed",
                                  "Ugh",      "Weeee"};
}  // namespace

BoardFixture::BoardFixture() {
    std::string groups = R"({"groups": {)";
    bool first = true;
    // Appends one group with a single variation of 0.2 s. The comma goes in front of each entry
    // but the first, because JSON allows none after the last.
    auto add = [&](const std::string& key) {
        groups += (first ? "" : ",") + ("\"" + key +
                                        "\": {\"variations\": [{\"name\": \"v\", "
                                        "\"length\": 0.2}]}");
        first = false;
    };
    for (const char* key :
         {"qxv_tictactoe_sfx_enter_game", "qxv_tictactoe_sfx_game_board_open",
          "qxv_tictactoe_sfx_idle_board_call_to_action", "qxv_tictactoe_sfx_player_piece_placement",
          "qxv_tictactoe_sfx_opponent_piece_placement", "qxv_tictactoe_sfx_spinner_open",
          "qxv_tictactoe_sfx_spinning_wheel", "qxv_tictactoe_sfx_play_again_button_press",
          "qxv_tictactoe_sfx_play_again_button_release", "qxv_tictactoe_sfx_exit_game",
          "qxv_tictactoe_sfx_game_board_close", "qxv_tictactoe_sfx_game_win",
          "qxv_tictactoe_sfx_game_lose", "SFX_Tile_Unlocked", "SFX_Tile_Locked", "SFX_Win",
          "SFX_Spring"})
        add(key);
    for (const char* line : kLines) add(std::string("VO_") + line);
    // Closes the "groups" object and then the outer one, both opened in the first string.
    groups += "}}";
    // The ASSERT macros of GoogleTest cannot be used in a constructor, so a failed load is
    // recorded and the set-up carries on.
    EXPECT_TRUE(engine::AudioMiddleware::LoadSoundGroups(groups));

    auto* voice = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
    for (const char* line : kLines) voice->SetLine(line, Sound(std::string("VO_") + line));
    testkit::levels::HeroOptions options;
    options.voice = voice;
    // The hook adds the three extra triggers to each hero's animator controller, and it must be in
    // the options before AddHeroes receives them.
    options.beforeActivation = [](testkit::levels::TestHero& h) {
        for (const char* trigger : {"SitDown", "HeroPose", "ShowObject"})
            h.animator->runtimeAnimatorController()->AddParameter(
                trigger, engine::AnimatorControllerParameterType::Trigger);
    };
    AddHeroes(options);

    // Music() finds these loops by the names of their scene objects.
    for (const char* name : {"ParkMusicLoop", "GameMusicLoop"}) {
        auto* loop =
            engine::SceneObject::Create(name)->AddComponent<engine::ScenePlaylistController>();
        static_cast<void>(loop);
    }
    homeImage = UiObject("Home", nullptr)->AddComponent<engine::Image>();
    homeImage->sceneObject()->SetTag("HomeButton");
    auto* ui = engine::SceneObject::Create("UICamera");
    ui->SetTag("UICamera");
    ui->transform()->SetPosition({0, 5, -5});
    uiCamera = ui->AddComponent<engine::Camera>();
    // Starts switched off, so a test that finds it enabled knows that the code it ran turned it
    // on.
    uiCamera->SetEnabled(false);

    red.m_NormalColor = engine::Color(1, 0, 0, 1);
}

BoardFixture::~BoardFixture() {
    // The audio layer is static and outlives the fixture; without the reset, its groups and play
    // log would carry over into the next test and upset the counts.
    engine::AudioMiddleware::Reset();
}

void BoardFixture::MakePark(const std::string& leader, const engine::Vector3& tablePlace) {
    // The leader is chosen before the level object is switched on, so the first placement of the
    // characters already sees it.
    party->SetLeader(leader);
    levelObject = engine::SceneObject::Create("pfb_ttt_level_tictactoe");
    levelObject->SetActive(false);
    table = engine::SceneObject::Create("Table")->transform();
    table->SetPosition(tablePlace);
    tableProp = engine::SceneObject::Create("TableProp");
    props = levelObject->AddComponent<ttt::TicTacToe_PropsController>();
    props->SetParts(tableProp->transform(), nullptr);
    const float benchX[] = {-6, 0, 6};
    int i = 0;
    // This order fixes both the index in `heroes` and the bench: Zinni is 0 at x = -6, Bunjo 1 at
    // x = 0 and Pibbo 2 at x = 6.
    for (auto* hero : {zinni.character, bunjo.character, pibbo.character}) {
        auto* object = engine::SceneObject::Create(std::string("TTT_") + hero->Name());
        object->transform()->SetParent(levelObject->transform(), false);
        auto* bench = engine::SceneObject::Create("Bench")->transform();
        bench->SetPosition({benchX[i++], 0, -6});
        auto* character = object->AddComponent<ttt::TicTacToe_Character>();
        character->SetParts(hero, bench);
        // The list is appended to and not cleared, unlike `board` in MakeBoard, so the park is
        // meant to be made once per test.
        heroes.push_back(character);
    }
    characters = levelObject->AddComponent<ttt::TicTacToe_CharactersController>();
    characters->SetParts(party, table, heroes);
    levelObject->SetActive(true);
    Frames(1);
}

void BoardFixture::MakeBoard(float robotPause) {
    // Forgets the pointers of an earlier board, so the tile and strike lists start empty; the old
    // scene objects are not destroyed by this.
    board = {};
    board.root = UiObject("TicTacToeBoard", nullptr);
    board.root->SetActive(false);
    board.root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    board.game = board.root->AddComponent<ttt::TicTacToe_Game>();
    board.ai = board.root->AddComponent<ttt::TicTacToe_AI>();
    board.ai->SetGame(board.game);
    board.ai->SetRandomnessFactor(0);
    board.ai->SetSelectTimeToWait(robotPause);
    board.referee = board.root->AddComponent<ttt::TicTacToe_WinCheck>();
    board.cells = UiObject("Board", board.root->transform());
    // The loop variable is both the tile's id and its index in `board.tiles`, and Tap and Place
    // rely on the two being equal.
    for (int id = 0; id < 9; ++id) {
        auto* cell = UiObject("Tile" + std::to_string(id), board.cells->transform());
        auto* tile = cell->AddComponent<ttt::TicTacToe_Tile>();
        auto* mark = UiObject("Mark", cell->transform());
        mark->SetActive(false);
        ttt::TicTacToe_Tile::Parts parts;
        parts.id = id;
        parts.button = cell->AddComponent<engine::Button>();
        parts.game = board.game;
        parts.mark = mark->AddComponent<engine::Image>();
        parts.onPressUnlocked = Sound("SFX_Tile_Unlocked");
        parts.onPressLocked = Sound("SFX_Tile_Locked");
        parts.redColors = red;
        tile->SetParts(parts);
        board.tiles.push_back(tile);
    }
    // Three rows, three columns and two diagonals make eight winning lines, with one strike image
    // for each.
    for (int line = 0; line < 8; ++line)
        board.strikes.push_back(UiObject("Strike" + std::to_string(line), board.root->transform())
                                    ->AddComponent<engine::RawImage>());
    board.referee->SetParts(board.game, board.strikes, playerColor);
    auto* spinnerObject = UiObject("Spinner", board.root->transform());
    spinnerObject->SetActive(false);
    board.spinner = spinnerObject->AddComponent<ttt::TicTacToe_SpinnerSelectCharacter>();
    ttt::TicTacToe_SpinnerSelectCharacter::Parts spinner;
    spinner.game = board.game;
    spinner.hand = UiObject("Hand", spinnerObject->transform())->transform();
    board.spinner->SetParts(spinner);
    board.particles =
        engine::SceneObject::Create("WinParticles")->AddComponent<engine::ParticleSystem>();
    // Keeps the particles still when the scene starts, so that seeing them play means something
    // asked for it.
    board.particles->main().playOnAwake = false;
    auto* reset = UiObject("Reset", board.root->transform());
    auto* texture = engine::Texture2D::Create(4, 4);
    resetSprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
    // Cut from the same texture but a separate object from resetSprite, so tests can tell by
    // pointer which one the button shows.
    blueSprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 2));
    reset->AddComponent<engine::Image>()->SetSprite(resetSprite);
    board.reset = reset->AddComponent<ttt::TicTacToe_ResetButton>();
    board.reset->SetParts(reset->AddComponent<engine::Button>(), board.game, resetSprite,
                          blueSprite);
    board.back = board.root->AddComponent<ttt::TicTacToe_BackButton>();
    auto* backButton = UiObject("Back", board.root->transform())->AddComponent<engine::Button>();
    selectTemplate = engine::SceneObject::Create("CharacterSelect");
    board.back->SetParts(backButton, selectTemplate);

    // Filled in last because it gathers the parts made above. `table` comes from MakePark and
    // stays null if that was not called.
    ttt::TicTacToe_Game::Parts parts;
    parts.tiles = board.tiles;
    parts.ai = board.ai;
    parts.winCheck = board.referee;
    parts.board = board.cells;
    parts.table = table;
    parts.spinner = board.spinner;
    parts.winParticles = board.particles;
    parts.playerWinSound = Sound("SFX_Win");
    parts.bunjoSpringJump = Sound("SFX_Spring");
    board.game->SetParts(parts);
    board.root->SetActive(true);
    Frames(1);
}

void BoardFixture::Open(bool robotStarts) {
    // Skips the spinning: the spinner is hidden and its result is handed straight to the game.
    board.spinner->sceneObject()->SetActive(false);
    board.game->OnSpinnerSelectedCharacter(robotStarts);
    Frames(1);  // the tiles' first frame: their buttons answer from now on
}

// Needs at least nine characters, as the loop reads indexes 0 to 8 unchecked. Marks go in by cell
// order and not in the order of a real game, so the turn is forced before each one. For
// "XO.X....." cells 0, 1 and 3 are filled, and the two crosses cost 2.2 simulated seconds.
void BoardFixture::Place(std::string_view cells) {
    // The long wait stays in force after Place returns, so a test that wants the robot to move
    // again has to set a shorter one.
    board.ai->SetSelectTimeToWait(1000);  // the robot's own choices never come due
    for (int id = 0; id < 9; ++id) {
        if (cells[id] == '.') continue;
        board.game->SetPlayerTurn(cells[id] == 'O');
        board.tiles[id]->SelectTile();
        // Marks after a decided game are dropped: in "XXX..O..." the third cross ends it and the
        // nought in cell 5 is never placed.
        if (board.game->GameOver()) return;
        if (cells[id] == 'X') Seconds(1.1);  // the change pause
    }
}

int BoardFixture::PlaysOf(std::string_view key) const {
    const auto& plays = engine::AudioMiddleware::plays();
    // The log also holds requests that did not sound, so both the key and the `played` result must
    // match.
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const auto& p) {
        return p.key == key && p.result.played;
    }));
}

std::vector<STATE> BoardFixture::States() const {
    // Built anew on each call in cell order, so entry 4 is the centre tile and an earlier result
    // does not follow later moves.
    std::vector<STATE> states;
    for (auto* tile : board.tiles) states.push_back(tile->State());
    return states;
}

int BoardFixture::Count(STATE state) const {
    const auto states = States();
    return static_cast<int>(std::count(states.begin(), states.end(), state));
}

engine::PlaylistController& BoardFixture::Music(std::string_view name) const {
    // The pointer is dereferenced unchecked, so the name must be one of the two loops made in the
    // constructor.
    return *engine::PlaylistController::InstanceByName(name);
}

}  // namespace TicTacToeTests
