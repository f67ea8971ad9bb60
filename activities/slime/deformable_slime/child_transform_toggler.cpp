/*
 * Switches child objects on and off: Start hides them all and shows the first, then each Next
 * hides the child at m_Index, moves the index on and shows the child it lands on.
 */
#include "activities/slime/deformable_slime/child_transform_toggler.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::DeformableSlime {

void ChildTransformToggler::Start() {
    engine::Transform* own = transform();
    for (std::size_t i = 0; i < own->childCount(); ++i)
        own->GetChild(i)->sceneObject()->SetActive(false);
    if (own->childCount() > 0) own->GetChild(0)->sceneObject()->SetActive(true);
}

void ChildTransformToggler::Next() {
    engine::Transform* own = transform();
    const int count = static_cast<int>(own->childCount());
    if (count == 0) return;
    // The index may lie outside the list, for instance after children were removed; then there is
    // nothing to hide.
    if (m_Index >= 0 && m_Index < count)
        own->GetChild(static_cast<std::size_t>(m_Index))->sceneObject()->SetActive(false);
    // With three children the index runs 0, 1, 2, 0; a negative or too large one restarts at 0.
    m_Index = m_Index + 1 >= count || m_Index < 0 ? 0 : m_Index + 1;
    own->GetChild(static_cast<std::size_t>(m_Index))->sceneObject()->SetActive(true);
}

ENGINE_REGISTER(ChildTransformToggler, engine::GameBehaviour,
                "Tamblin.DeformableSlime.ChildTransformToggler",
                t.Field("m_Index", &ChildTransformToggler::m_Index);
                t.Method("Next", &ChildTransformToggler::Next))

}  // namespace Tamblin::DeformableSlime
