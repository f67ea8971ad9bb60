/*
 * Plays a timed list on the object's renderer. A tap starts one coroutine that waits, shows the
 * entries by index, then clears the running mark and unlocks. The base class owns the timing,
 * while the colour and material variants supply the count, the drawing of an entry and the way
 * back. References must be gathered before the first tap, because the starting look is captured
 * there.
 */
#include "levels/fun/sequence_incidental_fun.h"

#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Interaction::Objects::Performers {

void SequenceIncidentalFun::PerformInteraction() {
    if (_isPerforming) StopInteraction();
    _isPerforming = true;
    routine_ = StartCoroutine(Step());
}

// The running mark stays until the next tap restarts.
void SequenceIncidentalFun::StopInteraction() {
    // The handle is empty before the first run and after a finished one.
    if (routine_.valid()) StopCoroutine(routine_);
    routine_ = {};
    ShowInitial();
}

engine::Routine SequenceIncidentalFun::Step() {
    co_await engine::WaitForSeconds{_startDelay};
    // With a delay of 1, an interval of 0.5 and three entries, they show at 1, 1.5 and 2 seconds
    // and the unlock comes at 2.5. An empty list unlocks right after the delay.
    for (std::size_t i = 0; i < EntryCount(); ++i) {
        ShowEntry(i);
        co_await engine::WaitForSeconds{_changeInterval};
    }
    _isPerforming = false;
    routine_ = {};
    UnlockIncidentalFun();
}

void ColorChangeIncidentalFun::GetReferences() {
    SequenceIncidentalFun::GetReferences();
    renderer_ = GetComponent<engine::Renderer>();
    if (renderer_ && renderer_->material()) initialColor_ = renderer_->material()->color();
}

void ColorChangeIncidentalFun::ShowEntry(std::size_t index) {
    // The index is not checked here; Step passes only values below EntryCount().
    if (renderer_ && renderer_->material()) renderer_->material()->SetColor(_colors[index]);
}

void ColorChangeIncidentalFun::ShowInitial() {
    if (renderer_ && renderer_->material()) renderer_->material()->SetColor(initialColor_);
}

void MaterialChangeIncidentalFun::GetReferences() {
    SequenceIncidentalFun::GetReferences();
    renderer_ = GetComponent<engine::Renderer>();
    // Kept in a Ref so that ShowInitial can hand the same material back after others have replaced
    // it.
    if (renderer_) initialMaterial_ = renderer_->sharedMaterial();
}

void MaterialChangeIncidentalFun::ShowEntry(std::size_t index) {
    if (renderer_) renderer_->SetMaterial(_materials[index].get());
}

void MaterialChangeIncidentalFun::ShowInitial() {
    if (renderer_) renderer_->SetMaterial(initialMaterial_.get());
}

void MaterialChangeIncidentalFun::SetMaterials(const std::vector<engine::Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

ENGINE_REGISTER(SequenceIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.SequenceIncidentalFun",
                t.Field("_changeInterval", &SequenceIncidentalFun::_changeInterval);
                t.Field("_startDelay", &SequenceIncidentalFun::_startDelay))
ENGINE_REGISTER(ColorChangeIncidentalFun, SequenceIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.ColorChangeIncidentalFun",
                t.Field("_colors", &ColorChangeIncidentalFun::_colors))
ENGINE_REGISTER(MaterialChangeIncidentalFun, SequenceIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.MaterialChangeIncidentalFun",
                t.Field("_materials", &MaterialChangeIncidentalFun::_materials))

}  // namespace Tamblin::Interaction::Objects::Performers
