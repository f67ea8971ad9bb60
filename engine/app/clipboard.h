#pragma once
// The device clipboard. The host reads what was copied; each copy is logged by its length only,
// since copied text may hold anything.
#include <string>

namespace engine {

class Clipboard {
public:
    // Logs "[Clipboard] " with the length, never the text.
    static void SetText(std::string text);
    static const std::string& Text();
};

}  // namespace engine
