#pragma once
// Reactions that step their renderer through a list after a start delay: colours of its
// material, or whole materials. The last one stays; a stop puts the initial one back, and a tap
// while running stops first, so the sequence starts again from its first entry.
#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "levels/fun/base_incidental_fun.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tamblin::Interaction::Objects::Performers {

class SequenceIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(SequenceIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;
    void StopInteraction() override;

    void SetTiming(float startDelay, float changeInterval) {
        _startDelay = startDelay;
        _changeInterval = changeInterval;
    }

protected:
    virtual std::size_t EntryCount() const = 0;
    virtual void ShowEntry(std::size_t index) = 0;
    virtual void ShowInitial() = 0;

    float _changeInterval = 0;
    float _startDelay = 0;

private:
    engine::Routine Step();

    engine::Coroutine routine_;
};

class ColorChangeIncidentalFun : public SequenceIncidentalFun {
    ENGINE_OBJECT(ColorChangeIncidentalFun, SequenceIncidentalFun)
public:
    void SetColors(std::vector<engine::Color> colors) { _colors = std::move(colors); }

protected:
    void GetReferences() override;
    std::size_t EntryCount() const override { return _colors.size(); }
    void ShowEntry(std::size_t index) override;
    void ShowInitial() override;

private:
    std::vector<engine::Color> _colors;
    engine::Ref<engine::Renderer> renderer_;
    engine::Color initialColor_;
};

class MaterialChangeIncidentalFun : public SequenceIncidentalFun {
    ENGINE_OBJECT(MaterialChangeIncidentalFun, SequenceIncidentalFun)
public:
    void SetMaterials(const std::vector<engine::Material*>& materials);

protected:
    void GetReferences() override;
    std::size_t EntryCount() const override { return _materials.size(); }
    void ShowEntry(std::size_t index) override;
    void ShowInitial() override;

private:
    std::vector<engine::Ref<engine::Material>> _materials;
    engine::Ref<engine::Renderer> renderer_;
    engine::Ref<engine::Material> initialMaterial_;
};

}  // namespace Tamblin::Interaction::Objects::Performers
