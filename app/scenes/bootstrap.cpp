/*
 * Starts one coroutine that loads the scene at firstSceneAddress and waits for the load to end.
 */
#include "app/scenes/bootstrap.h"

#include "engine/addressables/addressables.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin {

void Bootstrap::Start() {
    StartCoroutine(LoadRoutine(firstSceneAddress));
}

// Takes the address by value, so the coroutine's frame owns a copy that stays valid across the
// wait.
engine::Routine Bootstrap::LoadRoutine(std::string address) {
    engine::Debug::Log("[Bootstrap::LoadRoutine]  Loading first scene (" + address + ")");
    // The wait below keeps its own copy of this handle and asks IsDone only while the handle is
    // valid.
    auto load =
        engine::Addressables::LoadSceneAsync(address, engine::LoadSceneMode::Single, true, 100);
    // A named wait: the compiler destroys non-trivial temporaries of a co_await operand twice.
    engine::WaitUntil loaded([load] { return !load.IsValid() || load.IsDone(); });
    co_await loaded;
}

}  // namespace Tamblin

ENGINE_REGISTER(Tamblin::Bootstrap, engine::GameBehaviour, "Tamblin.Bootstrap",
                t.Field("firstSceneAddress", &Tamblin::Bootstrap::firstSceneAddress))
