/*
 * Plays the jigsaw's sounds and playlists through the engine's audio, with one manager held per
 * world. Awake puts the manager in the world's slot, Instance reads it there, and OnDestroy
 * empties it, so callers must expect null before and after.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_audio_manager.h"

#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
struct JigsawAudioSlot {
    explicit JigsawAudioSlot(engine::World&) {}
    engine::Ref<JigsawAudioManager> instance;
};
}  // namespace

JigsawAudioManager* JigsawAudioManager::Instance() {
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<JigsawAudioSlot>() : nullptr;
    return slot ? slot->instance.get() : nullptr;
}

void JigsawAudioManager::Awake() {
    // A later manager in the same world replaces the earlier one.
    engine::World::Current().GetSystem<JigsawAudioSlot>().instance = this;
}

void JigsawAudioManager::OnDestroy() {
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<JigsawAudioSlot>() : nullptr;
    // Only the manager still in the slot clears it, so destroying a replaced one leaves its
    // successor reachable.
    if (slot && slot->instance.get() == this) slot->instance.reset();
}

void JigsawAudioManager::PlayGeneralSFX(std::string_view key) {
    if (!key.empty()) engine::AudioMiddleware::PlaySound(key);
}

void JigsawAudioManager::StartPlaylist(std::string_view key) {
    if (key.empty()) return;
    if (auto* controller = engine::PlaylistController::InstanceByName(key))
        controller->StartPlaylist(key);
}

// The key only picks the controller, which is then told to stop without naming a playlist.
void JigsawAudioManager::StopPlaylist(std::string_view key) {
    if (key.empty()) return;
    if (auto* controller = engine::PlaylistController::InstanceByName(key))
        controller->StopPlaylist();
}

}  // namespace Tamblin::Activities::Jigsaw

ENGINE_REGISTER(Tamblin::Activities::Jigsaw::JigsawAudioManager, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawAudioManager")
