#pragma once
// The jigsaw menu: collection buttons (skipped with a single collection), the scrolling grid of
// the chosen collection's puzzles, the difficulty screen (6 or 12 pieces) and Home. A difficulty
// hands the choice to the game screen, `JigsawGame`, once the chosen picture has arrived.
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/menu/collection_item_view.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/collection_view.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/content_data.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Jigsaw {

class JigsawCollectionSelectionPanel : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawCollectionSelectionPanel, engine::GameBehaviour)
public:
    static constexpr int kSmallPuzzle = 6;
    static constexpr int kLargePuzzle = 12;

    void Setup();
    void EnablePackButtons();
    // Shows the collection's puzzles in the grid once they have all loaded.
    void ShowCollections(IContentData* collection);
    void OnCollectionSelected(IContentData* collection) { ShowCollections(collection); }
    engine::Routine PopulateCoroutine(std::vector<ContentData*> puzzles);
    void ShowDifficultySelectionScreen();
    // 6 or 12 pieces; waits for the chosen picture when it is still on its way.
    void ShowPuzzle(int difficulty);
    void homeButtonClicked();

    // Through the loading scene; with a return scene, a back step to it first.
    static void LoadScene(const std::string& scene, bool showLoadingAnimation, bool isRemoteContent,
                          const std::string& returnToScene);

    void Start() override;
    void OnDestroy() override;

    engine::Ref<JigsawCollections> content;
    std::vector<engine::Ref<CollectionView>> collections;
    engine::Ref<CollectionItemView> collectionItemViewPrefab;
    engine::Ref<engine::RectTransform> contentArea;
    engine::Ref<engine::SceneObject> collectionsArea;
    engine::Ref<engine::SceneObject> difficultySelectionScreen;
    engine::Ref<engine::Button> difficultyLevelSix;
    engine::Ref<engine::Button> difficultyLevelTwelve;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::SceneObject> JigsawGame;
    engine::Ref<engine::SceneObject> LevelUI;

private:
    void OnPuzzleCellClicked(CollectionItemView* cell);
    void LogFailedPuzzles(IContentData* collection);

    int showRequest_ = 0;  // the latest ShowCollections; earlier loads arriving late are dropped
    engine::RoutineId populate_;
    int pendingDifficulty_ = 0;
    engine::Subscription pictureSettled_;
    std::vector<std::string> failedLogged_;
};

}  // namespace Tamblin::Activities::Jigsaw
