/*
 * Writes a count to a label as decimal text, 3 as "3", and remembers it. The count is stored even
 * when no label is set.
 */
#include "coloring/screen/sticker_select_indicator.h"

#include <string>

#include "engine/content/field_codec.h"

namespace QXV::UI {

void StickerSelectIndicator::RefreshCount(int count) {
    if (auto* label = StickerCountIndicator.get()) label->SetText(std::to_string(count));
    _count = count;
}

}  // namespace QXV::UI

// A count loaded through the "Count" field does not change the label; the text is written in
// RefreshCount.
ENGINE_REGISTER(QXV::UI::StickerSelectIndicator, engine::GameBehaviour,
                "QXV.UI.StickerSelectIndicator",
                t.Field("Count", &QXV::UI::StickerSelectIndicator::_count);
                t.Field("StickerCountIndicator",
                        &QXV::UI::StickerSelectIndicator::StickerCountIndicator);
                t.Method("RefreshCount", &QXV::UI::StickerSelectIndicator::RefreshCount))
