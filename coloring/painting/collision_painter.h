#pragma once
// Paints at the contact point while another object touches a paint target: once per physics
// step of the contact, on the other side's paint target.
#include "engine/math/color.h"
#include "engine/scene/component.h"

class PaintManager;

class CollisionPainter : public engine::GameBehaviour {
    ENGINE_OBJECT(CollisionPainter, engine::GameBehaviour)
public:
    engine::Color paintColor;
    float radius = 1.0f;
    float strength = 1.0f;
    float hardness = 1.0f;

    void SetPaintManager(PaintManager* paintManager);
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    engine::Ref<PaintManager> _paintManager;
};
