#pragma once
namespace Quillmoth::ActionManagement {

enum class ActionState {
    Idle = 0,
    InProgress = 1,
    Success = 2,
    Failure = 3,
    Cancelled = 4,
};

}  // namespace Quillmoth::ActionManagement
