/*
 * Draws textured quads, meshes and recorded commands through the current world's ImmediateContext,
 * sharing its matrices, bound pass and vertex batch with other immediate-mode code. The Blit
 * overloads meet in BlitWith, which loads its own projection and leaves the destination active,
 * while DrawTexture keeps the caller's matrices and target. Both end in DrawQuad, which binds a
 * pass before each quad; DrawMeshNow instead needs the pass bound beforehand. ExecuteCommandBuffer
 * replays commands through these functions and then puts the caller's state back.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <memory>

#include "engine/render/builtin_shaders.h"
#include "engine/render/command_buffer.h"
#include "engine/render/gl.h"
#include "engine/render/immediate_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr std::string_view kMainTex = "_MainTex";

// Keeps the caller's matrices and bound pass across a whole-texture draw.
class SavedState {
public:
    SavedState() : context_(ImmediateContext::Current()) {
        modelview_ = context_.modelview;
        projection_ = context_.projection;
        // Taking the pass leaves none bound until a SetPass succeeds inside the scope. The active
        // target is not saved here, so callers handle it themselves.
        pass_ = context_.TakePass();
    }
    ~SavedState() {
        context_.modelview = modelview_;
        context_.projection = projection_;
        context_.BindPass(std::move(pass_));
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    ImmediateContext& context_;
    Matrix4x4 modelview_, projection_;
    std::unique_ptr<ShaderPass> pass_;
};

// Draws the quad x0..x1 × y0..y1 with the texture's v running from vBottom (at y0) to vTop
// (at y1), once per pass asked for.
void DrawQuad(Material& material, int pass, float x0, float y0, float x1, float y1, float vBottom,
              float vTop) {
    // A negative pass means all of them: with three passes the loop runs 0 to 2. A shader without
    // a program has a pass count of 0, so last becomes -1 and the loop never starts.
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? material.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        if (!material.SetPass(p)) continue;
        GL::Begin(GL::QUADS);
        GL::Color(Color::white());
        // Both channels carry the unit square, so programs reading either see the texture.
        auto corner = [](float x, float y, float u, float v) {
            GL::MultiTexCoord2(0, u, v);
            GL::MultiTexCoord2(1, u, v);
            GL::Vertex3(x, y, 0);
        };
        // The corners go round the rectangle, so the quad's two triangles share the diagonal from
        // (x1, y0) to (x0, y1) and fill it without overlap.
        corner(x0, y1, 0, vTop);
        corner(x1, y1, 1, vTop);
        corner(x1, y0, 1, vBottom);
        corner(x0, y0, 0, vBottom);
        GL::End();
    }
}

void BlitWith(Texture* source, RenderTexture* dest, Material& material, int pass) {
    if (!dest) return;
    // Reading and writing one buffer: sample a copy.
    std::unique_ptr<RenderTexture> copy;
    if (source == dest) {
        copy = std::make_unique<RenderTexture>(dest->descriptor());
        copy->SetFilterMode(dest->filterMode());
        copy->SetWrapMode(dest->wrapMode());
        auto from = dest->pixels();
        std::copy(from.begin(), from.end(), copy->pixels().begin());
        source = copy.get();
    }
    {
        SavedState saved;
        material.SetMainTexture(source);
        RenderTexture::SetActive(dest);
        GL::LoadOrtho();
        DrawQuad(material, pass, 0, 0, 1, 1, 0, 1);
    }
    // Without this the material would still be set to the temporary copy, which is destroyed on
    // return.
    if (copy) material.SetMainTexture(dest);
    RenderTexture::SetActive(dest);
}

}  // namespace

Material& ImmediateContext::BuiltinMaterial(std::string_view shader) {
    auto it = builtinMaterials_.find(shader);
    // An entry whose Ref is null counts as absent and gets a new material under the same key.
    if (it != builtinMaterials_.end() && it->second) return *it->second;
    Material* m = Material::Create(std::string(shader));
    m->SetName(std::string(shader));
    builtinMaterials_[std::string(shader)] = m;
    return *m;
}

void Graphics::Blit(Texture* source, RenderTexture* dest) {
    // The copy material is shared across the world and keeps its scale and offset, so a plain copy
    // sets 1 and 0 explicitly to undo an earlier scaled Blit.
    Blit(source, dest, Vector2(1, 1), Vector2(0, 0));
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material, int pass) {
    if (!material) return Blit(source, dest);
    BlitWith(source, dest, *material, pass);
}

void Graphics::Blit(Texture* source, RenderTexture* dest, const Vector2& scale,
                    const Vector2& offset) {
    Material& copy = ImmediateContext::Current().BuiltinMaterial(BuiltinShaders::kCopy);
    copy.SetTextureScale(kMainTex, scale);
    copy.SetTextureOffset(kMainTex, offset);
    BlitWith(source, dest, copy, 0);
}

void Graphics::DrawTexture(const Rect& screenRect, Texture* texture, Material* material, int pass) {
    if (!texture) return;
    Material& m = material
                      ? *material
                      : ImmediateContext::Current().BuiltinMaterial(BuiltinShaders::kAlphaBlend);
    SavedState saved;
    m.SetMainTexture(texture);
    // The v range is the reverse of BlitWith's: 1 goes to yMin and 0 to yMax, because screen
    // rectangles grow downwards.
    DrawQuad(m, pass, screenRect.xMin(), screenRect.yMin(), screenRect.xMax(), screenRect.yMax(), 1,
             0);
}

void Graphics::DrawMeshNow(const Mesh* mesh, const Matrix4x4& matrix, int submesh) {
    auto& c = ImmediateContext::Current();
    if (!mesh || !c.pass()) return;
    const std::vector<int>& indices = mesh->GetTriangles(submesh);
    const std::vector<Vector3>& positions = mesh->vertices();
    // An incomplete last triangle is cut off: 7 indices give 6. The indices kept are all checked
    // before any vertex is built, so one bad index drops the whole sub-mesh instead of drawing
    // part of it.
    const std::size_t whole = indices.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i)
        if (indices[i] < 0 || indices[i] >= mesh->vertexCount()) return;
    const bool textureSpace = c.pass()->vertexStage() == VertexStage::TextureSpace;

    // The batch of an unfinished Begin stays as it was.
    std::vector<RasterVertex> batch;
    batch.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const int index = indices[i];
        const Vector3 world = matrix.MultiplyPoint3x4(positions[static_cast<std::size_t>(index)]);
        const Vector2 uv = mesh->UVAt(index);
        RasterVertex v;
        if (textureSpace) {
            // Texture coordinates 0..1 stretch over clip space -1..1, so u = 0.25 becomes x =
            // -0.5. These are already clip positions, which is why both matrices become identity
            // before the flush.
            v.x = uv.x * 2.0f - 1.0f, v.y = uv.y * 2.0f - 1.0f;
        } else {
            v.x = world.x, v.y = world.y, v.z = world.z;
        }
        v.in = {Color::white(), uv, mesh->UV2At(index), world};
        batch.push_back(v);
    }
    const Matrix4x4 modelview = c.modelview, projection = c.projection;
    const int mode = c.mode;
    if (textureSpace) c.modelview = c.projection = Matrix4x4::identity();
    c.mode = GL::TRIANGLES;
    // Flush works on c.vertices, so the mesh's vertices are swapped in and the caller's wait in
    // batch until the second swap. Mode and matrices must be put back too, or an open Begin would
    // carry on with the wrong ones.
    std::swap(c.vertices, batch);
    c.Flush();
    std::swap(c.vertices, batch);
    c.mode = mode;
    c.modelview = modelview, c.projection = projection;
}

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    // Taken before any command runs, because SetTarget and Blit change the active target and
    // SavedState does not restore it.
    const Ref<RenderTexture> callerTarget(RenderTexture::active());
    {
        SavedState saved;
        for (const CommandBuffer::Command& command : buffer.commands_) {
            switch (command.kind) {
                case CommandBuffer::Kind::SetTarget:
                    RenderTexture::SetActive(command.target.get());
                    break;
                case CommandBuffer::Kind::ClearTarget:
                    GL::Clear(false, command.clearColor, command.color);
                    break;
                case CommandBuffer::Kind::DrawRenderer: {
                    Renderer* renderer = command.renderer.get();
                    Material* material = command.material.get();
                    if (!renderer || !material) break;
                    auto* filter = renderer->sceneObject()->GetComponent<MeshFilter>();
                    if (!filter || !filter->sharedMesh()) break;
                    // Read when the buffer runs, so the mesh is drawn at the renderer's present
                    // position, not the one it had at recording.
                    const Matrix4x4 toWorld = renderer->transform()->localToWorldMatrix();
                    const int first = command.pass < 0 ? 0 : command.pass;
                    const int last = command.pass < 0 ? material->passCount() - 1 : command.pass;
                    for (int p = first; p <= last; ++p)
                        if (material->SetPass(p))
                            DrawMeshNow(filter->sharedMesh(), toWorld, command.submesh);
                    break;
                }
                case CommandBuffer::Kind::Blit:
                    if (!command.target) break;
                    if (command.material)
                        Blit(command.source.get(), command.target.get(), command.material.get(),
                             command.pass);
                    else
                        Blit(command.source.get(), command.target.get());
                    break;
            }
        }
    }
    RenderTexture::SetActive(callerTarget.get());
}

}  // namespace engine
