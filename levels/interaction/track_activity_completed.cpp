/*
 * Loads and stores one level's completion flag through the player preferences. The id has to be
 * set before Awake: a later SetActivityId changes the key that is written but does not reload the
 * flag.
 */
#include "levels/interaction/track_activity_completed.h"

#include "core/util/g_debug.h"
#include "core/util/player_pref_keys.h"
#include "engine/content/field_codec.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Levels::Systems::Interactions {

using Core::Util::GDebug::GDebug;

std::string TrackActivityCompleted::KeyFor(const std::string& completionId) {
    return std::string(PlayerPrefKeys::ActivityCompleted) + "." + completionId;
}

void TrackActivityCompleted::Awake() {
    // The empty test comes first, so the bare prefix with its trailing dot is never looked up as a
    // key.
    isActivityCompleted =
        !activityId.empty() && engine::PlayerPrefs::GetInt(KeyFor(activityId), 0) == 1;
}

void TrackActivityCompleted::SetActivityCompleted() {
    if (isActivityCompleted) return;
    if (activityId.empty()) {
        GDebug::LogError(
            "[TrackActivityCompleted::SetActivityCompleted] No completion id set: the flag is not "
            "saved",
            this);
        return;
    }
    engine::PlayerPrefs::SetInt(KeyFor(activityId), 1);
    engine::PlayerPrefs::Save();
    // Raised last, and only on the path that wrote the key, so a refused empty id leaves the flag
    // unset.
    isActivityCompleted = true;
}

ENGINE_REGISTER(
    TrackActivityCompleted, engine::GameBehaviour,
    "Tamblin.Levels.Systems.Interactions.TrackActivityCompleted",
    t.Interface<
        Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted>();
    t.Field("activityId", &TrackActivityCompleted::activityId))

}  // namespace Tamblin::Levels::Systems::Interactions
