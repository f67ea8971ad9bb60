/*
 * Gives the board's surfaces their reactions: tiles change colour, play an effect and glow, while
 * barriers flash and spark. The visible changes are mostly float properties written to a
 * renderer's material, either at once or through a tween. Each tile and barrier keeps its latest
 * tween, so that a new request can finish the running one before it starts. A barrier finds its
 * renderer in Start, and until then Show and Hide change nothing.
 */
#include "activities/gravity_cubes/board/playable_surface.h"

#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::GravityCubes::Board {

// Replaces the whole list, which ends the life of pointers into the old one. A model root that is
// already set stays, even if the children have changed.
void PlayableSurface::SetNeighbours(std::vector<TileNeighbours> neighbours) {
    _neighbours = std::move(neighbours);
    if (!_modelRoot && _modelRequired && transform()->childCount() > 0)
        _modelRoot = transform()->GetChild(0);
}

void Tile::SetParts(engine::Renderer* r, engine::ParticleSystem* effect,
                    engine::SceneObject* glow) {
    rend = r;
    hitEffect = effect;
    glowTile = glow;
}

// The colour property stays at 1 after the hit until OnReset puts it back to 0.
void Tile::OnHit() {
    if (hitEffect && GameModeProvider::Instance()->CurrentMode() == GameMode::Started)
        hitEffect->Play();
    if (rend) {
        if (engine::Material* m = rend->material()) m->SetFloat(colorChangeProperty, 1);
    }
}

void Tile::Highlight(float duration) {
    if (!glowTile) return;
    // Completing with callbacks runs the old tween's OnComplete, which hides the glow. This has to
    // come before the new tween starts, or the old one could hide the glow in the middle of the
    // new highlight.
    if (highlightTween && highlightTween->IsActive()) highlightTween->Complete(true);
    auto* glowRenderer = glowTile->GetComponent<engine::Renderer>();
    engine::Material* material = glowRenderer ? glowRenderer->material() : nullptr;
    const float from = material ? material->GetFloat(opacityProperty) : 0.0f;
    // The callbacks hold their own references and a copy of the property name instead of the tile,
    // and test each reference before use. Without a material the tween still runs, and acts as a
    // timer that shows and hides the glow.
    engine::Ref<engine::Material> target = material;
    engine::Ref<engine::SceneObject> glow = glowTile;
    const std::string property = opacityProperty;
    highlightTween = engine::TweenFloat(from, 1, duration, [target, property](float v) {
        if (target) target->SetFloat(property, v);
    });
    highlightTween->SetId(kGameTweenId);
    highlightTween->OnStart([glow] {
        if (glow) glow->SetActive(true);
    });
    highlightTween->OnComplete([glow] {
        if (glow) glow->SetActive(false);
    });
}

void Tile::OnReset() {
    if (rend) {
        if (engine::Material* m = rend->material()) m->SetFloat(colorChangeProperty, 0);
    }
    // Finished with callbacks, so that the glow is hidden and not left on by the reset.
    if (highlightTween && highlightTween->IsActive()) highlightTween->Complete(true);
}

void Tile::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* other = collision.sceneObject();
    // A case-sensitive search anywhere in the name: "football" matches, "Ball" does not.
    if (other && other->name().find("ball") != std::string::npos) Highlight(1);
}

// Without a required model the barrier gets no renderer, so Show and Hide stay without effect. The
// renderer must be found before Hide is called. A column keeps the particle list it already had;
// any other barrier has it rebuilt from its children.
void Barrier::Start() {
    if (!_modelRequired) return;
    barrierRenderer = sceneObject()->GetComponentInChildren<engine::MeshRenderer>();
    Hide();
    if (!_isColumn) {
        particles.clear();
        for (auto* p : sceneObject()->GetComponentsInChildren<engine::ParticleSystem>())
            particles.emplace_back(p);
    }
}

// These two values are also the resting levels of a flash, because Show starts from whatever the
// material holds.
void Barrier::Hide() {
    if (!barrierRenderer) return;
    if (engine::Material* m = barrierRenderer->material()) {
        m->SetFloat(AlphaTop, 0);
        m->SetFloat(Opacity, -1.12469f);
    }
}

void Barrier::Show() {
    if (!_modelRequired) return;
    // The running flash must end before the start values are read below; otherwise a half-lit
    // value would become the level the new flash returns to.
    if (opacityTween && opacityTween->IsActive()) opacityTween->Complete(false);
    engine::Material* material = barrierRenderer ? barrierRenderer->material() : nullptr;
    if (!material) return;
    engine::Ref<engine::Material> target = material;
    const std::string alphaTop = AlphaTop, opacity = Opacity;
    // The start value is read when the tween is built, not when it begins to play. The material
    // was checked just above, so target is set here.
    auto floatTo = [target](const std::string& property, float end) {
        const float from = target->GetFloat(property);
        return engine::TweenFloat(from, end, 0.2f, [target, property](float v) {
            if (target) target->SetFloat(property, v);
        });
    };
    opacityTween = engine::Tween::NewSequence();
    opacityTween->Append(floatTo(alphaTop, 0.817f));
    opacityTween->Append(floatTo(opacity, 0));
    // One pass takes 0.2 + 0.2 = 0.4 s. Yoyo plays every second pass backwards, so four passes go
    // up, down, up, down and end at the start values; an odd count would end lit.
    opacityTween->SetLoops(4, engine::LoopType::Yoyo);
    opacityTween->SetId(kGameTweenId);
}

void Barrier::OnHit(float height) {
    OnBarrierHit.Invoke();
    if (particles.empty()) return;
    // The whole list is checked before anything moves or plays, so one missing system leaves the
    // root in place and the others silent.
    for (const auto& p : particles)
        if (!p) return;
    if (particlesRoot && _modelRoot) {
        const engine::Vector3 at = _modelRoot->position();
        // Only the height comes from the hit: a model at (3, 0, 6) hit at 1.5 puts the sparks at
        // (3, 1.5, 6).
        particlesRoot->SetPosition({at.x, height, at.z});
    }
    for (const auto& p : particles) p->Play();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

const std::vector<std::pair<gcb::TileType, const char*>>& engine::EnumNames<gcb::TileType>::Get() {
    using T = gcb::TileType;
    // Built once, on the first call, so the returned reference stays valid. A new enumerator needs
    // its own row here.
    static const std::vector<std::pair<T, const char*>> names = {
        {T::Common, "Common"}, {T::Start, "Start"}, {T::Destination, "Destination"}};
    return names;
}

const std::vector<std::pair<gcb::PathPointType, const char*>>&
engine::EnumNames<gcb::PathPointType>::Get() {
    using T = gcb::PathPointType;
    static const std::vector<std::pair<T, const char*>> names = {
        {T::Tile, "Tile"}, {T::Wall, "Wall"}, {T::InteractiveTile, "InteractiveTile"}};
    return names;
}

// AlphaTop and Opacity hold the names of material properties, not their levels. The tweens and the
// barrier's renderer are left out, since they are set while running.
ENGINE_REGISTER(gcb::TileNeighbours, void, "Tamblin.Activities.GravityCubes.Board.TileNeighbours",
                t.Field("direction", &gcb::TileNeighbours::direction);
                t.Field("surface", &gcb::TileNeighbours::surface))
ENGINE_REGISTER(gcb::PlayableSurface, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.PlayableSurface",
                t.Field("ModelRoot", &gcb::PlayableSurface::_modelRoot);
                t.Field("Neighbours", &gcb::PlayableSurface::_neighbours);
                t.Field("PathPointType", &gcb::PlayableSurface::_pathPointType);
                t.Field("modelRequired", &gcb::PlayableSurface::_modelRequired))
ENGINE_REGISTER(gcb::Tile, gcb::PlayableSurface, "Tamblin.Activities.GravityCubes.Board.Tile",
                t.Field("Type", &gcb::Tile::_type);
                t.Field("rend", &gcb::Tile::rend); t.Field("hitEffect", &gcb::Tile::hitEffect);
                t.Field("glowTile", &gcb::Tile::glowTile);
                t.Field("colorChangeProperty", &gcb::Tile::colorChangeProperty);
                t.Field("opacityProperty", &gcb::Tile::opacityProperty))
ENGINE_REGISTER(gcb::Barrier, gcb::PlayableSurface, "Tamblin.Activities.GravityCubes.Board.Barrier",
                t.Field("particles", &gcb::Barrier::particles);
                t.Field("particlesRoot", &gcb::Barrier::particlesRoot);
                t.Field("IsColumn", &gcb::Barrier::_isColumn);
                t.Field("AlphaTop", &gcb::Barrier::AlphaTop);
                t.Field("Opacity", &gcb::Barrier::Opacity))
