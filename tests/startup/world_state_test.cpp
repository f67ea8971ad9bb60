// Game-layer state belongs to the world: what one run changes, the next run (a new world in the
// same process) does not see, with no reset in between.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/backend/ios/ios_fiam_notification_delegate.h"
#include "app/backend/uri_extensions.h"
#include "app/files/persistent_data_utilities.h"
#include "app/gates/i_age_gate_service.h"
#include "app/quality/quality_control.h"
#include "app/remote_xml/s3_remote_config.h"
#include "app/review/in_app_review.h"
#include "app/support/support_identifier_controller.h"
#include "core/console/console_commands.h"
#include "core/extensions/core_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "core/hierarchy/safe_destroy_utils.h"
#include "core/services/main_thread_dispatcher.h"
#include "core/services/service_container.h"
#include "engine/loop/world.h"
#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "startup/game_loader.h"
#include "tools/debug_window/debug_service_factory.h"
#include "ui/menu/main_menu_gate.h"

namespace {

using Quillmoth::Core::MainThreadDispatcher;
using Quillmoth::Core::ServiceContainer;

// Being local to this file, no other code can register this type, so a non-null lookup in the
// second world could come only from the first world's AddService.
struct Probe {};

// A gate that stays open: it never answers.
class OpenGate : public Quillmoth::AgeGate::IAgeGateService {
public:
    const Quillmoth::AgeGate::GateProperties& Properties() const override { return properties_; }
    void SetProperties(const Quillmoth::AgeGate::GateProperties& value) override {
        properties_ = value;
    }
    // Returns true and drops the callback, so the menu gets no answer and its open flag stays up
    // for `fresh` to read.
    bool ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed) override { return true; }
    void BackButton() override {}

private:
    Quillmoth::AgeGate::GateProperties properties_;
};

// One piece of run state: `change` alters it in a first world (it may run twice); `fresh` tells
// whether the current world has it as a new run does (it may step the world to find out, and so
// use the change up).
struct WorldStateCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> fresh;
};

// Lives outside every world and is not reset between cases, so the dispatcher case compares it
// with a value read just before, not with zero.
int dispatched = 0;
const std::vector<char> kCycle{'a', 'b'};  // one address in both worlds
// The clock's epoch, a time the real clock will not report, so one comparison tells the replaced
// clock from the default one.
constexpr auto kFrozen = std::chrono::system_clock::time_point{};

const std::vector<WorldStateCase> kCases{
    {"service container", [] { ServiceContainer::AddService<Probe>(std::make_shared<Probe>()); },
     [] { return ServiceContainer::GetService<Probe>() == nullptr; }},
    {"main-thread dispatcher queue",
     [] { MainThreadDispatcher::Queue()->Enqueue([] { ++dispatched; }); },
     [] {
         // Instance() comes before the frame so the dispatcher has been asked for when the frame
         // runs. An action still queued then raises the counter, and the two readings differ. This
         // empties the queue, which is why the test applies the change again afterwards.
         int before = dispatched;
         MainThreadDispatcher::Instance();
         engine::World::Current().RunFrames(1);
         return dispatched == before;
     }},
    {"start-up",
     [] {
         Tamblin::GameLoader::SetSceneInitialized(true);
         Tamblin::GameLoader::SetDeploymentTarget("qa");
     },
     [] {
         // A new run needs both defaults back: a leftover "qa" fails the case even when the scene
         // flag is clear.
         return !Tamblin::GameLoader::SceneInitialized() &&
                Tamblin::GameLoader::DeploymentTarget() == "production";
     }},
    {"actor-reference pool",
     [] {
         Game::Interaction::Actors::Actions::Collections::ActorRefencePooling::
             InitActorReferencePool();
     },
     [] {
         return Game::Interaction::Actors::Actions::Collections::ActorRefencePooling::
                    ActorReferencePool() == nullptr;
     }},
    {"parental gate open flag",
     [] {
         // The gate goes into the container before the menu asks for one, so the gate shown is the
         // one that stays silent.
         ServiceContainer::AddService<Quillmoth::AgeGate::IAgeGateService>(
             std::make_shared<OpenGate>());
         Tamblin::UI::MainMenu::ShowAgeGateThen({}, {});
     },
     [] { return !Tamblin::UI::MainMenu::IsAgeGateOpen(); }},
    {"quality countdown", [] { Quillmoth::Core::QualityControl::SetTimeToNextGarbage(1.0f); },
     [] { return Quillmoth::Core::QualityControl::timeToNextGarbage() == 30.0f; }},
    {"console commands",
     [] {
         Quillmoth::Core::ConsoleCommands::RegisterCommand("world_probe",
                                                           [](const std::vector<std::string>&) {});
     },
     [] { return Quillmoth::Core::ConsoleCommands::GetSuggestions("world_probe").empty(); }},
    {"debug service", [] { Quillmoth::DebugUtility::DebugServiceFactory::Create(10, 0); },
     [] { return !Quillmoth::DebugWindow::DebugServiceContainer::IsInitialized(); }},
    {"remote-configuration requests",
     [] {
         Quillmoth::Configuration::Remote::S3RemoteConfig::SetRequestSettingsForTests({"http", 1});
     },
     [] {
         return Quillmoth::Configuration::Remote::S3RemoteConfig::requestSettings().scheme ==
                "https";
     }},
    {"query-string pattern",
     [] { Firebase::Quillmoth::UriExtensions::ParseQueryString("x", R"(#(\w+)=(\w+))"); },
     [] {
         // The pattern passed by the change wants a '#' before each pair, so while it is in force
         // "?a=1" yields nothing and the size is 0. The default pattern finds the one pair, a=1.
         return Firebase::Quillmoth::UriExtensions::ParseQueryString("app://x?a=1").size() == 1;
     }},
    {"support identifier label",
     [] { Quillmoth::Core::SupportIdentifierController::SetUUID("id"); },
     [] { return !Quillmoth::Core::SupportIdentifierController::HasUUID(); }},
    {"review clock", [] { Tamblin::InAppReview::InAppReview::SetUtcNow([] { return kFrozen; }); },
     [] { return Tamblin::InAppReview::InAppReview::UtcNow() != kFrozen; }},
    {"data folder",
     [] { Quillmoth::FileUtilities::PersistantDataUtilities::SetPersistentDataPath("elsewhere"); },
     [] { return !Quillmoth::FileUtilities::PersistantDataUtilities::PersistentDataPath(); }},
    {"cyclic positions", [] { CoreExtensions::Next(kCycle); },
     [] { return CoreExtensions::Next(kCycle) == 'a'; }},
    {"editor connection answer", [] { Tamblin::Utils::SetHasInternetConnection(false); },
     [] { return Tamblin::Utils::hasInternetConnection(); }},
    {"quitting flag",
     [] {
         // The change runs twice in the first world; the second time the world is already shut
         // down, so there is nothing left to do.
         if (Core::Engine::Destroy::SafeDestroyUtils::isQuitting()) return;
         Core::Engine::Destroy::SafeDestroyUtils::Initialize();
         engine::World::Current().Shutdown();
     },
     [] { return !Core::Engine::Destroy::SafeDestroyUtils::isQuitting(); }},
    {"in-app messaging set-up",
     [] { Firebase::Quillmoth::iOS::iOSFIAMNotificationDelegate::Initialize(); },
     [] { return !Firebase::Quillmoth::iOS::iOSFIAMNotificationDelegate::IsInitialized(); }},
};

// Runs each case through two worlds. The first must show the change, or the check on the second
// would prove nothing; the second must look new although nobody undid anything.
TEST(WorldStateTest, ASecondWorldStartsWithNoneOfTheFirstWorldsChanges) {
    for (const WorldStateCase& c : kCases) {
        // The expectations do not stop the loop, so each failure needs the name of its case beside
        // it.
        SCOPED_TRACE(c.name);
        {
            // The inner block ends this world before the second one is built; both live in the
            // same process, so statics outside the world would carry over.
            engine::World first;
            c.change();
            EXPECT_FALSE(c.fresh()) << "the change did not take";
            // With the two-item cycle, the change takes 'a' and `fresh` takes 'b', which brings
            // the position back to the start. This third step takes 'a' again, so a position that
            // leaked would give 'b' in the second world.
            c.change();  // what the first world ends with
        }
        engine::World second;
        EXPECT_TRUE(c.fresh());
    }
}

}  // namespace
