/*
 * Derives a clip's frame count from its length and rate, and registers the clip's content fields.
 */
#include "engine/video/video_clip.h"

#include <cmath>

#include "engine/content/field_codec.h"

namespace engine {

std::uint64_t VideoClip::frameCount() const {
    if (length_ <= 0 || frameRate_ <= 0) return 0;
    // Rounds to nearest: 10 s at 29.97 gives 299.7, so 300 frames.
    return static_cast<std::uint64_t>(std::llround(length_ * frameRate_));
}

}  // namespace engine

ENGINE_REGISTER(engine::VideoClip, engine::ConfigAsset, "Engine.Video.VideoClip",
                t.Field("length", &engine::VideoClip::length_);
                t.Field("frameRate", &engine::VideoClip::frameRate_);
                t.Field("originalPath", &engine::VideoClip::originalPath_))
