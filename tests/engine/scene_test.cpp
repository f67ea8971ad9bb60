/*
 * Checks the order in which scene loads and unloads run their callbacks, keeping one list of
 * strings as the record. Marker behaviours write to the list through a global pointer, and
 * handlers hooked to the world's scene events write to it directly. Tests load or unload scenes,
 * step frames and compare the list, in places clearing it first so that set-up entries don't
 * count. Others leave the record aside and look at operations, failed builds, object lookup and
 * reparenting.
 */
#include <gmock/gmock.h>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* g_events = nullptr;  // null once the test body is over

// Objects may outlive the test body and get OnDestroy later, when the list is no longer there to
// write to; such notes are dropped.
void Note(const std::string& s) {
    if (g_events) g_events->push_back(s);
}

class MarkerBehaviour : public GameBehaviour {
public:
    void Awake() override { Note(name() + ".Awake"); }
    void Start() override { Note(name() + ".Start"); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
};

// The names are copied into the builder because it runs on a later frame, when the caller's list
// is gone. A missing copy would leave it reading dead strings. Objects are made in list order,
// which is the order the tests expect of their callbacks.
std::function<void(Scene)> SceneWith(std::vector<std::string> names) {
    return [names](Scene) {
        for (auto& n : names) SceneObject::Create(n)->AddComponent<MarkerBehaviour>();
    };
}

}  // namespace

class SceneTest : public testkit::WorldTest {
protected:
    std::vector<std::string> events;
    // The pointer is set before anything is loaded, so the first Awake is already recorded. The
    // handlers read scene names as they run, which matters for a scene that is going away: its
    // name is still there in sceneUnloaded but not in activeSceneChanged.
    void SetUp() override {
        g_events = &events;
        world.sceneLoaded += [this](Scene s, LoadSceneMode m) {
            events.push_back("loaded " + s.name() +
                             (m == LoadSceneMode::Single ? " single" : " additive"));
        };
        world.sceneUnloaded += [this](Scene s) { events.push_back("unloaded " + s.name()); };
        world.activeSceneChanged += [this](Scene a, Scene b) {
            events.push_back("active " + a.name() + " -> " + b.name());
        };
    }
    void TearDown() override { g_events = nullptr; }
};

// The replaced scene is already gone when the active scene changes, so its name reads empty.
TEST_F(SceneTest, SingleLoadCompletesNextFrameInTheOriginalOrder) {
    LoadScene("One", SceneWith({"A"}));
    world.RegisterScene("Two", SceneWith({"B", "C"}));
    // Drops what loading One recorded, so the list below begins with A.OnDestroy.
    events.clear();
    auto op = SceneManager::LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    bool completedLate = false;
    op->AddCompleted([&](AsyncOperation&) { completedLate = true; });
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(completedLate);  // never inside the call
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completedLate);
    // The old scene is torn down and reported before any new Awake, and Start waits until the
    // loaded event has gone out, all within one frame. The two spaces after "active" are the empty
    // name of the replaced scene.
    EXPECT_THAT(events, ElementsAre("A.OnDestroy", "unloaded One", "B.Awake", "C.Awake",
                                    "active  -> Two", "loaded Two single", "B.Start", "C.Start"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// An unload takes its roots in order; a root a callback destroys on the way is gone at once, for
// the unload and for anyone reading the scene's roots.
TEST_F(SceneTest, UnloadTakesRootsInOrderAndSeesRootsDestroyedOrMadeOnTheWay) {
    class Hook : public GameBehaviour {
    public:
        std::function<void()> onDestroy;
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    Scene one = LoadScene("One", SceneWith({"A", "B", "C", "D"}));
    std::vector<std::string> rootsSeen;
    auto roots = one.GetRootSceneObjects();
    ASSERT_EQ(roots.size(), 4u);
    // Holds C by a Ref, since the hook destroys it while the unload is still walking the roots.
    Ref<SceneObject> c(roots[2]);
    // The hook sits on B behind its marker, which was added first, so B.OnDestroy is noted before
    // the C.OnDestroy the hook sets off. The roots are read before C is destroyed: of four, A is
    // gone and three remain. The locals captured by reference are still alive, as scene One is
    // unloaded within this test body.
    roots[1]->AddComponent<Hook>()->onDestroy = [&] {
        for (auto* r : one.GetRootSceneObjects()) rootsSeen.push_back(r->name());
        rootsSeen.push_back(std::to_string(one.rootCount()));
        Object::DestroyImmediate(c.get());
    };
    events.clear();
    LoadScene("Two", SceneWith({}));
    // C.OnDestroy appears once: the unload must not destroy C again when it reaches its place in
    // the order.
    EXPECT_THAT(events, ElementsAre("A.OnDestroy", "B.OnDestroy", "C.OnDestroy", "D.OnDestroy",
                                    "unloaded One", "active  -> Two", "loaded Two single"));
    // B's own object is still there while its OnDestroy runs; A is gone.
    EXPECT_THAT(rootsSeen, ElementsAre("B", "C", "D", "3"));
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneUntilSetActive) {
    LoadScene("Main", SceneWith({"A"}));
    auto extra = LoadScene("Extra", SceneWith({"B"}), LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    ASSERT_EQ(extra.GetRootSceneObjects().size(), 1u);
    EXPECT_EQ(extra.GetRootSceneObjects()[0]->name(), "B");
    EXPECT_TRUE(SceneManager::SetActiveScene(extra));
    EXPECT_EQ(events.back(), "active Main -> Extra");
    // New root objects go into the active scene.
    EXPECT_EQ(SceneObject::Create("New")->scene(), extra);

    // Extra is the active scene at this point, so unloading it has to hand that role back to Main.
    auto op = SceneManager::UnloadSceneAsync(extra);
    ASSERT_TRUE(op);
    Frames(1);
    EXPECT_EQ(events.back(), "unloaded Extra");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    // Main is the one scene left, and the unload is refused with null in place of an operation, so
    // callers must check before using the result.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesSingleLoadsWithoutNewCallbacks) {
    LoadScene("One", SceneWith({"A"}));
    auto* keeper = SceneObject::Create("Keeper");
    auto* child = SceneObject::Create("Child");
    // Parented before the root is made persistent, so the child has to be carried along with it.
    child->transform()->SetParent(keeper->transform());
    keeper->AddComponent<MarkerBehaviour>();
    Object::DontDestroyOnLoad(keeper);
    // Lets Keeper get through its first callbacks before the list is cleared; an Awake found
    // afterwards would be a second one.
    Frames(1);
    events.clear();
    LoadScene("Two", SceneWith({"B"}));
    EXPECT_TRUE(IsAlive(keeper));
    EXPECT_TRUE(IsAlive(child));
    EXPECT_EQ(SceneObject::Find("Keeper/Child"), child);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Keeper.Awake"), 0);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the persistent scene is not counted
}

// Behaviours made and then destroyed by a single load before their first frame never start.
TEST_F(SceneTest, BehavioursDestroyedBeforeTheirFirstFrameNeverStart) {
    LoadScene("One", SceneWith({}));
    Frames(1);
    // Made in a scene that is already running, with no frame in between, so their Start is still
    // due when the load destroys them.
    for (const char* n : {"Early", "Late"}) SceneObject::Create(n)->AddComponent<MarkerBehaviour>();
    LoadScene("Two", SceneWith({"B"}));
    Frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Early.Start"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Late.Start"), 0);
    // Exactly one: the new scene's behaviour does start, and the extra frame doesn't start it
    // again.
    EXPECT_EQ(std::count(events.begin(), events.end(), "B.Start"), 1);
}

TEST_F(SceneTest, HeldActivationStallsTheQueueAndAnUnknownSceneIsAnError) {
    world.RegisterScene("Held", SceneWith({"H"}));
    world.RegisterScene("Next", SceneWith({"N"}));
    auto held = SceneManager::LoadSceneAsync("Held", LoadSceneMode::Additive);
    // Has to be set before a frame runs, or the load could complete first.
    held->SetAllowSceneActivation(false);
    auto next = SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
    Frames(3);
    // A held load stops at 0.9 and stays there however many frames pass. Next waits behind it,
    // though its own activation was never held.
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    EXPECT_FALSE(next->isDone());
    held->SetAllowSceneActivation(true);
    Frames(2);
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(next->isDone());

    // An unknown name gives null and a logged error, not an exception or an operation that never
    // finishes.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(
        log.Has(LogType::Error,
                "Scene 'Nowhere' couldn't be loaded because it has not been added to the build "
                "settings or the AssetBundle has not been loaded."));
}

TEST_F(SceneTest, FailingSceneBuildReportsAndKeepsTheOldScene) {
    LoadScene("Good", SceneWith({"A"}));
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    Ref<SceneObject> part;
    world.RegisterScene("Bad", [&](Scene) {
        auto* half = SceneObject::Create("Half");
        part = SceneObject::Create("Part");
        part->transform()->SetParent(half->transform());
        throw std::runtime_error("broken");
    });
    // The exception doesn't reach the caller. It is caught during the load and kept in
    // contentErrors with the scene's name and its message.
    SceneManager::LoadScene("Bad");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Good");
    EXPECT_EQ(SceneObject::Find("Half"), nullptr);
    EXPECT_FALSE(part);  // the half-built scene goes whole, children with their root
    ASSERT_EQ(world.contentErrors().size(), 1u);
    EXPECT_EQ(world.contentErrors()[0], "Scene 'Bad' failed to load: broken");
}

TEST_F(SceneTest, FindByNameAndPathAndTag) {
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    b->SetTag("Player");
    EXPECT_EQ(SceneObject::Find("B"), b);
    EXPECT_EQ(SceneObject::Find("Root/A/B"), b);
    EXPECT_EQ(SceneObject::Find("/A"), nullptr);  // a leading slash means a root
    EXPECT_EQ(SceneObject::FindWithTag("Player"), b);
    // Searching from a transform starts at its children, so the path leaves out Root itself.
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
    // B is not switched off itself but is inactive through its parent, which is enough for the
    // global search to pass it over.
    a->SetActive(false);
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());  // inactive children too
}

TEST_F(SceneTest, ReparentingKeepsWorldPose) {
    auto* p = SceneObject::Create("P");
    p->transform()->SetPosition(Vector3(10, 0, 0));
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* c = SceneObject::Create("C");
    c->transform()->SetPosition(Vector3(10, 0, 5));
    c->transform()->SetParent(p->transform());
    EXPECT_TRUE(c->transform()->position() == Vector3(10, 0, 5));
    // P is turned 90 degrees about y, so its x axis points along world -z. C lies 5 along world +z
    // from P, which is -5 on that axis.
    EXPECT_TRUE(c->transform()->localPosition() == Vector3(-5, 0, 0));
    // With false the local values are kept instead of the world pose, so the local (-5, 0, 0)
    // becomes the world position once there is no parent.
    c->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(c->transform()->position() == Vector3(-5, 0, 0));
}
