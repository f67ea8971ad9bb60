/*
 * Turns the band's requests into playlist and sound calls. The loops run in playlists looked up by
 * name on each call: StartAllPlaylists has to run first, since starting an instrument afterwards
 * only switches a playlist's clip and unmutes it, and stopping one only mutes it. The clip name is
 * built from the hero, the instrument and the genre the screen shows at that moment. The cheer,
 * the spoken lines and the spring jump bypass the playlists and play as single sounds.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_audio_manager.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animation_fields.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::MusicMixer {

namespace {

// Hip-hop leaves the switch and shares the final return, so a value outside the enum also gives
// "hiphop" and the clip name always has a genre word.
std::string_view GenreWord(VorboBandGenre genre) {
    switch (genre) {
        case VorboBandGenre::Pop:
            return "pop";
        case VorboBandGenre::Rock:
            return "rock";
        case VorboBandGenre::HipHop:
            break;
    }
    return "hiphop";
}

std::string_view InstrumentWord(VorboBandInstrument instrument) {
    switch (instrument) {
        case VorboBandInstrument::Guitar:
            return "guitar";
        case VorboBandInstrument::Drums:
            return "drums";
        case VorboBandInstrument::Keyboard:
            break;
    }
    return "keyboard";
}

}  // namespace

// The words and the hero number must match the audio content's clip names exactly. Zinni on the
// drums in rock gives "qxv_vorbo_band_music_rock_drums_loop_02". A name that is neither Pibbo nor
// Zinni gets "03", so an unknown hero sounds like Bunjo.
std::string BandClip(VorboBandInstrument instrument, VorboBandGenre genre,
                     std::string_view heroActorName) {
    const char* hero = heroActorName == VorboBandAudioManager::kPibbo   ? "01"
                       : heroActorName == VorboBandAudioManager::kZinni ? "02"
                                                                        : "03";
    return "qxv_vorbo_band_music_" + std::string(GenreWord(genre)) + "_" +
           std::string(InstrumentWord(instrument)) + "_loop_" + hero;
}

std::string ChickenClip(VorboBandGenre genre) {
    return "qxv_vorbo_band_music_" + std::string(GenreWord(genre)) + "_chickens_loop";
}

// Read anew for each clip, never cached: a genre change affects a playing loop only once its clip
// is requested again.
VorboBandGenre VorboBandAudioManager::CurrentGenre() const {
    return mbScreen ? mbScreen->CurrentGenre() : GenreOfPanel({});
}

void VorboBandAudioManager::OnDestroy() {
    // The cheer is not one of kPlaylists, so StopAllPlaylists does not end it and it needs its own
    // stop here.
    if (engine::AudioMiddleware::IsSoundGroupPlaying(kCrowdCheer)) StopCrowdCheer();
}

// All five start in the same pass and stay muted, so an instrument joining later is an unmute and
// not a fresh start. A name without a controller is skipped and the others still start.
void VorboBandAudioManager::StartAllPlaylists() {
    for (auto name : kPlaylists)
        if (auto* controller = engine::PlaylistController::InstanceByName(name)) {
            controller->StartPlaylist(name);
            controller->MutePlaylist();
        }
}

// Really stops the playlists, unlike StopPlaylist; after this an unmute alone is not enough, and
// StartAllPlaylists has to run again.
void VorboBandAudioManager::StopAllPlaylists() {
    for (auto name : kPlaylists)
        if (auto* controller = engine::PlaylistController::InstanceByName(name))
            controller->StopPlaylist();
}

void VorboBandAudioManager::StartPlaylist(std::string_view clip, std::string_view playlist) {
    if (auto* controller = engine::PlaylistController::InstanceByName(playlist)) {
        // The clip is switched while the playlist may still be muted; unmuting first could let the
        // previous hero's or genre's loop be heard.
        controller->TriggerPlaylistClip(clip);
        controller->UnmutePlaylist();
    }
}

// Mutes only, so the playlist keeps running and can come back through StartPlaylist or an unmute.
void VorboBandAudioManager::StopPlaylist(std::string_view playlist) {
    if (auto* controller = engine::PlaylistController::InstanceByName(playlist))
        controller->MutePlaylist();
}

void VorboBandAudioManager::PlayVorboInstrument(std::string_view heroActorName,
                                                std::string_view slotActorName) {
    // Slots are told apart by the actor names set on this component, which must equal those of the
    // slot actors. The first match wins, and a name matching none changes nothing.
    if (slotActorName == guitarSlotActorName)
        StartPlaylist(GetGuitarClip(heroActorName), kGuitarLoops);
    else if (slotActorName == drumsSlotActorName)
        StartPlaylist(GetDrumsClip(heroActorName), kDrumLoops);
    else if (slotActorName == keyboardSlotActorName)
        StartPlaylist(GetKeyboardClip(heroActorName), kKeyboardLoops);
}

std::string VorboBandAudioManager::GetGuitarClip(std::string_view heroActorName) const {
    return BandClip(VorboBandInstrument::Guitar, CurrentGenre(), heroActorName);
}

std::string VorboBandAudioManager::GetDrumsClip(std::string_view heroActorName) const {
    return BandClip(VorboBandInstrument::Drums, CurrentGenre(), heroActorName);
}

std::string VorboBandAudioManager::GetKeyboardClip(std::string_view heroActorName) const {
    return BandClip(VorboBandInstrument::Keyboard, CurrentGenre(), heroActorName);
}

void VorboBandAudioManager::PlayChickenSound() {
    StartPlaylist(ChickenClip(CurrentGenre()), kChickenLoops);
}

void VorboBandAudioManager::StopChickenSound() {
    StopPlaylist(kChickenLoops);
}

void VorboBandAudioManager::PlayCrowdCheer() {
    engine::AudioMiddleware::PlaySound(kCrowdCheer);
}

void VorboBandAudioManager::StopCrowdCheer() {
    engine::AudioMiddleware::StopAllOfSound(kCrowdCheer);
}

// There is a single clapping loop, so no clip is chosen; it is heard only if StartAllPlaylists has
// already started the playlist.
void VorboBandAudioManager::PlayCrowdClapping() {
    if (auto* controller = engine::PlaylistController::InstanceByName(kCrowdClapping))
        controller->UnmutePlaylist();
}

void VorboBandAudioManager::StopCrowdClapping() {
    StopPlaylist(kCrowdClapping);
}

void VorboBandAudioManager::PlayVorboOnTouchVO(
    Tamblin::Levels::Characters::CharacterComponent* hero, std::string_view heroActorName,
    std::string_view slotActorName, int count) {
    using Lines = std::vector<std::string>;
    // Returns a pointer to one of the member lists passed by reference, so nothing is copied and
    // the pointer stays valid after the call. Unlike PlayVorboInstrument, a slot that is neither
    // guitar nor drums counts as the keyboard.
    auto pick = [&](const Lines& guitar, const Lines& drums, const Lines& keyboard) {
        if (slotActorName == guitarSlotActorName) return &guitar;
        if (slotActorName == drumsSlotActorName) return &drums;
        return &keyboard;
    };
    const Lines* lines = nullptr;
    if (heroActorName == kPibbo)
        lines = pick(pibboGuitarVO, pibboDrumsVO, pibboKeyboardVO);
    else if (heroActorName == kZinni)
        lines = pick(zinniGuitarVO, zinniDrumsVO, zinniKeyboardVO);
    else if (heroActorName == kBunjo)
        lines = pick(bunjoGuitarVO, bunjoDrumsVO, bunjoKeyboardVO);
    // Also keeps a zero size away from the modulo below.
    if (!lines || lines->empty()) return;
    const int size = static_cast<int>(lines->size());
    // With three lines, counts 0, 1 and 2 pick them in order, and count 3 starts again at the
    // first.
    PlayVorboVO((*lines)[static_cast<std::size_t>(Utils::Mod(count, size))], hero);
}

// The line is played even without a hero or an animation component; only the mouth movement is
// dropped. Its length is the configured duration, not the length of the sound.
void VorboBandAudioManager::PlayVorboVO(const std::string& key,
                                        Tamblin::Levels::Characters::CharacterComponent* hero) {
    engine::AudioMiddleware::PlaySound(key);
    if (hero && hero->Animation())
        hero->Animation()->DoMouthMovement(MouthMovement, MouthMovementDuration);
}

void VorboBandAudioManager::PlayBunjoSpringJump(engine::Transform* at) {
    engine::AudioMiddleware::PlaySound3DAtTransform(kBunjoSpringJump, at);
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using BandAudio = mm::VorboBandAudioManager;
// The quoted names are given to the engine separately from the C++ identifiers, so renaming a
// member does not rename its field.
ENGINE_REGISTER(mm::VorboBandAudioManager, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboBandAudioManager",
                t.Field("MouthMovement", &BandAudio::MouthMovement);
                t.Field("MouthMovementDuration", &BandAudio::MouthMovementDuration);
                t.Field("mbScreen", &BandAudio::mbScreen);
                t.Field("guitarSlotActorName", &BandAudio::guitarSlotActorName);
                t.Field("drumsSlotActorName", &BandAudio::drumsSlotActorName);
                t.Field("keyboardSlotActorName", &BandAudio::keyboardSlotActorName);
                t.Field("zinniGuitarVO", &BandAudio::zinniGuitarVO);
                t.Field("zinniKeyboardVO", &BandAudio::zinniKeyboardVO);
                t.Field("zinniDrumsVO", &BandAudio::zinniDrumsVO);
                t.Field("bunjoGuitarVO", &BandAudio::bunjoGuitarVO);
                t.Field("bunjoKeyboardVO", &BandAudio::bunjoKeyboardVO);
                t.Field("bunjoDrumsVO", &BandAudio::bunjoDrumsVO);
                t.Field("pibboGuitarVO", &BandAudio::pibboGuitarVO);
                t.Field("pibboKeyboardVO", &BandAudio::pibboKeyboardVO);
                t.Field("pibboDrumsVO", &BandAudio::pibboDrumsVO))
