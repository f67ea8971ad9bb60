/*
 * Registers Skybox for content, with its material as the one field.
 */
#include "engine/render/skybox.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(engine::Skybox, engine::Behaviour, "Engine.Skybox",
                t.Field("m_CustomSkybox", &engine::Skybox::m_CustomSkybox))
