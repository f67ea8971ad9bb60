/*
 * Records drawing commands without running them: each call fills a Command, tags it with its kind
 * and appends it to commands_, so the list keeps call order.
 */
#include "engine/render/command_buffer.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {

void CommandBuffer::SetRenderTarget(RenderTexture* target) {
    Command c;
    c.kind = Kind::SetTarget;
    c.target = target;
    commands_.push_back(std::move(c));
}

// Neither depth argument is recorded; the command carries only the colour flag and the colour.
void CommandBuffer::ClearRenderTarget(bool /*clearDepth*/, bool clearColor,
                                      const Color& backgroundColor, float /*depth*/) {
    Command c;
    c.kind = Kind::ClearTarget;
    c.clearColor = clearColor;
    c.color = backgroundColor;
    commands_.push_back(std::move(c));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int submeshIndex,
                                 int shaderPass) {
    Command c;
    c.kind = Kind::DrawRenderer;
    c.renderer = renderer;
    c.material = material;
    c.submesh = submeshIndex;
    c.pass = shaderPass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Blit(Texture* source, RenderTexture* dest) {
    // A null material marks a blit given none; the pass comes from the declaration's default.
    Blit(source, dest, nullptr);
}

void CommandBuffer::Blit(Texture* source, RenderTexture* dest, Material* material, int pass) {
    Command c;
    c.kind = Kind::Blit;
    c.source = source;
    // The same field SetRenderTarget fills, so kind decides what target means.
    c.target = dest;
    c.material = material;
    c.pass = pass;
    commands_.push_back(std::move(c));
}

}  // namespace engine
