#pragma once
// Locks the level's interaction while a cutscene that asks for it plays: from the registry's
// start event to its end event. Each cutscene id takes a hold of its own on the level
// interaction system, so one cutscene's end never opens what another (or anybody else) locked.
// Disabled, it stops listening and lets go of the holds it took.
#include <memory>
#include <set>
#include <string>

#include "core/views/component_base.h"
#include "engine/events/subscription.h"
#include "levels/contracts/i_cutscene.h"

namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

namespace Interfaces {
class ICutscenesSystem;
}

class LevelCutscenesHelper : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(LevelCutscenesHelper, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ILevelInteractionSystem = Interactions::Interfaces::ILevelInteractionSystem;

    // The hold a cutscene's lock is taken under.
    static std::string HoldSource(const std::string& cutsceneId) {
        return "LevelCutscenesHelper:" + cutsceneId;
    }

    void OnEnable() override;
    void OnDisable() override;

    void SetSystems(std::shared_ptr<ILevelInteractionSystem> interaction,
                    std::shared_ptr<Interfaces::ICutscenesSystem> cutscenes) {
        _interactionSystem = std::move(interaction);
        _cutscenesSystem = std::move(cutscenes);
    }

private:
    void OnCutsceneStart(Interfaces::ICutsceneConfig* config);
    void OnCutsceneEnd(Interfaces::ICutsceneConfig* config);

    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<Interfaces::ICutscenesSystem> _cutscenesSystem;
    std::set<std::string> _held;
    engine::Subscription startSubscription_;
    engine::Subscription endSubscription_;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
