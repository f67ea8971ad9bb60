#include "engine/audio/audio_source.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(engine::AudioClip, engine::ConfigAsset, "Engine.AudioClip",
                t.Field("length", &engine::AudioClip::length_))
ENGINE_REGISTER(engine::AudioSource, engine::Behaviour, "Engine.AudioSource",
                t.Field("clip", &engine::AudioSource::clip_);
                t.Field("volume", &engine::AudioSource::volume_);
                t.Field("loop", &engine::AudioSource::loop_))
