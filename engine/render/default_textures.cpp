/*
 * Keeps the white texture in a system of the current world; callers get a bare pointer to a
 * texture the set still owns, so they must not delete it.
 */
#include "engine/render/default_textures.h"

#include <memory>

#include "engine/loop/world.h"

namespace engine {

namespace {
struct DefaultTextureSet {
    explicit DefaultTextureSet(World&) {
        white = std::make_unique<Texture2D>(4, 4);
        white->SetName("white");
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) white->SetPixel(x, y, Color::white());
        white->Apply();
    }
    std::unique_ptr<Texture2D> white;
};
}  // namespace

Texture2D* DefaultTextures::white() {
    return World::Current().GetSystem<DefaultTextureSet>().white.get();
}

}  // namespace engine
