/*
 * Checks that content can choose the class behind an interface pointer. The small class family
 * below is registered with the engine, and a holder with one such pointer is read from JSON,
 * written back and read again. Content that names a wrong class or field must end in an error that
 * says what is wrong and in which document. The last test uses the same registrations to clear
 * injected fields.
 */
#include "core/util/serialized_reference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/di/injected_fields.h"
#include "engine/content/content_error.h"
#include "engine/di/di_container.h"
#include "tests/core/core_test.h"

namespace reftest {

struct Service {};

class IShape {
public:
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};

// Does not implement Sides, so it cannot be created itself; it supplies a content field and an
// injected field for its subclasses to inherit.
class ShapeBase : public IShape {
    ENGINE_STRUCT(ShapeBase)
public:
    int size = 0;
    std::shared_ptr<Service> service;
};

class Square : public ShapeBase {
    ENGINE_STRUCT(Square)
public:
    int Sides() const override { return 4; }
    std::string label;
    std::shared_ptr<Service> extra;
    // Injected like the other two, but registered through t.Inject directly, so clearing must
    // leave it alone.
    std::shared_ptr<Service> unmarked;
};

// Still lacks Sides, and is registered without Creatable, which makes it a known shape that
// content cannot ask for.
class Abstract : public ShapeBase {
    ENGINE_STRUCT(Abstract)
};

// The reverse case: content may create it, but it is not an IShape and so does not fit the
// holder's field.
class Unrelated {
    ENGINE_STRUCT(Unrelated)
public:
    virtual ~Unrelated() = default;
};

struct Holder {
    ENGINE_STRUCT(Holder)
    std::shared_ptr<IShape> shape;
};

using Core::Di::InjectedFields;
using Core::Util::SerializedReference;

// The interface is declared on the base alone, and Square is accepted as an IShape through its
// registered base class. In the same way Square takes over the size field without listing it.
ENGINE_REGISTER(ShapeBase, void, "RefTest.ShapeBase", t.Field("size", &ShapeBase::size);
                t.Interface<IShape>(); InjectedFields::Inject(t, "service", &ShapeBase::service))
ENGINE_REGISTER(Square, ShapeBase, "RefTest.Square", t.Field("label", &Square::label);
                InjectedFields::Inject(t, "extra", &Square::extra);
                t.Inject("unmarked", &Square::unmarked); SerializedReference::Creatable(t))
ENGINE_REGISTER(Abstract, ShapeBase, "RefTest.Abstract")
ENGINE_REGISTER(Unrelated, void, "RefTest.Unrelated", SerializedReference::Creatable(t))
ENGINE_REGISTER(Holder, void, "RefTest.Holder", t.Field("shape", &Holder::shape))

}  // namespace reftest

namespace {

using namespace reftest;

class SerializedReferenceTest : public coretest::CoreTest {
protected:
    Holder Read(const std::string& json) {
        Holder holder;
        // The path given here is what error messages use to name the document.
        engine::ReadContext ctx("Resources/Test.asset.json");
        engine::FieldCodec<Holder>::Read(nlohmann::json::parse(json), holder, ctx);
        return holder;
    }
};

TEST_F(SerializedReferenceTest, ContentNamesTheClassAndItsFieldsAndWritesTheSameFormBack) {
    Holder holder =
        Read(R"({"shape": {"type": "RefTest.Square", "fields": {"size": 3, "label": "a"}}})");
    ASSERT_TRUE(holder.shape);
    EXPECT_EQ(holder.shape->Sides(), 4);
    auto* square = dynamic_cast<Square*>(holder.shape.get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->size, 3);
    EXPECT_EQ(square->label, "a");

    engine::WriteContext out;
    auto written = engine::FieldCodec<Holder>::Write(holder, out);
    EXPECT_EQ(written["shape"]["type"], "RefTest.Square");
    EXPECT_EQ(written["shape"]["fields"]["size"], 3);
    // Feeds the written form back in, which shows that reading accepts exactly what writing
    // produces.
    EXPECT_EQ(Read(written.dump()).shape->Sides(), 4);

    EXPECT_FALSE(Read(R"({"shape": null})").shape);
    // Leaving out the fields member is allowed; the object is created all the same.
    EXPECT_TRUE(Read(R"({"shape": {"type": "RefTest.Square"}})").shape);
}

TEST_F(SerializedReferenceTest, AClassContentCannotMakeIsMalformedContent) {
    // Each pair holds the JSON for the shape member and a fragment that the error message must
    // contain.
    const char* cases[][2] = {
        {R"("RefTest.Square")", "expected null or"},
        {R"({"type": "RefTest.Nowhere"})", "unknown type 'RefTest.Nowhere'"},
        {R"({"type": "RefTest.Unrelated"})", "RefTest.Unrelated is not a"},
        {R"({"type": "RefTest.Abstract"})", "RefTest.Abstract cannot be created from content"},
        {R"({"type": "RefTest.Square", "extra": 1})", "unknown member 'extra'"},
        {R"({"type": "RefTest.Square", "fields": {"sides": 1}})", "has no field 'sides'"},
    };
    for (auto& [json, message] : cases) {
        try {
            Read(std::string(R"({"shape": )") + json + "}");
            // Reached only when Read did not throw. It records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << json;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Test.asset.json"), std::string::npos);
        }
    }
}

TEST_F(SerializedReferenceTest, ClearingResetsTheMarkedFieldsOfTheClassAndItsBasesOnly) {
    engine::DiContainer container;
    container.Bind<Service>().FromInstance(std::make_shared<Service>()).AsSingle();
    Square square;
    // Although passed as its base, the object gets Square's own fields filled too, so injection
    // goes by the run-time type.
    container.Inject(static_cast<ShapeBase&>(square));
    ASSERT_TRUE(square.service && square.extra && square.unmarked);

    // Clearing also finds the real class, here from the interface, and then covers its bases:
    // service belongs to ShapeBase and extra to Square.
    InjectedFields::Clear(static_cast<IShape&>(square));
    EXPECT_FALSE(square.service);
    EXPECT_FALSE(square.extra);
    EXPECT_TRUE(square.unmarked);
}

}  // namespace
