/*
 * Plays the counting game's sounds by group name. Each effect method picks a name from the
 * registered fields and hands it to the private Play, which places the sound at this object's
 * position; the voice methods first look up the hero's record with GetVO. Awake publishes the
 * instance that _pInstance gives to other classes, and OnDestroy withdraws it. Music takes a
 * separate path through the playlist controller.
 */
#include "activities/shapes_counting/counting/audio_manager.h"

#include <fmt/format.h>

#include "activities/shapes_counting/kit/world_instance.h"
#include "core/extensions/tamblin_utils.h"
#include "core/util/enum_name.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

namespace {
// Seconds from the press sound to the release sound.
constexpr float kButtonReleaseDelay = 0.2f;
}

// Callers such as CountingController test the result for null, since a manager need not be
// present.
AudioManager* AudioManager::_pInstance() {
    return Kit::WorldInstance<AudioManager>::Get();
}

void AudioManager::Awake() {
    Kit::WorldInstance<AudioManager>::Publish(this);
}

void AudioManager::OnDestroy() {
    Kit::WorldInstance<AudioManager>::Withdraw(this);
}

// The position is read at the time of the call, so a delayed sound plays where the manager was
// when it was asked for.
void AudioManager::Play(const std::string& group, float pitch, float delay) {
    engine::PlaySoundOptions options;
    options.pitch = pitch;
    options.delay = delay;
    engine::AudioMiddleware::PlaySound3DAtPoint(group, transform()->position(), options);
}

void AudioManager::Play_SymbolStartDrag() {
    Play(_soundGroup_SymbolStartDrag);
}
void AudioManager::Play_DragContinuation() {
    Play(_soundGroup_DragContinuation);
}
void AudioManager::Play_SymbolDrop() {
    Play(_soundGroup_SymbolDrop);
}
void AudioManager::Play_SymbolPlacedCorrectly() {
    Play(_soundGroup_SymbolPlacedCorrectly);
}
// The field is named after the drop, not after the method, so content must fill
// _soundGroup_DropIncorrect for this sound.
void AudioManager::Play_SymbolPlacedIncorrectly() {
    Play(_soundGroup_DropIncorrect);
}
void AudioManager::Play_DispenserItemIntro() {
    Play(_soundGroup_DispenserItemIntro);
}
void AudioManager::Play_PanelSlide() {
    Play(_soundGroup_PanelSlide);
}
void AudioManager::Play_SymbolSignal() {
    Play(_soundGroup_SymbolSignal);
}
void AudioManager::Play_GameTransition() {
    Play(_soundGroup_GameTransition);
}
void AudioManager::Play_ButtonPress() {
    Play(_soundGroup_ButtonPress);
}
void AudioManager::Play_ButtonRelease() {
    Play(_soundGroup_ButtonRelease);
}
void AudioManager::Play_CelebrationMediumSting() {
    Play(_soundGroup_CelebrationMediumSting);
}
void AudioManager::Play_CelebrationBigSting() {
    Play(_soundGroup_CelebrationBigSting);
}
void AudioManager::Play_Pop(float pitch) {
    Play(_soundGroup_Pop, pitch);
}
// The pitch of 1 is the usual default, spelled out only to reach the delay argument behind it.
void AudioManager::Play_Confetti(float delay) {
    Play(_soundGroup_Confetti, 1, delay);
}

// The release is a coroutine of this manager and not of the button, which is why hiding the menu
// does not cut it off.
void AudioManager::Play_ButtonPressAndRelease() {
    Play_ButtonPress();
    StartCoroutine(Utils::DoAfter(kButtonReleaseDelay, [this] { Play_ButtonRelease(); }));
}

// A linear search, so with two records for one hero the later one is never used. The pointer leads
// into _VOs and holds only as long as that vector is not changed.
const VO* AudioManager::GetVO(eVorbo vorbo) const {
    for (const VO& vo : _VOs)
        if (vo._vorbo == vorbo) return &vo;
    engine::Debug::LogError("VO not found for vorbo " + Quillmoth::Core::EnumName(vorbo), this);
    return nullptr;
}

void AudioManager::Play_NumberVO(eVorbo vorbo, int number, float delay) {
    const VO* vo = GetVO(vorbo);
    // GetVO has already logged the missing hero, so nothing more is said here.
    if (!vo) return;
    // The range is checked before the cast, because number - 1 for 0 would become a huge unsigned
    // index. With ten entries, 1 plays index 0 and 10 plays index 9, while 0 and 11 go on to the
    // error.
    if (number >= 1 && number <= static_cast<int>(vo->_soundGroup_Numbers.size())) {
        Play(vo->_soundGroup_Numbers[static_cast<std::size_t>(number - 1)], 1, delay);
        return;
    }
    engine::Debug::LogError(fmt::format("{0} does not have a sound group added for number ",
                                        Quillmoth::Core::EnumName(vorbo)) +
                                std::to_string(number),
                            this);
}

// An unknown hero gives silence and the error from GetVO; the delay postpones the voice, for
// instance until after a sting.
void AudioManager::Play_CelebrationMediumVO(eVorbo vorbo, float delay) {
    if (const VO* vo = GetVO(vorbo)) Play(vo->_soundGroup_CelebrateMedium, 1, delay);
}

void AudioManager::Play_CelebrationBigVO(eVorbo vorbo) {
    if (const VO* vo = GetVO(vorbo)) Play(vo->_soundGroup_CelebrateBig);
}

// The controller is found by its fixed name, so the scene's controller must carry exactly that
// name. If none is found, no music starts and nothing is logged.
void AudioManager::PlayMusic_InGame() {
    if (auto* controller = engine::PlaylistController::InstanceByName(kMusicController))
        controller->StartPlaylist(_playlist_InGame);
}

// Addresses all playlists and not just the controller used above, so music started elsewhere stops
// as well.
void AudioManager::StopMusic() {
    engine::PlaylistController::StopAllPlaylists();
}

}  // namespace Tamblin::Activities::Counting::Scripts

namespace cs = Tamblin::Activities::Counting::Scripts;
// The quoted names stand apart from the C++ members, so renaming a member does not rename its
// registered field.
ENGINE_REGISTER(cs::VO, void, "Tamblin.Activities.Counting.Scripts.VO",
                t.Field("_vorbo", &cs::VO::_vorbo);
                t.Field("_soundGroup_CelebrateMedium", &cs::VO::_soundGroup_CelebrateMedium);
                t.Field("_soundGroup_CelebrateBig", &cs::VO::_soundGroup_CelebrateBig);
                t.Field("_soundGroup_Numbers", &cs::VO::_soundGroup_Numbers))

ENGINE_REGISTER(
    cs::AudioManager, engine::GameBehaviour, "Tamblin.Activities.Counting.Scripts.AudioManager",
    t.Field("_soundGroup_SymbolStartDrag", &cs::AudioManager::_soundGroup_SymbolStartDrag);
    t.Field("_soundGroup_SymbolDrop", &cs::AudioManager::_soundGroup_SymbolDrop);
    t.Field("_soundGroup_SymbolPlacedCorrectly",
            &cs::AudioManager::_soundGroup_SymbolPlacedCorrectly);
    t.Field("_soundGroup_CelebrationMediumSting",
            &cs::AudioManager::_soundGroup_CelebrationMediumSting);
    t.Field("_soundGroup_CelebrationBigSting", &cs::AudioManager::_soundGroup_CelebrationBigSting);
    t.Field("_soundGroup_Pop", &cs::AudioManager::_soundGroup_Pop);
    t.Field("_soundGroup_Confetti", &cs::AudioManager::_soundGroup_Confetti);
    t.Field("_soundGroup_GameTransition", &cs::AudioManager::_soundGroup_GameTransition);
    t.Field("_soundGroup_DispenserItemIntro", &cs::AudioManager::_soundGroup_DispenserItemIntro);
    t.Field("_soundGroup_PanelSlide", &cs::AudioManager::_soundGroup_PanelSlide);
    t.Field("_soundGroup_DropIncorrect", &cs::AudioManager::_soundGroup_DropIncorrect);
    t.Field("_soundGroup_SymbolSignal", &cs::AudioManager::_soundGroup_SymbolSignal);
    t.Field("_soundGroup_ButtonPress", &cs::AudioManager::_soundGroup_ButtonPress);
    t.Field("_soundGroup_ButtonRelease", &cs::AudioManager::_soundGroup_ButtonRelease);
    t.Field("_soundGroup_DragContinuation", &cs::AudioManager::_soundGroup_DragContinuation);
    t.Field("_playlist_InGame", &cs::AudioManager::_playlist_InGame);
    t.Field("_VOs", &cs::AudioManager::_VOs))
