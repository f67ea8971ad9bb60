#pragma once
// A video clip as a description: its length, frame rate and the path of its source file, from
// content. Nothing is decoded; a player advances through it in simulated time.
//
// Content: `<path>.asset.json`, {"type": "Engine.Video.VideoClip", "fields": {"length": 12.5,
// "frameRate": 30, "originalPath": "Assets/Video/Intro.mp4"}}.
#include <cstdint>
#include <string>

#include "engine/content/config_asset.h"

namespace engine {

class VideoClip : public ConfigAsset {
    ENGINE_OBJECT(VideoClip, ConfigAsset)
public:
    // Seconds, 0 or more.
    double length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }
    // Frames a second, above 0 for a clip with frames.
    double frameRate() const { return frameRate_; }
    void SetFrameRate(double fps) { frameRate_ = fps < 0 ? 0 : fps; }
    // round(length x frameRate).
    std::uint64_t frameCount() const;
    const std::string& originalPath() const { return originalPath_; }
    void SetOriginalPath(std::string path) { originalPath_ = std::move(path); }

private:
    double length_ = 0;
    double frameRate_ = 30;
    std::string originalPath_;
};

}  // namespace engine
