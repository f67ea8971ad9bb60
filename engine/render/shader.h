#pragma once
// Shaders: C++ programs registered by name, and the ids of property names. A material names its
// shader; Material::SetPass binds one pass of the program to the material's values, and the
// immediate-mode draws that follow (GL) run it for every pixel they cover.
//
// A program is a class deriving from ShaderProgram; most are written as a fragment function (a
// struct with `bool operator()(const FragmentInput&, Color& out) const`, false leaving the pixel
// as it is) wrapped in FragmentPass, which runs it over a row span with no call per pixel. Built-in
// programs and the properties they read are listed in builtin_shaders.h.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Material;

// The interpolated inputs of one pixel: the vertex colour as given, two sets of texture
// coordinates, and a position: the world position on mesh draws, the vertex as given on
// immediate-mode draws.
struct FragmentInput {
    Color color;
    Vector2 uv0;
    Vector2 uv1;
    Vector3 position;
};

// One row of covered pixels: `count` pixels from (x, y), the inputs at the first pixel's centre
// and their change from one pixel to the next.
struct FragmentSpan {
    int x = 0;
    int y = 0;
    int count = 0;
    FragmentInput start;
    FragmentInput step;
};

// The row of the target a span writes: `pixels` points at pixel x of row y.
struct SpanTarget {
    std::uint32_t* pixels = nullptr;
    bool sRGB = true;
};

// How a pass writes its colour (linear light) into the target.
enum class BlendMode {
    Opaque,  // replaces the pixel, alpha included
    Alpha,   // colour: src × a + dst × (1 - a); alpha: a + dst.a × (1 - a)
};

// Where a mesh draw puts the mesh's vertices (immediate-mode draws place their own).
enum class VertexStage {
    // Through the loaded model-view and projection matrices, as immediate-mode vertices are.
    Object,
    // At their first texture coordinates: uv (0, 0) to (1, 1) covers the target, as clip space
    // -1..1 would; for programs that paint a mesh's own texture.
    TextureSpace,
};

// A program's pass bound to a material's values as they were when it was bound.
class ShaderPass {
public:
    virtual ~ShaderPass() = default;
    virtual VertexStage vertexStage() const { return VertexStage::Object; }
    // Called once before a draw's spans, so textures are sampled as they are at the draw.
    virtual void Prepare() {}
    virtual void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const = 0;
    // Rows of one polygon in the order they are scanned, sharing `step` (one plane of inputs),
    // for passes with work to share between the rows; by default each is shaded in turn.
    virtual void ShadeSpans(const FragmentSpan* spans, const SpanTarget* targets, int count) const {
        for (int i = 0; i < count; ++i) ShadeSpan(spans[i], targets[i]);
    }
};

class ShaderProgram {
public:
    virtual ~ShaderProgram() = default;
    virtual int passCount() const { return 1; }
    // Null when the pass does not exist.
    virtual std::unique_ptr<ShaderPass> Bind(const Material& material, int pass) const = 0;
};

class Shader {
public:
    // The id of a property name: the same in every world and run, so ids may be taken once and
    // kept. Materials answer by name or by id alike.
    static int PropertyToID(std::string_view name);

    // The program registered under the name; null when there is none.
    static const ShaderProgram* Find(std::string_view name);
    // Registers (or replaces) a program. Programs are code: registered once, for the process.
    static void Register(std::string name, std::shared_ptr<const ShaderProgram> program);
    // Registered names, sorted.
    static std::vector<std::string> RegisteredNames();

    // Vectors every program may read, by property name or id, kept per world (main thread).
    // A vector never set reads zero.
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static void SetGlobalVector(int id, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name);
    static Vector4 GetGlobalVector(int id);
};

namespace detail {
struct ShaderRegistrar {
    ShaderRegistrar(std::string name, std::shared_ptr<const ShaderProgram> program) {
        Shader::Register(std::move(name), std::move(program));
    }
};
}  // namespace detail

// At namespace scope in one source file: registers a default-constructed program under a name.
#define ENGINE_REGISTER_SHADER(Name, ProgramClass)                                 \
    [[maybe_unused]] static const ::engine::detail::ShaderRegistrar ENGINE_CONCAT( \
        engine_shader_, __LINE__)(Name, std::make_shared<ProgramClass>())

}  // namespace engine
