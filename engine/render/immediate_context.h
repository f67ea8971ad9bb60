#pragma once
// Engine-internal: the per-world state behind GL, RenderTexture::active and Material::SetPass.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/raster_workers.h"
#include "engine/render/rasterizer.h"
#include "engine/render/shader.h"

namespace engine {

class Material;
class RenderTexture;
class World;

class ImmediateContext {
public:
    explicit ImmediateContext(World&) {}
    static ImmediateContext& Current();

    RenderTexture* active() const { return active_.get(); }
    void SetActive(RenderTexture* target);

    void BindPass(std::unique_ptr<ShaderPass> pass) { pass_ = std::move(pass); }
    ShaderPass* pass() const { return pass_.get(); }
    std::unique_ptr<ShaderPass> TakePass() { return std::move(pass_); }

    // A material of a built-in shader for the engine's own draws, made once per world.
    Material& BuiltinMaterial(std::string_view shader);

    Matrix4x4 modelview = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    struct Saved {
        Matrix4x4 modelview, projection;
    };
    std::vector<Saved> stack;

    // The batch between Begin and End.
    int mode = -1;  // -1: none
    Color color = Color::white();
    FragmentInput current;  // colour unused: `color` is the current one
    std::vector<RasterVertex> vertices;

    // Draws the batch (clip-space vertices already mapped to target pixels) with the bound pass.
    void Flush();

private:
    Ref<RenderTexture> active_;
    std::unique_ptr<ShaderPass> pass_;
    std::map<std::string, Ref<Material>, std::less<>> builtinMaterials_;
    std::unique_ptr<RasterWorkers> workers_;  // made at the first batch large enough to share
};

}  // namespace engine
