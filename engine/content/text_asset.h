#pragma once
// A resource file read as it is: `Resources::Load<TextAsset>("Data/Config/AppConfig")` finds
// `Resources/Data/Config/AppConfig.xml` (any extension but .asset.json and .prefab.json).
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/type_info.h"

namespace engine {

class TextAsset : public Object {
    ENGINE_OBJECT(TextAsset, Object)
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }
    const std::string& ToString() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
