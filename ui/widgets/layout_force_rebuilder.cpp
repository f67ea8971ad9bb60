/*
 * Start leaves the work to a coroutine that walks the roots once. An empty entry is skipped and
 * the rest still rebuild; a later root is rebuilt after the earlier ones are done.
 */
#include "ui/widgets/layout_force_rebuilder.h"

#include "engine/content/field_codec.h"
#include "engine/ui/layout_rebuilder.h"

namespace Tamblin::UI {

void LayoutForceRebuilder::Start() {
    StartCoroutine(RebuildAtEndOfFrame());
}

engine::Routine LayoutForceRebuilder::RebuildAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    for (const auto& root : layoutRoots)
        if (root) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root.get());
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::LayoutForceRebuilder, engine::GameBehaviour,
                "Tamblin.UI.LayoutForceRebuilder",
                t.Field("layoutRoots", &Tamblin::UI::LayoutForceRebuilder::layoutRoots))
