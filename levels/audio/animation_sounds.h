#pragma once
// Sound groups named in a list, played 2D when animation events call PlaySpecialSound0 to 3.
// The first-time form keeps the first call of 0 or 1 silent while firstTimeInMainMenu is set
// (the greeting is heard once the menu has shown itself). A call past the end of the list logs
// an error and plays nothing.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::Audio {

class PlayAnimationSounds : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayAnimationSounds, engine::GameBehaviour)
public:
    void PlaySpecialSound0() { PlaySpecial(0); }
    void PlaySpecialSound1() { PlaySpecial(1); }
    void PlaySpecialSound2() { PlaySpecial(2); }
    void PlaySpecialSound3() { PlaySpecial(3); }

    void SetSoundEffectNames(std::vector<std::string> names) {
        soundEffectNames = std::move(names);
    }

protected:
    void PlaySpecial(std::size_t index) const;

    std::vector<std::string> soundEffectNames;
};

class PlayAnimationSoundsFirstTime : public PlayAnimationSounds {
    ENGINE_OBJECT(PlayAnimationSoundsFirstTime, PlayAnimationSounds)
public:
    void PlaySpecialSound0() { PlayUnlessFirst(0); }
    void PlaySpecialSound1() { PlayUnlessFirst(1); }

    void SetFirstTimeInMainMenu(bool value) { firstTimeInMainMenu = value; }

private:
    void PlayUnlessFirst(std::size_t index);

    bool firstTimeInMainMenu = true;
};

}  // namespace Tamblin::Audio
