#pragma once
// The jigsaw pack's scene as shipped, with recording analytics and scene loading, and the
// handles the menu tests press.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/jigsaw_collection_selection_panel.h"
#include "app/analytics/analytics_event.h"
#include "app/analytics/analytics_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "core/services/service_container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/kit/world_test.h"

namespace jigsawtest {

namespace jg = Tamblin::Activities::Jigsaw;

// Keeps the names of sent events in order and drops screen views, so tests can compare the whole
// list without counting those.
class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    std::vector<std::string> events;
    void LogScreenView(const std::string&, const std::optional<std::string>&) override {}
    void Send(const Quillmoth::Analytics::AnalyticsEvent& e) override {
        events.push_back(e.Name());
    }
};

// Each load as "scene animated" or "scene plain".
class RecordingLoader : public Tamblin::ISceneLoadingService {
public:
    std::vector<std::string> loads;
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool,
                   const Tamblin::Commercial::PackData*) override {
        // The third flag and the pack data are not recorded, so a test cannot tell loads apart by
        // them.
        loads.push_back(sceneName + (showLoadingAnimation ? " animated" : " plain"));
    }
};

class JigsawSceneTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        MountContent("content");
        // The interface is named explicitly because services are registered by type; left to
        // deduction, the recording class would be the key.
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(
            analytics);
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::ISceneLoadingService>(loader);
    }

    void LoadJigsaw() {
        // A failure returns from this helper only and leaves panel null for the caller.
        ASSERT_TRUE(LoadContentScene("SCN_Pack_Jigsaw").IsValid()) << log.Dump();
        Frames(2);
        panel = engine::SceneObject::Find("Canvas/LevelUI")
                    ->GetComponent<jg::JigsawCollectionSelectionPanel>();
        ASSERT_NE(panel, nullptr);
    }

    static engine::SceneObject* Find(const std::string& path) {
        return engine::SceneObject::Find(path);
    }
    void Press(const std::string& path) {
        auto* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Runs the click listeners directly, so the button need not be visible or uncovered, but
        // the object must have a Button.
        object->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // The grid's cells, in order.
    std::vector<jg::CollectionItemView*> Cells() const {
        std::vector<jg::CollectionItemView*> out;
        auto* content = panel->contentArea.get();
        // A cell being replaced stays a child until its destruction is carried out, so those
        // already marked are left out, as are children that are not cells.
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (auto* cell =
                    content->GetChild(i)->sceneObject()->GetComponent<jg::CollectionItemView>())
                if (!cell->sceneObject()->destroyRequested()) out.push_back(cell);
        return out;
    }
    std::vector<std::string> CellIds() const {
        std::vector<std::string> out;
        for (auto* cell : Cells()) out.push_back(cell->ContentData()->ID());
        return out;
    }
    static jg::JigsawTemporarySettings& Settings() {
        // Returned by reference, so tests read the very choice the menu has just written.
        return jg::JigsawTemporarySettings::Current();
    }

    // Shared with the service container, so the recorded lists stay readable here for the whole
    // test.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    jg::JigsawCollectionSelectionPanel* panel = nullptr;
};

}  // namespace jigsawtest
