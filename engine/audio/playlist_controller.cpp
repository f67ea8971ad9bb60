/*
 * Looks up named playlist controllers in the current world's audio state and runs their playlists,
 * mutes and volume fades, logging each request. The names from content join the built-in ones on
 * the first lookup that misses, and scene components add theirs in Awake and take them out in
 * OnDestroy. Once shutdown has begun, starts and clip triggers are refused, while stops, mutes and
 * fades still act. A fade request only stores its ends and duration; the volume moves when Advance
 * is called.
 */
#include "engine/audio/playlist_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_state.h"
#include "engine/content/content_library.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/core/json_input.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Start-up validation reads the resource as the lookup does.
[[maybe_unused]] const bool kControllersChecked =
    Content::AddTextCheck(std::string(PlaylistController::kContentResource),
                          [](std::string_view text) { PlaylistController::ParseNames(text); });
}  // namespace

// Throws on the first thing out of form, so a caller gets the whole list or none of it. An object
// without the member is valid and gives an empty list.
std::vector<std::string> PlaylistController::ParseNames(std::string_view json) {
    const nlohmann::json doc = ParseJsonInput(json);
    if (!doc.is_object()) throw std::invalid_argument("playlist controllers: not an object");
    for (const auto& [member, value] : doc.items())
        if (member != "controllers")
            throw std::invalid_argument("playlist controllers: unknown member " +
                                        detail::AudioQuoted(member));
    std::vector<std::string> names;
    auto list = doc.find("controllers");
    if (list == doc.end()) return names;
    if (!list->is_array())
        throw std::invalid_argument("playlist controllers: \"controllers\" is not a list");
    for (const auto& entry : *list) {
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw std::invalid_argument("playlist controllers: a name is not a non-empty text");
        auto name = entry.get<std::string>();
        // The two built-in names count as taken, since the state already holds controllers for
        // them and a lookup stops at the first match.
        if (std::find(names.begin(), names.end(), name) != names.end() || name == Music ||
            name == Ambience)
            throw std::invalid_argument("playlist controllers: " + detail::AudioQuoted(name) +
                                        " named twice");
        names.push_back(std::move(name));
    }
    return names;
}

namespace detail {

// The pointer leads into a list node, so it survives later additions and stays good until
// Undeclare removes that controller.
PlaylistController* AudioState::Controller(std::string_view name) {
    auto find = [&]() -> PlaylistController* {
        for (PlaylistController& c : controllers)
            if (c.name() == name) return &c;
        return nullptr;
    };
    if (auto* found = find()) return found;
    if (contentControllersRead) return nullptr;
    contentControllersRead = true;  // a missing or broken resource is not read again
    auto* asset = Resources::Load<TextAsset>(PlaylistController::kContentResource);
    if (!asset) return nullptr;
    try {
        // Parsing finishes before the first controller is added, so a malformed text adds none.
        for (auto& n : PlaylistController::ParseNames(asset->text()))
            controllers.emplace_back(std::move(n));
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("{}Malformed playlist controllers: {}",
                                    AudioMiddleware::kLogPrefix, e.what()));
    }
    return find();
}

bool AudioState::Declare(const std::string& name) {
    // The lookup also reads the content's controllers if they were not read yet, so a name from
    // content is taken before any scene can claim it.
    if (Controller(name)) return false;
    controllers.emplace_back(name);
    return true;
}

void AudioState::Undeclare(const std::string& name) {
    controllers.remove_if([&](const PlaylistController& c) { return c.name() == name; });
}

}  // namespace detail

PlaylistController* PlaylistController::FindByName(std::string_view name) {
    return detail::CurrentAudio().Controller(name);
}

PlaylistController* PlaylistController::InstanceByName(std::string_view name) {
    if (auto* found = FindByName(name)) return found;
    detail::AudioWarning(fmt::format("PlaylistController {}: no playlist controller of that name",
                                     detail::AudioQuoted(name)));
    return nullptr;
}

void PlaylistController::StartPlaylist(std::string_view playlistName) {
    // The check comes before any change, so a refused start leaves the current playlist and the
    // playing flag as they were.
    if (detail::CurrentAudio().shuttingDown) {
        detail::AudioLog(fmt::format("{} StartPlaylist {}: not started, shutting down", name_,
                                     detail::AudioQuoted(playlistName)));
        return;
    }
    currentPlaylist_ = playlistName;
    playing_ = true;
    detail::AudioLog(fmt::format("{} StartPlaylist {}{}", name_, detail::AudioQuoted(playlistName),
                                 muted_ ? " (muted)" : ""));
}

void PlaylistController::StopPlaylist() {
    // The playlist name is kept, so later log lines still show the last one started.
    playing_ = false;
    detail::AudioLog(
        fmt::format("{} StopPlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

void PlaylistController::MutePlaylist() {
    muted_ = true;
    detail::AudioLog(
        fmt::format("{} MutePlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

void PlaylistController::UnmutePlaylist() {
    muted_ = false;
    detail::AudioLog(
        fmt::format("{} UnmutePlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

void PlaylistController::TriggerPlaylistClip(std::string_view clipKey) {
    if (detail::CurrentAudio().shuttingDown) {
        detail::AudioLog(fmt::format("{} TriggerPlaylistClip {}: not triggered, shutting down",
                                     name_, detail::AudioQuoted(clipKey)));
        return;
    }
    triggeredClips_.emplace_back(clipKey);
    detail::AudioLog(fmt::format("{} TriggerPlaylistClip {} in {}{}", name_,
                                 detail::AudioQuoted(clipKey),
                                 detail::AudioQuoted(currentPlaylist_), muted_ ? " (muted)" : ""));
}

void PlaylistController::FadeToVolume(float volume, float seconds) {
    // Clamping would let NaN through, so NaN keeps the present volume as the target.
    const float target = std::isnan(volume) ? volume_ : std::clamp(volume, 0.0f, 1.0f);
    // Written as a negation so that NaN seconds also take this branch, as 0 and negative ones do.
    if (!(seconds > 0)) {
        fade_.reset();
        volume_ = target;
        detail::AudioLog(fmt::format("{} FadeToVolume {} at once", name_, target));
        return;
    }
    // Starts from the volume of this moment, so replacing a fade half way makes no jump.
    fade_ = Fade{volume_, target, seconds, 0};
    detail::AudioLog(fmt::format("{} FadeToVolume {} over {} s", name_, target, seconds));
}

void PlaylistController::Advance(double seconds) {
    if (!fade_) return;
    fade_->elapsed += seconds;
    constexpr double kSlack = 1e-6;  // float deltas add up to a hair under the fade's time
    if (fade_->elapsed + kSlack >= fade_->seconds) {
        // Takes the exact target, free of rounding from the interpolation.
        volume_ = fade_->to;
        fade_.reset();
        return;
    }
    const double t = fade_->elapsed / fade_->seconds;
    // Fading from 1 to 0 over 2 s, 0.5 s in: t is 0.25 and the volume 0.75.
    volume_ = static_cast<float>(fade_->from + (fade_->to - fade_->from) * t);
}

void PlaylistController::StopAllPlaylists() {
    detail::AudioLog("StopAllPlaylists");
    // StopPlaylist only changes the controller, not the list, so the loop can go on; each one
    // stopped logs its own line.
    for (PlaylistController& c : detail::CurrentAudio().controllers)
        if (c.isPlaying()) c.StopPlaylist();
}

void ScenePlaylistController::Awake() {
    const std::string name = m_ControllerName.empty() ? sceneObject()->name() : m_ControllerName;
    if (!detail::CurrentAudio().Declare(name)) {
        detail::AudioWarning(fmt::format(
            "ScenePlaylistController {}: a playlist controller of that name exists already",
            detail::AudioQuoted(name)));
        return;
    }
    // Set only after Declare succeeds, so a component refused for a taken name does not remove the
    // other's controller in OnDestroy. It must come before the controller() call, which returns
    // null while it is empty.
    declared_ = name;
    PlaylistController* declared = controller();
    // Written directly, so there is no fade and no log line, and the volume is in place before the
    // playlist starts.
    declared->volume_ = std::clamp(m_StartVolume, 0.0f, 1.0f);
    if (!m_StartPlaylist.empty()) declared->StartPlaylist(m_StartPlaylist);
}

void ScenePlaylistController::OnDestroy() {
    if (declared_.empty()) return;
    detail::CurrentAudio().Undeclare(declared_);
    declared_.clear();
}

// Looks the name up on each call instead of keeping a pointer, so the result is null, not
// dangling, once the controller has been removed.
PlaylistController* ScenePlaylistController::controller() const {
    if (declared_.empty()) return nullptr;
    return detail::CurrentAudio().Controller(declared_);
}

}  // namespace engine

ENGINE_REGISTER(engine::ScenePlaylistController, engine::GameBehaviour,
                "Engine.ScenePlaylistController",
                t.Field("m_ControllerName", &engine::ScenePlaylistController::m_ControllerName);
                t.Field("m_StartPlaylist", &engine::ScenePlaylistController::m_StartPlaylist);
                t.Field("m_StartVolume", &engine::ScenePlaylistController::m_StartVolume))
