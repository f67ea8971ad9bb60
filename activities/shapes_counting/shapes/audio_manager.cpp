/*
 * Plays the shapes game's sounds at this component's own transform. Game events and hero lines all
 * end in PlayAt or StopAt, which hand a group name and that transform to the audio middleware.
 * Hero lines first find the speaking hero's record with GetVO, then pick a group from it, for
 * shapes by matching the shape's name. The component publishes itself per world in Awake and
 * withdraws in OnDestroy, so callers reach it through `_pInstance` and must allow for null outside
 * that span.
 */
#include "activities/shapes_counting/shapes/audio_manager.h"

#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::Shapes::Scripts {

using ShapesCounting::Kit::WorldInstance;

AudioManager* AudioManager::_pInstance() {
    return WorldInstance<AudioManager>::Get();
}

// A later manager that awakes in the same world takes over the slot from an earlier one.
void AudioManager::Awake() {
    WorldInstance<AudioManager>::Publish(this);
}

// If A awakes, then B, destroying A leaves B published, because the slot is cleared only by the
// instance it holds.
void AudioManager::OnDestroy() {
    WorldInstance<AudioManager>::Withdraw(this);
}

// Plays and stops must use the same transform: StopAt finds a sound by group and transform, so one
// started elsewhere would not be reached by the Stop methods.
void AudioManager::PlayAt(const std::string& group, float delay, bool /*tracked*/) {
    engine::AudioMiddleware::PlaySound3DAtTransform(group, transform(), {delay, 1});
}

void AudioManager::StopAt(const std::string& group) {
    engine::AudioMiddleware::StopSoundsAtTransform(group, transform());
}

void AudioManager::Play_SymbolSignal() {
    PlayAt(_soundGroup_SymbolSignal, 0);
}
void AudioManager::Play_SymbolStartDrag() {
    PlayAt(_soundGroup_SymbolStartDrag, 0);
}
void AudioManager::Play_SymbolDrop() {
    PlayAt(_soundGroup_SymbolDrop, 0);
}
void AudioManager::Play_SymbolPlacedCorrectly() {
    PlayAt(_soundGroup_SymbolPlacedCorrectly, 0);
}
// A wrong placement has its own group, separate from the plain drop sound of Play_SymbolDrop.
void AudioManager::Play_SymbolPlacedIncorrectly() {
    PlayAt(_soundGroup_DropIncorrect, 0);
}
void AudioManager::Play_TapOnCorrectShape() {
    PlayAt(_soundGroup_TapOnCorrectShape, 0);
}
void AudioManager::Play_Confetti(float delay) {
    PlayAt(_soundGroup_Confetti, delay);
}
void AudioManager::Play_PanelSlide() {
    PlayAt(_soundGroup_PanelSlide, 0);
}
void AudioManager::Play_NextButtonAppear() {
    PlayAt(_soundGroup_Pop_Mouth, 0);
}
void AudioManager::Play_CelebrationMediumSting() {
    PlayAt(_soundGroup_CelebrationMediumSting, 0);
}
void AudioManager::Stop_CelebrationMediumSting() {
    StopAt(_soundGroup_CelebrationMediumSting);
}

// Only the press sounds at once. The release waits in a coroutine of this manager and reads its
// group name when it fires, so a name changed within those 0.2 seconds is the one played.
void AudioManager::Play_ButtonPressAndRelease() {
    PlayAt(_soundGroup_ButtonPress, 0);
    // The callback holds a Ref and tests it before use, because it runs later, when the manager
    // may no longer be there.
    StartCoroutine(Utils::DoAfter(kButtonReleaseDelay, [self = engine::Ref<AudioManager>(this)] {
        if (self) self->PlayAt(self->_soundGroup_ButtonRelease, 0);
    }));
}

// Linear search in which the first record of a hero wins, so a second record for the same hero is
// never reached. The pointer aims into `_VOs` and holds only until that vector is changed.
const AudioManager::VO* AudioManager::GetVO(eVorbo vorbo) const {
    for (const auto& vo : _VOs)
        if (vo._vorbo == vorbo) return &vo;
    // Both parts are string_views, which need converting to std::string to be joined; a missing
    // Pibbo record gives "VO not found for vorbo Pibbo".
    engine::Debug::LogError(std::string(kVoNotFound) + std::string(Data::VorboName(vorbo)), this);
    return nullptr;
}

// Names must match exactly, including case. A shape without an entry is silent and logs nothing,
// unlike a hero without a record. The loop runs on after a match, so two entries for one shape
// sound together.
void AudioManager::Play_ShapeVO(eVorbo vorbo, std::string_view shape, float delay) {
    if (const VO* vo = GetVO(vorbo))
        for (const auto& entry : vo->_soundGroup_Shapes)
            if (entry.shape == shape) PlayAt(entry.soundGroup, delay);
}

// Walks the same entries as Play_ShapeVO but takes each one's plural group.
void AudioManager::Play_PluralShapeVO(eVorbo vorbo, std::string_view shape, float delay) {
    if (const VO* vo = GetVO(vorbo))
        for (const auto& entry : vo->_soundGroup_Shapes)
            if (entry.shape == shape) PlayAt(entry.pluralForm_soundGroup, delay);
}

void AudioManager::Play_CelebrationMediumVO(eVorbo vorbo, float delay) {
    if (const VO* vo = GetVO(vorbo)) PlayAt(vo->_soundGroup_CelebrateMedium, delay);
}

void AudioManager::Play_FindHiddenShape(eVorbo vorbo, float delay) {
    if (const VO* vo = GetVO(vorbo)) PlayAt(vo->_soundGroup_FindHiddenShape, delay);
}

void AudioManager::Play_FindAnotherOne(eVorbo vorbo, float delay) {
    if (const VO* vo = GetVO(vorbo)) PlayAt(vo->_soundGroup_FindAnotherOne, delay, true);
}

// Looks the hero up through GetVO as the plays do, so a stop for a hero without a record also logs
// the error.
void AudioManager::Stop_ShapeVO(eVorbo vorbo, std::string_view shape) {
    if (const VO* vo = GetVO(vorbo))
        for (const auto& entry : vo->_soundGroup_Shapes)
            if (entry.shape == shape) {
                StopAt(entry.soundGroup);
                return;
            }
}

void AudioManager::Stop_PluralShapeVO(eVorbo vorbo, std::string_view shape) {
    if (const VO* vo = GetVO(vorbo))
        for (const auto& entry : vo->_soundGroup_Shapes)
            if (entry.shape == shape) {
                StopAt(entry.pluralForm_soundGroup);
                return;
            }
}

// Counterpart of Play_FindHiddenShape: both use the record's `_soundGroup_FindHiddenShape`,
// despite the different method names.
void AudioManager::Stop_LookForThe(eVorbo vorbo) {
    if (const VO* vo = GetVO(vorbo)) StopAt(vo->_soundGroup_FindHiddenShape);
}

void AudioManager::Stop_FindAnotherOne(eVorbo vorbo) {
    if (const VO* vo = GetVO(vorbo)) StopAt(vo->_soundGroup_FindAnotherOne);
}

// Being const, this hands over a read-only list, so a draw takes nothing out and the same line may
// come up again.
std::string AudioManager::GetRandomSignalVO() const {
    return ShapesCounting::Kit::Extensions::GetRandom<std::string>(&_SignalVOs);
}

void AudioManager::Play_SignalVO() {
    std::string group = GetRandomSignalVO();
    // An empty name means there was no line to draw, so nothing is sent to the middleware.
    if (!group.empty()) PlayAt(group, 0);
}

}  // namespace Tamblin::Activities::Shapes::Scripts

namespace sh = Tamblin::Activities::Shapes::Scripts;
using ShapeLine = sh::AudioManager::VO::ShapeSoundGroup;
using HeroLines = sh::AudioManager::VO;
// The two nested records are registered with void as base because they are plain structs, not
// components.
ENGINE_REGISTER(ShapeLine, void,
                "Tamblin.Activities.Shapes.Scripts.AudioManager.VO.ShapeSoundGroup",
                t.Field("shape", &ShapeLine::shape);
                t.Field("soundGroup", &ShapeLine::soundGroup);
                t.Field("pluralForm_soundGroup", &ShapeLine::pluralForm_soundGroup))
ENGINE_REGISTER(HeroLines, void, "Tamblin.Activities.Shapes.Scripts.AudioManager.VO",
                t.Field("_vorbo", &HeroLines::_vorbo);
                t.Field("_soundGroup_CelebrateMedium", &HeroLines::_soundGroup_CelebrateMedium);
                t.Field("_soundGroup_CelebrateBig", &HeroLines::_soundGroup_CelebrateBig);
                t.Field("_soundGroup_FindHiddenShape", &HeroLines::_soundGroup_FindHiddenShape);
                t.Field("_soundGroup_FindAnotherOne", &HeroLines::_soundGroup_FindAnotherOne);
                t.Field("_soundGroup_Shapes", &HeroLines::_soundGroup_Shapes))
using Audio = sh::AudioManager;
// Binds each designer-set member to its name; a sound group added to the class needs its own Field
// entry here too.
ENGINE_REGISTER(sh::AudioManager, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.AudioManager", t.Field("_VOs", &Audio::_VOs);
                t.Field("_SignalVOs", &Audio::_SignalVOs);
                t.Field("_soundGroup_SymbolStartDrag", &Audio::_soundGroup_SymbolStartDrag);
                t.Field("_soundGroup_SymbolDrop", &Audio::_soundGroup_SymbolDrop);
                t.Field("_soundGroup_SymbolPlacedCorrectly",
                        &Audio::_soundGroup_SymbolPlacedCorrectly);
                t.Field("_soundGroup_TapOnCorrectShape", &Audio::_soundGroup_TapOnCorrectShape);
                t.Field("_soundGroup_DropIncorrect", &Audio::_soundGroup_DropIncorrect);
                t.Field("_soundGroup_Confetti", &Audio::_soundGroup_Confetti);
                t.Field("_soundGroup_PanelSlide", &Audio::_soundGroup_PanelSlide);
                t.Field("_soundGroup_ButtonPress", &Audio::_soundGroup_ButtonPress);
                t.Field("_soundGroup_ButtonRelease", &Audio::_soundGroup_ButtonRelease);
                t.Field("_soundGroup_Pop_Mouth", &Audio::_soundGroup_Pop_Mouth);
                t.Field("_soundGroup_CelebrationMediumSting",
                        &Audio::_soundGroup_CelebrationMediumSting);
                t.Field("_soundGroup_SymbolSignal", &Audio::_soundGroup_SymbolSignal))
