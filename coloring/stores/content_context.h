#pragma once
// Which collection or pack the child last chose, and which item in it, handed from screen to
// screen across scene loads. Run state: it belongs to the world and scene loads keep it.
#include <optional>
#include <string>

#include "coloring/stores/i_content_data.h"
#include "engine/scene/component.h"

namespace QXV::Context {

class ContentContext {
public:
    // The id of the collection or pack last chosen; none at first.
    static const std::optional<std::string>& ActiveContext();
    static void SetActiveContext(std::optional<std::string> value);
    // That collection or pack; null at first, and once the asset it was is gone.
    static Data::IContentData* ActiveCollection();
    static void SetActiveContextCollection(Data::IContentData* value);
    // The index in the active collection of the item last chosen; 0 at first.
    static int Index();
    static void SetActiveIndex(int value);
    static bool ChallengeRunning();
    static void SetChallengeRunning(bool value);
};

// Sets the active context from the editor's text when its button calls SetContext.
class SetContentContexButton : public engine::GameBehaviour {
    ENGINE_OBJECT(SetContentContexButton, engine::GameBehaviour)
public:
    void SetContext();

    std::string context;
};

}  // namespace QXV::Context
