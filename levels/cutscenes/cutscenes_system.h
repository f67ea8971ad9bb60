#pragma once
// The registry of playing cutscenes. A cutscene leaves it when it reports its end, which the
// registry passes on; disposing stops every cutscene still registered.
#include <optional>
#include <string>

#include "core/events/delegate_list.h"
#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "levels/contracts/i_cutscenes_system.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

class CutscenesSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                        public Interfaces::ICutscenesSystem {
    ENGINE_OBJECT(CutscenesSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ICutscene = Interfaces::ICutscene;
    using ICutsceneConfig = Interfaces::ICutsceneConfig;
    using CutsceneDelegate = Interfaces::CutsceneDelegate;
    using OnSignalEmmitedDelegate = Interfaces::OnSignalEmmitedDelegate;

    void Play(ICutscene* cutscene) override;
    void Stop(const std::string& cutsceneId) override;
    // The start, respectively end, event alone, for sequences played outside the registry that
    // still want what listens (the input lock).
    void PrepareForCutscene(ICutsceneConfig* config);
    void RestoreAfterCutscene(ICutsceneConfig* config);
    // Stops each cutscene registered when it begins, then drops the registry.
    void Dispose() override;

    void AddOnCutsceneStartEvent(CutsceneDelegate handler) override {
        _onStart.Add(std::move(handler));
    }
    void RemoveOnCutsceneStartEvent(const CutsceneDelegate& handler) override {
        _onStart.Remove(handler);
    }
    void AddOnCutsceneEndEvent(CutsceneDelegate handler) override {
        _onEnd.Add(std::move(handler));
    }
    void RemoveOnCutsceneEndEvent(const CutsceneDelegate& handler) override {
        _onEnd.Remove(handler);
    }
    void AddOnCutsceneSignalEvent(OnSignalEmmitedDelegate handler) override {
        _onSignal.Add(std::move(handler));
    }
    void RemoveOnCutsceneSignalEvent(const OnSignalEmmitedDelegate& handler) override {
        _onSignal.Remove(handler);
    }

    bool IsRegistered(const std::string& cutsceneId) const {
        return _activeCutscenes && _activeCutscenes->contains(cutsceneId);
    }

private:
    void OnCutsceneEnd(ICutsceneConfig* config);
    void OnCutsceneSignal(ICutsceneConfig* config, const std::string& signalId);
    static void LogUnknown(const std::string& cutsceneId);

    std::optional<Quillmoth::Core::OrderedMap<std::string, ICutscene*>> _activeCutscenes =
        Quillmoth::Core::OrderedMap<std::string, ICutscene*>{};
    Quillmoth::Core::DelegateList<ICutsceneConfig*> _onStart;
    Quillmoth::Core::DelegateList<ICutsceneConfig*> _onEnd;
    Quillmoth::Core::DelegateList<ICutsceneConfig*, const std::string&> _onSignal;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
