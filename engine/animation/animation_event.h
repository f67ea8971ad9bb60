#pragma once
// A call at a clip time, shared by the animator's states and the legacy clips: `functionName`
// is a method registered for calls by name on the components of the playing object's own
// scene object, the way SendMessage reaches them.
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

class SceneObject;

struct AnimationEvent {
    ENGINE_STRUCT(AnimationEvent)
public:
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    // Content refers to an asset: {"asset": "Path"}; a method taking an object pointer gets it.
    Ref<Object> objectReferenceParameter;
};

// Calls the event's method on every game component of `go` that has it (disabled ones too),
// with the parameter form the method takes; none found is an error naming the object and the
// method, with `context` as the log's context.
void DeliverAnimationEvent(SceneObject& go, const AnimationEvent& ev, const Object* context);

}  // namespace engine
