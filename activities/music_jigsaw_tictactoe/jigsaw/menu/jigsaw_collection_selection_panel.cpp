/*
 * Runs the jigsaw menu from the choice of a collection to the start of a game. Start binds the
 * collection views and buttons; a chosen collection is then loaded and its puzzles fill the grid
 * through a coroutine. A click on a cell picks the picture and opens the difficulty screen, and
 * the difficulty writes the board size into the shared temporary settings before the game object
 * is turned on. Loads can finish late or out of order, so a request number guards the grid and a
 * subscription holds back the game until the picture has settled.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/jigsaw_collection_selection_panel.h"

#include <algorithm>
#include <memory>

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"
#include "app/analytics/analytics_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "core/extensions/addressable_utility.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/scroll_rect.h"

namespace Tamblin::Activities::Jigsaw {

using Quillmoth::Core::ServiceContainer;

namespace {
// Does nothing when no analytics service is registered, so the menu works without one.
void Send(const std::string& id) {
    if (auto* analytics = ServiceContainer::GetService<Analytics::AnalyticsService>())
        analytics->Send(id);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

// Setup comes first because it gives the views their collections and may already show one;
// EnablePackButtons then adds the clicks that read them.
void JigsawCollectionSelectionPanel::Start() {
    Setup();
    EnablePackButtons();
    SetActive(JigsawGame, false);
    if (auto* audio = JigsawAudioManager::Instance())
        audio->StartPlaylist(JigsawAudioManager::BackgroundPlaylist);
}

void JigsawCollectionSelectionPanel::Setup() {
    // Without a catalogue the count is 0, so the views are hidden and no collection is read.
    const std::size_t available = content ? content->Collection.size() : 0;
    if (collections.size() > available)
        engine::Debug::LogWarning("Jigsaw menu: " + std::to_string(collections.size()) +
                                      " collection views for " + std::to_string(available) +
                                      " collections; the extra views are hidden",
                                  this);
    for (std::size_t i = 0; i < collections.size(); ++i) {
        CollectionView* view = collections[i].get();
        if (!view) continue;
        // Views and collections are paired by index. With 4 views and 3 collections, view 3 is
        // hidden and its index never reaches the catalogue.
        if (i >= available) {
            view->sceneObject()->SetActive(false);
            continue;
        }
        view->SetContent(content->Collection[i].get());
        view->LoadThumbnail();
        view->CheckLoadingAvailability();
    }
    // The test counts views, not catalogue entries. With one view there is nothing to choose, so
    // its collection opens at once.
    if (collections.size() == 1 && collections[0] && available > 0) {
        SetActive(collectionsArea, false);
        ShowCollections(collections[0]->Content());
    }
    SetActive(difficultySelectionScreen, false);
    engine::Ref<JigsawCollectionSelectionPanel> self(this);
    if (difficultyLevelSix)
        difficultyLevelSix->onClick().AddListener([self] {
            if (self) self->ShowPuzzle(kSmallPuzzle);
        });
    if (difficultyLevelTwelve)
        difficultyLevelTwelve->onClick().AddListener([self] {
            if (self) self->ShowPuzzle(kLargePuzzle);
        });
}

// Adds a second click listener beside the one from CheckLoadingAvailability: that one raises
// OnSelected, this one opens the collection in the grid. Calling it again would make a click load
// the collection twice.
void JigsawCollectionSelectionPanel::EnablePackButtons() {
    const std::size_t available = content ? content->Collection.size() : 0;
    engine::Ref<JigsawCollectionSelectionPanel> self(this);
    for (std::size_t i = 0; i < collections.size() && i < available; ++i) {
        CollectionView* view = collections[i].get();
        if (!view || !view->Button) continue;
        view->Button->SetInteractable(true);
        view->Button->SetEnabled(true);
        engine::Ref<CollectionView> viewRef(view);
        view->Button->onClick().AddListener([self, viewRef] {
            if (self && viewRef) self->ShowCollections(viewRef->Content());
        });
    }
}

// The collection goes into the settings at once, before its puzzles have loaded. The grid keeps
// its old cells until the new puzzles have arrived.
void JigsawCollectionSelectionPanel::ShowCollections(IContentData* collection) {
    if (!collection) return;
    JigsawTemporarySettings::Current().SetPuzzleCollection(collection);
    // Taps on A and then B get requests 1 and 2. If A's load ends last, 1 no longer equals 2 and
    // its puzzles are dropped, so B stays in the grid.
    const int request = ++showRequest_;
    engine::Ref<JigsawCollectionSelectionPanel> self(this);
    // The interface pointer is held through an object reference, since the collection might be
    // gone when a failure is reported; it is cast back and checked for null then.
    engine::Ref<engine::Object> collectionRef(dynamic_cast<engine::Object*>(collection));
    AddressableUtility::LoadAssets<ContentData>(
        collection->Assets(),
        [self, request](std::vector<ContentData*> puzzles) {
            if (!self || request != self->showRequest_) return;
            // A fill still under way is stopped, otherwise cells of two collections could end up
            // in the same grid. The new routine clears whatever the old one had added.
            if (self->populate_.valid()) self->StopCoroutine(self->populate_);
            engine::Routine routine = self->PopulateCoroutine(std::move(puzzles));
            self->populate_ = routine.id();
            self->StartCoroutine(std::move(routine));
        },
        [self, collectionRef] {
            // The request number is not checked here, so a failure is logged even when another
            // collection has been chosen since.
            if (self) self->LogFailedPuzzles(dynamic_cast<IContentData*>(collectionRef.get()));
        });
}

// Goes through the references to find which loads failed. An address is logged once in the panel's
// life, so choosing the same collection again does not repeat the message.
void JigsawCollectionSelectionPanel::LogFailedPuzzles(IContentData* collection) {
    if (!collection) return;
    for (const auto& reference : collection->Assets()) {
        if (reference.OperationHandle().Status() != engine::AsyncOperationStatus::Failed) continue;
        const std::string& address = reference.AssetGUID();
        if (std::find(failedLogged_.begin(), failedLogged_.end(), address) != failedLogged_.end())
            continue;
        failedLogged_.push_back(address);
        engine::Debug::LogError(
            "Jigsaw collection " + collection->ID() + ": the puzzle " + address + " failed to load",
            this);
    }
}

// Takes the puzzles by value because the coroutine outlives the call that started it. Clearing,
// unloading and filling are spread over frames.
engine::Routine JigsawCollectionSelectionPanel::PopulateCoroutine(
    std::vector<ContentData*> puzzles) {
    if (contentArea) {
        for (std::size_t i = 0; i < contentArea->childCount(); ++i)
            engine::Object::Destroy(contentArea->GetChild(i)->sceneObject());
    }
    // A frame passes between destroying the old cells and asking for unused assets to be unloaded,
    // so the old cells need not keep their assets in use.
    co_await engine::NextFrame{};
    engine::Resources::UnloadUnusedAssetsAsync();
    if (contentArea)
        if (auto* scroll = contentArea->GetComponentInParent<engine::ScrollRect>())
            scroll->SetHorizontalNormalizedPosition(0);
    co_await engine::NextFrame{};
    engine::Ref<JigsawCollectionSelectionPanel> self(this);
    for (ContentData* puzzle : puzzles) {
        // Null puzzles are skipped. The prefab and the area are tested here too, after the waits,
        // as either may have gone.
        if (!puzzle || !collectionItemViewPrefab || !contentArea) continue;
        auto* cell = engine::Instantiate(collectionItemViewPrefab.get(), contentArea.get());
        cell->SetContentData(puzzle);
        cell->LoadThumbnail();
        if (!cell->Button) continue;
        engine::Ref<CollectionItemView> cellRef(cell);
        cell->Button->onClick().AddListener([self, cellRef] {
            if (self && cellRef) self->OnPuzzleCellClicked(cellRef.get());
        });
    }
    co_await engine::NextFrame{};
}

// The cell must not be null; the click listener checks that. The puzzle is marked as selected
// under a key made from its ID, and the picture is set up before the difficulty screen can be
// used.
void JigsawCollectionSelectionPanel::OnPuzzleCellClicked(CollectionItemView* cell) {
    if (IContentData* puzzle = cell->ContentData())
        engine::PlayerPrefs::SetInt(CollectionItemView::SelectedPreferenceKey(puzzle->ID()), 1);
    cell->SetUpJigsawImage();
    ShowDifficultySelectionScreen();
}

void JigsawCollectionSelectionPanel::ShowDifficultySelectionScreen() {
    SetActive(difficultySelectionScreen, true);
}

void JigsawCollectionSelectionPanel::ShowPuzzle(int difficulty) {
    auto& settings = JigsawTemporarySettings::Current();
    if (settings.IsPictureLoading()) {
        // No board is cut from an earlier picture: the latest tap goes on once it is here.
        pendingDifficulty_ = difficulty;
        // One subscription serves any number of taps. Tapping 6 and then 12 during the load stores
        // 12, and the game starts once, with 12.
        if (!pictureSettled_) {
            engine::Ref<JigsawCollectionSelectionPanel> self(this);
            pictureSettled_ = settings.PictureSettled.Subscribe([self] {
                if (!self) return;
                // Reset comes before the new ShowPuzzle call, so that call can subscribe again if
                // another picture is loading by then.
                self->pictureSettled_.Reset();
                self->ShowPuzzle(self->pendingDifficulty_);
            });
        }
        return;
    }
    if (settings.PictureFailed()) {
        // Already logged by the load; the grid stays usable.
        SetActive(difficultySelectionScreen, false);
        return;
    }
    SetActive(LevelUI, false);
    settings.difficulty = difficulty;
    // Rows times columns gives the piece count: 4 x 3 = 12 and 3 x 2 = 6. Another value would
    // leave the old grid size in place and send no event.
    if (difficulty == kLargePuzzle) {
        settings.rows = 4;
        settings.cols = 3;
        Send("jigsaw12piece_start");
    } else if (difficulty == kSmallPuzzle) {
        settings.rows = 3;
        settings.cols = 2;
        Send("jigsaw6piece_start");
    }
    // Turned on last, so that whatever it starts finds the difficulty and grid size already
    // written.
    SetActive(JigsawGame, true);
}

void JigsawCollectionSelectionPanel::homeButtonClicked() {
    if (auto* audio = JigsawAudioManager::Instance())
        audio->StopPlaylist(JigsawAudioManager::BackgroundPlaylist);
    LoadScene("SCN_MainMenu", true, false, "");
}

void JigsawCollectionSelectionPanel::LoadScene(const std::string& scene, bool showLoadingAnimation,
                                               bool isRemoteContent,
                                               const std::string& returnToScene) {
    // The back step is pushed before the new scene is loaded. Running it pushes a further step to
    // the main menu and then loads the return scene, so going back twice leads from the new scene
    // to the return scene and on to SCN_MainMenu.
    if (!returnToScene.empty()) {
        if (auto* navigation = ServiceContainer::GetService<UI::INavigationService>()) {
            // The command captures the scene name by value and no panel, and looks up its services
            // when it runs, as the panel may be gone by then.
            navigation->PushNavigationCommand(
                std::make_shared<UI::SceneNavigationCommand>([returnToScene] {
                    if (auto* back = ServiceContainer::GetService<UI::INavigationService>())
                        back->PushNavigationCommand(
                            std::make_shared<UI::SceneNavigationCommand>([] {
                                if (auto* loading =
                                        ServiceContainer::GetService<ISceneLoadingService>())
                                    loading->LoadScene("SCN_MainMenu", true, false, nullptr);
                            }));
                    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
                        loading->LoadScene(returnToScene, false, false, nullptr);
                }));
        }
    }
    if (auto* loading = ServiceContainer::GetService<ISceneLoadingService>())
        loading->LoadScene(scene, showLoadingAnimation, isRemoteContent, nullptr);
}

// Ends the wait for a picture first, so that releasing the pictures can't start a game through
// this panel. The settings are fetched with TryCurrent because they may no longer exist.
void JigsawCollectionSelectionPanel::OnDestroy() {
    pictureSettled_.Reset();
    if (difficultyLevelSix) difficultyLevelSix->onClick().RemoveAllListeners();
    if (difficultyLevelTwelve) difficultyLevelTwelve->onClick().RemoveAllListeners();
    if (auto* settings = JigsawTemporarySettings::TryCurrent()) settings->ReleasePictures();
}

ENGINE_REGISTER(JigsawCollectionSelectionPanel, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawCollectionSelectionPanel",
                t.Field("content", &JigsawCollectionSelectionPanel::content);
                t.Field("collections", &JigsawCollectionSelectionPanel::collections);
                t.Field("collectionItemViewPrefab",
                        &JigsawCollectionSelectionPanel::collectionItemViewPrefab);
                t.Field("contentArea", &JigsawCollectionSelectionPanel::contentArea);
                t.Field("collectionsArea", &JigsawCollectionSelectionPanel::collectionsArea);
                t.Field("difficultySelectionScreen",
                        &JigsawCollectionSelectionPanel::difficultySelectionScreen);
                t.Field("difficultyLevelSix", &JigsawCollectionSelectionPanel::difficultyLevelSix);
                t.Field("difficultyLevelTwelve",
                        &JigsawCollectionSelectionPanel::difficultyLevelTwelve);
                t.Field("homeButton", &JigsawCollectionSelectionPanel::homeButton);
                t.Field("JigsawGame", &JigsawCollectionSelectionPanel::JigsawGame);
                t.Field("LevelUI", &JigsawCollectionSelectionPanel::LevelUI);
                t.Method("homeButtonClicked", &JigsawCollectionSelectionPanel::homeButtonClicked))

}  // namespace Tamblin::Activities::Jigsaw
