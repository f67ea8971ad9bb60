/*
 * Adds up sessions and app seconds in the player preferences; the time getters add the running
 * stretch to the stored sums. OnInitialize has to run first, since it counts a session and sets
 * the times the pause handler compares with. Past the blocked first seconds, a pause adds the
 * finished stretch to both sums, and a return counts a session and starts a new stretch.
 */
#include "app/review/app_metrics.h"

#include <limits>

#include "engine/loop/time.h"
#include "engine/prefs/player_prefs.h"

namespace Quillmoth::InAppReview {

namespace {

constexpr const char* kSessionCount = "quillmoth.metrics.session_count";
constexpr const char* kSecondsInApp = "quillmoth.metrics.seconds_in_app";
constexpr const char* kSecondsSinceRateRequest =
    "quillmoth.metrics.seconds_in_app_since_last_rate_request";
// Read only: nothing in this app writes it.
constexpr const char* kReviewShownAtLeastOnce = "quillmoth.in_app_review.shown_at_least_once";

using engine::PlayerPrefs;

// Counted up by one: a stored count that could not be is dropped (warned) and counts as none.
int StoredSessions() {
    // The upper bound leaves room for the + 1 of the counting callers: 2147483646 still becomes
    // 2147483647 without overflow.
    return PlayerPrefs::GetIntWithin(kSessionCount, 0, std::numeric_limits<int>::max() - 1, 0);
}

void AddSeconds(const char* key, float seconds) {
    PlayerPrefs::SetFloat(key, PlayerPrefs::GetFloat(key, 0.0f) + seconds);
}

}  // namespace

void AppMetrics::OnInitialize() {
    PlayerPrefs::SetInt(kSessionCount, StoredSessions() + 1);
    // Despite its name, _lastSuspendTime marks where the current stretch began.
    _lastSuspendTime = _awakeTime = engine::Time::unscaledTime();
    _awakeCalled = true;
}

void AppMetrics::OnApplicationPause(bool paused) {
    float now = engine::Time::unscaledTime();
    // Without the flag, a report before OnInitialize would be measured from an _awakeTime of 0 and
    // could pass the time check.
    if (!_awakeCalled || now - _awakeTime < _sBlockPauseTime) return;
    if (paused) {
        // Started at 100 and paused at 130 adds 30 seconds; back at 200 and paused at 260 adds 60,
        // leaving out the 70 between.
        AddSeconds(kSecondsInApp, now - _lastSuspendTime);
        AddSeconds(kSecondsSinceRateRequest, now - _lastSuspendTime);
    } else {
        PlayerPrefs::SetInt(kSessionCount, StoredSessions() + 1);
        _lastSuspendTime = now;
    }
    // The system may end a paused app without a quit, which is when preferences are saved.
    PlayerPrefs::Save();
}

int AppMetrics::SessionCount() const {
    return StoredSessions();
}

float AppMetrics::SessionDuration() const {
    return engine::Time::unscaledTime() - _lastSuspendTime;
}

float AppMetrics::TimeInApp() const {
    return PlayerPrefs::GetFloat(kSecondsInApp, 0.0f) + SessionDuration();
}

float AppMetrics::TimeSinceLastRateReqeustSeconds() const {
    if (PlayerPrefs::GetInt(kReviewShownAtLeastOnce, 0) != 1) return 0.0f;
    return PlayerPrefs::GetFloat(kSecondsSinceRateRequest, 0.0f) + SessionDuration();
}

void AppMetrics::ResetTimeInAppSinceLastRateRequest() {
    PlayerPrefs::SetFloat(kSecondsSinceRateRequest, 0.0f);
}

}  // namespace Quillmoth::InAppReview

ENGINE_REGISTER(Quillmoth::InAppReview::AppMetrics,
                Quillmoth::Core::Singleton<Quillmoth::InAppReview::AppMetrics>,
                "Quillmoth.InAppReview.AppMetrics")
