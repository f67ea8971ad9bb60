// The host's pause report reaching the behaviours.
#include "engine/app/application_pause.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives the recorders a way to reach the running fixture's vector. It is non-null only between
// SetUp and TearDown, and the callbacks dereference it unchecked, so a report to a recorder must
// fall inside that window.
std::vector<std::string>* g_pauses = nullptr;

class PauseRecorder : public GameBehaviour {
    ENGINE_OBJECT(PauseRecorder, GameBehaviour)
public:
    // Optional hook that runs after the entry is recorded, so a hook that throws still leaves its
    // own object's entry behind.
    std::function<void()> onPause;
    void OnApplicationPause(bool paused) override {
        g_pauses->push_back(sceneObject()->name() + (paused ? ".paused" : ".resumed"));
        if (onPause) onPause();
    }
    void OnApplicationFocus(bool focused) override {
        g_pauses->push_back(sceneObject()->name() + (focused ? ".focused" : ".unfocused"));
    }
};

// Adds no behaviour of its own; it is a separate type so that an execution order can be given to
// it without moving the plain recorders.
class EarlyPauseRecorder : public PauseRecorder {
    ENGINE_OBJECT(EarlyPauseRecorder, PauseRecorder)
};

}  // namespace

ENGINE_REGISTER(PauseRecorder, GameBehaviour, "Tests.PauseRecorder")
ENGINE_REGISTER(EarlyPauseRecorder, PauseRecorder, "Tests.EarlyPauseRecorder")

class ApplicationPauseTest : public testkit::WorldTest {
protected:
    std::vector<std::string> pauses;
    void SetUp() override { g_pauses = &pauses; }
    void TearDown() override { g_pauses = nullptr; }
};

TEST_F(ApplicationPauseTest, ReachesActiveObjectsInFrameOrderOncePerChange) {
    // The negative order puts Early at the front of the report although it is spawned last; the
    // others follow in spawn order.
    world.SetExecutionOrder(EarlyPauseRecorder::StaticType(), -10);
    Spawn<PauseRecorder>("A");
    auto* persistent = Spawn<PauseRecorder>("Persistent");
    Object::DontDestroyOnLoad(persistent->sceneObject());
    // A disabled behaviour is still told of the pause, while one on an inactive object is not, so
    // "Disabled" appears in the expected lists and "Inactive" does not.
    Spawn<PauseRecorder>("Disabled")->SetEnabled(false);
    Spawn<PauseRecorder>("Inactive")->sceneObject()->SetActive(false);
    Spawn<EarlyPauseRecorder>("Early");
    Frames(1);

    EXPECT_FALSE(ApplicationPause::isPaused());
    ApplicationPause::SetPaused(false);  // already running: nothing to report
    EXPECT_THAT(pauses, IsEmpty());

    ApplicationPause::SetPaused(true);
    ApplicationPause::SetPaused(true);
    EXPECT_TRUE(ApplicationPause::isPaused());
    EXPECT_THAT(pauses,
                ElementsAre("Early.paused", "A.paused", "Persistent.paused", "Disabled.paused"));

    pauses.clear();
    ApplicationPause::SetPaused(false);
    EXPECT_THAT(pauses, ElementsAre("Early.resumed", "A.resumed", "Persistent.resumed",
                                    "Disabled.resumed"));
}

TEST_F(ApplicationPauseTest, AThrowingOrDestroyingCallbackLeavesTheRestRunning) {
    auto* first = Spawn<PauseRecorder>("First");
    auto* gone = Spawn<PauseRecorder>("Gone");
    Spawn<PauseRecorder>("Last");
    // One callback does both kinds of harm: it destroys a receiver whose turn has not come yet,
    // then throws. Gone must therefore leave no entry, and Last must still get its report.
    first->onPause = [gone] {
        Object::DestroyImmediate(gone->sceneObject());
        throw std::runtime_error("pause failed");
    };

    ApplicationPause::SetPaused(true);

    EXPECT_THAT(pauses, ElementsAre("First.paused", "Last.paused"));
    // The exception does not leave SetPaused; it ends up in the log with its type and message.
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: pause failed")) << log.Dump();
}

TEST_F(ApplicationPauseTest, FocusChangesReachTheSameReceiversApartFromPause) {
    Spawn<PauseRecorder>("A");
    Spawn<PauseRecorder>("Inactive")->sceneObject()->SetActive(false);

    EXPECT_TRUE(ApplicationFocus::isFocused());
    ApplicationFocus::SetFocused(true);
    // Four calls make two changes: the state starts focused, so the first call and the repeated
    // false add no entry.
    ApplicationFocus::SetFocused(false);
    ApplicationFocus::SetFocused(false);
    EXPECT_FALSE(ApplicationFocus::isFocused());
    EXPECT_FALSE(ApplicationPause::isPaused());
    ApplicationFocus::SetFocused(true);
    EXPECT_THAT(pauses, ElementsAre("A.unfocused", "A.focused"));
}

// Uses no fixture because the test controls the lifetime of both worlds itself. The inner scope
// destroys the first world, left paused and unfocused, before the second is built.
TEST(ApplicationPauseRunTest, EachRunStartsUnpaused) {
    {
        World first;
        ApplicationPause::SetPaused(true);
        ApplicationFocus::SetFocused(false);
        EXPECT_TRUE(ApplicationPause::isPaused());
    }
    World second;
    EXPECT_FALSE(ApplicationPause::isPaused());
    EXPECT_TRUE(ApplicationFocus::isFocused());
}
