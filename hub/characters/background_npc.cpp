/*
 * Registers the character component with the engine and binds the content field "Gender" to
 * gender_.
 */
#include "hub/characters/background_npc.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(Tamblin::Hub::BackgroundNPC, engine::GameBehaviour, "Tamblin.Hub.BackgroundNPC",
                t.Field("Gender", &Tamblin::Hub::BackgroundNPC::gender_))
