/*
 * Implements the colour, tint fade and material handling shared by drawn interface elements, plus
 * the lookup of their canvas. Colour and material setters mark the graphic dirty only on a real
 * change, while the tint is written directly and marks nothing. At most one fade routine drives
 * the tint, with its handle kept in fade_.
 */
#include "engine/ui/graphic.h"

#include "engine/content/assets.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    if (m_Color == c) return;
    m_Color = c;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    // A channel left out keeps its present tint as the end value, so the fade holds it still. With
    // tint (0.5, 0.5, 0.5, 1) and an alpha-only target of 0, the end is (0.5, 0.5, 0.5, 0).
    if (!useRGB) to.r = tint_.r, to.g = tint_.g, to.b = tint_.b;
    if (!useAlpha) to.a = tint_.a;
    // The old routine has to stop before either path below, or its next step would overwrite the
    // new tint.
    if (fade_.running()) StopCoroutine(fade_);
    fade_ = {};
    if (duration <= 0 || !isActiveAndEnabled()) {
        tint_ = to;
        return;
    }
    fade_ = StartCoroutine(Fade(tint_, to, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

// The colours are taken by value because the routine outlives the call, and references to the
// caller's locals would dangle after the first wait.
Routine Graphic::Fade(Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The clamp keeps a long last frame from overshooting: 0.3 s elapsed of 0.2 s gives 1, not
        // 1.5.
        tint_ = Color::Lerp(from, to, Mathf::Clamp01(elapsed / duration));
        co_await NextFrame{};
    }
    tint_ = to;
}

Color Graphic::drawnColor() const {
    Color c = m_Color * tint_;
    c.a *= CanvasGroup::GetInheritedAlpha(sceneObject());
    return c;
}

void Graphic::SetMaterial(Material* value) {
    if (m_Material.get() == value) return;
    m_Material = value;
    SetMaterialDirty();
}

Material* Graphic::UseMaterialCopy() {
    Material* source = m_Material.get();
    Material* copy = source ? Material::CreateCopy(*source) : Material::Create("UI/Default");
    // Earlier copies stay owned here even once replaced, since a second call copies the first
    // copy.
    ownCopies_.emplace_back(copy);
    SetMaterial(copy);
    return copy;
}

void Graphic::OnDestroy() {
    for (auto& copy : ownCopies_)
        if (Material* m = copy.get()) AssetStore::Current().Free(m);
    ownCopies_.clear();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    // A disabled canvas does not end the search, which goes on to the next one up.
    for (SceneObject* g = sceneObject(); g; g = g->parentObject())
        for (auto* c : g->GetComponents<Canvas>())
            if (IsAlive(c) && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine

ENGINE_REGISTER(engine::Graphic, engine::GameBehaviour, "Engine.UI.Graphic",
                t.Field("m_Color", &engine::Graphic::m_Color);
                t.Field("m_RaycastTarget", &engine::Graphic::m_RaycastTarget);
                t.Field("m_Material", &engine::Graphic::m_Material))
