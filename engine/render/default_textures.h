#pragma once
// The engine's plain textures, made once per world on first use and kept until it ends: white
// (opaque, 4 × 4), what a material samples where it names no texture of its own.
#include "engine/render/texture2d.h"

namespace engine {

class DefaultTextures {
public:
    static Texture2D* white();
};

}  // namespace engine
