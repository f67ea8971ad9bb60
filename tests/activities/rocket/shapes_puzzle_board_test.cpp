// The shapes puzzle's board on an overlay canvas (world units are pixels): rounds loaded into
// the silhouette and the box, the tutorial, hints, errors and the advance, and reopening.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "activities/rocket/shapes_puzzle/shape_controller.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_config.h"
#include "activities/rocket/shapes_puzzle/slot_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_event_data.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/screen_canvas.h"

namespace ActivitiesTests {

namespace sp = Tamblin::Activities::Rocket::ShapesPuzzle;
using engine::Vector3;
using Tamblin::Audio::SoundConfig;

// A test fills data through Puzzle and PuzzlePiecesPerRound, then calls MakeBoard, then Show,
// which gives the round time to load and start. From there it plays through DropInSlot, DropWrong
// and SolveRound, which go through the pieces' own drag and drop handlers.
class ShapesPuzzleBoardTest : public testkit::levels::LevelFixture {
protected:
    // The step in seconds that is passed to Seconds and Frames, so drags, fades and placements
    // advance in small, equal frames.
    static constexpr float kStep = 0.02f;

    // Sizes are in the board's pixels and decide the packing. The name comes back with "(Clone)"
    // added on the loaded piece, so tests that look for a piece by name need distinct ones.
    struct PieceShape {
        std::string name;
        sp::PieceEnum kind;
        int sizeX = 50, sizeY = 50;
    };

    void SetUp() override {
        AddHeroes();
        canvas = testkit::ScreenCanvas();
        // As the activity's canvas, handed the level's camera though it is an overlay.
        canvas->SetWorldCamera(camera);
        layer = testkit::CentredRect("Layer", canvas->transform(), {960, 540}, {1920, 1080});
        grid = testkit::CentredRect("Grid", layer, {300, 540}, {300, 800});
        for (int c = 0; c < 2; ++c) {
            // Cells are numbered down the columns: cells[0] to cells[4] are in the first, cells[5]
            // to cells[9] in the second. The packing tests count on this numbering.
            auto* column = testkit::CentredRect("Column" + std::to_string(c), grid,
                                                {200.f + 150 * c, 540}, {150, 800});
            for (int i = 0; i < 5; ++i) {
                auto* cell = testkit::CentredRect("Cell" + std::to_string(c * 5 + i), column,
                                                  {200.f + 150 * c, 200.f + 150 * i}, {150, 100});
                cell->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
                cells.push_back(cell->sceneObject());
            }
        }
        // Centred at y 540 and 800 high, the silhouette's area ends at y 940. DropWrong lets go at
        // y 1000, which is outside it.
        slots = testkit::CentredRect("Slots", layer, {1000, 540}, {600, 800});
        confetti = engine::SceneObject::Create("Confetti");
        back = testkit::CentredRect("Back", layer, {100, 100})
                   ->sceneObject()
                   ->AddComponent<engine::Button>();
        config = engine::ConfigAsset::CreateInstance<sp::ShapesPuzzleActivityConfig>();
        // Each sound has its own key, which lets PlaysOf tell the confetti, the hint and the error
        // apart.
        config->ConfettiSFX = Sound("SFX_ShapesPuzzle_Confetti");
        config->SignalingSFX = Sound("SFX_ShapesPuzzle_Hint");
        config->PlacedIncorrectlySFX = Sound("SFX_ShapesPuzzle_Wrong");
        data = engine::ConfigAsset::CreateInstance<sp::ShapesPuzzleActivityData>();
    }

    // Counts the plays with exactly this key and gives 0 for a sound that was not played.
    static int PlaysOf(const std::string& key) {
        int n = 0;
        for (const auto& play : engine::AudioMiddleware::plays()) n += play.key == key ? 1 : 0;
        return n;
    }

    SoundConfig* Sound(const std::string& key) {
        auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
        sound->SetSoundKey(key);
        return sound;
    }

    // A piece template: a kinematic trigger box and its "Visuals" image, kept inactive.
    engine::SceneObject* PieceTemplate(const PieceShape& shape) {
        auto* go = engine::SceneObject::CreateWith<engine::RectTransform>(shape.name);
        go->SetActive(false);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({40, 40});
        box->SetIsTrigger(true);
        // The trigger starts disabled on the template, so an enabled one on a loaded piece is the
        // board's or the piece's doing.
        box->SetEnabled(false);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* visuals = engine::SceneObject::CreateWith<engine::RectTransform>("Visuals");
        visuals->transform()->SetParent(go->transform(), false);
        // Every template gets a sprite of its own, so finding that sprite on a slot proves which
        // piece it came from.
        visuals->AddComponent<engine::Image>()->SetSprite(
            engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}));
        auto* piece = go->AddComponent<sp::PieceController>();
        piece->pieceType = shape.kind;
        piece->trigger = box;
        // A factor on the trigger's size: 40 by 40 with 1.5 becomes the 60 by 60 that the packing
        // test expects.
        piece->snapDistance = 1.5f;
        // Both placement times are a tenth of a second, so the waits of a second or more in the
        // drop helpers leave plenty of room for a piece to settle.
        piece->placementTime = 0.1f;
        piece->tutorialPlacementTime = 0.1f;
        piece->inPositionTolerance = 1;
        piece->inBoxPositionTolerance = 1;
        piece->sizeX = shape.sizeX;
        piece->sizeY = shape.sizeY;
        return go;
    }

    // A silhouette template: one slot per kind, side by side, with an image and an animator.
    engine::SceneObject* SilhouetteTemplate(const std::string& name,
                                            const std::vector<sp::PieceEnum>& kinds) {
        auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        root->SetActive(false);
        root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto* slot =
                engine::SceneObject::CreateWith<engine::RectTransform>("Slot" + std::to_string(i));
            slot->transform()->SetParent(root->transform(), false);
            // Slots are 80 apart and 60 wide, which leaves a gap of 20. A piece's widened trigger
            // is 60 wide too, so one centred on its slot does not touch the neighbour.
            slot->transform()->SetLocalPosition({80.f * float(i), 0, 0});
            auto* box = slot->AddComponent<engine::BoxCollider2D>();
            box->SetSize({60, 60});
            box->SetIsTrigger(true);
            // The image starts without a sprite, so whatever it shows later was put there during
            // play.
            slot->AddComponent<engine::Image>();
            slot->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Controller());
            slot->AddComponent<sp::SlotController>()->pieceType = kinds[i];
        }
        return root;
    }

    // Made at the first call and then shared by every silhouette and slot. Its one state has no
    // transitions to use up a trigger, so a trigger that was set can still be read after many
    // frames.
    engine::AnimatorController* Controller() {
        if (controller) return controller;
        using Type = engine::AnimatorControllerParameterType;
        controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        for (const char* trigger : {"FadeIn", "FadeOut", "FastBlink"})
            controller->AddParameter(trigger, Type::Trigger);
        engine::AnimatorState idle;
        idle.name = "Idle";
        controller->AddLayer("Base Layer").states.push_back(idle);
        return controller;
    }

    // Adds one slot per piece, in the order of the pieces, so child i of the silhouette belongs to
    // piece i. The number of pieces is also what a round selects a puzzle by.
    sp::PuzzleData* Puzzle(const std::string& name, const std::vector<PieceShape>& pieces,
                           int maxErrors = 1) {
        auto* puzzle = engine::ConfigAsset::CreateInstance<sp::PuzzleData>();
        puzzle->SetName(name);
        std::vector<sp::PieceEnum> kinds;
        for (const auto& p : pieces) {
            puzzle->Pieces.emplace_back(PieceTemplate(p));
            kinds.push_back(p.kind);
        }
        puzzle->PuzzleSlots = SilhouetteTemplate(name + "Silhouette", kinds);
        puzzle->MaxNumberOfErrors = maxErrors;
        data->AvailablePuzzles.emplace_back(puzzle);
        return puzzle;
    }

    void MakeBoard() {
        auto* go = engine::SceneObject::Create("Board");
        // The board must not wake before its systems, data and cells are set, so it is activated
        // as the last step.
        go->SetActive(false);
        board = go->AddComponent<sp::ShapesPuzzle>();
        board->SetSystems(cameras, signaling, party);
        board->data = data;
        board->grid = grid;
        board->slotsLocation = slots;
        board->backButton = back;
        board->confettiParticles = confetti;
        board->canvas = canvas;
        // The order of this list is the packing order, so it has to stay the column-by-column
        // order of SetUp.
        for (auto* cell : cells) board->cells.emplace_back(cell);
        board->_shapesPuzzleConfig = config;
        go->SetActive(true);
    }

    // The view shown: the board loads its round and starts its game.
    void Show() {
        // Right after MakeBoard the board is already active and this line changes nothing; only
        // the time that follows counts. After Hide it is what loads the round again.
        board->sceneObject()->SetActive(true);
        Seconds(sp::ShapesPuzzle::RoundStartTime + sp::ShapesPuzzle::FadeAnimationDuration + 0.05,
                kStep);
    }
    void Hide() { board->sceneObject()->SetActive(false); }

    // The index is into the pieces still in the box. Placing one shortens the list, so Piece(0) is
    // a different piece afterwards; keep the pointer to follow one piece. An index past the end
    // throws.
    sp::PieceController* Piece(std::size_t i) const {
        return board->Pieces().at(i)->GetComponent<sp::PieceController>();
    }
    // Gives the first slot that accepts the piece's kind, or null when there is none. DropInSlot
    // uses the result unchecked, so it may only be called for a piece that has a slot.
    sp::SlotController* SlotFor(sp::PieceController* piece) const {
        auto* silhouette = board->Silhouette()->transform();
        for (std::size_t i = 0; i < silhouette->childCount(); ++i) {
            auto* slot = silhouette->GetChild(i)->sceneObject()->GetComponent<sp::SlotController>();
            // The null check passes over silhouette children that carry no SlotController, such as
            // the stray one in the content test.
            if (slot && slot->CanPieceFillSlot(piece->PieceType())) return slot;
        }
        return nullptr;
    }

    // Runs one frame after the move, so that the new position has been processed before the next
    // drag or the drop.
    void DragTo(sp::PieceController* piece, Vector3 at) {
        engine::PointerEventData e;
        e.position = {at.x, at.y};
        piece->DragHandler(&e);
        Seconds(kStep, kStep);
    }
    void DropInSlot(sp::PieceController* piece) {
        // The first drag is at the piece's own position: it begins the drag without moving
        // anything, and the second carries the piece to its target.
        DragTo(piece, piece->transform()->position());
        DragTo(piece, SlotFor(piece)->TargetPosition());
        engine::PointerEventData e;
        piece->DropHandler(&e);
        Seconds(1.2, kStep);
    }
    // Begins like DropInSlot but lets go away from every slot, and the second that follows gives
    // the piece time to return. Each call counts as one error.
    void DropWrong(sp::PieceController* piece) {
        DragTo(piece, piece->transform()->position());
        DragTo(piece, {960, 1000, 0});
        engine::PointerEventData e;
        piece->DropHandler(&e);
        Seconds(1.0, kStep);
    }
    // Plays the tutorial of a fresh board to its end.
    void PlayTutorial() {
        // The assertion is fatal only to this helper. If the tutorial is still running, the
        // failure is recorded and the calling test goes on.
        Seconds(sp::ShapesPuzzle::TutorialStartMovementTime + 1.2, kStep);
        ASSERT_FALSE(board->IsPlayingTutorial());
    }
    // Each accepted drop takes its piece off the list, so the first one is always the next to
    // place. A piece that was refused would keep this loop going for good. The extra 0.6 s after
    // the celebration lets the next round load.
    void SolveRound() {
        while (!board->Pieces().empty()) DropInSlot(Piece(0));
        Seconds(sp::ShapesPuzzle::RoundCelebrationDuration + 0.6, kStep);
    }

    testkit::LogCapture log;
    engine::Canvas* canvas = nullptr;
    engine::Transform *layer = nullptr, *grid = nullptr, *slots = nullptr;
    std::vector<engine::SceneObject*> cells;
    engine::SceneObject* confetti = nullptr;
    engine::Button* back = nullptr;
    sp::ShapesPuzzleActivityConfig* config = nullptr;
    sp::ShapesPuzzleActivityData* data = nullptr;
    sp::ShapesPuzzle* board = nullptr;
    engine::AnimatorController* controller = nullptr;
};

TEST_F(ShapesPuzzleBoardTest, APuzzleIsPackedNarrowestFirstShuffledAndItsEmptyCellsHidden) {
    // Widths 40 + 100 share a row; 200 high pieces fill the first column's 400 at the second.
    Puzzle("Rocket", {{"Wide", sp::PieceEnum::HorizontalRectangle, 140, 60},
                      {"Narrow", sp::PieceEnum::Triangle, 40, 50},
                      {"Mid", sp::PieceEnum::Square, 100, 50},
                      {"Tall", sp::PieceEnum::VerticalRectangle, 120, 200},
                      {"Tall2", sp::PieceEnum::VerticalRectangle2, 130, 200}});
    data->PuzzlePiecesPerRound = {5};
    MakeBoard();
    Show();

    // Sorted by width the pieces are 40, 100, 120, 130 and 140. Narrow and Mid make 140 and share
    // a row, while adding Tall would make 260, so it starts the next one.
    std::vector<std::string> order;
    for (const auto& p : board->Pieces()) order.push_back(p->name());
    EXPECT_THAT(order, testing::ElementsAre("Narrow(Clone)", "Mid(Clone)", "Tall(Clone)",
                                            "Tall2(Clone)", "Wide(Clone)"));
    // Compares the cell objects themselves. The shuffle moves cells and columns to other places
    // among their siblings, but does not change which pieces share a cell.
    auto cellOf = [&](std::size_t i) {
        return board->Pieces()[i]->transform()->parent()->sceneObject();
    };
    EXPECT_EQ(cellOf(0), cells[0]);
    EXPECT_EQ(cellOf(1), cells[0]) << "40 + 100 fit one row";
    EXPECT_EQ(cellOf(2), cells[1]);
    // Heights in the first column: 50 for the shared row and 200 for Tall make 250. Tall2 would
    // bring that to 450, over 400, so it opens the second column.
    EXPECT_EQ(cellOf(3), cells[5]) << "the first column is full past 400";
    EXPECT_EQ(cellOf(4), cells[6]);
    auto* rect = dynamic_cast<engine::RectTransform*>(cells[1]->transform());
    // The cell was made 100 high and has taken the height of its piece, 200.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 200);
    EXPECT_EQ(board->Pieces()[0]->GetComponent<engine::BoxCollider2D>()->size(),
              engine::Vector2(60, 60))
        << "the snap distance widens the trigger";
    // Four of the ten cells hold pieces. The other six have to be inactive, or they would still
    // take up room in their columns.
    std::set<engine::SceneObject*> filled{cells[0], cells[1], cells[5], cells[6]};
    for (auto* cell : cells) EXPECT_EQ(cell->activeSelf(), filled.contains(cell)) << cell->name();
    for (auto* cell : cells)
        EXPECT_FALSE(cell->GetComponent<engine::HorizontalLayoutGroup>()->enabled())
            << "the layout lets go after its frame";
}

TEST_F(ShapesPuzzleBoardTest, TheBoxIsShuffledAtEveryLoad) {
    Puzzle("Rocket", {{"A", sp::PieceEnum::Triangle},
                      {"B", sp::PieceEnum::Square},
                      {"C", sp::PieceEnum::Trapezoid}});
    data->PuzzlePiecesPerRound = {3};
    MakeBoard();
    std::set<std::vector<std::string>> orders;
    // Two loads may land on the same order by chance, so eight are made and just one differing
    // order among them is asked for.
    for (int load = 0; load < 8; ++load) {
        Show();
        std::vector<std::string> order;
        // Reads the cells' names in sibling order, column by column, because that is the order in
        // which they are laid out.
        for (std::size_t c = 0; c < grid->childCount(); ++c) {
            auto* column = grid->GetChild(c);
            for (std::size_t i = 0; i < column->childCount(); ++i)
                order.push_back(column->GetChild(i)->sceneObject()->name());
        }
        orders.insert(order);
        Hide();
    }
    EXPECT_GT(orders.size(), 1u) << "columns and cells take random places";
}

TEST_F(ShapesPuzzleBoardTest, TheTutorialPlaysOnceThenTheHintGoesToTheNarrowestPiece) {
    Puzzle("Rocket", {{"Wide", sp::PieceEnum::Square, 80, 50},
                      {"Narrow", sp::PieceEnum::Triangle, 30, 50},
                      {"Mid", sp::PieceEnum::Trapezoid, 60, 50}});
    data->PuzzlePiecesPerRound = {3};
    MakeBoard();
    Show();
    ASSERT_TRUE(board->IsPlayingTutorial());
    // Kept as a pointer because the tutorial takes this piece off the list, after which Piece(0)
    // is another one.
    auto* tutorial = Piece(0);
    EXPECT_EQ(tutorial->sceneObject()->name(), "Narrow(Clone)");
    // The tutorial moves its piece by itself, so until it is over the player can drag none of
    // them, including that one.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Piece(i)->CanBeDragged()) << i;
    EXPECT_FALSE(back->interactable());
    Seconds(0.7, kStep);
    EXPECT_FALSE(back->interactable()) << "hidden while the tutorial plays";

    PlayTutorial();
    EXPECT_THAT(board->PlacedPieces(), testing::ElementsAre(tutorial->sceneObject()));
    EXPECT_TRUE(SlotFor(Piece(0)));
    EXPECT_TRUE(Piece(0)->CanBeDragged());
    EXPECT_TRUE(Piece(1)->CanBeDragged());
    EXPECT_TRUE(back->interactable()) << "faded in after the tutorial piece settled";
    // With Narrow placed, widths 60 and 80 are left, so Piece(0) is now Mid. The hint is tied to
    // the piece's "Visuals" child and not to the piece itself.
    auto* hint = Piece(0)->transform()->Find("Visuals");
    EXPECT_EQ(board->SignalingPiece(), hint) << "the narrowest piece left";
    EXPECT_TRUE(signaling->IsActive(hint));

    // The hint wobbles its piece with the hint sound; a drag pauses it, a tap resets the counts.
    ASSERT_TRUE(signaling->Fire(hint));
    EXPECT_EQ(PlaysOf("SFX_ShapesPuzzle_Hint"), 1);
    engine::PointerEventData e;
    // The tap is on a piece other than the hinted one: any sign of activity resets the counts.
    Piece(1)->TapHandler(&e);
    EXPECT_EQ(signaling->CallsOf("reset").size(), 1u);
    // Dragged to where it already is. Starting a drag is enough to pause the hint, no distance is
    // needed.
    DragTo(Piece(0), Piece(0)->transform()->position());
    EXPECT_FALSE(signaling->IsActive(hint));

    // Reopened: the unfinished puzzle is dropped, and the tutorial does not come again.
    Hide();
    Show();
    EXPECT_EQ(board->Pieces().size(), 3u);
    EXPECT_TRUE(board->PlacedPieces().empty());
    EXPECT_FALSE(board->IsPlayingTutorial());
    EXPECT_TRUE(Piece(0)->CanBeDragged());
    // Destroyed objects go at the end of a frame, so the layer is looked at only after two more
    // frames.
    Frames(2, kStep);
    std::size_t onLayer = 0;
    for (std::size_t i = 0; i < layer->childCount(); ++i)
        onLayer += layer->GetChild(i)->sceneObject()->GetComponent<sp::PieceController>() ? 1 : 0;
    EXPECT_EQ(onLayer, 0u) << "the dragged and the placed pieces went with the old round";
}

TEST_F(ShapesPuzzleBoardTest, ATutorialCutShortPlaysAgainAtTheNextShowing) {
    Puzzle("Rocket", {{"A", sp::PieceEnum::Triangle}, {"B", sp::PieceEnum::Square}});
    data->PuzzlePiecesPerRound = {2};
    MakeBoard();
    Show();
    ASSERT_TRUE(board->IsPlayingTutorial());
    // Hidden before the tutorial piece has settled, so the tutorial does not count as played. Only
    // playing it to its end clears HasToPlayTutorial.
    Hide();
    Show();
    EXPECT_TRUE(board->IsPlayingTutorial());
    PlayTutorial();
    EXPECT_FALSE(board->HasToPlayTutorial());
}

TEST_F(ShapesPuzzleBoardTest, ErrorsDecideTheAdvanceAndTheSecondWrongDropMarksTheSlot) {
    // Round 0 is solved by its tutorial; round 1 allows one error.
    Puzzle("Tutorial", {{"T", sp::PieceEnum::Triangle}});
    Puzzle("PairA", {{"A1", sp::PieceEnum::Square}, {"A2", sp::PieceEnum::Trapezoid}}, 1);
    Puzzle("PairB", {{"B1", sp::PieceEnum::Square}, {"B2", sp::PieceEnum::Trapezoid}}, 1);
    Puzzle("Last", {{"L1", sp::PieceEnum::Square},
                    {"L2", sp::PieceEnum::Triangle},
                    {"L3", sp::PieceEnum::Trapezoid}});
    // Each entry picks a puzzle with that many pieces: 1 gives Tutorial, 2 gives PairA or PairB, 3
    // gives Last. Two pairs are needed so that a repeated round has another puzzle to change to.
    data->PuzzlePiecesPerRound = {1, 2, 3};
    MakeBoard();
    Show();
    PlayTutorial();
    // The round's only piece was placed by the tutorial, which completes the round without a
    // single drop by the player.
    EXPECT_EQ(PlaysOf("SFX_ShapesPuzzle_Confetti"), 1);
    EXPECT_TRUE(confetti->activeSelf());
    Seconds(sp::ShapesPuzzle::RoundCelebrationDuration + 0.6, kStep);
    EXPECT_FALSE(confetti->activeSelf());
    ASSERT_EQ(board->Rounds().CurrentRound(), 1);
    // Either pair may have come up, so the puzzle is remembered by its pointer and not expected by
    // name.
    auto* first = board->Rounds().Puzzle();

    // Two errors on one piece: its slot shows the piece and blinks; the round repeats.
    auto* piece = Piece(0);
    DropWrong(piece);
    auto* slot = SlotFor(piece);
    auto* slotAnimator = slot->sceneObject()->GetComponent<engine::Animator>();
    // One wrong drop leaves the slot unmarked; the mark comes with the second on the same piece.
    EXPECT_FALSE(slotAnimator->IsTriggerSet("FastBlink"));
    DropWrong(piece);
    ASSERT_TRUE(piece->HasToSignal()) << piece->WrongPositionCount();
    EXPECT_TRUE(slotAnimator->IsTriggerSet("FastBlink")) << log.Dump();
    EXPECT_EQ(slot->sceneObject()->GetComponent<engine::Image>()->sprite(),
              piece->transform()
                  ->Find("Visuals")
                  ->sceneObject()
                  ->GetComponent<engine::Image>()
                  ->sprite());
    SolveRound();
    EXPECT_EQ(board->Rounds().CurrentRound(), 1) << "two errors over an allowance of one";
    EXPECT_NE(board->Rounds().Puzzle(), first) << "the other puzzle of two pieces";

    // One error is within the allowance: on to the last round.
    DropWrong(Piece(0));
    SolveRound();
    EXPECT_EQ(board->Rounds().CurrentRound(), 2);
    EXPECT_EQ(board->Rounds().Puzzle()->name(), "Last");
}

TEST_F(ShapesPuzzleBoardTest, TheNextRoundHidesTheCellsOnlyTheLastOneUsed) {
    // Three wide pieces take a cell each; the one piece of the next round takes the first.
    Puzzle("Three", {{"A", sp::PieceEnum::Triangle, 100, 50},
                     {"B", sp::PieceEnum::Square, 100, 50},
                     {"C", sp::PieceEnum::Trapezoid, 100, 50}});
    // At 100 wide, two pieces would need 200 in one row, so the first puzzle fills cells[0] to
    // cells[2] and this one cells[0] alone.
    Puzzle("One", {{"D", sp::PieceEnum::Square, 100, 50}});
    data->PuzzlePiecesPerRound = {3, 1};
    MakeBoard();
    Show();
    PlayTutorial();
    SolveRound();
    // Fatal on purpose: the cells below mean nothing unless the second round has really been
    // loaded.
    ASSERT_EQ(board->Rounds().Puzzle()->name(), "One");
    EXPECT_TRUE(cells[0]->activeSelf());
    // While the new round is being packed, the old pieces may still sit in their cells. A cell
    // counts as used by what the new round puts there, not by having children.
    EXPECT_FALSE(cells[1]->activeSelf()) << "the old pieces go at the end of the frame";
    EXPECT_FALSE(cells[2]->activeSelf());
}

TEST_F(ShapesPuzzleBoardTest, ContentItCannotUseIsNamedAndLeftOut) {
    // Seven tall pieces: the seventh would need cell 10 of a box of 10.
    std::vector<PieceShape> tall;
    // Seven different kinds, so that every piece has a slot of its own and no two compete for one.
    const sp::PieceEnum kinds[] = {sp::PieceEnum::Square,        sp::PieceEnum::Triangle,
                                   sp::PieceEnum::Trapezoid,     sp::PieceEnum::TriangleLeft,
                                   sp::PieceEnum::TriangleRight, sp::PieceEnum::Square2,
                                   sp::PieceEnum::Triangle2};
    // Each piece is 400 high and fills the first column alone. Tall0 takes cell 0, Tall1 moves on
    // to cell 5, and the rest go down the second column: Tall5 gets cell 9, Tall6 would need cell
    // 10. Equal widths keep their order, so it is Tall6 that drops out.
    for (int i = 0; i < 7; ++i) tall.push_back({"Tall" + std::to_string(i), kinds[i], 100, 400});
    auto* puzzle = Puzzle("Crowded", tall);
    // A silhouette child with no slot is left out.
    auto* stray = engine::SceneObject::CreateWith<engine::RectTransform>("Stray");
    // Added to the template before the board loads it, so the loaded silhouette carries the stray
    // child too.
    stray->transform()->SetParent(puzzle->PuzzleSlots->transform(), false);
    data->PuzzlePiecesPerRound = {7};
    MakeBoard();
    Show();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[ShapesPuzzle] Puzzle Crowded: Tall6 packs into cell 10 of 10; it is "
                        "left out"))
        << log.Dump();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[ShapesPuzzle] Silhouette CrowdedSilhouette: Stray has no "
                        "SlotController; it is left out"));
    EXPECT_EQ(board->Pieces().size(), 6u);
    // The round ends with the pieces the box took.
    PlayTutorial();
    // The tutorial placed one of the six pieces and this places the other five. The slot meant for
    // Tall6 stays empty, and the round must still end with its confetti.
    SolveRound();
    EXPECT_EQ(PlaysOf("SFX_ShapesPuzzle_Confetti"), 1);
}

TEST_F(ShapesPuzzleBoardTest, ATutorialPieceWithoutASlotSkipsTheTutorial) {
    auto* puzzle = Puzzle("Rocket", {{"Narrow", sp::PieceEnum::Triangle, 30, 50},
                                     {"Wide", sp::PieceEnum::Square, 80, 50}});
    // Child 0 is the slot of the first piece listed, Narrow, which as the narrowest is also the
    // tutorial's choice. It is destroyed immediately so that it is gone from the template before
    // the board loads.
    engine::Object::DestroyImmediate(puzzle->PuzzleSlots->transform()->GetChild(0)->sceneObject());
    data->PuzzlePiecesPerRound = {2};
    MakeBoard();
    Show();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[ShapesPuzzle] No free slot for the tutorial's Narrow(Clone): the "
                        "tutorial is skipped"))
        << log.Dump();
    EXPECT_FALSE(board->IsPlayingTutorial());
    // With the tutorial skipped the player can start right away, where otherwise dragging waits
    // until it ends.
    EXPECT_TRUE(Piece(0)->CanBeDragged());
    // The back button fades in once the skipped tutorial has given way to play, so it gets the
    // length of one fade before it is checked.
    Seconds(sp::ShapesPuzzle::FadeAnimationDuration + 0.05, kStep);
    EXPECT_TRUE(back->interactable());
}

TEST_F(ShapesPuzzleBoardTest, APieceCountWithoutAPuzzleIsAnErrorAndTheWayOutStaysOpen) {
    Puzzle("Pair", {{"A", sp::PieceEnum::Triangle}, {"B", sp::PieceEnum::Square}});
    // The only puzzle has two pieces, so a round of four finds none to load.
    data->PuzzlePiecesPerRound = {4};
    MakeBoard();
    Show();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No 4 pieces puzzles found")) << log.Dump();
    // Nothing is half loaded: there is no silhouette and the box is empty. The back button works
    // all the same, or the player would be stuck on an empty board.
    EXPECT_EQ(board->Silhouette(), nullptr);
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_TRUE(back->interactable());
}

}  // namespace ActivitiesTests
