/*
 * Registers the texture base type, with no fields of its own.
 */
#include "engine/render/texture.h"

ENGINE_REGISTER(engine::Texture, engine::Object, "Engine.Texture")
