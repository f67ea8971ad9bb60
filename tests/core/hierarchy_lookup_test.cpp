#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/scene_object_resolver.h"
#include "core/hierarchy/scene_object_visitor.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::Util::Hierarchy::ComponentsResolver;
using Core::Util::Hierarchy::SceneObjectResolver;
using Core::Util::Hierarchy::SceneObjectVisitor;
using ::testing::ElementsAre;

namespace HierarchyTests {

class Marker : public GameBehaviour {
    ENGINE_OBJECT(Marker, GameBehaviour)
};
ENGINE_REGISTER(Marker, GameBehaviour, "HierarchyTests.Marker")

class HierarchyTest : public coretest::CoreTest {
protected:
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        auto* go = SceneObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static std::vector<std::string> Names(const std::vector<SceneObject*>& gos) {
        std::vector<std::string> out;
        for (auto* g : gos) out.push_back(g->name());
        return out;
    }
};

TEST_F(HierarchyTest, PathsStartAtTheirFirstPieceAndFollowTheFirstChildOfEachName) {
    auto* root = SceneObject::Create("Root");
    auto* panel = Child(root, "Panel");
    auto* button = Child(panel, "Button");
    auto* twin = Child(root, "Twin");
    auto* twin2 = Child(root, "Twin");
    auto* deep = Child(twin2, "Deep");
    auto* blank = Child(panel, "");
    panel->SetActive(false);  // inactive objects are found all the same
    SceneObjectResolver resolver(root);

    EXPECT_EQ(resolver.FindSceneObject("Root/Panel/Button"), button);
    EXPECT_EQ(resolver.FindSceneObject("Panel/Button"), nullptr);
    EXPECT_EQ(resolver.FindSceneObjectAnywhere("Panel/Button"), button);
    EXPECT_EQ(resolver.FindSceneObject(""), root);
    EXPECT_EQ(resolver.FindSceneObjectAnywhere(""), root);
    // Through a shared name the strict lookup tries only the first twin; the anywhere lookup
    // starts at each in turn.
    EXPECT_EQ(resolver.FindSceneObject("Root/Twin/Deep"), nullptr);
    EXPECT_EQ(resolver.FindSceneObjectAnywhere("Twin/Deep"), deep);
    EXPECT_EQ(resolver.FindSceneObjectAnywhere("Twin"), twin);
    // An empty piece names a child whose name is empty.
    EXPECT_EQ(resolver.FindSceneObject("Root/Panel/"), blank);
    EXPECT_EQ(resolver.FindSceneObject("Root//Button"), nullptr);
    EXPECT_EQ(SceneObjectResolver::FindAnywhere("Panel/Button", false), button);
}

TEST_F(HierarchyTest, FindAnywhereReachesPersistentRootsOnlyWhenAsked) {
    SceneObject::Create("SceneRoot");
    auto* kept = SceneObject::Create("Kept");
    auto* inner = Child(kept, "Inner");
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(SceneObjectResolver::FindAnywhere("Kept/Inner", false), nullptr);
    EXPECT_EQ(SceneObjectResolver::FindAnywhere("Kept/Inner", true), inner);
    EXPECT_THAT(Names(SceneObjectResolver::GetPersistentObjects()), ElementsAre("Kept"));
    EXPECT_THAT(Names(SceneObjectResolver::ListAllScenesRootSceneObjects()),
                ElementsAre("SceneRoot"));
}

TEST_F(HierarchyTest, TypeLookupTakesTheLastInPreOrderAndCachesOnlyBelowTheRoot) {
    auto* root = SceneObject::Create("Root");
    auto* a = Child(root, "A");
    auto* b = Child(root, "B");
    auto* first = Child(a, "A1")->AddComponent<Marker>();
    auto* last = b->AddComponent<Marker>();
    b->SetActive(false);
    ComponentsResolver resolver(std::make_shared<SceneObjectResolver>(root));

    EXPECT_EQ(resolver.Resolve<Marker>(false), last);
    auto* added = Child(root, "C")->AddComponent<Marker>();
    EXPECT_EQ(resolver.Resolve<Marker>(true), last);  // served from the cache
    EXPECT_EQ(resolver.Resolve<Marker>(false), added);

    // A destroyed cached component is never handed out.
    Object::DestroyImmediate(added);
    EXPECT_EQ(resolver.Resolve<Marker>(true), last);
    EXPECT_EQ(resolver.Resolve(Marker::StaticType(), std::string_view("A1")), first);
    EXPECT_THAT(ComponentsResolver::ResolveRecursivelyInside<Marker>(root),
                ElementsAre(first, last));
    EXPECT_TRUE(ComponentsResolver::ResolveRecursivelyInside<Marker>(nullptr).empty());
    EXPECT_EQ(ComponentsResolver::ResolveInParents<Marker>(Child(first->sceneObject(), "Leaf")),
              first);
    EXPECT_EQ(ComponentsResolver::ResolveInParents<Marker>(first->sceneObject()), nullptr);

    // On a hierarchy root the cache is never used.
    auto* lone = SceneObject::Create("Lone");
    auto* own = lone->AddComponent<Marker>();
    ComponentsResolver rootOnly(std::make_shared<SceneObjectResolver>(lone));
    EXPECT_EQ(rootOnly.Resolve<Marker>(true), own);
    Object::DestroyImmediate(own);
    auto* replacement = lone->AddComponent<Marker>();
    EXPECT_EQ(rootOnly.Resolve<Marker>(true), replacement);
}

TEST_F(HierarchyTest, LevelWalkVisitsEachObjectsChildrenBeforeEnteringThem) {
    auto* r = SceneObject::Create("R");
    auto* a = Child(r, "A");
    Child(Child(a, "A1"), "A11");
    Child(Child(r, "B"), "B1");

    std::vector<std::string> order;
    std::vector<int> levels;
    EXPECT_TRUE(SceneObjectVisitor::VisitByLevels(
        r,
        [&](SceneObject* g, int level) {
            order.push_back(g->name());
            levels.push_back(level);
            return true;
        },
        true, 0, true));
    EXPECT_THAT(order, ElementsAre("R", "A", "B", "A1", "A11", "B1"));
    EXPECT_THAT(levels, ElementsAre(0, 1, 1, 2, 3, 2));

    order.clear();
    EXPECT_FALSE(SceneObjectVisitor::VisitByLevels(
        r, [&](SceneObject* g, int) { return order.push_back(g->name()), true; }, false, 0, false));
    EXPECT_THAT(order, ElementsAre("A", "B"));
}

TEST_F(HierarchyTest, FindFirstSkipsTheRootUnlessAskedAndFiltersByLevel) {
    auto* r = SceneObject::Create("R");
    auto* own = r->AddComponent<Marker>();
    auto* a = Child(r, "A");
    auto* child = a->AddComponent<Marker>();
    auto* grand = Child(a, "A1")->AddComponent<Marker>();
    Child(Child(r, "B"), "B1")->AddComponent<Marker>();

    EXPECT_EQ(SceneObjectVisitor::FindFirst<Marker>(r, nullptr, true), own);
    EXPECT_EQ(SceneObjectVisitor::FindFirst<Marker>(r, nullptr, false), child);
    EXPECT_EQ(SceneObjectVisitor::FindFirst<Marker>(
                  r, [](Marker*, int level) { return level == 1; }, false),
              grand);
}

TEST_F(HierarchyTest, ChildWalksStopAtTheFirstFalseAndParentListsRunRootFirst) {
    auto* r = SceneObject::Create("R");
    auto* a = Child(r, "A");
    Child(a, "A1");
    Child(r, "B");
    Child(r, "C");
    std::vector<std::string> seen;
    auto stopAtB = [&](SceneObject* g) {
        seen.push_back(g->name());
        return g->name() != "B";
    };
    EXPECT_FALSE(SceneObjectVisitor::VisitChildren(r, stopAtB, true));
    EXPECT_THAT(seen, ElementsAre("A", "A1", "B"));
    seen.clear();
    EXPECT_FALSE(SceneObjectVisitor::VisitEveryone(r, stopAtB, false));
    EXPECT_THAT(seen, ElementsAre("R", "A", "B"));

    auto* leaf = Child(Child(r, "P"), "Q");
    EXPECT_THAT(Names(SceneObjectVisitor::ListParents(leaf, true)), ElementsAre("R", "P", "Q"));
    auto* mine = leaf->AddComponent<Marker>();
    auto* top = r->AddComponent<Marker>();
    EXPECT_THAT(SceneObjectVisitor::ListParentsComponents<Marker>(leaf->transform(), true, true),
                ElementsAre(mine, top));
}

TEST_F(HierarchyTest, RecursiveComponentListingSkipsInactiveDescendantsButVisitDoesNot) {
    auto* r = SceneObject::Create("R");
    auto* on = Child(r, "On")->AddComponent<Marker>();
    auto* off = Child(r, "Off");
    off->AddComponent<Marker>();
    off->SetActive(false);
    EXPECT_THAT(SceneObjectVisitor::ListComponents<Marker>(r, true), ElementsAre(on));
    int visited = 0;
    SceneObjectVisitor{}.Visit(r, [&](SceneObject*) { ++visited; });
    EXPECT_EQ(visited, 3);
}

}  // namespace HierarchyTests
