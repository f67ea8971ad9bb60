#pragma once
// The Android store's in-app review: asks the store for review information, launches its dialog
// and then destroys itself. One instance per run, of one subtype; once it has ended (or was
// destroyed) Instance() yields nothing for the rest of the run, so the store's dialog is asked
// for at most once per run.
//
// The quit flag and the instance belong to the run, which is one world here: a new run starts
// with the flag clear.
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>

#include "app/review/i_in_app_review.h"
#include "core/util/type_name.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/store/review_manager.h"

namespace Quillmoth::InAppReview {

class InAppReviewGoogleController : public engine::GameBehaviour, public IInAppReview {
    ENGINE_OBJECT(InAppReviewGoogleController, engine::GameBehaviour)
public:
    // Null once quit is set. Creates the instance on an object of its own, named after the type,
    // kept across scene loads. Throws std::runtime_error "FATAL: An internal error occurred"
    // (nesting the std::logic_error that says why) while an instance of another subtype lives.
    template <class T>
    static T* Instance();

    // Starts the store's flow; its outcome is logged, and the controller ends either way.
    void ShowInAppReview() override;

protected:
    void OnDestroy() override;
    // Sets quit and destroys the scene object.
    void DestroySelf();

private:
    struct RunState {
        explicit RunState(engine::World&) {}
        bool quit = false;
        engine::Ref<InAppReviewGoogleController> instance;
        std::type_index instanceType = typeid(void);
    };
    static RunState& State();
    static std::recursive_mutex& InitLock();
    [[noreturn]] static void ThrowOtherSubtypeExists();

    engine::Routine ReviewFlow();

    std::unique_ptr<engine::ReviewManager> reviewManager;
};

template <class T>
T* InAppReviewGoogleController::Instance() {
    static_assert(std::is_base_of_v<InAppReviewGoogleController, T>);
    RunState& state = State();
    if (state.quit) return nullptr;
    if (state.instance && state.instanceType == typeid(T))
        return static_cast<T*>(state.instance.get());

    std::lock_guard guard(InitLock());
    if (state.instance) {
        if (state.instanceType == typeid(T)) return static_cast<T*>(state.instance.get());
        ThrowOtherSubtypeExists();
    }
    state.instanceType = typeid(T);
    auto* go = engine::SceneObject::Create(::Quillmoth::Core::TypeName<T>() + "_Singleton");
    T* created = go->template AddComponent<T>();
    state.instance = created;
    engine::Object::DontDestroyOnLoad(go);
    return created;
}

}  // namespace Quillmoth::InAppReview
