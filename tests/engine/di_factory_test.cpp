// Factories bound to the class the installer names: the working class is made through the
// container, and what it instantiates from a template is injected before it is handed on.
#include <gmock/gmock.h>

#include "engine/di/context.h"
#include "engine/di/factory.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace difactory {

class ISkin {
public:
    virtual ~ISkin() = default;
    virtual std::string Name() = 0;
};
class RedSkin : public ISkin {
public:
    std::string Name() override { return "red"; }
};

class Piece : public GameBehaviour {
    ENGINE_OBJECT(Piece, GameBehaviour)
public:
    // Null until injection; the test's callback reads it to prove that injection came first.
    std::shared_ptr<ISkin> _skin;
};

using PieceFactory = PlaceholderFactory<Piece*, SceneObject*, std::function<void(Piece*)>>;

// Instantiates the given template through the container and calls back with the made piece.
class TemplatePieceFactory : public PieceFactory::Implementation {
    ENGINE_STRUCT(TemplatePieceFactory)
public:
    // The container returns the copy with its fields already filled, so the callback can use _skin
    // at once. The check is needed because calling an empty std::function throws
    // std::bad_function_call.
    Piece* Create(SceneObject* original, std::function<void(Piece*)> made) override {
        Piece* piece = _container->InstantiateTemplateForComponent<Piece>(original);
        if (made) made(piece);
        return piece;
    }
    // Filled through the registration below. Create dereferences it unchecked, so an instance has
    // to be made or injected by a container before use.
    std::shared_ptr<DiContainer> _container;
};

// Inherits Create unchanged and is bound without an Implementation, so a call finds nothing to
// forward to.
class BareFactory : public PieceFactory {
    ENGINE_STRUCT(BareFactory)
};

}  // namespace difactory

ENGINE_REGISTER(difactory::Piece, engine::GameBehaviour, "Tests.DiFactory.Piece",
                t.Inject("_skin", &difactory::Piece::_skin))
ENGINE_REGISTER(difactory::TemplatePieceFactory, void, "Tests.DiFactory.TemplatePieceFactory",
                t.Inject("_container", &difactory::TemplatePieceFactory::_container))
ENGINE_REGISTER(difactory::BareFactory, void, "Tests.DiFactory.BareFactory")

namespace {

using namespace difactory;

class DiFactoryTest : public testkit::WorldTest {
protected:
    DiContainer root;
};

TEST_F(DiFactoryTest, CreateInstantiatesThroughTheNamedClassInjectedBeforeTheCallback) {
    root.Bind<ISkin>().To<RedSkin>().AsSingle();
    BindFactory<PieceFactory, TemplatePieceFactory>(root);
    auto* tpl = SceneObject::Create("Tpl");
    tpl->SetActive(false);
    tpl->AddComponent<Piece>();

    auto factory = root.Resolve<PieceFactory>();
    std::string seen;
    // A null _skin gives an empty string, so a missed injection fails the comparison with "red"
    // instead of crashing the test.
    Piece* piece = factory->Create(tpl, [&](Piece* p) { seen = p->_skin ? p->_skin->Name() : ""; });
    ASSERT_NE(piece, nullptr);
    // The result must be a copy, not the template itself.
    EXPECT_NE(piece->sceneObject(), tpl);
    EXPECT_EQ(seen, "red");
    EXPECT_EQ(root.Resolve<PieceFactory>(), factory);  // one per container
}

TEST_F(DiFactoryTest, AFactoryWithoutWorkingClassThrowsNamingIt) {
    root.Bind<BareFactory>().AsSingle();
    auto factory = root.Resolve<BareFactory>();
    try {
        factory->Create(nullptr, nullptr);
        // Reached only if Create returns normally; an InjectionException jumps past it to the text
        // check.
        FAIL();
    } catch (const InjectionException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Tests.DiFactory.BareFactory"));
    }
}

TEST_F(DiFactoryTest, AMethodThatMakesNothingIsAnError) {
    // The method succeeds but yields an empty pointer. Resolve has to turn that into an exception
    // rather than hand out null.
    root.Bind<RedSkin>().FromMethod([](DiContainer&) { return std::shared_ptr<RedSkin>(); });
    EXPECT_THROW(root.Resolve<RedSkin>(), InjectionException);
}

}  // namespace
