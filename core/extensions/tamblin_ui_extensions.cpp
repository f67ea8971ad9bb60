/*
 * Cuts a text into display lines at given character indices, and counts how many corners of an
 * element project into the screen. The element overload of SplitLines gathers the line starts of
 * the layout and hands them to the index overload, which does the cutting. NumCornersVisible
 * refills the static rect and corner array on each call, so no result depends on an earlier one.
 */
#include "core/extensions/tamblin_ui_extensions.h"

#include <algorithm>

#include "engine/app/screen.h"

namespace Tamblin {

std::vector<std::string> UIExtensions::SplitLines(std::string_view text,
                                                  const std::vector<int>& lineFirstCharacters) {
    std::vector<std::string> lines;
    lines.reserve(lineFirstCharacters.size());
    // substr throws for a start beyond the text, so indices are held to 0..size; a start equal to
    // the size gives an empty line.
    auto clampIndex = [&](int i) {
        return static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(text.size())));
    };
    for (std::size_t i = 0; i < lineFirstCharacters.size(); ++i) {
        auto begin = clampIndex(lineFirstCharacters[i]);
        auto end = i + 1 < lineFirstCharacters.size() ? clampIndex(lineFirstCharacters[i + 1])
                                                      : text.size();
        // A start that lies before its predecessor yields an empty line instead of an unsigned
        // wrap: starts 0, 4, 2 on "abcdef" give "abcd", "" and "cdef".
        lines.emplace_back(text.substr(begin, end > begin ? end - begin : 0));
    }
    return lines;
}

std::vector<std::string> UIExtensions::SplitLines(const engine::Text& textElement) {
    const auto& info = textElement.textInfo();
    std::vector<int> firstCharacters;
    firstCharacters.reserve(info.lineInfo.size());
    for (const auto& line : info.lineInfo) firstCharacters.push_back(line.firstCharacterIndex);
    return SplitLines(textElement.text(), firstCharacters);
}

int UIExtensions::NumCornersVisible(const engine::RectTransform* element,
                                    const engine::Camera* camera) {
    screenRect = engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    objectCorners = element->GetWorldCorners();
    int visible = 0;
    for (const auto& corner : objectCorners) {
        auto p = camera->WorldToScreenPoint(corner);
        if (p.x >= screenRect.x && p.x < screenRect.xMax() && p.y >= screenRect.y &&
            p.y < screenRect.yMax())
            ++visible;
    }
    return visible;
}

}  // namespace Tamblin
