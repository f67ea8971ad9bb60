/*
 * Registers ParticleSystemRenderer with engine::Renderer as its base, listing only the five
 * settings it adds itself, each under the exact spelling of its member.
 */
#include "engine/render/particle_system_renderer.h"

#include "engine/content/field_codec.h"

using PSR = engine::ParticleSystemRenderer;
ENGINE_REGISTER(PSR, engine::Renderer, "Engine.ParticleSystemRenderer",
                t.Field("m_RenderMode", &PSR::m_RenderMode);
                t.Field("m_Mesh", &PSR::m_Mesh);
                t.Field("m_EnableGPUInstancing", &PSR::m_EnableGPUInstancing);
                t.Field("m_Alignment", &PSR::m_Alignment);
                t.Field("m_MotionVectors", &PSR::m_MotionVectors))
