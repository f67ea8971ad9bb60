#pragma once
// Figure faces. A human face shows a cell of its atlas through the plastic material's decal
// offset, read from a marker whose local position is the expression: pushed expressions stack on
// the figure's default, each with its own timer, and the decal follows the marker only once it
// rests on a cell. Blinks swap the face texture for a moment. Animal figures flick ears, blink and
// wag at random intervals through their animators.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "sandbox/character/human_expression.h"

namespace engine {
class Animator;
class Renderer;
class Texture;
class Transform;
}  // namespace engine
namespace Tamblin::Materials {
class KlemmPlasticMaterial;
}

namespace Tamblin::Character {

class TokkelHumanFace : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelHumanFace, engine::GameBehaviour)
public:
    struct ExpressionData {
        engine::Vector3 Expression;
        float Duration = 0;
    };
    static constexpr float kBlinkSeconds = 0.15f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    engine::Vector3 DefaultExpression() const { return defaultExpression; }
    void SetDefaultExpression(const engine::Vector3& value);
    void PushExpression(const engine::Vector3& expression, float duration,
                        bool overwriteAllPrevious = false);
    void PopExpression();
    void ClearExpressions();
    void BlinkEyes();
    // The last entry is the top.
    const std::vector<ExpressionData>& ExpressionStack() const { return expressionStack_; }

    engine::Ref<engine::Texture> eyesOpenTexture;
    engine::Ref<engine::Texture> eyesClosedTexture;
    engine::Ref<engine::Renderer> faceRenderer;
    engine::Ref<engine::Transform> faceExpressionTracker;
    engine::Vector3 defaultExpression = HumanExpression::Smiling;

private:
    engine::Routine BlinkLoop();
    engine::Routine Blink();
    engine::Routine PopAfter(float seconds);
    void StartTimer(float seconds);
    void StopTimer();
    void MoveMarker(const engine::Vector3& to);
    void ShowFace(engine::Texture* texture);

    engine::Vector3 prevFaceExpressionTrackerPos_;
    engine::Coroutine blinkRoutine_;
    engine::Coroutine expressionRoutine_;
    engine::Ref<Materials::KlemmPlasticMaterial> plasticMaterial_;
    std::vector<ExpressionData> expressionStack_;
};

class TokkelAnimalEars : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelAnimalEars, engine::GameBehaviour)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void FlickEar();

private:
    engine::Routine FlickLoop();
    engine::Ref<engine::Animator> animator_;
    int flickEar_ = 0;
    engine::Coroutine flickRoutine_;
};

class TokkelAnimalFace : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelAnimalFace, engine::GameBehaviour)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenEyes();
    void CloseEyes();
    void BlinkEyes();

    engine::Ref<engine::Animator> animator;

private:
    engine::Routine BlinkLoop();
    int eyesOpenId_ = 0;
    int eyesBlinkTrigger_ = 0;
    engine::Coroutine blinkRoutine_;
};

class TokkelAnimalTail : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelAnimalTail, engine::GameBehaviour)
public:
    static constexpr float kResetSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void Wag();
    void SetLayerWeight(int layer, float weight);

private:
    void ScheduleWag();
    engine::Ref<engine::Animator> animator_;
    engine::Coroutine nextWag_;
    int tailWag_ = 0;
};

}  // namespace Tamblin::Character
