#pragma once
// Draws for every paint target of a scene: brush dabs into a target's mask, drawn in the mesh's
// texture space, then the mask copied on for the next dab and spread over the UV islands'
// borders into the texture the mesh shows. One brush material, one spreading material and one
// command buffer serve every target; each operation records, runs and clears the buffer before
// it returns.
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/command_buffer.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}
namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {
class Paintable;
}

class PaintManager : public engine::GameBehaviour {
    ENGINE_OBJECT(PaintManager, engine::GameBehaviour)
public:
    using Paintable = ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

    PaintManager();

    // The brush and spreading shaders, by name.
    std::string texturePaint;
    std::string extendIslands;

    void Awake() override;

    // Writes the target's UV-island texture (its mesh's coverage of texture space).
    void initTextures(Paintable* paintable);
    // One dab around the world position; red when no colour is given. A target that has not
    // started (no textures) is left alone.
    void Paint(Paintable* paintable, const engine::Vector3& pos, float radius, float hardness,
               float strength, std::optional<engine::Color> color = std::nullopt);
    // Wipes the target's paint: the brush over the whole mesh with the empty colour.
    void ClearMask(Paintable* paintable);

    engine::Material* paintMaterial() const { return paintMaterial_.get(); }
    engine::Material* extendMaterial() const { return extendMaterial_.get(); }
    const engine::CommandBuffer& command() const { return command_; }

private:
    void Draw(Paintable* paintable, const engine::Vector4& position, float radius, float hardness,
              float strength, const engine::Color& color);

    int prepareUVID;
    int positionID;
    int hardnessID;
    int strengthID;
    int radiusID;
    int blendOpID;
    int colorID;
    int textureID;
    int uvOffsetID;
    int uvIslandsID;

    engine::Ref<engine::Material> paintMaterial_;
    engine::Ref<engine::Material> extendMaterial_;
    engine::CommandBuffer command_;
};
