/*
 * Keeps the cutscenes now playing in a map by id and relays their reports to its own listeners.
 * Play registers and subscribes; the cutscene's end report leads to OnCutsceneEnd, which alone
 * erases a single entry. Stop therefore only asks the cutscene to stop and leaves the map alone.
 * The optional around the map doubles as the disposed flag: once it is empty, Play throws, while
 * Stop logs an error.
 */
#include "levels/cutscenes/cutscenes_system.h"

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

void CutscenesSystem::LogUnknown(const std::string& cutsceneId) {
    engine::Debug::LogError("Unable to Stop ICutscene:" + cutsceneId +
                            ". Id not found in: _activeCutscenes");
}

void CutscenesSystem::Play(ICutscene* cutscene) {
    if (!cutscene) throw std::invalid_argument("cutscene");
    if (!_activeCutscenes) throw std::logic_error("CutscenesSystem was disposed");
    ICutsceneConfig* config = cutscene->Config();
    const std::string id = config->Id();
    // Refused before the start event, so its listeners (the input lock) never see it.
    if (_activeCutscenes->contains(id))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
    _onStart.Invoke(config);
    // Registered and subscribed before it plays, so a cutscene that ends or signals from inside
    // its own Play is still found and heard.
    _activeCutscenes->try_emplace(id, cutscene);
    cutscene->AddOnCutsceneEndEvent(CutsceneDelegate(this, &CutscenesSystem::OnCutsceneEnd));
    cutscene->AddOnSignalEmmitedEvent(
        OnSignalEmmitedDelegate(this, &CutscenesSystem::OnCutsceneSignal));
    cutscene->Play();
}

void CutscenesSystem::Stop(const std::string& cutsceneId) {
    ICutscene* const* cutscene = _activeCutscenes ? _activeCutscenes->find(cutsceneId) : nullptr;
    if (!cutscene) {
        LogUnknown(cutsceneId);
        return;
    }
    (*cutscene)->Stop();
}

void CutscenesSystem::OnCutsceneEnd(ICutsceneConfig* config) {
    const std::string id = config->Id();
    ICutscene* const* found = _activeCutscenes ? _activeCutscenes->find(id) : nullptr;
    if (!found) {
        LogUnknown(id);
        return;
    }
    // The pointer is copied out first, because find points into the map and the erase below
    // removes that entry.
    ICutscene* cutscene = *found;
    _activeCutscenes->erase(id);
    // Removed here rather than held: the registry hears a cutscene past its own disposal, and
    // the cutscene may go before the registry does.
    cutscene->RemoveOnCutsceneEndEvent(CutsceneDelegate(this, &CutscenesSystem::OnCutsceneEnd));
    cutscene->RemoveOnSignalEmmitedEvent(
        OnSignalEmmitedDelegate(this, &CutscenesSystem::OnCutsceneSignal));
    // Raised last, when the id is free again, so a listener may play a cutscene with the same id
    // from here.
    _onEnd.Invoke(cutscene->Config());
}

void CutscenesSystem::OnCutsceneSignal(ICutsceneConfig* config, const std::string& signalId) {
    _onSignal.Invoke(config, signalId);
}

void CutscenesSystem::PrepareForCutscene(ICutsceneConfig* config) {
    _onStart.Invoke(config);
}

void CutscenesSystem::RestoreAfterCutscene(ICutsceneConfig* config) {
    _onEnd.Invoke(config);
}

void CutscenesSystem::Dispose() {
    if (!_activeCutscenes) return;
    // The loop that stops them runs over a copy, since a Stop that reports its end at once erases
    // from the map. The map goes last, so such an end still finds its entry and is passed on.
    std::vector<ICutscene*> registered;
    for (auto& [id, cutscene] : *_activeCutscenes) registered.push_back(cutscene);
    for (ICutscene* cutscene : registered) cutscene->Stop();
    _activeCutscenes.reset();
}

ENGINE_REGISTER(CutscenesSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cutscenes.CutscenesSystem",
                t.Interface<Interfaces::ICutscenesSystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>())

}  // namespace Game::Levels::Internal::Systems::Cutscenes
