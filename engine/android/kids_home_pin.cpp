/*
 * Keeps PIN requests and their answers in one mutex-guarded state on the simulated device. A Java
 * call either opens a request or, with an auto answer set, queues its text at once; Answer queues
 * a text for a request that is open. Queued texts wait in the outbox until the input phase of a
 * frame, when they are sent to the receiver. Whoever queues a text calls ExpectDelivery
 * afterwards, with the lock released.
 */
#include "engine/android/kids_home_pin.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

struct PinState {
    std::mutex mutex;
    int requests = 0;
    int open = 0;
    std::optional<std::string> autoAnswer;
    bool kidsHome = false;
    std::vector<std::string> outbox;  // answers given, not yet delivered
};

std::shared_ptr<PinState> State() {
    return AndroidDevice::StandInState<PinState>();
}

// Delivers the answers given since the last frame, as the engine's messages reach the main
// thread: at the input phase.
class PinMessages {
public:
    explicit PinMessages(World& world) {
        hook_ = world.AddPhaseHook(FramePhase::Input, [] { Deliver(); });
    }

private:
    static void Deliver() {
        std::vector<std::string> answers;
        {
            auto s = State();
            std::lock_guard lock(s->mutex);
            // Swapping empties the outbox under the lock and lets the sends below run without it.
            // A handler may therefore call Answer or the plugin again without locking the same
            // mutex twice; a text it queues waits for a later Deliver.
            answers.swap(s->outbox);
        }
        for (auto& text : answers) {
            // Looked up anew for each text, since the handler of an earlier one may have removed
            // the receiver.
            SceneObject* receiver = SceneObject::Find(kKidsHomePinReceiver);
            if (!receiver) {
                Debug::LogWarning(
                    fmt::format("SendMessage: object {} not found!", kKidsHomePinReceiver));
                continue;
            }
            receiver->SendMessage(kKidsHomePinMessage, text);
        }
    }
    Subscription hook_;  // ends with the system
};

void ExpectDelivery() {
    // Without a current world the text stays in the outbox, which belongs to the device state and
    // not to a world.
    if (World* world = World::TryCurrent()) world->GetSystem<PinMessages>();
}

struct Plugin : JavaInstance {
    Plugin() : JavaInstance(kKidsHomePinClass) {}
};

JavaClassDef PluginClass() {
    JavaClassDef def(kKidsHomePinClass);
    def.StaticMethodOf("getInstance",
                       [](const JavaArgs&) -> JavaObjectRef { return std::make_shared<Plugin>(); });
    def.MethodOf<Plugin>("showKidsHomePIN", [](Plugin&, const JavaArgs& args) {
        JavaNonNull(Arg<JavaObjectRef>(args, 0, "showKidsHomePIN"), "activity");
        bool answered = false;
        {
            auto s = State();
            std::lock_guard lock(s->mutex);
            ++s->requests;
            // An auto-answered request counts in requests but not in open: two such calls give
            // requests 2, open unchanged and two queued texts.
            if (s->autoAnswer) {
                s->outbox.push_back(*s->autoAnswer);
                answered = true;
            } else {
                ++s->open;
            }
        }
        if (answered) ExpectDelivery();
    });
    def.MethodOf<Plugin>("isKidsHome", [](Plugin&, const JavaArgs& args) {
        JavaNonNull(Arg<JavaObjectRef>(args, 0, "isKidsHome"), "activity");
        return KidsHomePin::kidsHome();
    });
    return def;
}

ENGINE_JAVA_CLASS(PluginClass)

}  // namespace

int KidsHomePin::requestCount() {
    auto s = State();
    std::lock_guard lock(s->mutex);
    return s->requests;
}

int KidsHomePin::openRequests() {
    auto s = State();
    std::lock_guard lock(s->mutex);
    return s->open;
}

bool KidsHomePin::Answer(std::string text) {
    {
        auto s = State();
        std::lock_guard lock(s->mutex);
        // Test and decrement share one lock, so two threads cannot both take the last open
        // request.
        if (s->open == 0) return false;
        --s->open;
        s->outbox.push_back(std::move(text));
    }
    ExpectDelivery();
    return true;
}

void KidsHomePin::SetAutoAnswer(std::optional<std::string> text) {
    auto s = State();
    std::lock_guard lock(s->mutex);
    s->autoAnswer = std::move(text);
}

bool KidsHomePin::kidsHome() {
    auto s = State();
    std::lock_guard lock(s->mutex);
    return s->kidsHome;
}

void KidsHomePin::SetKidsHome(bool value) {
    auto s = State();
    std::lock_guard lock(s->mutex);
    s->kidsHome = value;
}

}  // namespace engine
