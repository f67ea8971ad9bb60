/*
 * Registers the reflection probe type as a behaviour, with no fields.
 */
#include "engine/render/reflection_probe.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(engine::ReflectionProbe, engine::Behaviour, "Engine.ReflectionProbe")
