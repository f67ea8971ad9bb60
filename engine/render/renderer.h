#pragma once
// A renderer as far as the game reads it: whether it is enabled and whether some camera sees it.
// The render phase's visibility pass (engine/render/visibility_pass.h) says what is visible, and
// a change of visibility tells every behaviour on the renderer's object through OnBecameVisible /
// OnBecameInvisible, the notices a drawing host raises when it renders. A host or test may set
// it by hand instead, which turns the pass off for the world.
//
// Materials: the shared ones are assets other renderers may use too; `material()` and
// `materials()` give this renderer its own copies, made at their first read (the copy replaces
// the shared one in its slot, so later reads, shared ones included, return the copy). Setting a
// material puts it in the slot as it is.
//
// Sorting: renderers that draw in sorting layers (sprites, particles, lines) draw by the layer,
// then by the order within it, higher on top; the layer is named ("Default" unless set).
// A property block holds values this renderer draws with over its materials' own.
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

class Renderer : public Component {
    ENGINE_OBJECT(Renderer, Component)
public:
    Renderer();

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }

    // The world-space box around what it draws; with no meshes here, a point at its object's
    // position.
    virtual Bounds bounds() const;

    // True while at least one camera sees it.
    bool isVisible() const { return visible_; }
    // Host side, by hand: turns the world's visibility pass off, then sets it; a change notifies
    // the behaviours on this object, in component order; setting the same value again tells
    // nobody.
    void SetIsVisible(bool visible);

    // The first slot's material, null when there is none.
    Material* sharedMaterial() const;
    // Sets the first slot (adding it when there are none).
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of the first slot's material (null when there is none).
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    // Copies the block in; an empty block clears the renderer's.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the renderer's block out (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }

    // Where reflection probes are sampled from; null: the renderer's own position.
    Transform* probeAnchor() const;
    void SetProbeAnchor(Transform* anchor);

private:
    friend class VisibilityPass;
    // The pass's setter: notifies as SetIsVisible does.
    void ApplyVisibility(bool visible);
    Material* OwnCopy(std::size_t slot);

    bool m_Enabled = true;
    bool visible_ = false;
    std::vector<Ref<Material>> m_Materials;
    Ref<Transform> m_ProbeAnchor;
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    MaterialPropertyBlock propertyBlock_;
    std::vector<Ref<Material>> ownCopies_;  // the copies this renderer made
};

}  // namespace engine
