// Camera::Render: a camera drawn once into its target texture by the software rasteriser.
//
// What draws: every enabled renderer on an active object of a loaded scene whose layer is in the
// culling mask, when it is one of the quads the engine knows. A plain Renderer stands for the
// scene's one-unit quad mesh: a square of side 1 centred on its object in the object's x-y
// plane, texture coordinates 0..1 from its lower left, drawn with its first material (nothing
// without one; property blocks are not applied). A SpriteRenderer draws its sprite's quad
// (pivot at the object, flips mirroring it) with the sprite's texture and the renderer's colour,
// alpha-blended. Other renderers draw nothing.
//
// There is no depth buffer: quads draw back to front by the distance of their objects along the
// camera's forward, then by sorting order, then in hierarchy order. A quad with a corner nearer
// than the near plane is left out. The projection is the plain one, as Blit's, so a picture read
// back with Texture2D::ReadPixels comes out upright on every back end.
#include <algorithm>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// The sprites' material: one per world, its texture set for each sprite.
struct SpriteMaterial {
    explicit SpriteMaterial(World&)
        : material(Material::Create(std::string(BuiltinShaders::kAlphaBlend))) {}
    Material* material;
};

struct Quad {
    Vector3 corners[4];  // local space, lower left first, anticlockwise
    Vector2 uvs[4];
    Color color = Color::white();
    Material* material = nullptr;
    Texture* spriteTexture = nullptr;
    Matrix4x4 localToWorld;
    float distance = 0.0f;
    int sortingOrder = 0;
};

bool UnitQuad(Renderer& renderer, Quad& quad) {
    quad.material = renderer.sharedMaterial();
    if (!quad.material) return false;
    quad.corners[0] = {-0.5f, -0.5f, 0.0f}, quad.corners[1] = {0.5f, -0.5f, 0.0f};
    quad.corners[2] = {0.5f, 0.5f, 0.0f}, quad.corners[3] = {-0.5f, 0.5f, 0.0f};
    quad.uvs[0] = {0, 0}, quad.uvs[1] = {1, 0}, quad.uvs[2] = {1, 1}, quad.uvs[3] = {0, 1};
    return true;
}

bool SpriteQuad(SpriteRenderer& renderer, Quad& quad) {
    Sprite* sprite = renderer.sprite();
    Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return false;
    const Bounds b = sprite->bounds();
    const float x0 = b.min().x, x1 = b.max().x, y0 = b.min().y, y1 = b.max().y;
    const Rect r = sprite->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float u0 = r.x / w, u1 = (r.x + r.width) / w, v0 = r.y / h, v1 = (r.y + r.height) / h;
    quad.corners[0] = {x0, y0, 0}, quad.corners[1] = {x1, y0, 0};
    quad.corners[2] = {x1, y1, 0}, quad.corners[3] = {x0, y1, 0};
    quad.uvs[0] = {u0, v0}, quad.uvs[1] = {u1, v0}, quad.uvs[2] = {u1, v1}, quad.uvs[3] = {u0, v1};
    // A flip mirrors the quad about the pivot; the winding it reverses does not matter.
    for (Vector3& c : quad.corners) {
        if (renderer.flipX()) c.x = -c.x;
        if (renderer.flipY()) c.y = -c.y;
    }
    quad.color = renderer.color().linear();
    quad.color.a = renderer.color().a;
    quad.material = World::Current().GetSystem<SpriteMaterial>().material;
    quad.spriteTexture = texture;
    return true;
}

}  // namespace

void Camera::Render() {
    RenderTexture* target = targetTexture();
    if (!target) return;
    World* world = World::TryCurrent();
    if (!world) return;

    const Matrix4x4 view = worldToCameraMatrix();
    const Matrix4x4 projection = projectionMatrix();
    std::vector<Quad> quads;
    for (SceneObject* root : world->AllRootObjects()) {
        root->VisitSubtree(false, [&](const SceneObject& object) {
            if ((m_CullingMask & (1 << object.layer())) == 0) return true;
            for (Renderer* renderer : object.GetComponents<Renderer>()) {
                if (!renderer->enabled()) continue;
                Quad quad;
                bool drawn = false;
                if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer))
                    drawn = SpriteQuad(*sprite, quad);
                else if (&renderer->GetType() == &Renderer::StaticType())
                    drawn = UnitQuad(*renderer, quad);
                if (!drawn) continue;
                quad.localToWorld = object.transform()->localToWorldMatrix();
                bool inFront = true;
                for (const Vector3& c : quad.corners)
                    inFront = inFront &&
                              -(view * quad.localToWorld).MultiplyPoint3x4(c).z >= m_NearClipPlane;
                if (!inFront) continue;
                quad.distance = -view.MultiplyPoint3x4(object.transform()->position()).z;
                quad.sortingOrder = renderer->sortingOrder();
                quads.push_back(quad);
            }
            return true;
        });
    }
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sortingOrder < b.sortingOrder;
    });

    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(target);
    GL::PushMatrix();
    GL::Clear(true, true, m_BackGroundColor.linear());
    GL::LoadProjectionMatrix(projection);
    for (const Quad& quad : quads) {
        if (quad.spriteTexture) quad.material->SetMainTexture(quad.spriteTexture);
        if (!quad.material->SetPass(0)) continue;
        GL::SetModelview(view * quad.localToWorld);
        GL::Begin(GL::QUADS);
        GL::Color(quad.color);
        for (int i = 0; i < 4; ++i) {
            GL::MultiTexCoord2(0, quad.uvs[i].x, quad.uvs[i].y);
            GL::Vertex(quad.corners[i]);
        }
        GL::End();
    }
    GL::PopMatrix();
    RenderTexture::SetActive(previous);
}

}  // namespace engine
