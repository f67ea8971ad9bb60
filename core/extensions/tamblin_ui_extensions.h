#pragma once
// Tamblin::UIExtensions: display lines of a laid-out text and on-screen tests of interface
// elements (not the global UIExtensions of the engine extensions). The visibility tests reuse
// two scratch buffers, so they allocate nothing; main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tamblin {

class UIExtensions {
public:
    // Line i runs from its first character up to the next line's first character (the last to
    // the end), so breaks and trailing spaces stay in the lines. `lineFirstCharacters` are the
    // first character indices the text layout produced, in order.
    static std::vector<std::string> SplitLines(std::string_view text,
                                               const std::vector<int>& lineFirstCharacters);
    // The element's text cut at the line starts of its layout; one line gives the whole text.
    static std::vector<std::string> SplitLines(const engine::Text& textElement);

    static bool IsFullyVisible(const engine::RectTransform* element, const engine::Camera* camera) {
        return NumCornersVisible(element, camera) == 4;
    }
    static bool IsPartiallyVisible(const engine::RectTransform* element,
                                   const engine::Camera* camera) {
        return NumCornersVisible(element, camera) > 0;
    }
    // Corners whose screen point lies in [0, width) x [0, height); depth is not looked at, so a
    // corner behind the camera may count.
    static int NumCornersVisible(const engine::RectTransform* element,
                                 const engine::Camera* camera);

private:
    static inline engine::Rect screenRect;
    static inline std::array<engine::Vector3, 4> objectCorners;
};

}  // namespace Tamblin
