#pragma once
// A font as text draws it: the characters it has. A text with no font shows every character.
#include <set>
#include <string>

#include "engine/content/config_asset.h"

namespace engine {

class Font : public ConfigAsset {
    ENGINE_OBJECT(Font, ConfigAsset)
public:
    // UTF-8: every character the font draws.
    std::string characters;

    bool HasCharacter(char32_t codePoint) const;

private:
    mutable std::set<char32_t> set_;
    mutable std::string setFrom_;
    mutable bool built_ = false;
};

}  // namespace engine
