/*
 * Loads scenes, templates and assets from JSON content, clones live objects, and checks the field
 * values, references, wake-up calls and error messages that result. The types registered here give
 * the loader and Instantiate their field tables, and Probe carries a wide range of field kinds
 * through both: FillValues states the expected values and ExpectSameValues compares them.
 * ContentTest mounts a prepared folder, while MalformedContentTest writes its own small content
 * tree and mounts that. GameConfig reports its lifecycle calls through the shared g_calls pointer,
 * which must point at a live list while calls are wanted and be null afterwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/app/quality_settings.h"
#include "engine/content/config_asset.h"
#include "engine/content/content_library.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Does not own the list. While it is null, Record drops the call, so tests that do not care about
// lifecycle calls need no setup.
std::vector<std::string>* g_calls = nullptr;
// The name is read at the moment of the call, so an asset renamed after waking appears under its
// old name for Awake and its new name for OnDestroy.
void Record(const Object* who, const char* what) {
    if (g_calls) g_calls->push_back(who->name() + "." + what);
}

// Mood has the default underlying type and Level is one byte wide, so enum fields of two sizes are
// covered.
enum class Mood { Happy, Sleepy, Grumpy };
enum class Level : std::uint8_t { Low, Mid, High };

}  // namespace

namespace engine {
// Mood lives in an unnamed namespace but the specialisation has to sit in engine, so the
// namespaces are closed and reopened here. It must come before the registrations that use Mood
// fields. The order of the names is also the order in which the error for a bad mood lists them.
template <>
struct EnumNames<Mood> {
    static const std::vector<std::pair<Mood, const char*>>& Get() {
        // A function-local static is built on the first call, so the table is there even when
        // another static initialiser asks for it. The returned reference stays valid after the
        // call.
        static const std::vector<std::pair<Mood, const char*>> names{
            {Mood::Happy, "Happy"}, {Mood::Sleepy, "Sleepy"}, {Mood::Grumpy, "Grumpy"}};
        return names;
    }
};
}  // namespace engine

namespace {

// MarkerBehaviour and Probe name each other in Ref fields, so one of them has to be declared
// before it is defined.
class Probe;

class MarkerBehaviour : public GameBehaviour {
    ENGINE_OBJECT(MarkerBehaviour, GameBehaviour)
public:
    int id = 0;
    Ref<Probe> owner;  // Probe refers back: two types whose fields name each other
    // Not a registered field, so content cannot set it. It is true only if this component's own
    // Awake ran.
    bool awakened = false;
    void Awake() override { awakened = true; }
};

class GameConfig : public ConfigAsset {
    ENGINE_OBJECT(GameConfig, ConfigAsset)
public:
    float speed = 1;
    std::string title;
    Mood mood = Mood::Happy;
    // In the prepared content this is the Ball template, whose Spinner holds this same config, so
    // resolving one leads to the other and the loader has to cope with the circle.
    Ref<SceneObject> ball;
    void Awake() override { Record(this, "Awake"); }
    void OnEnable() override { Record(this, "OnEnable"); }
    void OnDisable() override { Record(this, "OnDisable"); }
    void OnDestroy() override { Record(this, "OnDestroy"); }
};

// A field naming its own type: the type's name is asked for while its table is being built.
class Link : public GameBehaviour {
    ENGINE_OBJECT(Link, GameBehaviour)
public:
    Ref<Link> next;
};

// In the Ball template, target and self point inside the template's own tree and config points at
// an asset outside it. A copy must redirect the first two to itself and keep the third.
class Spinner : public GameBehaviour {
    ENGINE_OBJECT(Spinner, GameBehaviour)
public:
    Ref<Transform> target;
    Ref<SceneObject> self;
    Ref<GameConfig> config;
    float speed = 0;
    bool awakened = false;
    bool targetReadyAtAwake = false;
    void Awake() override {
        awakened = true;
        // True only when target is already resolved and already hangs under this very object. A
        // reference left pointing into the template would have another parent and give false, so
        // the flag catches both a late and a wrong redirect.
        targetReadyAtAwake = target && target->parent() == transform();
    }
};

// A plain struct with a field table but no engine base class, which is why it is registered with
// void as its base. Its buddy shows that references are also resolved inside nested structs and
// list elements.
struct Entry {
    ENGINE_STRUCT(Entry)
    int id = 0;
    Vector3 where;
    Ref<MarkerBehaviour> buddy;
};

// A field of every codec kind; Awake notes whether values and references were in place.
class Probe : public GameBehaviour {
    ENGINE_OBJECT(Probe, GameBehaviour)
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string label;
    Mood mood = Mood::Happy;
    Level level = Level::Low;
    Vector2 v2;
    // The default is not zero, so a component left alone can be told from one set to zero.
    // FillValues expects (1, 9, 3), whose middle value equals this default.
    Vector3 v3{9, 9, 9};
    Vector4 v4;
    Vector2Int cell;
    Vector3Int cube;
    Quaternion turn;
    Color tint;
    Color shade;
    Rect area;
    Bounds box;
    std::vector<int> numbers;
    std::array<float, 3> triple{};
    std::map<std::string, int> scores;
    Entry entry;
    std::vector<Entry> entries;
    Ref<SceneObject> hand;
    Ref<MarkerBehaviour> handMarker;
    Ref<MarkerBehaviour> second;
    Ref<GameConfig> config;
    Ref<TextAsset> text;
    Ref<SceneObject> ballTemplate;
    Ref<Spinner> spinner;
    // FillValues and the tests leave this unset, and the scene test expects null. Awake does not
    // count it among the references it wants.
    Ref<SceneObject> nothing;

    // These two are not registered as fields, so a copy cannot inherit them. When a clone has one
    // set, its own Awake saw the finished state.
    bool sawValues = false;
    bool sawReferences = false;
    void Awake() override {
        // The three values repeat what FillValues sets, so a change to one needs the same change
        // in the other and in the scene file.
        sawValues = count == -7 && entries.size() == 2 && label == "héllo";
        // The list size is tested before entries[1] is read, so a Probe that wakes with an empty
        // list gets false instead of reading past the end.
        sawReferences = hand && handMarker && second && config && text && ballTemplate && spinner &&
                        entry.buddy && entries.size() == 2 && entries[1].buddy;
    }
};

// The values the fixture scene gives a Probe.
void FillValues(Probe& p) {
    p.flag = true;
    p.count = -7;
    // Too large for 32 bits: cut down to an unsigned 32-bit number it would come back as
    // 705032704.
    p.big = 5000000000;
    // Above 127, so reading it as a signed byte would give -56.
    p.small = 200;
    // A quarter and an eighth are exact in binary, so these two can be compared for strict
    // equality.
    p.ratio = 0.25f;
    p.precise = 0.125;
    // The accented letter takes two bytes in UTF-8, so this also covers text outside ASCII.
    p.label = "héllo";
    p.mood = Mood::Sleepy;
    p.level = Level::High;
    p.v2 = {1, 2};
    p.v3 = {1, 9, 3};
    p.v4 = {1, 2, 3, 4};
    p.cell = {4, 5};
    p.cube = {1, 2, 3};
    p.turn = Quaternion::identity();
    // The alpha is the float for 128 out of 255, about 0.502, which is what an 8-bit colour
    // channel can hold.
    p.tint = {1, 0, 0, 128.0f / 255.0f};
    p.shade = {0.1f, 0.2f, 0.3f, 1};
    p.area = {0, 0, 10, 5};
    p.box = Bounds({0, 1, 0}, {2, 2, 2});
    p.numbers = {1, 2, 3};
    p.triple = {1.5f, 2.5f, 3.5f};
    p.scores = {{"a", 1}, {"b", 2}};
    p.entry.id = 4;
    p.entry.where = {1, 1, 1};
    // Makes two default entries first, so the index assignments below are valid. The first keeps
    // its default where, which means a default inside a list is compared too.
    p.entries.resize(2);
    p.entries[0].id = 1;
    p.entries[1].id = 2;
    p.entries[1].where = {0, 2, 0};
}

// Compares plain values only. References are left to the callers, because a correct copy often
// points at different objects from its original.
void ExpectSameValues(const Probe& a, const Probe& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.mood, b.mood);
    EXPECT_EQ(a.level, b.level);
    EXPECT_TRUE(a.v2 == b.v2);
    EXPECT_TRUE(a.v3 == b.v3);
    EXPECT_TRUE(a.v4 == b.v4);
    EXPECT_TRUE(a.cell == b.cell);
    EXPECT_TRUE(a.cube == b.cube);
    EXPECT_TRUE(a.turn == b.turn);
    EXPECT_TRUE(a.tint == b.tint);
    EXPECT_TRUE(a.shade == b.shade);
    EXPECT_TRUE(a.area == b.area);
    EXPECT_TRUE(a.box == b.box);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.triple, b.triple);
    EXPECT_EQ(a.scores, b.scores);
    EXPECT_EQ(a.entry.id, b.entry.id);
    EXPECT_TRUE(a.entry.where == b.entry.where);
    // ASSERT leaves this helper at once when the sizes differ, so the loop cannot index past the
    // end of the shorter list. The calling test goes on.
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        EXPECT_EQ(a.entries[i].id, b.entries[i].id);
        EXPECT_TRUE(a.entries[i].where == b.entries[i].where);
    }
}

}  // namespace

// The string is the name that content files and error messages use for the type, and the field
// strings are the keys under "fields", as in {"type": "ContentTests.Marker", "fields": {"id": 1}}.
// A member not listed here is unknown to content, and naming it there is an error.
ENGINE_REGISTER(MarkerBehaviour, GameBehaviour, "ContentTests.Marker",
                t.Field("id", &MarkerBehaviour::id);
                t.Field("owner", &MarkerBehaviour::owner))
ENGINE_REGISTER(GameConfig, ConfigAsset, "ContentTests.GameConfig",
                t.Field("speed", &GameConfig::speed);
                t.Field("title", &GameConfig::title); t.Field("mood", &GameConfig::mood);
                t.Field("ball", &GameConfig::ball))
ENGINE_REGISTER(Link, GameBehaviour, "ContentTests.Link", t.Field("next", &Link::next))
ENGINE_REGISTER(Spinner, GameBehaviour, "ContentTests.Spinner", t.Field("target", &Spinner::target);
                t.Field("self", &Spinner::self); t.Field("config", &Spinner::config);
                t.Field("speed", &Spinner::speed))
ENGINE_REGISTER(Entry, void, "ContentTests.Entry", t.Field("id", &Entry::id);
                t.Field("where", &Entry::where); t.Field("buddy", &Entry::buddy))
ENGINE_REGISTER(Probe, GameBehaviour, "ContentTests.Probe", t.Field("flag", &Probe::flag);
                t.Field("count", &Probe::count); t.Field("big", &Probe::big);
                t.Field("small", &Probe::small); t.Field("ratio", &Probe::ratio);
                t.Field("precise", &Probe::precise); t.Field("label", &Probe::label);
                t.Field("mood", &Probe::mood); t.Field("level", &Probe::level);
                t.Field("v2", &Probe::v2); t.Field("v3", &Probe::v3); t.Field("v4", &Probe::v4);
                t.Field("cell", &Probe::cell); t.Field("cube", &Probe::cube);
                t.Field("turn", &Probe::turn); t.Field("tint", &Probe::tint);
                t.Field("shade", &Probe::shade); t.Field("area", &Probe::area);
                t.Field("box", &Probe::box); t.Field("numbers", &Probe::numbers);
                t.Field("triple", &Probe::triple); t.Field("scores", &Probe::scores);
                t.Field("entry", &Probe::entry); t.Field("entries", &Probe::entries);
                t.Field("hand", &Probe::hand); t.Field("handMarker", &Probe::handMarker);
                t.Field("second", &Probe::second); t.Field("config", &Probe::config);
                t.Field("text", &Probe::text); t.Field("ballTemplate", &Probe::ballTemplate);
                t.Field("spinner", &Probe::spinner); t.Field("nothing", &Probe::nothing))

class ContentTest : public testkit::WorldTest {
protected:
    std::vector<std::string> calls;
    // The list is connected before the content is mounted, so a config that woke during mounting
    // would be recorded too.
    void SetUp() override {
        g_calls = &calls;
        MountContent("tests/engine/fixtures/content");
    }
    // Members of this class are destroyed before its base class, so callbacks fired while the base
    // is torn down would write into a dead list if the pointer stayed set.
    void TearDown() override { g_calls = nullptr; }

    // A failed ASSERT here returns from this helper only, and the calling test keeps running. The
    // log is printed with the failure because a load that goes wrong explains itself there.
    void LoadMain() {
        ASSERT_TRUE(LoadContentScene("SCN_Main").IsValid()) << log.Dump();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "SCN_Main") << log.Dump();
    }
};

TEST_F(ContentTest, FieldTypeNamesAreReadable) {
    // Collects field name to type name for one type. Looking up a field that is not there yields
    // an empty string, so a missing field fails its comparison instead of throwing.
    auto names = [](const TypeInfo& t) {
        std::map<std::string, std::string> out;
        t.ForEachField([&](const TypeInfo&, const FieldInfo& f) { out[f.name] = f.typeName; });
        return out;
    };
    auto probe = names(Probe::StaticType());
    EXPECT_EQ(probe["ratio"], "float");
    // Type names follow the content's own vocabulary rather than C++: an unsigned 8-bit integer is
    // a byte, std::array<float, 3> is float[3] and std::vector is List.
    EXPECT_EQ(probe["small"], "byte");
    EXPECT_EQ(probe["v3"], "Vector3");
    EXPECT_EQ(probe["triple"], "float[3]");
    EXPECT_EQ(probe["entries"], "List<ContentTests.Entry>");
    EXPECT_EQ(probe["scores"], "Map<string,int>");
    EXPECT_EQ(probe["spinner"], "Ref<ContentTests.Spinner>");
    EXPECT_EQ(probe["hand"], "Ref<Engine.SceneObject>");
    EXPECT_EQ(probe["mood"], "Mood");
    // The registered name whatever the order of the registrations (MarkerBehaviour's comes
    // before Probe's), and a type's own name while its table is being built.
    EXPECT_EQ(names(MarkerBehaviour::StaticType())["owner"], "Ref<ContentTests.Probe>");
    EXPECT_EQ(names(Link::StaticType())["next"], "Ref<ContentTests.Link>");
}

TEST_F(ContentTest, SceneFillsEveryFieldKindAndResolvesReferencesBeforeAwake) {
    LoadMain();
    EXPECT_THAT(world.buildScenes(), ElementsAre("SCN_Main"));
    // SCN_Main is the only scene in the build list, so its index is 0.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);

    SceneObject* root = SceneObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(root->transform()->localPosition() == Vector3(1, 2, 3));
    EXPECT_TRUE(root->transform()->localRotation() == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(root->transform()->localScale() == Vector3(2, 2, 2));

    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    // Made directly and not through AddComponent, so it belongs to no scene object and serves only
    // as a holder for the expected values.
    Probe expected;
    FillValues(expected);
    ExpectSameValues(*p, expected);
    EXPECT_TRUE(p->sawValues);
    EXPECT_TRUE(p->sawReferences);

    // References reach inactive objects; a component field takes the first of its type unless
    // an index is given.
    Transform* hand = root->transform()->Find("Arm/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->sceneObject()->activeInHierarchy());
    // The path lookup on a transform and the reference in the scene both reach Hand although it is
    // inactive.
    EXPECT_EQ(p->hand.get(), hand->sceneObject());
    EXPECT_EQ(p->handMarker->id, 1);
    EXPECT_EQ(p->second->id, 2);
    EXPECT_EQ(p->entry.buddy.get(), p->handMarker.get());
    // Being referenced does not wake a component. The object it sits on is inactive, so its Awake
    // is still to come even though Probe already holds it.
    EXPECT_FALSE(p->handMarker->awakened);
    EXPECT_EQ(p->nothing, nullptr);

    auto* side = SceneObject::Find("Side")->GetComponent<MarkerBehaviour>();
    EXPECT_EQ(p->entries[1].buddy.get(), side);
    EXPECT_FALSE(side->enabled());
    EXPECT_TRUE(side->awakened);  // a disabled component on an active object still wakes

    // References in a scene and calls to Resources::Load share one cache, so both give the same
    // object, not merely an equal one. A change made through one is seen through the other.
    EXPECT_EQ(p->config.get(), Resources::Load<GameConfig>("Data/Config/GameConfig"));
    EXPECT_EQ(p->config->mood, Mood::Grumpy);
    EXPECT_EQ(p->text.get(), Resources::Load<TextAsset>("Data/Config/AppConfig"));
    EXPECT_EQ(p->ballTemplate.get(), Resources::Load<SceneObject>("Prefabs/Ball"));
    // The reference leads to the Spinner of the instance in the scene, not to the one in the Ball
    // template it was made from.
    EXPECT_EQ(p->spinner.get(), SceneObject::Find("Ball1")->GetComponent<Spinner>());
    EXPECT_TRUE(world.contentErrors().empty()) << log.Dump();
}

TEST_F(ContentTest, TemplateInstancesAreIndependentAndTheTemplateStaysAsleep) {
    LoadMain();
    auto* tmpl = Resources::Load<SceneObject>("Prefabs/Ball");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name(), "Ball");  // named after its file
    // The template keeps its own active flag, which its instances start from, but counts as
    // inactive in the hierarchy. That is what keeps its components from waking, and the lookup by
    // name passes over it.
    EXPECT_TRUE(tmpl->activeSelf());
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(SceneObject::Find("Ball"), nullptr);
    auto* tmplSpinner = tmpl->GetComponent<Spinner>();
    EXPECT_EQ(tmplSpinner->target.get(), tmpl->transform()->Find("Visual"));
    EXPECT_EQ(tmplSpinner->self.get(), tmpl);
    // The config and the template refer to each other.
    EXPECT_EQ(tmplSpinner->config->ball.get(), tmpl);

    SceneObject* ball1 = SceneObject::Find("Ball1");
    auto* s1 = ball1->GetComponent<Spinner>();
    EXPECT_EQ(ball1->layer(), 3);
    EXPECT_TRUE(ball1->transform()->position() == Vector3(5, 0, 0));
    // References into the template's tree now lead to the matching parts of Ball1, while the
    // config lies outside that tree and stays shared.
    EXPECT_EQ(s1->target.get(), ball1->transform()->Find("Visual"));
    EXPECT_EQ(s1->self.get(), ball1);
    EXPECT_EQ(s1->config.get(), tmplSpinner->config.get());
    EXPECT_TRUE(s1->targetReadyAtAwake);

    // Ball2 is taken by its place as the last root of the scene. This has to happen before the
    // clones below are made, because they become roots of the same scene.
    SceneObject* ball2 = SceneManager::GetActiveScene().GetRootSceneObjects().back();
    EXPECT_EQ(ball2->name(), "Ball2");
    EXPECT_FALSE(ball2->activeSelf());
    EXPECT_FALSE(ball2->GetComponent<Spinner>()->awakened);

    // Instantiated twice: each clone's references point into itself; Awake runs in the call.
    SceneObject* a = Instantiate(tmpl);
    SceneObject* b = Instantiate(tmpl, Vector3(0, 0, 7), Quaternion::identity());
    EXPECT_EQ(a->name(), "Ball(Clone)");
    EXPECT_EQ(a->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    for (SceneObject* clone : {a, b}) {
        // The flags and self are checked for each clone on its own: if both clones shared the
        // template's references, self would equal the template and not the clone.
        auto* s = clone->GetComponent<Spinner>();
        EXPECT_TRUE(s->awakened);
        EXPECT_TRUE(s->targetReadyAtAwake);
        EXPECT_EQ(s->self.get(), clone);
        EXPECT_TRUE(clone->transform()->Find("Visual")->GetComponent<MarkerBehaviour>()->awakened);
    }
    EXPECT_NE(a->GetComponent<Spinner>()->target.get(), b->GetComponent<Spinner>()->target.get());
    EXPECT_TRUE(b->transform()->position() == Vector3(0, 0, 7));
    // Checked once more after cloning: the clones have run their Awake, the template and its child
    // have not.
    EXPECT_FALSE(tmplSpinner->awakened);
    EXPECT_FALSE(tmpl->transform()->Find("Visual")->GetComponent<MarkerBehaviour>()->awakened);
}

TEST_F(ContentTest, InstantiateCopiesThroughTheFieldTablesAndKeepsOutsideReferences) {
    // These stand outside the tree that is copied, so the clone's references to them must come
    // through unchanged.
    auto* outside = SceneObject::Create("Outside");
    auto* outsideMarker = outside->AddComponent<MarkerBehaviour>();
    auto* outsideSpinner = outside->AddComponent<Spinner>();

    SceneObject* orig = SceneObject::Create("Orig");
    orig->transform()->SetLocalPosition({1, 0, 0});
    // Two children of one name: references to the second must not land on the first.
    SceneObject* hands[2];
    for (auto*& h : hands) {
        h = SceneObject::Create("Hand");
        h->transform()->SetParent(orig->transform());
    }
    auto* m1 = hands[0]->AddComponent<MarkerBehaviour>();
    m1->id = 1;
    auto* m2 = hands[1]->AddComponent<MarkerBehaviour>();
    m2->id = 2;
    auto* p = orig->AddComponent<Probe>();
    FillValues(*p);
    p->hand = hands[1];
    p->handMarker = m1;
    p->second = m2;
    // Assets are outside the copied tree as well. The clone is expected to hold the same config
    // and text, not copies of them.
    p->config = ConfigAsset::CreateInstance<GameConfig>();
    p->text = Resources::Load<TextAsset>("Text/Hello");
    p->ballTemplate = Resources::Load<SceneObject>("Prefabs/Ball");
    p->spinner = outsideSpinner;
    p->entry.buddy = m2;
    p->entries[1].buddy = outsideMarker;

    SceneObject* clone = Instantiate(orig);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Orig(Clone)");
    EXPECT_TRUE(clone->transform()->localPosition() == Vector3(1, 0, 0));
    auto* c = clone->GetComponent<Probe>();
    ExpectSameValues(*c, *p);
    // The flag cannot be copied, so this shows that the clone's own Awake ran after its references
    // were in place, those in the struct and the list included.
    EXPECT_TRUE(c->sawReferences);
    Transform* ct = clone->transform();
    // The children share one name, so only their index tells them apart: hand pointed at the
    // second Hand and must lead to child 1 of the clone, while handMarker belongs to child 0.
    EXPECT_EQ(c->hand.get(), ct->GetChild(1)->sceneObject());
    EXPECT_EQ(c->handMarker->sceneObject(), ct->GetChild(0)->sceneObject());
    EXPECT_EQ(c->second->sceneObject(), ct->GetChild(1)->sceneObject());
    // The reference inside the nested struct is redirected the same way as the direct field, so
    // both meet at the clone's second marker.
    EXPECT_EQ(c->entry.buddy.get(), c->second.get());
    EXPECT_EQ(c->config.get(), p->config.get());
    EXPECT_EQ(c->text.get(), p->text.get());
    EXPECT_EQ(c->spinner.get(), outsideSpinner);
    EXPECT_EQ(c->entries[1].buddy.get(), outsideMarker);

    // The component form returns the clone's matching component.
    MarkerBehaviour* m2Clone = Instantiate(m2);
    EXPECT_EQ(m2Clone->id, 2);
    // Copying a component copies the whole object it sits on, so the name ending appears on the
    // object Hand.
    EXPECT_EQ(m2Clone->sceneObject()->name(), "Hand(Clone)");
    EXPECT_TRUE(m2Clone->awakened);
}

TEST_F(ContentTest, InstantiateKeepsActiveFlagAndPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    SceneObject* orig = SceneObject::Create("Orig");
    orig->transform()->SetPosition({1, 2, 3});
    auto* m = orig->AddComponent<MarkerBehaviour>();
    m->id = 5;
    orig->SetActive(false);

    // The clone takes over the inactive flag, so its Awake does not run inside Instantiate. It
    // runs when the clone is first activated, as the next checks show.
    SceneObject* sleeping = Instantiate(orig);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_FALSE(sleeping->GetComponent<MarkerBehaviour>()->awakened);
    sleeping->SetActive(true);
    EXPECT_TRUE(sleeping->GetComponent<MarkerBehaviour>()->awakened);

    orig->SetActive(true);
    // Without the extra argument the original's position is taken as local to the new parent: (1,
    // 2, 3) under a parent at (10, 0, 0) ends at (11, 2, 3) in the world.
    SceneObject* local = Instantiate(orig, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_TRUE(local->transform()->position() == Vector3(11, 2, 3));
    // With true the world position is kept, so under the same parent the local position has to
    // become (-9, 2, 3).
    SceneObject* kept = Instantiate(orig, parent->transform(), true);
    EXPECT_TRUE(kept->transform()->position() == Vector3(1, 2, 3));
    EXPECT_EQ(kept->GetComponent<MarkerBehaviour>()->id, 5);
    // The cast gives the null a type, so that an overload can be chosen. A null original is
    // reported by an exception, not by a null result.
    EXPECT_THROW(Instantiate(static_cast<SceneObject*>(nullptr)), std::invalid_argument);
}

TEST_F(ContentTest, ResourcesCacheByPathAndLoadTextTemplatesAndAssets) {
    auto* config = Resources::Load<GameConfig>("Data/Config/GameConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(Resources::Load<GameConfig>("Data/Config/GameConfig"), config);
    // The cache goes by path, so asking for a base type returns the instance already loaded and
    // does not make a second one.
    EXPECT_EQ(Resources::Load<Object>("Data/Config/GameConfig"), config);
    EXPECT_EQ(config->name(), "GameConfig");
    EXPECT_EQ(config->speed, 2.5f);
    EXPECT_EQ(config->title, "Meadow");
    // Exactly one pair of calls: mounting had not woken the config, and three loads woke it once.
    EXPECT_THAT(calls, ElementsAre("GameConfig.Awake", "GameConfig.OnEnable"));

    auto* xml = Resources::Load<TextAsset>("Data/Config/AppConfig");
    ASSERT_NE(xml, nullptr);
    EXPECT_THAT(xml->text(), HasSubstr("<entry key=\"volume\">0.8</entry>"));
    // The text and the raw bytes are two views of one file, so their lengths agree.
    EXPECT_EQ(xml->bytes().size(), xml->text().size());
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Config/GameConfig"), nullptr);  // not a text file

    // A template loads as its root's components too.
    auto* tmpl = Resources::Load<SceneObject>("Prefabs/Ball");
    EXPECT_EQ(Resources::Load<Spinner>("Prefabs/Ball"), tmpl->GetComponent<Spinner>());

    // The search goes into subfolders, since both assets lie in Data/Config, and returns the
    // cached objects. The order is fixed, with AppConfig before GameConfig.
    auto all = Resources::LoadAll<Object>("Data");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], xml);
    EXPECT_EQ(all[1], config);
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 2u);

    // A missing path and one that climbs with ".." both give null, and neither logs an error, so a
    // caller has to test the pointer.
    EXPECT_EQ(Resources::Load<GameConfig>("Data/Config/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../content/build"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();

    // Unused assets go; one a handle holds stays.
    int helloId = Resources::Load<TextAsset>("Text/Hello")->GetInstanceID();
    // The raw pointer xml does not count as use. Only this handle keeps the asset through the
    // unload.
    Ref<TextAsset> held = xml;
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Config/AppConfig"), held.get());
    // Compares instance IDs and not pointers, because a freshly loaded asset could land at the
    // address of the freed one.
    EXPECT_NE(Resources::Load<TextAsset>("Text/Hello")->GetInstanceID(), helloId);
}

TEST(ContentAssetTest, ConfigAssetsWakeWhenMadeAndGoWithTheirWorld) {
    std::vector<std::string> calls;
    g_calls = &calls;
    {
        // Local to this block, so the world ends at the closing brace and the calls made by its
        // teardown can be checked afterwards. The list is declared outside and outlives it.
        World world;
        testkit::LogCapture log;
        auto* config = ConfigAsset::CreateInstance<GameConfig>();
        EXPECT_THAT(calls, ElementsAre(".Awake", ".OnEnable"));  // a new asset has no name
        config->SetName("A");
        config->speed = 4;
        // The copy has its name before it wakes, so its calls are recorded as A(Clone), unlike
        // those of the new asset, which woke without a name.
        auto* copy = Instantiate(config);
        EXPECT_EQ(copy->name(), "A(Clone)");
        EXPECT_EQ(copy->speed, 4.0f);
        EXPECT_NE(copy, config);
        EXPECT_THAT(calls,
                    ElementsAre(".Awake", ".OnEnable", "A(Clone).Awake", "A(Clone).OnEnable"));
        // Emptied so that the check after the block sees only what the teardown of the world adds.
        calls.clear();
        // The run-time form takes any type description. One that is not a config asset gives null
        // and one logged error instead of an exception.
        EXPECT_EQ(ConfigAsset::CreateInstance(MarkerBehaviour::StaticType()), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    // Every asset is disabled before the first is destroyed, in order of creation, so OnDestroy of
    // one runs when the others are already disabled.
    EXPECT_THAT(calls, ElementsAre("A.OnDisable", "A(Clone).OnDisable", "A.OnDestroy",
                                   "A(Clone).OnDestroy"));
    // The list is about to go out of scope, and a later test must not record into it.
    g_calls = nullptr;
}

// --- malformed content ---------------------------------------------------------------------------

class MalformedContentTest : public testkit::WorldTest {
protected:
    std::filesystem::path root;

    void SetUp() override {
        root = testkit::TestTempPath("content_");
        // Clears what an interrupted earlier run may have left, so that old files are not mounted
        // along with the new ones.
        std::filesystem::remove_all(root);
        // The cases below lean on these three files: a config whose speed is text, a text file
        // asked for as a config, and a template that contains itself. Validation reports the first
        // and the last, so tests that count errors have to include them.
        Write("Resources/Data/Broken.asset.json",
              R"({"type": "ContentTests.GameConfig", "fields": {"speed": "fast"}})");
        Write("Resources/Data/Note.txt", "just text");
        Write("Resources/Prefabs/Loop.prefab.json", R"({"template": "Prefabs/Loop"})");
        Content::Mount(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Creates the folders on the way and replaces a file that is already there. The temporary
    // stream closes with the statement, so a load that follows reads the full text.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Loads `text` as the scene "Bad"; the content error it gave, or "" when none.
    std::string LoadBad(const std::string& text) {
        Write("Scenes/Bad.json", text);
        // The count before the load tells a new error from one left by an earlier load in the same
        // test.
        std::size_t before = world.contentErrors().size();
        auto op = world.LoadSceneAsync("Bad", LoadSceneMode::Single);
        EXPECT_TRUE(RunUntil([&] { return op->isDone(); }));
        return world.contentErrors().size() > before ? world.contentErrors().back() : "";
    }
};

// Each level opens an object and its list of children, and the second loop closes them. Depth 1
// gives {"objects": [{"name": "N", "children": []}]}. An object adds two levels of nesting, so a
// depth of 50000 makes 100002, far past the limit of 256.
std::string DeepScene(int depth) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}

TEST_F(MalformedContentTest, EveryErrorNamesFileObjectAndFieldAndKeepsTheOldScene) {
    // The scene that must survive every failed load below.
    LoadScene("Keep", [](Scene) { SceneObject::Create("Keeper"); });
    struct Case {
        const char* what;
        std::string scene;
        std::vector<std::string> expected;
    };
    // Most field cases hold only the tail of a scene and are appended to this opening. It leaves
    // five brackets open, so each tail gives the fields object and then closes them with }]}]}.
    const std::string probe =
        R"({"objects": [{"name": "Root", "components": [{"type": "ContentTests.Probe", "fields": )";
    // Every fragment listed for a case must occur in the one message. Objects are named by their
    // path, as in Root/Kid. A field is named after its component's type once that is known, and by
    // its place, as in components[0], when the type itself is unknown.
    const Case cases[] = {
        {"bad JSON",
         R"({"objects": [{"name": "A",, }]})",
         {"Scenes/Bad.json", "bad JSON", "line 1"}},
        {"number out of range",
         R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
         {"Scenes/Bad.json", "bad JSON", "number overflow"}},
        {"nesting too deep",
         DeepScene(50000),
         {"Scenes/Bad.json", "bad JSON", "nest deeper than 256 levels"}},
        {"unknown type",
         R"({"objects": [{"name": "Root", "children": [{"name": "Kid", "components": [{"type": "ContentTests.Nope"}]}]}]})",
         {"object 'Root/Kid'", "field 'components[0]'", "unknown type 'ContentTests.Nope'"}},
        {"unknown field",
         R"({"objects": [{"name": "Root", "components": [{"type": "ContentTests.Marker", "fields": {"idd": 1}}]}]})",
         {"object 'Root'", "field 'ContentTests.Marker.idd'", "has no field 'idd'"}},
        {"unknown object key",
         R"({"objects": [{"name": "Root", "postion": [1, 2, 3]}]})",
         {"object 'Root'", "field 'postion'", "unknown key"}},
        {"unknown rectangle key",
         R"({"objects": [{"name": "Root", "rect": {"size": [1, 2]}}]})",
         {"object 'Root'", "field 'rect.size'", "unknown key 'size'"}},
        {"wrong value type",
         R"({"objects": [{"name": "Root", "components": [{"type": "ContentTests.Marker", "fields": {"id": "one"}}]}]})",
         {"field 'ContentTests.Marker.id'", "expected an integer, got \"one\""}},
        {"wrong nested value",
         R"({"entries": [{}, {"where": [1, 2]}]}}]}]})",
         {"field 'ContentTests.Probe.entries[1].where'", "expected an array of 3"}},
        {"bad enum name",
         R"({"mood": "Angry"}}]}]})",
         {"field 'ContentTests.Probe.mood'", "Happy, Sleepy, Grumpy"}},
        {"missing object",
         R"({"hand": {"ref": "Root/Nope"}}}]}]})",
         {"object 'Root'", "field 'ContentTests.Probe.hand'", "no object at 'Root/Nope'"}},
        {"wrong component",
         R"({"handMarker": {"ref": "Root"}}}]}]})",
         {"field 'ContentTests.Probe.handMarker'", "has no ContentTests.Marker component"}},
        {"missing asset",
         R"({"config": {"asset": "Data/Nope"}}}]}]})",
         {"field 'ContentTests.Probe.config'", "no asset at 'Data/Nope'"}},
        {"asset of another type",
         R"({"config": {"asset": "Data/Note"}}}]}]})",
         {"field 'ContentTests.Probe.config'", "is not a ContentTests.GameConfig"}},
        {"malformed asset",
         R"({"config": {"asset": "Data/Broken"}}}]}]})",
         {"field 'ContentTests.Probe.config'", "Resources/Data/Broken.asset.json",
          "field 'speed'"}},
        {"missing template",
         R"({"objects": [{"template": "Prefabs/Nope"}]})",
         {"object 'Nope', field 'template'", "no template at"}},
        {"template inside itself",
         R"({"objects": [{"template": "Prefabs/Loop"}]})",
         {"contains itself"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string scene = c.scene;
        // Cases that bring no "objects" key of their own are tails and get the common opening put
        // in front.
        if (scene.find("\"objects\"") == std::string::npos) scene = probe + scene;
        Write("Scenes/Bad.json", scene);
        std::size_t before = world.contentErrors().size();
        auto op = world.LoadSceneAsync("Bad", LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([&] { return op->isDone(); }));
        EXPECT_FALSE(op->succeeded());
        // One failed load adds exactly one error, and the ASSERT also makes sure that back() has
        // something to return.
        ASSERT_EQ(world.contentErrors().size(), before + 1);
        for (auto& part : c.expected) EXPECT_THAT(world.contentErrors().back(), HasSubstr(part));
        // The new scene takes the place of the old one only if it loads. After a failure the old
        // scene is still active with its object, and nothing of the half-read Root can be found.
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Keep");
        EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
        EXPECT_EQ(SceneObject::Find("Root"), nullptr);
    }
}

// "rect" makes an interface object: anchors, pivot and size as given, the anchored position
// winning over "position"; a copy keeps the rectangle.
TEST_F(MalformedContentTest, RectMakesARectTransformThatCopiesKeep) {
    Write("Scenes/Ui.json", R"({"objects": [{"name": "Canvas", "rect": {"sizeDelta": [800, 600]},
        "children": [{"name": "Button", "position": [5, 5, 0], "rect": {"anchorMin": [1, 0],
        "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [120, 40],
        "anchoredPosition": [-10, 20]}}, {"name": "Plain"}]}]})");
    auto op = world.LoadSceneAsync("Ui", LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([&] { return op->isDone(); }));
    ASSERT_TRUE(op->succeeded()) << log.Dump();
    auto* button = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Button")->transform());
    ASSERT_NE(button, nullptr);
    // A child without "rect" gets an ordinary transform, even under a parent that has a rectangle.
    EXPECT_EQ(dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Plain")->transform()),
              nullptr);
    // Compares the five values that describe the rectangle. The local position is left out because
    // it also depends on the parent's size, and is checked separately.
    auto same = [](const RectTransform& a, const RectTransform& b) {
        return a.anchorMin() == b.anchorMin() && a.anchorMax() == b.anchorMax() &&
               a.pivot() == b.pivot() && a.sizeDelta() == b.sizeDelta() &&
               a.anchoredPosition() == b.anchoredPosition();
    };
    RectTransform expected;
    expected.SetAnchorMin({1, 0});
    expected.SetAnchorMax({1, 0});
    expected.SetPivot({1, 0});
    expected.SetSizeDelta({120, 40});
    // Measured from the canvas centre, the anchor lies at (400, -300), half of 800 and of 600.
    // Adding (-10, 20) gives the (390, -280) expected below. The "position" of (5, 5, 0) in the
    // content has no part in it.
    expected.SetAnchoredPosition({-10, 20});
    EXPECT_TRUE(same(*button, expected));
    // The lower-right corner of an 800 x 600 canvas centred on its pivot, 10 in and 20 up.
    EXPECT_TRUE(button->localPosition() == Vector3(390, -280, 0));

    // A copy of the button beside it, and of the whole canvas: the rectangles below come along.
    SceneObject* copy = Instantiate(button->sceneObject(), button->parent());
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(same(*copied, *button));
    SceneObject* canvasCopy = Instantiate(SceneObject::Find("Canvas"));
    auto* copiedChild = dynamic_cast<RectTransform*>(canvasCopy->transform()->GetChild(0));
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_TRUE(same(*copiedChild, *button));
    // The child's place follows from its parent's size, so equal local positions show that the
    // copied canvas kept its 800 x 600 as well.
    EXPECT_TRUE(copiedChild->localPosition() == button->localPosition());
}

// Content errors quote what the content holds, so each part is cut; and template instances
// inside templates nest only so deep.
TEST_F(MalformedContentTest, MessagesStayShortAndTemplatesNestBoundedly) {
    const std::string huge(100000, 'x');
    // The long text appears once as an object's name and once as a key, the two places where this
    // message quotes content.
    for (const std::string& scene : {R"({"objects": [{"name": ")" + huge + R"(", "postion": 1}]})",
                                     R"({"objects": [{"name": "A", ")" + huge + R"(": 1}]})"}) {
        std::string error = LoadBad(scene);
        EXPECT_THAT(error, HasSubstr("unknown key"));
        EXPECT_LT(error.size(), 2000u);
    }

    // Chain0 holds Chain1 and so on up to Chain40, a plain object. Starting at Chain N, 41 - N
    // templates lie inside one another: 41 from Chain0, 33 from Chain8, and 32 from Chain9, the
    // deepest that still loads.
    const int chain = 40;
    for (int i = 0; i < chain; ++i)
        Write("Resources/Prefabs/Chain" + std::to_string(i) + ".prefab.json",
              R"({"template": "Prefabs/Chain)" + std::to_string(i + 1) + R"("})");
    Write("Resources/Prefabs/Chain" + std::to_string(chain) + ".prefab.json",
          R"({"name": "Leaf"})");
    std::string error = LoadBad(R"({"objects": [{"template": "Prefabs/Chain0"}]})");
    EXPECT_THAT(error, HasSubstr("template instances nest deeper than 32 levels"));
    EXPECT_LT(error.size(), 2000u);
    EXPECT_THAT(LoadBad(R"({"objects": [{"template": "Prefabs/Chain8"}]})"),
                HasSubstr("nest deeper than 32 levels"));
    EXPECT_EQ(LoadBad(R"({"objects": [{"template": "Prefabs/Chain9"}]})"), "")
        << "32 templates, one inside the other, load";
}

TEST_F(MalformedContentTest, ValidateAndLoadReportMalformedAssets) {
    Write("Scenes/Bad.json",
          R"({"objects": [{"name": "Root", "components": [{"type": "ContentTests.Nope"}]}]})");
    Write("Scenes/Good.json",
          R"({"objects": [{"name": "Fine", "components": [{"type": "ContentTests.Marker"}]}]})");
    auto errors = Content::Validate();
    // One error each for the scene Bad and for Broken and Loop from SetUp. The text file and the
    // scene Good add none. Scenes are reported before resources.
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("Scenes/Bad.json: object 'Root'"));
    EXPECT_THAT(errors[1],
                HasSubstr("Resources/Data/Broken.asset.json: object 'Broken', field 'speed'"));
    EXPECT_THAT(errors[2], HasSubstr("Resources/Prefabs/Loop.prefab.json"));
    // Validation leaves nothing behind and wakes nothing.
    EXPECT_EQ(SceneObject::Find("Fine"), nullptr);
    for (auto* r : world.AllRootObjects()) EXPECT_NE(r->name(), "[Validation]");

    // A resource that exists but cannot be read also gives null. Unlike a path with nothing behind
    // it, it leaves a content error.
    EXPECT_EQ(Resources::Load<GameConfig>("Data/Broken"), nullptr);
    ASSERT_FALSE(world.contentErrors().empty());
    EXPECT_THAT(world.contentErrors().back(),
                HasSubstr("field 'speed': expected a number, got \"fast\""));
}

// A render texture is described by its size; a camera in content names it as its target.
TEST_F(MalformedContentTest, RenderTexturesLoadByTheirSizeAndBadSizesAreNamed) {
    Write("Resources/Targets/Snap.asset.json",
          R"({"type": "Engine.RenderTexture", "fields": {"width": 64, "height": 32}})");
    auto* target = Resources::Load<RenderTexture>("Targets/Snap");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 64);
    EXPECT_EQ(target->height(), 32);
    // The file does not mention sRGB, so this is the default.
    EXPECT_TRUE(target->sRGB());
    EXPECT_EQ(target->name(), "Snap");
    EXPECT_EQ(Resources::Load<Texture>("Targets/Snap"), target);

    // Each entry has one thing wrong: zero, a fraction, too many pixels, a missing size, a number
    // where a boolean belongs, and a key the type does not have. The message must name that field.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"width": 0, "height": 8})", "field 'width': expected a whole number of pixels"},
        {R"({"width": 8, "height": 1.5})", "field 'height': expected a whole number of pixels"},
        {R"({"width": 8, "height": 9000})", "field 'height': expected a whole number of pixels"},
        {R"({"width": 8})", "field 'height': a render texture needs its size"},
        {R"({"width": 8, "height": 8, "sRGB": 1})", "field 'sRGB': expected true or false"},
        {R"({"width": 8, "height": 8, "depth": 24})", "field 'depth': unknown field 'depth'"},
    };
    int n = 0;
    for (const auto& [fields, error] : bad) {
        // Every round uses a new path, so a result remembered from an earlier round cannot answer
        // for this one.
        const std::string name = "Targets/Bad" + std::to_string(n++);
        Write("Resources/" + name + ".asset.json",
              std::string(R"({"type": "Engine.RenderTexture", "fields": )") + fields + "}");
        EXPECT_EQ(Resources::Load<RenderTexture>(name), nullptr) << fields;
        ASSERT_FALSE(world.contentErrors().empty());
        EXPECT_THAT(world.contentErrors().back(), HasSubstr(error)) << fields;
    }
}

// build.json gives the build list and, when it has them, the quality table and the
// application's names; a wrong shape is an error that names the file and field.
TEST_F(MalformedContentTest, BuildSettingsSetTheQualityTableAndTheApplicationsNames) {
    Write("build.json", R"({"scenes": [], "qualityLevels": ["Low", "Medium", "High"],
                            "productName": "Pals", "identifier": "com.example.pals"})");
    // SetUp mounted the folder before build.json was written, so it is mounted again to take the
    // settings in.
    Content::Mount(root);
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(Application::productName(), "Pals");
    EXPECT_EQ(Application::identifier(), "com.example.pals");

    Write("build.json", R"({"scenes": [], "qualityLevels": [3]})");
    // Validation reads the file itself, so the changed build.json needs no new mount to be
    // checked.
    auto errors = Content::Validate();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), ::testing::HasSubstr("qualityLevels"));
}

// The build list and the quality table are lists of names: any other shape is an error, not an
// empty or one-name list.
// A typed template field holds its template through the root's component; without a handle the
// template goes.
TEST_F(MalformedContentTest, AHandleOnATemplatesComponentKeepsTheTemplateLoaded) {
    Write("Resources/Prefabs/Plain.prefab.json",
          R"({"name": "Plain", "components": [{"type": "ContentTests.Spinner"}]})");
    // The only handle is on a component, not on the template object that owns it, and it has to
    // keep the whole template.
    Ref<Spinner> spinner = Resources::Load<Spinner>("Prefabs/Plain");
    ASSERT_TRUE(spinner);
    // The ID is kept as a number because it must still be comparable after the template is gone.
    const int templateId = spinner->sceneObject()->GetInstanceID();
    Resources::UnloadUnusedAssets();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(Resources::Load<SceneObject>("Prefabs/Plain")->GetInstanceID(), templateId);
    // With the last handle gone the unload frees the template, and the next load builds a new one
    // with another ID.
    spinner.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_NE(Resources::Load<SceneObject>("Prefabs/Plain")->GetInstanceID(), templateId);
}

TEST_F(MalformedContentTest, BuildListsOfAnotherShapeAreErrors) {
    for (const char* field : {"scenes", "qualityLevels"})
        for (const char* value : {R"("SCN_A")", R"({"a": "SCN_A"})", "null", "3"}) {
            // Doubled braces come out of fmt as single ones, so the field scenes with the value 3
            // gives {"scenes": 3}. The two loops write eight such files.
            Write("build.json", fmt::format(R"({{"{}": {}}})", field, value));
            auto errors = Content::Validate();
            ASSERT_FALSE(errors.empty()) << field << ": " << value;
            EXPECT_THAT(
                errors.front(),
                HasSubstr(fmt::format("build.json, field '{}': expected a list of names", field)))
                << value;
        }
}

// The term tables are read at validation as the localisation reads them.
TEST_F(MalformedContentTest, MalformedTermTablesFailValidation) {
    // Text that is not JSON, a table without languages, and a term whose translation is a number.
    for (const char* terms : {"{", R"({"terms": {}})",
                              R"({"languages": ["English"], "terms": {"A": {"English": 3}}})"}) {
        Write("Resources/Localization/Terms.json", terms);
        // Drops the text loaded in the round before, so that validation reads the file just
        // written.
        Resources::UnloadUnusedAssets();
        auto errors = Content::Validate();
        EXPECT_THAT(errors, ::testing::Contains(
                                ::testing::StartsWith("Resources/Localization/Terms: malformed: ")))
            << terms;
    }
    Write("Resources/Localization/Terms.json",
          R"({"languages": ["English"], "terms": {"A": {"English": "a"}}})");
    Resources::UnloadUnusedAssets();
    // SetUp's Broken and Loop still cause errors, so the check looks only for complaints about
    // this file and does not expect an empty list.
    EXPECT_THAT(Content::Validate(), Not(::testing::Contains(HasSubstr("Localization/Terms"))));
}

// A host's own file stands in for a text resource once it reads and checks as that resource.
TEST_F(MalformedContentTest, AHostsFileReplacesATextResourceOnlyWhenItChecks) {
    Write("Resources/Localization/Terms.json",
          R"({"languages": ["English"], "terms": {"A": {"English": "shipped"}}})");
    Write("local/broken.json", "{");
    Write("local/terms.json", R"({"languages": ["English"], "terms": {"A": {"English": "mine"}}})");

    // Both attempts are turned down with one error each, the first because the file is missing and
    // the second because it does not parse. The shipped text stays in force.
    Content::OverrideText("Localization/Terms", root / "local/missing.json");
    Content::OverrideText("Localization/Terms", root / "local/broken.json");
    ASSERT_EQ(world.contentErrors().size(), 2u);
    EXPECT_THAT(world.contentErrors()[0], HasSubstr("missing.json: cannot be read in place of "
                                                    "Resources/Localization/Terms"));
    EXPECT_THAT(world.contentErrors()[1], HasSubstr("broken.json: malformed: "));
    EXPECT_THAT(Resources::Load<TextAsset>("Localization/Terms")->text(), HasSubstr("shipped"));

    Content::OverrideText("Localization/Terms", root / "local/terms.json");
    EXPECT_EQ(world.contentErrors().size(), 2u);
    // The shipped text was loaded a moment ago, so this also shows that an accepted replacement
    // wins over what was loaded before.
    EXPECT_THAT(Resources::Load<TextAsset>("Localization/Terms")->text(), HasSubstr("mine"));
    // Only text is replaced: other kinds at the path are found as before.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Note")->text(), "just text");
}

TEST_F(ContentTest, ValidateAcceptsTheFixture) {
    EXPECT_THAT(Content::Validate(), ::testing::IsEmpty());
    // Validation goes through the fixture's scene without leaving its objects in the world.
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
}

TEST_F(ContentTest, DestroyFreesAConfigurationAssetAtTheEndOfTheFrame) {
    Ref<ConfigAsset> asset = ConfigAsset::CreateInstance<ConfigAsset>();
    // Destroy only marks the asset, and the handle stays valid until the frame has run. A handle
    // guards against unloading, not against destruction, after which it reads as empty.
    Object::Destroy(asset.get());
    EXPECT_TRUE(asset);
    Frames(1);
    EXPECT_FALSE(asset);
    Ref<ConfigAsset> now = ConfigAsset::CreateInstance<ConfigAsset>();
    // The immediate form takes effect within the call, so no frame has to run before the handle is
    // empty.
    Object::DestroyImmediate(now.get());
    EXPECT_FALSE(now);
}
