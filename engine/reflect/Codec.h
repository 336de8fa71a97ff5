#pragma once
// How each field type is read from and written to scene data.
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/CodecFwd.h"
#include "engine/reflect/ParsedValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct ReadContext {
    // The outer place, "objects[2].components[0]", set by the caller; read it through Where().
    mutable std::string where;
    // Or, when set, what spells the place into `where` the first time Where() is asked: a scene's
    // loader names each component's place this way, since nearly all are never named.
    mutable std::function<void(std::string& out)> spellWhere;
    std::string error;      // the first failure's message
    std::string errorPath;  // where below `where` it failed, "steps[3].target", built on the way out
    // Scene ids ({"ref": 12}) and, for clones, live objects kept by instance id ({"ext": 77}).
    std::function<GameObject*(long long id)> objectById;
    std::function<Object*(long long instanceId)> objectByInstanceId;
    std::vector<std::string> warnings;

    const std::string& Where() const {
        if (spellWhere) {
            spellWhere(where);
            spellWhere = nullptr;
        }
        return where;
    }
    bool Fail(const std::string& msg) {
        if (error.empty()) error = msg;
        return false;
    }
    // Adds a field name or "[i]" in front of the failure's path (paths are built only on failure).
    void Prepend(const std::string& segment) {
        if (errorPath.empty())
            errorPath = segment;
        else if (errorPath[0] == '[')
            errorPath = segment + errorPath;
        else
            errorPath = segment + "." + errorPath;
    }
    // "objects[0].components[1].steps[2]: expected a number"
    std::string FullError() const {
        std::string place = Where();
        if (!errorPath.empty()) place += (place.empty() || errorPath[0] == '[' ? "" : ".") + errorPath;
        return place.empty() ? error : place + ": " + error;
    }
};

struct WriteContext {
    std::function<Json(const Object*)> refOf;
};

// Copying values from objects to their clones (Instantiate) without writing them as scene data:
// a reference to one of the objects being copied lands on its copy, any other stays as it is. Each
// codec's Copy gives what writing the value and reading it back would give.
struct CopyContext {
    // Each object and component being copied, to its copy (null: a component the copy leaves out).
    std::unordered_map<const Object*, Object*> copies;
    std::string error;

    // What a reference to `o` becomes in the copy.
    Object* Map(const Object* o) const {
        auto it = copies.find(o);
        return it != copies.end() ? it->second : const_cast<Object*>(o);
    }
    bool Fail(const std::string& msg) {
        if (error.empty()) error = msg;
        return false;
    }
    // For a value whose codec has no Copy: contexts that write it and read it back, references
    // going through Map.
    WriteContext Writer();
    ReadContext Reader();

  private:
    std::unordered_map<long long, Object*> written_;  // by instance id, for Reader
};

// The registry's entry for T, looked up once it is there (a type is never taken out again).
template <class T>
const TypeInfo* RegisteredType() {
    static const TypeInfo* known = nullptr;
    if (!known) known = TypeRegistry::Get().Find(typeid(T));
    return known;
}

// Reads a registered record's fields (or a component's) into `self`, in the order of their keys (a
// key given twice keeps its last value), leaving out "type" and `skip`.
bool ReadFields(const TypeInfo& t, void* self, const Json& j, ReadContext& ctx, std::string_view skip = {});
bool ReadFields(const TypeInfo& t, void* self, const ParsedValue& j, ReadContext& ctx,
                std::string_view skip = {});
Json WriteFields(const TypeInfo& t, const void* self, WriteContext& ctx);
// Resolves {"ref": id, "component": "Type"} to an object or a component (from a tree or a parsed file).
template <class J>
Object* ResolveRef(const J& j, ReadContext& ctx, bool& ok);

template <class T>
struct HasOwnCodec<std::vector<T>> : std::true_type {};
template <class T>
struct HasOwnCodec<Ref<T>> : std::true_type {};
template <class T>
struct HasOwnCodec<std::shared_ptr<T>> : std::true_type {};
template <>
struct HasOwnCodec<std::string> : std::true_type {};

// Reads a value from a tree or from a parsed file. A codec that reads only trees gets the parsed
// value as a small tree of its own.
template <class T, class J>
bool ReadValue(const J& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<J, Json> || requires { Codec<T>::Read(j, out, ctx); })
        return Codec<T>::Read(j, out, ctx);
    else
        return Codec<T>::Read(j.ToJson(), out, ctx);
}
template <class T>
Json WriteValue(const T& v, WriteContext& ctx) {
    return Codec<T>::Write(v, ctx);
}

// Copies a registered record's fields (or a component's) from `from` into `self`, in the order a
// scene's fields are read, leaving out "type" and `skip`.
bool CopyFields(const TypeInfo& t, void* self, const void* from, CopyContext& ctx,
                std::string_view skip = {});

// Copies a value for a clone: the codec's own Copy, else the value written and read back.
template <class T>
bool CopyValue(const T& from, T& to, CopyContext& ctx) {
    if constexpr (requires { Codec<T>::Copy(from, to, ctx); }) {
        return Codec<T>::Copy(from, to, ctx);
    } else {
        WriteContext w = ctx.Writer();
        Json written = Codec<T>::Write(from, w);
        ReadContext r = ctx.Reader();
        if (!ReadValue(written, to, r)) return ctx.Fail(r.FullError());
        return true;
    }
}

// Values that writing and reading back gives as they were.
template <class T>
inline constexpr bool kCopiesAsIs =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Rect>;
namespace detail {
// A text value without a copy of it.
inline std::string_view TextOf(const Json& j) { return j.get_ref<const std::string&>(); }
inline std::string_view TextOf(const ParsedValue& j) { return j.text(); }

template <class T>
bool CopyAsIs(const T& from, T& to, CopyContext&) {
    to = from;
    return true;
}
}  // namespace detail

template <>
struct Codec<bool> {
    template <class J>
    static bool Read(const J& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean()) return v = j.template get<bool>(), true;
        if (j.is_number_integer()) return v = j.template get<long long>() != 0, true;
        return ctx.Fail("expected true or false");
    }
    static Json Write(bool v, WriteContext&) { return v; }
    static bool Copy(bool from, bool& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    template <class J>
    static bool Read(const J& j, T& v, ReadContext& ctx) {
        if (!j.is_number()) return ctx.Fail("expected a number");
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return ctx.Fail("expected a whole number");
        }
        v = j.template get<T>();
        return true;
    }
    static Json Write(T v, WriteContext&) { return v; }
    static bool Copy(T from, T& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    template <class J>
    static bool Read(const J& j, T& v, ReadContext& ctx) {
        if (j.is_number_integer()) return v = static_cast<T>(j.template get<int>()), true;
        if (j.is_string()) {
            const std::string_view name = detail::TextOf(j);
            if (auto* names = TypeRegistry::Get().EnumNames(typeid(T))) {
                for (size_t i = 0; i < names->size(); ++i)
                    if ((*names)[i] == name) return v = static_cast<T>(i), true;
            }
            return ctx.Fail("unknown value '" + std::string(name) + "'");
        }
        return ctx.Fail("expected a whole number or a name");
    }
    static Json Write(T v, WriteContext&) { return static_cast<int>(v); }
    static bool Copy(T from, T& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};

template <>
struct Codec<std::string> {
    template <class J>
    static bool Read(const J& j, std::string& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear(), true;
        if (!j.is_string()) return ctx.Fail("expected a text");
        v = j.template get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
    static bool Copy(const std::string& from, std::string& to, CopyContext& ctx) {
        return detail::CopyAsIs(from, to, ctx);
    }
};

namespace detail {
template <size_t N, class J>
bool ReadFloats(const J& j, std::array<float, N>& out, ReadContext& ctx, const char* const* keys) {
    if (j.is_array()) {
        if (j.size() != N) return ctx.Fail("expected " + std::to_string(N) + " numbers");
        for (size_t i = 0; i < N; ++i) {
            if (!j[i].is_number()) return ctx.Fail("expected numbers");
            out[i] = j[i].template get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < N; ++i) {
            auto it = j.find(keys[i]);
            if (it != j.end()) {
                if (!it->is_number()) return ctx.Fail(std::string("expected a number for ") + keys[i]);
                out[i] = it->template get<float>();
            }
        }
        return true;
    }
    return ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
}
}  // namespace detail

template <>
struct Codec<Vector2> {
    template <class J>
    static bool Read(const J& j, Vector2& v, ReadContext& ctx) {
        static const char* k[] = {"x", "y"};
        std::array<float, 2> a{v.x, v.y};
        if (!detail::ReadFloats<2>(j, a, ctx, k)) return false;
        v = {a[0], a[1]};
        return true;
    }
    static Json Write(Vector2 v, WriteContext&) { return Json::array({v.x, v.y}); }
    static bool Copy(Vector2 from, Vector2& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};
template <>
struct Codec<Vector3> {
    template <class J>
    static bool Read(const J& j, Vector3& v, ReadContext& ctx) {
        static const char* k[] = {"x", "y", "z"};
        std::array<float, 3> a{v.x, v.y, v.z};
        if (!detail::ReadFloats<3>(j, a, ctx, k)) return false;
        v = {a[0], a[1], a[2]};
        return true;
    }
    static Json Write(Vector3 v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
    static bool Copy(Vector3 from, Vector3& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};
template <>
struct Codec<Vector4> {
    template <class J>
    static bool Read(const J& j, Vector4& v, ReadContext& ctx) {
        static const char* k[] = {"x", "y", "z", "w"};
        std::array<float, 4> a{v.x, v.y, v.z, v.w};
        if (!detail::ReadFloats<4>(j, a, ctx, k)) return false;
        v = {a[0], a[1], a[2], a[3]};
        return true;
    }
    static Json Write(Vector4 v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
    static bool Copy(Vector4 from, Vector4& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};
// A rotation: [x, y, z] Euler degrees, [x, y, z, w] a quaternion, or {"euler": [..]}.
template <>
struct Codec<Quaternion> {
    template <class J>
    static bool Read(const J& j, Quaternion& q, ReadContext& ctx) {
        if (j.is_array() && j.size() == 3) {
            Vector3 e;
            if (!Codec<Vector3>::Read(j, e, ctx)) return false;
            q = Quaternion::Euler(e);
            return true;
        }
        if (j.is_object() && j.contains("euler")) {
            Vector3 e;
            if (!Codec<Vector3>::Read(j["euler"], e, ctx)) return false;
            q = Quaternion::Euler(e);
            return true;
        }
        static const char* k[] = {"x", "y", "z", "w"};
        std::array<float, 4> a{q.x, q.y, q.z, q.w};
        if (!detail::ReadFloats<4>(j, a, ctx, k)) return false;
        q = Quaternion{a[0], a[1], a[2], a[3]}.normalized();
        return true;
    }
    static Json Write(Quaternion q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
    // Read back, four numbers are normalized.
    static bool Copy(Quaternion from, Quaternion& to, CopyContext&) {
        to = from.normalized();
        return true;
    }
};
// A colour: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> {
    template <class J>
    static bool Read(const J& j, Color& c, ReadContext& ctx);  // for Json and ParsedValue
    static Json Write(Color c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static bool Copy(Color from, Color& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};
template <>
struct Codec<Rect> {
    template <class J>
    static bool Read(const J& j, Rect& r, ReadContext& ctx) {
        static const char* k[] = {"x", "y", "width", "height"};
        std::array<float, 4> a{r.x, r.y, r.width, r.height};
        if (!detail::ReadFloats<4>(j, a, ctx, k)) return false;
        r = {a[0], a[1], a[2], a[3]};
        return true;
    }
    static Json Write(Rect r, WriteContext&) { return Json::array({r.x, r.y, r.width, r.height}); }
    static bool Copy(Rect from, Rect& to, CopyContext& ctx) { return detail::CopyAsIs(from, to, ctx); }
};

// The values above that a list of numbers gives whole: From builds one from `count` numbers, or says
// false when the count is not one it takes. Each agrees with its codec's list form.
template <class T>
struct NumberList : std::false_type {};
template <>
struct NumberList<Vector2> : std::true_type {
    static bool From(const float* n, size_t count, Vector2& v) {
        return count == 2 && (v = {n[0], n[1]}, true);
    }
};
template <>
struct NumberList<Vector3> : std::true_type {
    static bool From(const float* n, size_t count, Vector3& v) {
        return count == 3 && (v = {n[0], n[1], n[2]}, true);
    }
};
template <>
struct NumberList<Vector4> : std::true_type {
    static bool From(const float* n, size_t count, Vector4& v) {
        return count == 4 && (v = {n[0], n[1], n[2], n[3]}, true);
    }
};
template <>
struct NumberList<Quaternion> : std::true_type {
    static bool From(const float* n, size_t count, Quaternion& q) {
        if (count == 3) return q = Quaternion::Euler({n[0], n[1], n[2]}), true;
        return count == 4 && (q = Quaternion{n[0], n[1], n[2], n[3]}.normalized(), true);
    }
};
template <>
struct NumberList<Color> : std::true_type {
    static bool From(const float* n, size_t count, Color& c) {
        if (count != 3 && count != 4) return false;
        c = {n[0], n[1], n[2], count == 4 ? n[3] : 1.f};
        return true;
    }
};
template <>
struct NumberList<Rect> : std::true_type {
    static bool From(const float* n, size_t count, Rect& r) {
        return count == 4 && (r = {n[0], n[1], n[2], n[3]}, true);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    template <class J>
    static bool Read(const J& j, std::vector<T>& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear(), true;
        if (!j.is_array()) return ctx.Fail("expected a list");
        std::vector<T> out(j.size());
        size_t i = 0;
        for (const auto& item : j) {
            if (!ReadValue(item, out[i], ctx)) {
                ctx.Prepend("[" + std::to_string(i) + "]");
                return false;
            }
            ++i;
        }
        v = std::move(out);
        return true;
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(Codec<T>::Write(e, ctx));
        return a;
    }
    static bool Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
        if constexpr (kCopiesAsIs<T>) {
            to = from;
        } else {
            std::vector<T> out(from.size());
            for (size_t i = 0; i < from.size(); ++i)
                if (!CopyValue(from[i], out[i], ctx)) return false;
            to = std::move(out);
        }
        return true;
    }
};

template <class T>
struct Codec<Ref<T>> {
    template <class J>
    static bool Read(const J& j, Ref<T>& r, ReadContext& ctx) {
        if (j.is_null()) return r.reset(), true;
        bool ok = true;
        Object* o = ResolveRef(j, ctx, ok);
        if (!ok) return false;
        if (!o) return r.reset(), true;
        T* t = dynamic_cast<T*>(o);
        if (!t) {
            // An object reference where a component is wanted: its first component of that type.
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* go = dynamic_cast<GameObject*>(o)) t = go->GetComponent<T>();
            } else if constexpr (std::is_same_v<T, GameObject>) {
                if (auto* c = dynamic_cast<Component*>(o)) t = c->gameObject();
            }
        }
        if (!t) return ctx.Fail("reference is not of the expected type");
        r = Ref<T>(t);
        return true;
    }
    static Json Write(const Ref<T>& r, WriteContext& ctx) {
        T* p = r.get();
        return p ? ctx.refOf(p) : Json();
    }
    static bool Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
        T* p = from.get();
        Object* o = p ? ctx.Map(p) : nullptr;
        if (o == p)
            to = from;
        else
            to = Ref<T>(dynamic_cast<T*>(o));
        return true;
    }
};

// An asset by path, or an inline record of a registered asset type.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    template <class J>
    static bool Read(const J& j, std::shared_ptr<T>& p, ReadContext& ctx) {
        if (j.is_null()) return p.reset(), true;
        if (j.is_string()) return p = Assets::Load<T>(j.template get<std::string>()), true;
        if (j.is_object() && j.contains("asset")) {
            if (!j["asset"].is_string()) return ctx.Fail("asset path must be a text");
            p = Assets::Load<T>(j["asset"].template get<std::string>());
            if (p && j.size() > 1) {
                // An asset reference with overrides: a copy of its own.
                auto copy = std::make_shared<T>(*p);
                if (auto* t = RegisteredType<T>(); t && !ReadFields(*t, copy.get(), j, ctx, "asset"))
                    return false;
                p = copy;
            }
            return true;
        }
        if (j.is_object()) {
            auto* t = RegisteredType<T>();
            auto made = std::make_shared<T>();
            if (j.contains("name") && j["name"].is_string())
                made->name = j["name"].template get<std::string>();
            if (t && !ReadFields(*t, made.get(), j, ctx, "name")) return false;
            p = made;
            return true;
        }
        return ctx.Fail("expected an asset");
    }
    static Json Write(const std::shared_ptr<T>& p, WriteContext& ctx) {
        if (!p) return Json();
        if (!p->path.empty()) return Json{{"asset", p->path}};
        Json j = Json::object();
        if (auto* t = RegisteredType<T>()) j = WriteFields(*t, p.get(), ctx);
        j["name"] = p->name;
        return j;
    }
    // As read back: an asset with a path is the one loaded from it, one made in place a copy of
    // its declared fields and name.
    static bool Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext& ctx) {
        if (!from) return to.reset(), true;
        if (!from->path.empty()) return to = Assets::Load<T>(from->path), true;
        auto made = std::make_shared<T>();
        made->name = from->name;
        if (auto* t = RegisteredType<T>(); t && !CopyFields(*t, made.get(), from.get(), ctx, "name"))
            return false;
        to = std::move(made);
        return true;
    }
};

// Any other class is a registered record (a plain struct with declared fields).
template <class T>
struct Codec<
    T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && !HasOwnCodec<T>::value>> {
    template <class J>
    static bool Read(const J& j, T& v, ReadContext& ctx) {
        auto* t = RegisteredType<T>();
        if (!t) return ctx.Fail("type is not registered");
        if (j.is_null()) return true;
        return ReadFields(*t, &v, j, ctx);
    }
    static Json Write(const T& v, WriteContext& ctx) {
        auto* t = RegisteredType<T>();
        return t ? WriteFields(*t, &v, ctx) : Json();
    }
    static bool Copy(const T& from, T& to, CopyContext& ctx) {
        auto* t = RegisteredType<T>();
        if (!t) return ctx.Fail("type is not registered");
        return CopyFields(*t, &to, &from, ctx);
    }
};

}  // namespace engine
