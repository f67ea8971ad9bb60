// Deep links: parsing links into commands, the registry, the gate in front of both commands, the
// address check of "opengatedurl", and the manager that receives launch and later links.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/deeplinks/deep_link.h"
#include "app/deeplinks/deep_link_system.h"
#include "app/deeplinks/deep_link_system_factory.h"
#include "app/deeplinks/deep_links_factory.h"
#include "app/deeplinks/deep_links_manager.h"
#include "app/gates/i_age_gate_service.h"
#include "app/store/app_store_handler_factory.h"
#include "app/store/i_app_store_handler.h"
#include "app/store/store_opener_stand_in.h"
#include "core/services/service_container.h"
#include "engine/android/android_device.h"
#include "engine/app/application.h"
#include "tests/core/core_test.h"
#include "ui/gates/age_gate.h"
#include "ui/gates/age_gate_handler.h"

using namespace engine;
using namespace Quillmoth::Linking;
using Quillmoth::Core::ServiceContainer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// Keeps each request's callback until the test answers it; refuses while one is open.
class ScriptedGate : public Quillmoth::AgeGate::IAgeGateService {
public:
    const Quillmoth::AgeGate::GateProperties& Properties() const override { return properties; }
    void SetProperties(const Quillmoth::AgeGate::GateProperties& value) override {
        properties = value;
    }
    bool ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) override {
        // Counts before the check, so refused requests are included. A test can therefore use the
        // number to show that a command never reached the gate at all.
        ++requests;
        // An open request is never overwritten. The false tells the caller that its callback has
        // not been kept and will not be called.
        if (open) return false;
        open = std::move(callback);
        return true;
    }
    void BackButton() override {}

    void Answer(const std::string& answer) {
        // The callback is taken out and the gate marked closed before it is called, so it may
        // itself ask for the gate again. The explicit null is needed because a moved-from function
        // object is not guaranteed to be empty.
        auto callback = std::move(open);
        open = nullptr;
        // A failed ASSERT returns from this function only, not from the calling test, so the test
        // goes on without any callback having run.
        ASSERT_TRUE(callback) << "no gate request is open";
        callback(answer);
    }

    Quillmoth::AgeGate::GateProperties properties;
    Quillmoth::AgeGate::OnAgeGateClosed open;
    int requests = 0;
};

class RecordingStore : public Quillmoth::AppStore::IAppStoreHandler {
public:
    void OnOpenAppInStore(const std::optional<std::string>& appId,
                          bool forceOverrideController) override {
        opened.emplace_back(appId, forceOverrideController);
    }
    // Only calls by app id are recorded. Calls by product data are ignored and leave `opened` as
    // it is.
    void OnOpenAppInStore(const Quillmoth::AppStore::iOSProductData&, bool) override {}
    bool IsIOSOnMac() override { return false; }

    // Each entry holds the id as it was passed, where nullopt means that no id was given, and the
    // override flag.
    std::vector<std::pair<std::optional<std::string>, bool>> opened;
};

// A command of the test's own, to see what the parser hands a registered factory.
class ProbeLink : public DeepLink {
public:
    // Copies the base at the moment of the call, so a test can see whether the parameters were
    // filled in before Initialize ran and not merely by the end of the parse.
    void Initialize() override { initializedWith = _params.Base; }
    void Execute() override {}
    // The starting text differs from both a real base and nullopt, so a call that never came
    // cannot be mistaken for a link without a base.
    std::optional<std::string> initializedWith = "not initialised";
};

class DeepLinksTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The commands find the gate and the store through the container, so registering these
        // doubles puts them in the path of every link. Tests may still remove or add services
        // after this set-up.
        ServiceContainer::AddService<Quillmoth::AgeGate::IAgeGateService>(gate);
        ServiceContainer::AddService<Quillmoth::AppStore::IAppStoreHandler>(store);
        DeepLinkSystemFactory::ConstructService("DeepLinkSystem");
    }

    // Dereferences the look-up without a check, so it may only be used while the link system is
    // registered.
    IDeepLinkSystem& System() { return *ServiceContainer::GetService<IDeepLinkSystem>(); }

    // The fixture shares ownership with the container, so a double survives its removal from there
    // and can be registered again.
    std::shared_ptr<ScriptedGate> gate = std::make_shared<ScriptedGate>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

using Params = std::vector<std::pair<std::string, std::string>>;

// Copies the parameters into a vector, so comparisons see the order of the entries as well as
// their content.
Params Entries(const DeepLinksParameters& p) {
    return Params(p.begin(), p.end());
}

}  // namespace

// ---- parsing ----

TEST_F(DeepLinksTest, ParseSplitsCommandBaseAndParameters) {
    struct Row {
        const char* url;
        const char* command;
        std::optional<std::string> base;
        Params params;
    };
    // In the second row, "showproduct" becomes the command, the segment after the slash the base,
    // and the rest pairs. The query is cut at both separators and read two by two: "a=1&b" gives
    // a, 1, b, so b is left without a partner, while "a&1" gives a, 1 and so the same pair as
    // "a=1". Percent escapes stay as they are in the base; decoding is up to the command that uses
    // it.
    const Row rows[] = {
        {"tamblin://showproduct/app.id", "showproduct", "app.id", {}},
        {"tamblin://showproduct/app.id?a=1&b=2", "showproduct", "app.id", {{"a", "1"}, {"b", "2"}}},
        {"tamblin://showproduct", "showproduct", std::nullopt, {}},
        {"tamblin://showproduct/", "showproduct", "", {}},
        // Only two segments count: the rest, query included, is dropped.
        {"tamblin://showproduct/app.id/more?x=1", "showproduct", "app.id", {}},
        // A part without partner is dropped; '=' and '&' both separate.
        {"tamblin://showproduct/app.id?a=1&b", "showproduct", "app.id", {{"a", "1"}}},
        {"tamblin://showproduct/app.id?a&1", "showproduct", "app.id", {{"a", "1"}}},
        {"tamblin://showproduct/app.id?a=&=v", "showproduct", "app.id", {{"a", ""}, {"", "v"}}},
        // A repeated key keeps its first place and its last value.
        {"tamblin://showproduct/app.id?a=1&b=2&a=3",
         "showproduct",
         "app.id",
         {{"a", "3"}, {"b", "2"}}},
        {"tamblin://opengatedurl/https%3A%2F%2Fexample.com",
         "opengatedurl",
         "https%3A%2F%2Fexample.com",
         {}},
        // Without "//" only the first character goes.
        {"xshowproduct/app.id", "showproduct", "app.id", {}},
    };
    for (const Row& row : rows) {
        auto link = System().Parse(row.url);
        // The lines below dereference the link, so a null one has to end the test here.
        ASSERT_TRUE(link) << row.url;
        const auto& p = link->Parameters();
        EXPECT_EQ(p.URL, row.url);
        EXPECT_EQ(p.Command, row.command) << row.url;
        EXPECT_EQ(p.Base, row.base) << row.url;
        EXPECT_EQ(Entries(p), row.params) << row.url;
        bool expectStore = std::string(row.command) == "showproduct";
        // This check and the next compare the two casts with opposite expectations, so a link that
        // is neither kind, or the wrong kind, fails.
        EXPECT_EQ(dynamic_cast<DeepLinkAppstore*>(link.get()) != nullptr, expectStore) << row.url;
        EXPECT_EQ(dynamic_cast<DeepLinkOpenUrl*>(link.get()) != nullptr, !expectStore) << row.url;
    }
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Log, "Parsing DeepLink format : tamblin://showproduct/app.id"));
    // This comes from the row with the repeated key: the later value is logged as it is added,
    // although it only updates an existing entry.
    EXPECT_TRUE(log.Has(LogType::Log, "Adding Parameter: key[a] value[3]"));
}

TEST_F(DeepLinksTest, UnknownCommandsBecomeInvalidLinks) {
    for (const char* url : {"tamblin://unknown/x", "tamblin://ShowProduct/app.id", "tamblin://",
                            "tamblin:///showproduct", ""}) {
        // Cleared for each link, since the message from Execute is the same every time and one
        // from an earlier round would satisfy the check.
        log.Clear();
        auto link = System().Parse(url);
        ASSERT_TRUE(dynamic_cast<InvalidDeepLink*>(link.get())) << url;
        EXPECT_TRUE(log.Has(LogType::Error, std::string("Unrecognized DeepLink Command! : ") + url))
            << log.Dump();
        // An invalid link carries nothing of the text it was made from, neither the URL nor any
        // parameters. Only the log entry still shows it.
        EXPECT_TRUE(link->Parameters().URL.empty() && link->Parameters().empty());
        // Running an invalid link is allowed: it logs an error and does nothing else. The request
        // count after the loop confirms that the gate is never asked.
        link->Execute();
        EXPECT_TRUE(log.Has(LogType::Error, "Invalid Deep Link - check logs for more details"));
    }
    EXPECT_EQ(gate->requests, 0);
}

TEST_F(DeepLinksTest, RegistryRefusesDuplicatesAndUnknownReplacements) {
    auto probe = [] { return std::make_shared<ProbeLink>(); };
    // Registering needs a free key and replacing needs a taken one. A refused call must leave the
    // registry unchanged, which the parse after each refusal checks.
    EXPECT_FALSE(System().RegisterDeepLinkActivator("showproduct", probe));
    EXPECT_TRUE(log.Has(LogType::Error, "Key: [showproduct] already exists!"));
    EXPECT_TRUE(dynamic_cast<DeepLinkAppstore*>(System().Parse("a://showproduct/x").get()));

    EXPECT_FALSE(System().ReplaceDeepLinkActivator("probe", probe));
    EXPECT_TRUE(log.Has(LogType::Error, "Cannot Remove key[probe] as it does not exist!"));
    EXPECT_TRUE(dynamic_cast<InvalidDeepLink*>(System().Parse("a://probe/x").get()));

    EXPECT_TRUE(System().RegisterDeepLinkActivator("probe", probe));
    auto first = System().Parse("a://probe/x?k=v");
    auto second = System().Parse("a://probe/y");
    ASSERT_TRUE(dynamic_cast<ProbeLink*>(first.get()));
    EXPECT_NE(first, second);  // a new command per parse
    // Initialize runs once the parameters are in place.
    EXPECT_EQ(static_cast<ProbeLink&>(*first).initializedWith, "x");
    EXPECT_THAT(Entries(first->Parameters()), ElementsAre(Pair("k", "v")));

    // A replacement takes effect from the next parse, and it also works for the commands that the
    // system brings along itself.
    EXPECT_TRUE(System().ReplaceDeepLinkActivator("showproduct", probe));
    EXPECT_TRUE(dynamic_cast<ProbeLink*>(System().Parse("a://showproduct/x").get()));
}

// ---- the commands behind the gate ----

TEST_F(DeepLinksTest, ShowProductOpensTheStorePageOnlyAfterTheGateSucceeds) {
    struct Row {
        const char* answer;
        bool opens;
    };
    // The answer is compared as a whole word without regard to letter case: "SUCCESS" opens the
    // page, but "successful" does not, although it begins with the same word.
    for (const Row& row : {Row{"success", true}, Row{"SUCCESS", true}, Row{"Success", true},
                           Row{"error", false}, Row{"successful", false}, Row{"", false}}) {
        store->opened.clear();
        // The shared pointer from Parse is a temporary and ends with this statement, while the
        // answer comes later. The callback held by the gate must therefore not rely on the caller
        // keeping the command alive.
        System().Parse("tamblin://showproduct/app.id?a=1")->Execute();  // the command is dropped
        EXPECT_THAT(store->opened, IsEmpty()) << "before the gate answered";
        gate->Answer(row.answer);
        if (row.opens)
            EXPECT_THAT(store->opened,
                        ElementsAre(Pair(std::optional<std::string>("app.id"), true)))
                << row.answer;
        else
            EXPECT_THAT(store->opened, IsEmpty()) << row.answer;
    }
    EXPECT_TRUE(log.Has(LogType::Log, "DeepLinkAppstore: DeepLinkAppstore Execute()"));
}

TEST_F(DeepLinksTest, ShowProductWithoutBaseReachesTheStoreWithoutAnId) {
    // Without a second segment the command still asks the gate and passes "no id" on. Deciding
    // what to do without an id is left to the store handler.
    System().Parse("tamblin://showproduct")->Execute();
    gate->Answer("success");
    EXPECT_THAT(store->opened, ElementsAre(Pair(std::nullopt, true)));
}

TEST_F(DeepLinksTest, OpenGatedUrlOpensOnlyHttpAddressesAfterTheGate) {
    struct Row {
        const char* base;
        const char* opens;  // null: refused before the gate
    };
    // The address is percent-encoded so that its slashes do not split the link, and it is decoded
    // before it is judged: "100%25" becomes "100%", while "%zz" stays because it is no hex pair.
    // The scheme is matched without regard to letter case but handed on as written. In the
    // overlong row, C0 AF spells a slash in two bytes, which UTF-8 forbids.
    const Row rows[] = {
        {"https%3A%2F%2Fexample.com%2Fpage%3Fq%3D1", "https://example.com/page?q=1"},
        {"HTTP%3A%2F%2Fexample.com", "HTTP://example.com"},
        {"https%3a%2f%2fexample.com%2F%C3%A4", "https://example.com/\xC3\xA4"},
        {"https%3A%2F%2Fexample.com%2F100%25%2Fx%zz", "https://example.com/100%/x%zz"},
        {"javascript%3Aalert(1)", nullptr},
        {"file%3A%2F%2F%2Fdata%2Fprefs", nullptr},
        {"intent%3A%2F%2Fscan%2F%23Intent%3Bend", nullptr},
        {"market%3A%2F%2Fdetails%3Fid%3Dx", nullptr},
        {"tamblin%3A%2F%2Fshowproduct%2Fx", nullptr},
        {"https%3A%2F%2F", nullptr},                         // no host
        {"https%3A%2F%2F%2Fexample.com", nullptr},           // no host
        {"https%3A%2F%2Fexample.com%0D%0AHeader", nullptr},  // control characters
        {"https%3A%2F%2Fexample.com%2F%20x", nullptr},       // a blank
        {"https%3A%2F%2Fexample.com%2F%FF", nullptr},        // not UTF-8
        {"https%3A%2F%2Fexample.com%2F%C0%AF", nullptr},     // overlong UTF-8
        {"", nullptr},
    };
    for (const Row& row : rows) {
        log.Clear();
        // Taken before the link runs, so the refused rows can show that the gate was not shown for
        // an address that would not be opened anyway.
        int requestsBefore = gate->requests;
        System().Parse(std::string("tamblin://opengatedurl/") + row.base)->Execute();
        EXPECT_TRUE(log.Has(LogType::Log, "DeepLinkOpenUrl: DeepLinkOpenUrl Execute()"));
        if (!row.opens) {
            EXPECT_EQ(gate->requests, requestsBefore) << row.base;
            // The message quotes the base in its encoded form, so a row with %0D%0A does not put
            // real line breaks into the log.
            EXPECT_TRUE(log.Has(LogType::Error, std::string("DeepLinkOpenUrl: Refused to open [") +
                                                    row.base +
                                                    "]: only http and https addresses are opened"))
                << log.Dump();
            continue;
        }
        EXPECT_THAT(Application::openedUrls(), IsEmpty()) << "before the gate answered";
        // Each accepted address goes through twice, first with the gate failing and then with it
        // succeeding. That shows the answer, not the address, decides whether it opens.
        gate->Answer("error");
        EXPECT_THAT(Application::openedUrls(), IsEmpty()) << row.base;
        System().Parse(std::string("tamblin://opengatedurl/") + row.base)->Execute();
        gate->Answer("success");
        EXPECT_THAT(Application::openedUrls(), ElementsAre(row.opens));
        // Forgets the opened addresses, so the next row's check for exactly one address counts
        // only its own.
        Application::Reset();
    }
    // Without a second segment there is nothing to open.
    System().Parse("tamblin://opengatedurl")->Execute();
    EXPECT_TRUE(log.Has(LogType::Error,
                        "DeepLinkOpenUrl: Refused to open []: only http and https addresses are "
                        "opened"));
}

TEST_F(DeepLinksTest, WithoutServicesTheCommandsLogAndDoNothing) {
    ServiceContainer::RemoveService<Quillmoth::AgeGate::IAgeGateService>();
    ServiceContainer::RemoveService<Quillmoth::AppStore::IAppStoreHandler>();
    System().Parse("tamblin://showproduct/app.id")->Execute();
    System().Parse("tamblin://opengatedurl/https%3A%2F%2Fexample.com")->Execute();
    EXPECT_TRUE(
        log.Has(LogType::Error, "DeepLinkAppstore: No parental gate service, the link is ignored"));
    EXPECT_TRUE(
        log.Has(LogType::Error, "DeepLinkOpenUrl: No parental gate service, the link is ignored"));

    // With the gate back and the store still missing, the command gets past its first look-up;
    // Answer would fail if no request had been made. The error must now name the store handler.
    ServiceContainer::AddService<Quillmoth::AgeGate::IAgeGateService>(gate);
    System().Parse("tamblin://showproduct/app.id")->Execute();
    gate->Answer("success");
    EXPECT_TRUE(log.Has(LogType::Error, "DeepLinkAppstore: No store handler, the link is ignored"));
    EXPECT_THAT(Application::openedUrls(), IsEmpty());
}

// ---- the manager ----

TEST_F(DeepLinksTest, ManagerWithoutLaunchLinkWaitsForActivations) {
    auto* go = DeepLinksFactory::Construct("DeepLinksManager");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "DeepLinksManager");
    auto* manager = go->GetComponent<DeepLinksManager>();
    ASSERT_TRUE(manager);
    // The text stands for "no link so far". It lets the tests below tell a manager that received
    // nothing from one that received a link.
    EXPECT_EQ(manager->deeplinkURL, "[none]");
    EXPECT_EQ(gate->requests, 0);

    LoadEmptyScene("SCN_Next");  // the manager is kept across loads
    // Looking the component up again after the load shows that the object survived, which the
    // later uses of `manager` depend on.
    ASSERT_TRUE(go->GetComponent<DeepLinksManager>());

    Application::RaiseDeepLinkActivated("tamblin://showproduct/app.id");
    EXPECT_TRUE(log.Has(LogType::Log,
                        "DeepLinksManager onDeepLinkActivated: DeepLink url "
                        "tamblin://showproduct/app.id"));
    EXPECT_EQ(manager->deeplinkURL, "tamblin://showproduct/app.id");
    gate->Answer("success");
    EXPECT_THAT(store->opened, ElementsAre(Pair(std::optional<std::string>("app.id"), true)));

    // The address is recorded even when no command matches it, so deeplinkURL shows the last link
    // received, not the last one that worked.
    Application::RaiseDeepLinkActivated("tamblin://nothing");
    EXPECT_EQ(manager->deeplinkURL, "tamblin://nothing");
    EXPECT_TRUE(log.Has(LogType::Error, "Unrecognized DeepLink Command! : tamblin://nothing"));
}

TEST_F(DeepLinksTest, LaunchLinkIsHandledWhileTheManagerIsCreated) {
    // The launch address has to be set before the manager exists, because it is picked up while
    // the manager is being created and not raised as an activation.
    Application::SetAbsoluteURL("tamblin://showproduct/launch.app");
    auto* manager =
        DeepLinksFactory::Construct("DeepLinksManager")->GetComponent<DeepLinksManager>();
    EXPECT_EQ(manager->deeplinkURL, "tamblin://showproduct/launch.app");
    EXPECT_TRUE(gate->open) << "the gate is up before any frame";
    gate->Answer("success");
    EXPECT_THAT(store->opened, ElementsAre(Pair(std::optional<std::string>("launch.app"), true)));
}

TEST_F(DeepLinksTest, DisposedOrDestroyedManagersHearNoMoreLinks) {
    auto* disposed = DeepLinksFactory::Construct("Disposed")->GetComponent<DeepLinksManager>();
    auto* destroyed = DeepLinksFactory::Construct("Destroyed");
    // The disposed manager still exists, so its deeplinkURL can be read below. The destroyed one
    // must not be touched any more; its silence shows only in the gate's count and in the log.
    disposed->Dispose();
    disposed->Dispose();  // twice is harmless
    Object::DestroyImmediate(destroyed);
    Application::RaiseDeepLinkActivated("tamblin://showproduct/a");
    EXPECT_EQ(disposed->deeplinkURL, "[none]");
    EXPECT_EQ(gate->requests, 0);
    EXPECT_FALSE(log.Matches("onDeepLinkActivated")) << log.Dump();
}

TEST_F(DeepLinksTest, ManagerWithoutDeepLinkSystemLogsTheLink) {
    // Removed before the manager is created, so the launch link already meets the missing system.
    // The address is still recorded, and the failure is an error in the log, not a crash.
    ServiceContainer::RemoveService<IDeepLinkSystem>();
    Application::SetAbsoluteURL("tamblin://showproduct/a");
    auto* manager =
        DeepLinksFactory::Construct("DeepLinksManager")->GetComponent<DeepLinksManager>();
    EXPECT_EQ(manager->deeplinkURL, "tamblin://showproduct/a");
    EXPECT_TRUE(
        log.Has(LogType::Error, "DeepLinksManager: No deep-link system, the link is ignored"));
}

// ---- with the app's own gate and store handler ----

class DeepLinksWithAppServicesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The device state is shared by the whole process, so it is reset both before and after:
        // once against what other tests left behind, once so that nothing is left for them.
        AndroidDevice::Reset();
        MountContent("content");  // the gate's panel
        // These are the app's own services instead of the recording doubles used above, so the
        // tests below cover the whole way from the link to the store address.
        Quillmoth::AppStore::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
        Tamblin::UI::AgeGateHandlerFactory::ConstructService("AgeGateHandler");
        DeepLinkSystemFactory::ConstructService("DeepLinkSystem");
    }
    void TearDown() override {
        AndroidDevice::Reset();
        coretest::CoreTest::TearDown();
    }

    // Enters the year one digit at a time, as the number keys would: 1994 becomes 1, 9, 9, 4.
    // Subtracting '0' turns each character into its number.
    static void TypeYear(Tamblin::AgeGate& gate, int year) {
        for (char digit : std::to_string(year)) gate.AddNumber(digit - '0');
    }
};

TEST_F(DeepLinksWithAppServicesTest, LaunchLinkOpensTheStoreOnceAnAdultPassesTheGate) {
    Application::SetAbsoluteURL("tamblin://showproduct/com.example.app");
    DeepLinksFactory::Construct("DeepLinksManager");
    auto* handler = Tamblin::UI::AgeGateHandler::Instance();
    ASSERT_TRUE(handler->IsOpen());

    // While the gate is open a second link is refused by it and never runs.
    Application::RaiseDeepLinkActivated("tamblin://showproduct/com.example.other");
    // Counting back from the current year keeps the typed age at about thirty in whatever year the
    // test runs.
    TypeYear(*handler->NestedGate(), Tamblin::AgeGate::CurrentYear() - 30);
    // Lets game time pass for the gate to finish, since its closing and the store link are only
    // checked afterwards.
    Seconds(1);
    EXPECT_FALSE(handler->IsOpen());
    // Exactly one address is expected: the launch link has run, and the link that arrived while
    // the gate was open was neither run nor kept for later.
    EXPECT_THAT(Quillmoth::AppStore::StoreOpenerStandIn::storeLinks(),
                ElementsAre("market://details?id=com.example.app"));

    // The back key closes the gate with "error": nothing opens.
    Application::RaiseDeepLinkActivated("tamblin://showproduct/com.example.third");
    ASSERT_TRUE(handler->IsOpen());
    handler->BackButton();
    Seconds(1);
    // The list still holds the address from the first part of the test, so "nothing opened" means
    // that it has not grown.
    EXPECT_THAT(Quillmoth::AppStore::StoreOpenerStandIn::storeLinks(),
                ElementsAre("market://details?id=com.example.app"));
}

TEST_F(DeepLinksWithAppServicesTest, ALinkCannotSmuggleAnythingButAPackageNameIntoTheStoreLink) {
    DeepLinksFactory::Construct("DeepLinksManager");
    auto* handler = Tamblin::UI::AgeGateHandler::Instance();
    Application::RaiseDeepLinkActivated("tamblin://showproduct/com.x%26referrer%3Devil");
    // The gate is passed first, so the refusal checked below comes from the store handler and not
    // from an unanswered gate.
    TypeYear(*handler->NestedGate(), Tamblin::AgeGate::CurrentYear() - 30);
    Seconds(1);
    EXPECT_THAT(Quillmoth::AppStore::StoreOpenerStandIn::storeLinks(), IsEmpty());
    EXPECT_TRUE(log.Has(LogType::Error,
                        "AppStoreHandler::OnOpenAppInStore - Refused app id "
                        "[com.x%26referrer%3Devil]: not a package name"))
        << log.Dump();
}
