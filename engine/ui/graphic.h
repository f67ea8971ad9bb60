#pragma once
// Base of everything an interface draws. Changes mark the graphic for a rebuild of its geometry
// (vertices) or of its material; the canvas update that would rebuild it clears the marks
// (Rebuild), so until then they say what a frame would redo.
#include "engine/math/color.h"
#include "engine/render/material.h"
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

protected:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;

private:
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
};

}  // namespace engine
