// Scene JSON as content validation reads it: parsed from the file, then built with its objects,
// components and fields under an inactive holder, and thrown away. Every fault must be a
// ContentError naming the file, as the player reports it.
#include <cstddef>
#include <cstdint>

#include "engine/content/content_error.h"
#include "engine/content/object_builder.h"
#include "engine/scene/scene_object.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World& world = fuzz::World();
    const auto& file = fuzz::WriteScratch(data, size, ".json");
    engine::SceneObject* holder = world.CreateSceneObject("[Fuzz]", world.persistentScene());
    holder->SetActive(false);
    try {
        auto doc = engine::ObjectBuilder::ReadJsonFile(file, "Scenes/Fuzz.json");
        engine::ConstructionScope construction;
        engine::ObjectBuilder::BuildScene(doc, "Scenes/Fuzz.json", world.persistentScene(),
                                          holder->transform());
    } catch (const engine::ContentError&) {
    }
    engine::ObjectBuilder::Discard(holder);
    return 0;
}
