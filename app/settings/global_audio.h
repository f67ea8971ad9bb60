#pragma once
// The two audio switches of the user settings, for the sound code. The getters read the
// settings service on every call; without a registered one they give the settings' values for
// a fresh install (music on, English voice-over off) instead of failing.
namespace Tamblin {

class GlobalAudio {
public:
    static bool ShouldPlayBackgroundMusic();
    static bool ShouldUseEngishVo();
    // Switches the audio middleware's voice-over language (English, or none); stores nothing.
    static void SetShouldUseEngishVo(bool value);
};

}  // namespace Tamblin
