/*
 * Start launches a one-shot coroutine when the language matches kArabic. The coroutine waits a
 * frame, reads the laid-out lines and writes them back in reverse.
 */
#include "ui/widgets/multi_line_arabic_fixer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/extensions/tamblin_ui_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

void MultiLineArabicFixer::Start() {
    if (engine::LocalizationManager::CurrentLanguage() != kArabic) return;
    StartCoroutine(FixNextFrame());
}

engine::Routine MultiLineArabicFixer::FixNextFrame() {
    co_await engine::NextFrame{};
    // Brings the layout up to date first, because the split depends on where the text wraps.
    engine::Canvas::ForceUpdateCanvases();
    auto* text = sceneObject()->GetComponent<engine::Text>();
    if (!text) co_return;
    std::vector<std::string> lines = Tamblin::UIExtensions::SplitLines(*text);
    std::reverse(lines.begin(), lines.end());
    std::string joined;
    // Breaks go between lines, with none at either end: laid-out lines C, B, A become "A\nB\nC".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    text->SetText(std::move(joined));
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::MultiLineArabicFixer, engine::GameBehaviour,
                "Tamblin.UI.MultiLineArabicFixer")
