#include "engine/content/field_codec.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/content/resources.h"
#include "engine/core/excerpt.h"
#include "engine/core/json_input.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// A path quoted in a message is cut to this many bytes.
constexpr std::size_t kMaxQuoted = 200;
}  // namespace

// Where a reference points, read now and looked up once the build's objects exist.
struct ReadContext::Reference {
    enum class Kind { Path, Asset, External };
    Kind kind = Kind::Path;
    nlohmann::json path;                  // "A/B" or child indices [0, 2]
    const TypeInfo* component = nullptr;  // named component type
    std::size_t index = 0;                // the index-th component of that type
    std::string asset;
    std::size_t external = 0;
    const TypeInfo* expected = nullptr;
    std::function<bool(Object*)> assign;
    std::shared_ptr<ObjectScope> scope;
    std::shared_ptr<const std::vector<Ref<Object>>> externals;
    std::string object, field;
};

ReadContext::ReadContext(std::string file) : file_(std::move(file)) {}
ReadContext::~ReadContext() = default;

std::string ReadContext::field() const {
    std::string s;
    for (auto& part : fieldPath_) s += part;
    return !s.empty() && s.front() == '.' ? s.substr(1) : s;
}

void ReadContext::Fail(std::string_view what) const {
    throw ContentError(file_, object_, field(), std::string(what));
}

ReadContext::FieldScope::FieldScope(ReadContext& ctx, std::string_view name) : ctx_(ctx) {
    ctx_.fieldPath_.push_back("." + std::string(name));
}
ReadContext::FieldScope::FieldScope(ReadContext& ctx, std::size_t index) : ctx_(ctx) {
    ctx_.fieldPath_.push_back("[" + std::to_string(index) + "]");
}
ReadContext::FieldScope::~FieldScope() {
    ctx_.fieldPath_.pop_back();
}

void ReadContext::ReadReference(const nlohmann::json& j, const TypeInfo& expected,
                                std::function<bool(Object*)> assign) {
    if (j.is_null()) {
        assign(nullptr);
        return;
    }
    if (!j.is_object())
        Fail("expected null, {\"ref\": ..} or {\"asset\": ..}, got " + detail::Describe(j));
    Reference r;
    int forms = 0;
    bool hasComponentKeys = false;
    for (auto& [key, value] : j.items()) {
        if (key == "ref") {
            bool ok = value.is_string() || value.is_array();
            if (value.is_array())
                for (auto& i : value) ok = ok && i.is_number_unsigned();
            if (!ok) Fail("\"ref\" takes a path, got " + detail::Describe(value));
            r.kind = Reference::Kind::Path;
            r.path = value;
            forms++;
        } else if (key == "asset") {
            if (!value.is_string() || value.get_ref<const std::string&>().empty())
                Fail("\"asset\" takes a resource path, got " + detail::Describe(value));
            r.kind = Reference::Kind::Asset;
            r.asset = value.get<std::string>();
            forms++;
        } else if (key == "external") {
            r.kind = Reference::Kind::External;
            r.external = static_cast<std::size_t>(detail::ReadInteger(value, 0, INT_MAX, *this));
            if (!externals_ || r.external >= externals_->size()) Fail("no such external object");
            forms++;
        } else if (key == "component") {
            if (!value.is_string())
                Fail("\"component\" takes a type name, got " + detail::Describe(value));
            r.component = TypeRegistry::Instance().Find(value.get_ref<const std::string&>());
            if (!r.component || r.component->kind != TypeKind::Component)
                Fail("unknown component type '" + value.get<std::string>() + "'");
            hasComponentKeys = true;
        } else if (key == "index") {
            r.index = static_cast<std::size_t>(detail::ReadInteger(value, 0, INT_MAX, *this));
            hasComponentKeys = true;
        } else {
            Fail("unknown key '" + key + "' in a reference");
        }
    }
    if (forms != 1) Fail("a reference takes one of \"ref\" and \"asset\"");
    if (hasComponentKeys && r.kind != Reference::Kind::Path)
        Fail("\"component\" goes with \"ref\"");
    if (r.kind == Reference::Kind::Path) {
        if (!scope_) Fail("an asset cannot refer to scene objects");
        if (expected.kind == TypeKind::Asset)
            Fail(expected.fullName + " is an asset type: refer to it with {\"asset\": path}");
        if (r.component && expected.IsSubclassOf(SceneObject::StaticType()))
            Fail("a SceneObject field takes no \"component\"");
        if (r.component && expected.kind == TypeKind::Component &&
            !r.component->IsSubclassOf(expected) && !expected.IsSubclassOf(*r.component))
            Fail(r.component->fullName + " is not a " + expected.fullName);
    }
    r.expected = &expected;
    r.assign = std::move(assign);
    r.scope = scope_;
    r.externals = externals_;
    r.object = object_;
    r.field = field();
    pending_.push_back(std::move(r));
}

void ReadContext::Resolve() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) {
        Object* o = Find(r);
        if (!r.assign(o))
            throw ContentError(file_, r.object, r.field,
                               o->GetType().fullName + " is not a " + r.expected->fullName);
    }
}

namespace {

SceneObject* ChildAt(SceneObject* g, std::size_t i) {
    auto* t = g->transform();
    return i < t->childCount() ? t->GetChild(i)->sceneObject() : nullptr;
}

SceneObject* FindByIndices(const std::vector<Ref<SceneObject>>& roots, bool fromTemplateRoot,
                           const nlohmann::json& path) {
    SceneObject* g = nullptr;
    std::size_t next = 0;
    if (fromTemplateRoot) {
        g = roots.empty() ? nullptr : roots.front().get();
    } else if (!path.empty()) {
        auto i = path[0].get<std::size_t>();
        g = i < roots.size() ? roots[i].get() : nullptr;
        next = 1;
    }
    for (; g && next < path.size(); ++next) g = ChildAt(g, path[next].get<std::size_t>());
    return g;
}

SceneObject* FindByName(const std::vector<Ref<SceneObject>>& roots, bool fromTemplateRoot,
                        std::string_view path) {
    if (fromTemplateRoot) {
        SceneObject* root = roots.empty() ? nullptr : roots.front().get();
        if (!root) return nullptr;
        if (path == ".") return root;
        if (path.starts_with("./")) path.remove_prefix(2);
        auto* t = root->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots) {
        SceneObject* g = r.get();
        if (!g || g->name() != first) continue;
        if (auto* t = g->transform()->Find(rest)) return t->sceneObject();
    }
    return nullptr;
}

Component* NthComponent(const SceneObject& g, const TypeInfo& type, std::size_t n) {
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        Component* c = g.GetComponentAtIndex(i);
        if (IsAlive(c) && c->GetType().IsSubclassOf(type) && n-- == 0) return c;
    }
    return nullptr;
}

}  // namespace

Object* ReadContext::Find(const Reference& r) const {
    auto fail = [&](const std::string& what) {
        throw ContentError(file_, r.object, r.field, what);
    };
    switch (r.kind) {
        case Reference::Kind::External:
            return (*r.externals)[r.external].get();
        case Reference::Kind::Asset: {
            Object* o = nullptr;
            bool other = false;
            try {
                o = detail::LoadResourceOrThrow(r.asset, *r.expected);
                if (!o)
                    other = detail::LoadResourceOrThrow(r.asset, Object::StaticType()) != nullptr;
            } catch (const ContentError& e) {
                fail("asset '" + r.asset + "' is malformed: " + e.what());
            }
            if (!o)
                fail(other ? "asset '" + r.asset + "' is not a " + r.expected->fullName
                           : "no asset at '" + r.asset + "'");
            return o;
        }
        case Reference::Kind::Path:
            break;
    }
    SceneObject* g = r.path.is_array()
                         ? FindByIndices(r.scope->roots, r.scope->fromTemplateRoot, r.path)
                         : FindByName(r.scope->roots, r.scope->fromTemplateRoot,
                                      r.path.get_ref<const std::string&>());
    std::string text = r.path.is_string()
                           ? Excerpt(r.path.get_ref<const std::string&>(), kMaxQuoted)
                           : JsonExcerpt(r.path, kMaxQuoted);
    if (!g) fail("no object at '" + text + "'");
    const TypeInfo* want = r.component;
    if (!want && r.expected->kind == TypeKind::Component) want = r.expected;
    if (!want) return g;
    Component* c = NthComponent(*g, *want, r.index);
    if (!c) {
        std::string which = r.index ? fmt::format(" number {}", r.index + 1) : std::string();
        fail("object '" + text + "' has no " + want->fullName + " component" + which);
    }
    return c;
}

// --- writing ---------------------------------------------------------------------------------

void WriteContext::MapSubtree(const SceneObject& root) {
    paths_.clear();
    paths_[&root] = ".";
    // A name path while each name is the first of its siblings (Transform::Find takes the
    // first), child indices from the first ambiguous step on.
    std::function<void(const SceneObject&, const std::string&, const nlohmann::json&, bool)> visit =
        [&](const SceneObject& g, const std::string& path, const nlohmann::json& indices,
            bool named) {
            auto* t = g.transform();
            for (std::size_t i = 0; i < t->childCount(); ++i) {
                const SceneObject& c = *t->GetChild(i)->sceneObject();
                const std::string& name = c.name();
                bool usable =
                    named && !name.empty() && name != "." && name.find('/') == std::string::npos;
                for (std::size_t k = 0; usable && k < i; ++k)
                    if (t->GetChild(k)->sceneObject()->name() == name) usable = false;
                auto childIndices = indices;
                childIndices.push_back(i);
                std::string childPath = path.empty() ? name : path + "/" + name;
                paths_[&c] = usable ? nlohmann::json(childPath) : childIndices;
                visit(c, childPath, childIndices, usable);
            }
        };
    visit(root, "", nlohmann::json::array(), true);
}

void WriteContext::KeepExternals() {
    externals_ = std::make_shared<std::vector<Ref<Object>>>();
}

nlohmann::json WriteContext::WriteReference(const Object* o) {
    if (!IsAlive(o)) return nullptr;
    const auto* c = dynamic_cast<const Component*>(o);
    const SceneObject* g = c ? c->sceneObject() : dynamic_cast<const SceneObject*>(o);
    if (auto it = g ? paths_.find(g) : paths_.end(); it != paths_.end()) {
        nlohmann::json r = {{"ref", it->second}};
        if (c) {
            const TypeInfo& type = c->GetType();
            r["component"] = type.fullName;
            std::size_t k = 0;
            for (std::size_t i = 0; i < g->componentCount(); ++i) {
                const Component* other = g->GetComponentAtIndex(i);
                if (other == c) break;
                if (IsAlive(other) && other->GetType().IsSubclassOf(type)) k++;
            }
            if (k) r["index"] = k;
        }
        return r;
    }
    if (externals_) {
        auto [it, added] = externalIndex_.emplace(o, externals_->size());
        if (added) externals_->emplace_back(const_cast<Object*>(o));
        return {{"external", it->second}};
    }
    if (auto* path = detail::ResourcePathOf(o)) return {{"asset", *path}};
    return nullptr;
}

// --- field tables ----------------------------------------------------------------------------

void ReadFields(const nlohmann::json& j, const TypeInfo& type,
                const std::function<void*(const TypeInfo&)>& self, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of fields, got " + detail::Describe(j));
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope s(ctx, key);
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = nullptr;
        for (const TypeInfo* t = &type; t && !field; t = t->base)
            for (auto& f : t->fields)
                if (f.name == key) {
                    field = &f;
                    declaring = t;
                    break;
                }
        if (!field) ctx.Fail(type.fullName + " has no field '" + key + "'");
        field->read(self(*declaring), value, ctx);
    }
}

nlohmann::json WriteFields(const TypeInfo& type,
                           const std::function<const void*(const TypeInfo&)>& self,
                           WriteContext& ctx) {
    auto out = nlohmann::json::object();
    type.ForEachField([&](const TypeInfo& declaring, const FieldInfo& f) {
        out[f.name] = f.write(self(declaring), ctx);
    });
    return out;
}

// --- scalars and math ------------------------------------------------------------------------

namespace detail {

std::string Describe(const nlohmann::json& j) {
    return JsonExcerpt(j, 40);
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && d ? d.get() : type.name();
    for (std::string anon = "(anonymous namespace)::"; s.find(anon) != std::string::npos;)
        s.erase(s.find(anon), anon.size());
    for (auto at = s.find("::"); at != std::string::npos; at = s.find("::", at))
        s.replace(at, 2, ".");
    // The engine's own types register as "Engine.X".
    if (s.starts_with("engine.")) s[0] = 'E';
    return s;
}

double ReadNumber(const nlohmann::json& j, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + Describe(j));
    return j.get<double>();
}

std::int64_t ReadInteger(const nlohmann::json& j, std::int64_t min, std::uint64_t max,
                         ReadContext& ctx) {
    auto outOfRange = [&] { ctx.Fail("value " + Describe(j) + " is out of range"); };
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > max) outOfRange();
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i < min || (i > 0 && static_cast<std::uint64_t>(i) > max)) outOfRange();
        return i;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::floor(d) != d) ctx.Fail("expected an integer, got " + Describe(j));
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) outOfRange();
        return static_cast<std::int64_t>(d);
    }
    ctx.Fail("expected an integer, got " + Describe(j));
}

void ExpectArray(const nlohmann::json& j, std::size_t size, ReadContext& ctx) {
    if (!j.is_array() || j.size() != size)
        ctx.Fail(fmt::format("expected an array of {}, got {}", size, Describe(j)));
}

}  // namespace detail

void FieldCodec<bool>::Read(const nlohmann::json& j, bool& v, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + detail::Describe(j));
    v = j.get<bool>();
}

void FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& v, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + detail::Describe(j));
    v = j.get<std::string>();
}

void FieldCodec<Quaternion>::Read(const nlohmann::json& j, Quaternion& v, ReadContext& ctx) {
    if (j.is_object() && j.contains("euler")) {
        if (j.size() != 1) ctx.Fail("\"euler\" takes no other keys");
        ReadContext::FieldScope s(ctx, "euler");
        Vector3 e;
        FieldCodec<Vector3>::Read(j["euler"], e, ctx);
        v = Quaternion::Euler(e);
        return;
    }
    detail::ReadMembers(j, v, kMembers, ctx);
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(j.get_ref<const std::string&>(), c))
            ctx.Fail("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                     detail::Describe(j));
        v = c;
        return;
    }
    if (j.is_array() && j.size() == 3) v.a = 1;
    detail::ReadMembers(j, v, kMembers, ctx, 3);
}

void FieldCodec<Bounds>::Read(const nlohmann::json& j, Bounds& v, ReadContext& ctx) {
    if (!j.is_object())
        ctx.Fail("expected {\"center\": .., \"size\": ..}, got " + detail::Describe(j));
    Vector3 center = v.center, size = v.size();
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope s(ctx, key);
        if (key == "center") {
            FieldCodec<Vector3>::Read(value, center, ctx);
        } else if (key == "size") {
            FieldCodec<Vector3>::Read(value, size, ctx);
        } else if (key == "extents") {
            Vector3 e = size * 0.5f;
            FieldCodec<Vector3>::Read(value, e, ctx);
            size = e * 2.0f;
        } else {
            ctx.Fail("unknown member '" + key + "'");
        }
    }
    v = Bounds(center, size);
}

nlohmann::json FieldCodec<Bounds>::Write(const Bounds& v, WriteContext& ctx) {
    return {{"center", FieldCodec<Vector3>::Write(v.center, ctx)},
            {"size", FieldCodec<Vector3>::Write(v.size(), ctx)}};
}

}  // namespace engine
