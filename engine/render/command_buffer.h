#pragma once
// A command buffer: draws recorded now and run later by Graphics::ExecuteCommandBuffer, as many
// times as wanted, until Clear. Materials are read when the buffer runs, not when recorded.
// Targets, renderers and materials are held weakly: a command whose object is gone by then does
// nothing.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {

class Material;
class Renderer;
class RenderTexture;
class Texture;

class CommandBuffer {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Where the commands after it draw; null (or a target gone by then) is the screen, whose
    // draws are dropped.
    void SetRenderTarget(RenderTexture* target);
    // Fills the current target with the colour (linear light); depth is not kept.
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor,
                           float depth = 1.0f);
    // Draws a sub-mesh of the renderer's mesh (its object's MeshFilter) with the material's pass
    // (-1: every pass), placed by the renderer's transform. A renderer without a mesh draws
    // nothing.
    void DrawRenderer(Renderer* renderer, Material* material, int submeshIndex = 0,
                      int shaderPass = -1);
    // Graphics::Blit; the destination becomes the current target.
    void Blit(Texture* source, RenderTexture* dest);
    void Blit(Texture* source, RenderTexture* dest, Material* material, int pass = -1);

    // Forgets every command.
    void Clear() { commands_.clear(); }
    int commandCount() const { return static_cast<int>(commands_.size()); }

private:
    friend class Graphics;
    enum class Kind { SetTarget, ClearTarget, DrawRenderer, Blit };
    struct Command {
        Kind kind = Kind::SetTarget;
        Ref<RenderTexture> target;  // SetTarget, Blit's destination
        Ref<Texture> source;        // Blit
        Ref<Renderer> renderer;     // DrawRenderer
        Ref<Material> material;     // DrawRenderer, Blit (null: the plain copy)
        int submesh = 0;
        int pass = -1;
        bool clearColor = false;
        Color color;
    };
    std::vector<Command> commands_;
    std::string name_;
};

}  // namespace engine
