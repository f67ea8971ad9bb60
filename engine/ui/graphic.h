#pragma once
// Base of everything an interface draws. Changes mark the graphic for a rebuild of its geometry
// (vertices) or of its material; the canvas update that would rebuild it clears the marks
// (Rebuild), so until then they say what a frame would redo.
//
// Beside its own colour a graphic carries the tint its drawing multiplies it by (what a
// control's colour transition sets, white at first): drawn colour = color x tint x the canvas
// groups' alpha. CrossFadeColor and CrossFadeAlpha move the tint over a duration: a routine of
// the graphic's own, stepped once in the starting frame with that frame's delta, then once a
// frame, linearly, the end value set exactly at the end; a new fade replaces the running one,
// and on an inactive graphic (or with duration 0) the end value is set at once.
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public GameBehaviour {
    ENGINE_OBJECT(Graphic, GameBehaviour)
public:
    Color color() const { return m_Color; }
    void SetColor(const Color& c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // The material the graphic draws with: the asset itself, shared with every graphic that
    // names it (no copy is made). Null draws with the host's default, which is not modelled.
    Material* material() const { return m_Material.get(); }
    void SetMaterial(Material* value);
    // Gives the graphic a copy of the material it draws with (its material, else the default
    // interface material, shader "UI/Default") and draws with the copy from then on, so changes
    // to it show on this graphic alone. Each call copies what the graphic draws with then; the
    // copies are freed with the graphic.
    Material* UseMaterialCopy();

    // The tint the drawing multiplies color by.
    Color canvasRendererColor() const { return tint_; }
    void SetCanvasRendererColor(const Color& c) { tint_ = c; }
    // Fades the tint to `target` (its alpha too only with useAlpha; with useRGB false only the
    // alpha moves), in scaled or unscaled seconds.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    // Fades the tint's alpha alone.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The colour it is drawn with (see above).
    Color drawnColor() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the graphic.
    Canvas* canvas() const;

    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    virtual void SetVerticesDirty() { verticesDirty_ = true; }
    virtual void SetMaterialDirty() { materialDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }
    // What the canvas update does for a marked graphic.
    virtual void Rebuild() { verticesDirty_ = materialDirty_ = false; }

    void OnEnable() override { SetAllDirty(); }
    void OnDestroy() override;

protected:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;

private:
    Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);

    std::vector<Ref<Material>> ownCopies_;
    Color tint_ = Color::white();
    Coroutine fade_;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
};

}  // namespace engine
