#include "engine/render/particle_system_renderer.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(engine::ParticleSystemRenderer, engine::Renderer, "Engine.ParticleSystemRenderer")
