/*
 * Keeps the copied text in a system of the current world, so it belongs to that world and not to
 * the process.
 */
#include "engine/app/clipboard.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

namespace {

struct ClipboardState {
    explicit ClipboardState(World&) {}
    std::string text;
};

}  // namespace

void Clipboard::SetText(std::string text) {
    // Logged before the move below, which may leave text empty.
    Debug::Log(fmt::format("[Clipboard] {0} characters copied", text.size()));
    World::Current().GetSystem<ClipboardState>().text = std::move(text);
}

const std::string& Clipboard::Text() {
    return World::Current().GetSystem<ClipboardState>().text;
}

}  // namespace engine
