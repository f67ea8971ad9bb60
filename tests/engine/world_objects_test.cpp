#include <gmock/gmock.h>

#include <memory>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* g_updates = nullptr;
std::vector<std::string>* g_starts = nullptr;

class Named : public GameBehaviour {
public:
    void Start() override {
        if (g_starts) g_starts->push_back(name());
    }
    void Update() override {
        if (g_updates) g_updates->push_back(name());
    }
};
class Early : public Named {
    ENGINE_OBJECT(Early, GameBehaviour)
};
class Late : public Named {
    ENGINE_OBJECT(Late, GameBehaviour)
};

// Makes a root object while the world ends: the table is reached from a callback mid-teardown.
class SpawnsOnDestroy : public GameBehaviour {
    ENGINE_OBJECT(SpawnsOnDestroy, GameBehaviour)
public:
    Ref<SceneObject>* spawned = nullptr;
    void OnDestroy() override { *spawned = SceneObject::Create("Late arrival"); }
};

}  // namespace

ENGINE_REGISTER(Early, GameBehaviour, "Tests.WorldObjects.Early")
ENGINE_REGISTER(Late, GameBehaviour, "Tests.WorldObjects.Late")
ENGINE_REGISTER(SpawnsOnDestroy, GameBehaviour, "Tests.WorldObjects.SpawnsOnDestroy")

class WorldObjectsTest : public testkit::WorldTest {
protected:
    std::vector<std::string> updates;
    std::vector<std::string> starts;
    void SetUp() override {
        g_updates = &updates;
        g_starts = &starts;
    }
    void TearDown() override {
        g_updates = nullptr;
        g_starts = nullptr;
    }

    template <class T>
    T* Spawn(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    // The Update order of one steady frame.
    std::vector<std::string> UpdateOrder() {
        Frames(1);
        updates.clear();
        Frames(1);
        return updates;
    }
};

// The update list keeps execution order, then creation order, through behaviours added after a
// pass, removed ones, an order set late, and a lower-order one added behind higher ones; the
// slot each behaviour keeps in it still finds it afterwards (disable and destroy act on it).
TEST_F(WorldObjectsTest, UpdateOrderHoldsThroughAddsRemovalsAndLateOrders) {
    Spawn<Early>("A");
    auto* b = Spawn<Late>("B");
    auto* c = Spawn<Early>("C");
    EXPECT_THAT(UpdateOrder(), ElementsAre("A", "B", "C"));

    Object::Destroy(b->sceneObject());
    Spawn<Early>("D");
    EXPECT_THAT(UpdateOrder(), ElementsAre("A", "C", "D"));

    world.SetExecutionOrder(Late::StaticType(), -1);
    Spawn<Late>("E");
    EXPECT_THAT(UpdateOrder(), ElementsAre("E", "A", "C", "D"));

    Spawn<Early>("F");
    Spawn<Late>("G");  // merged in ahead of the Early ones
    EXPECT_THAT(UpdateOrder(), ElementsAre("E", "G", "A", "C", "D", "F"));

    c->SetEnabled(false);
    EXPECT_THAT(UpdateOrder(), ElementsAre("E", "G", "A", "D", "F"));
    Object::Destroy(SceneObject::Find("A"));
    c->SetEnabled(true);
    EXPECT_THAT(UpdateOrder(), ElementsAre("E", "G", "C", "D", "F"));

    world.SetExecutionOrder(Late::StaticType(), 5);
    EXPECT_THAT(UpdateOrder(), ElementsAre("C", "D", "F", "E", "G"));
}

// A behaviour is listed as it is added, awake or not: one on an inactive object runs only once
// the object is active, in the order set meanwhile, and one that goes before waking leaves the
// list with nothing run.
TEST_F(WorldObjectsTest, BehavioursOfInactiveObjectsWaitInTheListInOrder) {
    Spawn<Early>("A");
    auto* x = SceneObject::Create("X");
    x->SetActive(false);
    x->AddComponent<Late>();
    auto* gone = SceneObject::Create("Gone");
    gone->SetActive(false);
    gone->AddComponent<Early>();
    EXPECT_THAT(UpdateOrder(), ElementsAre("A"));

    world.SetExecutionOrder(Late::StaticType(), -1);
    Object::DestroyImmediate(gone);
    x->SetActive(true);
    EXPECT_THAT(UpdateOrder(), ElementsAre("X", "A"));
    EXPECT_THAT(starts, ElementsAre("A", "X"));
}

// One batch of starts runs in creation order with no execution order set, and lower order first,
// then creation order, once one is; one destroyed before its turn never starts.
TEST_F(WorldObjectsTest, StartsFollowExecutionOrderThenCreationOrder) {
    Spawn<Late>("A");
    Spawn<Early>("B");
    Spawn<Late>("C");
    Frames(1);
    EXPECT_THAT(starts, ElementsAre("A", "B", "C"));

    starts.clear();
    world.SetExecutionOrder(Late::StaticType(), -1);
    Spawn<Early>("D");
    Spawn<Late>("E");
    auto* f = Spawn<Early>("F");
    Spawn<Late>("G");
    Spawn<Early>("H");
    Object::DestroyImmediate(f->sceneObject());
    Frames(1);
    EXPECT_THAT(starts, ElementsAre("E", "G", "D", "H"));
}

TEST_F(WorldObjectsTest, TransformCarriesItsObjectsName) {
    auto* go = SceneObject::Create("Box");
    EXPECT_EQ(go->transform()->name(), "Box");
    go->SetName("Crate");
    EXPECT_EQ(go->transform()->name(), "Crate");
}

// Objects destroyed and made again reuse the world's slots; ending the world deletes what is
// left, parents and children, and one made by a callback while it ends.
TEST_F(WorldObjectsTest, WorldEndDeletesEveryObjectWhateverItsSlot) {
    std::vector<Ref<SceneObject>> kept;
    Ref<SceneObject> lateArrival;
    {
        World inner;
        std::vector<SceneObject*> made;
        for (int i = 0; i < 6; ++i) made.push_back(SceneObject::Create("Root" + std::to_string(i)));
        auto* child = SceneObject::Create("Child");
        child->transform()->SetParent(made[1]->transform());
        Object::DestroyImmediate(made[0]);
        Object::Destroy(made[3]);
        inner.RunFrames(1);
        for (int i = 0; i < 3; ++i) kept.emplace_back(SceneObject::Create("Again"));
        for (auto* go : {made[1], child, made[2], made[4], made[5]}) kept.emplace_back(go);
        for (auto& k : kept) ASSERT_TRUE(k);
        auto* spawner = SceneObject::Create("Spawner")->AddComponent<SpawnsOnDestroy>();
        spawner->spawned = &lateArrival;
        kept.emplace_back(spawner->sceneObject());
    }
    for (auto& k : kept) EXPECT_FALSE(k);
    EXPECT_FALSE(lateArrival);
}
