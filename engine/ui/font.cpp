/*
 * Answers whether a font has a character from a set decoded out of its UTF-8 list, rebuilt on the
 * first query after the list differs from the remembered copy.
 */
#include "engine/ui/font.h"

#include "engine/content/field_codec.h"
#include "engine/core/utf8.h"

namespace engine {

bool Font::HasCharacter(char32_t codePoint) const {
    if (!built_ || setFrom_ != characters) {
        auto decoded = Utf8::Decode(characters);
        set_ = std::set<char32_t>(decoded.begin(), decoded.end());
        setFrom_ = characters;
        built_ = true;
    }
    return set_.count(codePoint) > 0;
}

}  // namespace engine

ENGINE_REGISTER(engine::Font, engine::ConfigAsset, "Engine.UI.Font",
                t.Field("characters", &engine::Font::characters))
