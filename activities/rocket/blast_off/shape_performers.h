#pragma once
// The two performers that tie a blast-off shape to the interaction framework: held by a hero,
// and dragged by the child. Each runs its base step, then tells its shape.
#include "engine/core/object.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/simple_on_dragged_action.h"

namespace Tamblin::Activities::Rocket::BlastOff {

class PieceController;

class BlastOffOnCapturedAction
    : public ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer {
    ENGINE_OBJECT(BlastOffOnCapturedAction,
                  ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer)
public:
    void SetPieceController(PieceController* piece) { pieceController = piece; }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    engine::Ref<PieceController> pieceController;
};

class BlastOffOnDraggedAction : public ::Game::Interaction::Performers::SimpleOnDraggedAction {
    ENGINE_OBJECT(BlastOffOnDraggedAction, ::Game::Interaction::Performers::SimpleOnDraggedAction)
public:
    void SetPieceController(PieceController* piece) { pieceController = piece; }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    engine::Ref<PieceController> pieceController;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
