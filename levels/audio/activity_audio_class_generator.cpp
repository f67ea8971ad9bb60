/*
 * Registers the component so that its two designer values, the namespace text and the parent
 * transform, can be filled from content.
 */
#include "levels/audio/activity_audio_class_generator.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Audio {

ENGINE_REGISTER(ActivityAudioClassGenerator, engine::GameBehaviour,
                "Tamblin.Audio.ActivityAudioClassGenerator",
                t.Field("activityNameSpace", &ActivityAudioClassGenerator::activityNameSpace);
                t.Field("soundGroupsParent", &ActivityAudioClassGenerator::soundGroupsParent))

}  // namespace Tamblin::Audio
