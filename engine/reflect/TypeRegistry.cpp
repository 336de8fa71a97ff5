#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/ParsedFields.h"

namespace engine {

std::string Arg::Describe() const {
    switch (kind()) {
        case ArgKind::None:
            return "none";
        case ArgKind::Int:
            return "int " + std::to_string(std::get<int>(value));
        case ArgKind::Float:
            return "float " + std::to_string(std::get<float>(value));
        case ArgKind::String:
            return "text \"" + std::get<std::string>(value) + "\"";
        case ArgKind::Bool:
            return std::get<bool>(value) ? "true" : "false";
        case ArgKind::Object: {
            auto* o = std::get<Object*>(value);
            return o ? "object " + o->GetName() : "null object";
        }
    }
    return "?";
}

namespace {
// Found types by what is at hand: a base by the class naming it, a living object's class by its
// type_info. A type_index is found by hashing its name, and a scene's load asks for bases and classes
// over and over (every field list, every component by name). Only types found are kept, and a type
// once registered stays. Each thread keeps its own, so a look-up from another thread races nothing.
struct FoundTypes {
    std::unordered_map<const TypeInfo*, std::pair<std::type_index, const TypeInfo*>> bases;
    std::unordered_map<const std::type_info*, const TypeInfo*> classes;
};
FoundTypes& Found() {
    thread_local FoundTypes f;
    return f;
}
}  // namespace

const TypeInfo* TypeInfo::Base() const {
    if (!baseType) return nullptr;
    auto& bases = Found().bases;
    if (auto it = bases.find(this); it != bases.end() && it->second.first == *baseType) return it->second.second;
    const TypeInfo* b = TypeRegistry::Get().Find(*baseType);
    if (b) bases.insert_or_assign(this, std::make_pair(*baseType, b));
    return b;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == other) return true;
    return false;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->Base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

const std::vector<const FieldInfo*>& TypeInfo::FieldsByName() const {
    // Current while no class of the chain has gained a field or changed its base, and the last
    // still has no base found (a base registered later joins the chain).
    bool current = !byNameChain_.empty();
    for (const ChainLink& link : byNameChain_)
        if (link.type->fields.size() != link.fields || link.type->baseType != link.base) current = false;
    if (current && (!byNameChain_.back().base || !byNameChain_.back().type->Base())) return byName_;
    byNameChain_.clear();
    for (const TypeInfo* t = this; t; t = t->Base()) byNameChain_.push_back({t, t->fields.size(), t->baseType});
    std::vector<std::string_view> names;
    for (const FieldInfo* f : AllFields()) names.push_back(f->name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    byName_.clear();
    for (std::string_view n : names) byName_.push_back(FindField(std::string(n)));
    return byName_;
}

namespace {
// Names in the order std::string gives them, the first letters compared in place: most names differ
// there, and a call to compare the rest is what a search of a field list spends its time on.
bool NameLess(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a[0] != b[0])
        return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    return a < b;
}
// Where `n` is or would be in a FieldsByName list.
size_t RankIn(const std::vector<const FieldInfo*>& fields, std::string_view n) {
    auto it = std::lower_bound(fields.begin(), fields.end(), n,
                               [](const FieldInfo* f, std::string_view key) { return NameLess(f->name, key); });
    return static_cast<size_t>(it - fields.begin());
}
// A field of a FieldsByName list, by a search of it.
const FieldInfo* FieldIn(const std::vector<const FieldInfo*>& fields, std::string_view n) {
    const size_t at = RankIn(fields, n);
    return at < fields.size() && fields[at]->name == n ? fields[at] : nullptr;
}
}  // namespace

const FieldInfo* TypeInfo::FieldNamed(std::string_view n) const { return FieldIn(FieldsByName(), n); }

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    types_.push_back(std::make_unique<TypeInfo>(name, type));
    TypeInfo* t = types_.back().get();
    byType_.emplace(type, t);
    byName_.emplace(name, t);  // the first class registered under a name keeps it
    return *t;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::TypeOf(const Object* o) const {
    if (!o) return nullptr;
    const std::type_info& type = typeid(*o);
    auto& classes = Found().classes;
    if (auto it = classes.find(&type); it != classes.end()) return it->second;
    const TypeInfo* t = Find(type);
    if (t) classes.emplace(&type, t);
    return t;
}

void TypeRegistry::SetEnumNames(std::type_index type, std::vector<std::string> names) {
    for (auto& e : enums_)
        if (e.first == type) return void(e.second = std::move(names));
    enums_.emplace_back(type, std::move(names));
}

const std::vector<std::string>* TypeRegistry::EnumNames(std::type_index type) const {
    for (auto& e : enums_)
        if (e.first == type) return &e.second;
    return nullptr;
}

std::optional<Arg> ConvertArg(const Arg& a, ArgKind to) {
    if (a.kind() == to) return a;
    switch (to) {
        case ArgKind::None:
            return Arg();
        case ArgKind::Int:
            if (a.kind() == ArgKind::Float) return Arg(static_cast<int>(std::get<float>(a.value)));
            if (a.kind() == ArgKind::Bool) return Arg(std::get<bool>(a.value) ? 1 : 0);
            if (a.kind() == ArgKind::String) {
                const auto& s = std::get<std::string>(a.value);
                int v = 0;
                auto r = std::from_chars(s.data(), s.data() + s.size(), v);
                if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return Arg(v);
            }
            return std::nullopt;
        case ArgKind::Float:
            if (a.kind() == ArgKind::Int) return Arg(static_cast<float>(std::get<int>(a.value)));
            if (a.kind() == ArgKind::String) {
                const auto& s = std::get<std::string>(a.value);
                float v = 0;
                auto r = std::from_chars(s.data(), s.data() + s.size(), v);
                if (r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v)) return Arg(v);
            }
            return std::nullopt;
        case ArgKind::Bool:
            if (a.kind() == ArgKind::Int) return Arg(std::get<int>(a.value) != 0);
            if (a.kind() == ArgKind::String) {
                const auto& s = std::get<std::string>(a.value);
                if (s == "true" || s == "True") return Arg(true);
                if (s == "false" || s == "False") return Arg(false);
            }
            return std::nullopt;
        case ArgKind::String:
            if (a.kind() == ArgKind::None) return Arg(std::string());
            return std::nullopt;
        case ArgKind::Object:
            if (a.kind() == ArgKind::None) return Arg(static_cast<Object*>(nullptr));
            return std::nullopt;
    }
    return std::nullopt;
}

bool CallMethod(Object* target, const std::string& method, const Arg& arg, bool logMissing) {
    if (!target) {
        if (logMissing) Log::Warning("call of '" + method + "' on a missing object skipped");
        return false;
    }
    const TypeInfo* t = TypeRegistry::Get().TypeOf(target);
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) {
        if (logMissing)
            Log::Warning("'" + (t ? t->name : std::string("unregistered type")) + "' on '" +
                         target->GetName() + "' has no method '" + method + "' that can be called by name");
        return false;
    }
    if (m->TakesSeveral()) {
        Log::Warning("method '" + method + "' of '" + t->name + "' takes " + std::to_string(m->Arity()) +
                     " arguments, not one");
        return false;
    }
    auto converted = ConvertArg(arg, m->arg);
    if (!converted) {
        Log::Warning("method '" + method + "' of '" + t->name + "' cannot take " + arg.Describe());
        return false;
    }
    World::Dispatch running;  // the method may destroy its own object; it is freed later
    auto routine = m->call(target, *converted);
    if (routine && *routine) {
        if (auto* b = dynamic_cast<Behaviour*>(target)) {
            b->StartCoroutine(std::move(*routine));
        }
    }
    return true;
}

bool CallMethodWithArgs(Object* target, const std::string& method, const std::vector<Arg>& args,
                        bool logMissing) {
    const TypeInfo* t = target ? TypeRegistry::Get().TypeOf(target) : nullptr;
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m || !m->TakesSeveral()) {
        if (args.size() > 1 && m) {
            Log::Warning("method '" + method + "' of '" + t->name + "' takes " + std::to_string(m->Arity()) +
                         " argument(s), not " + std::to_string(args.size()));
            return false;
        }
        return CallMethod(target, method, args.empty() ? Arg() : args[0], logMissing);
    }
    if (args.size() != m->params.size()) {
        Log::Warning("method '" + method + "' of '" + t->name + "' takes " +
                     std::to_string(m->params.size()) + " arguments, not " + std::to_string(args.size()));
        return false;
    }
    std::vector<Arg> converted;
    for (size_t i = 0; i < args.size(); ++i) {
        auto a = ConvertArg(args[i], m->params[i]);
        if (!a) {
            Log::Warning("argument " + std::to_string(i + 1) + " of method '" + method + "' of '" + t->name +
                         "' cannot be " + args[i].Describe());
            return false;
        }
        converted.push_back(std::move(*a));
    }
    World::Dispatch running;
    auto routine = m->callWithArgs(target, converted);
    if (routine && *routine)
        if (auto* b = dynamic_cast<Behaviour*>(target)) b->StartCoroutine(std::move(*routine));
    return true;
}

namespace {
// The members a reference may hold, each the last of its key when given twice: a parsed value's in
// one walk over its fields, a tree's by a search each.
template <class J>
struct RefMembers;
template <>
struct RefMembers<Json> {
    explicit RefMembers(const Json& j) : j_(j) {}
    const Json* ref() const { return Get("ref"); }
    const Json* ext() const { return Get("ext"); }
    const Json* index() const { return Get("index"); }
    const Json* component() const { return Get("component"); }

  private:
    const Json* Get(const char* key) const {
        auto it = j_.find(key);
        return it != j_.end() ? &*it : nullptr;
    }
    const Json& j_;
};
template <>
struct RefMembers<ParsedValue> {
    explicit RefMembers(const ParsedValue& j) {
        static constexpr std::string_view kKeys[] = {"ref", "ext", "index", "component"};
        for (auto it = j.begin(), end = j.end(); it != end; ++it)
            for (size_t k = 0; k < 4; ++k)
                if (it.key() == kKeys[k]) {
                    values_[k] = it.value();
                    found_[k] = true;
                    break;
                }
    }
    const ParsedValue* ref() const { return Get(0); }
    const ParsedValue* ext() const { return Get(1); }
    const ParsedValue* index() const { return Get(2); }
    const ParsedValue* component() const { return Get(3); }

  private:
    const ParsedValue* Get(size_t k) const { return found_[k] ? &values_[k] : nullptr; }
    std::array<ParsedValue, 4> values_;
    std::array<bool, 4> found_ = {};
};
}  // namespace

template <class J>
Object* ResolveRef(const J& j, ReadContext& ctx, bool& ok) {
    ok = true;
    if (j.is_null()) return nullptr;
    if (!j.is_object()) {
        ok = ctx.Fail("expected a reference like {\"ref\": 1}");
        return nullptr;
    }
    const RefMembers<J> members(j);
    GameObject* go = nullptr;
    if (const J* it = members.ref()) {
        if (!it->is_number_integer()) {
            ok = ctx.Fail("reference id must be a whole number");
            return nullptr;
        }
        go = ctx.objectById ? ctx.objectById(it->template get<long long>()) : nullptr;
        if (!go) {
            ok = ctx.Fail("reference to object " + std::to_string(it->template get<long long>()) +
                          " which the scene lacks");
            return nullptr;
        }
    } else if (const J* e = members.ext(); e && e->is_number_integer()) {
        // A clone's reference to something outside the cloned subtree.
        Object* o = ctx.objectByInstanceId ? ctx.objectByInstanceId(e->template get<long long>()) : nullptr;
        return o;
    } else {
        ok = ctx.Fail("expected a reference like {\"ref\": 1}");
        return nullptr;
    }
    if (const J* ix = members.index()) {
        // A component by its place on the object (clones keep exact references this way).
        if (!ix->is_number_integer() || ix->template get<long long>() < 0 ||
            ix->template get<size_t>() >= go->components().size()) {
            ok = ctx.Fail("component index out of range on object " + go->name);
            return nullptr;
        }
        return go->components()[ix->template get<size_t>()].get();
    }
    const J* c = members.component();
    if (!c) return go;
    if (!c->is_string()) {
        ok = ctx.Fail("component name must be a text");
        return nullptr;
    }
    Component* comp = go->GetComponent(c->template get<std::string>());
    if (!comp) {
        ok = ctx.Fail("object " + go->name + " has no component " + c->template get<std::string>());
        return nullptr;
    }
    return comp;
}
template Object* ResolveRef(const Json&, ReadContext&, bool&);
template Object* ResolveRef(const ParsedValue&, ReadContext&, bool&);

bool ReadFields(const TypeInfo& t, void* self, const Json& j, ReadContext& ctx, std::string_view skip) {
    if (!j.is_object()) return ctx.Fail("expected an object of fields for " + t.name);
    // Looked up once a record: checking that the list is current walks the class's bases.
    const auto& byName = t.FieldsByName();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || (!skip.empty() && it.key() == skip)) continue;
        const FieldInfo* f = FieldIn(byName, it.key());
        if (!f) {
            ctx.warnings.push_back(ctx.Where() + ": " + t.name + " has no field '" + it.key() + "'");
            continue;
        }
        if (!f->read(self, it.value(), ctx)) {
            ctx.Prepend(it.key());
            return false;
        }
    }
    return true;
}

namespace {
// A list of up to four numbers, as floats the way a tree gives them; false for anything else.
bool SmallNumberList(const ParsedValue& v, std::array<float, 4>& out, size_t& count) {
    if (!v.is_array()) return false;
    count = 0;
    for (const ParsedValue& n : v) {
        if (count == out.size() || !n.is_number()) return false;
        out[count++] = n.get<float>();
    }
    return true;
}

// A value's numbers not looked at yet (a gathered field says whether it has them).
constexpr int kNotLookedAt = -2;

// Reads the fields of an object, given as its keys and values in file order (`numberCount` of each
// says whether its numbers were read already, or kNotLookedAt), leaving out "type" and `skip`.
bool ReadGivenFields(const TypeInfo& t, void* self, const ParsedField* given, size_t count, ReadContext& ctx,
                     std::string_view skip) {
    struct Field {
        std::string_view key;
        const ParsedField* given;
        const FieldInfo* field;  // null when the class has no field of that name
        size_t rank;             // the field's place in the class's list, or where the name would go
    };
    // In key order: by place in the class's list, and names it lacks that fall at one place by name.
    // Equal keys keep their file order, so the last of a repeated key stays last.
    const auto before = [](const Field& a, const Field& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.field || b.field) return !a.field && b.field;  // a missing name sorts before the field's
        return NameLess(a.key, b.key);
    };
    // Records have a handful of fields: put them in key order in place, without a heap buffer.
    constexpr size_t kInline = 16;
    // Left unset: each entry is made as a key is placed (setting all sixteen cost more than the
    // placing, at every record of a scene).
    static_assert(std::is_trivially_copyable_v<Field> && std::is_trivially_destructible_v<Field>);
    alignas(Field) unsigned char inlineFields[sizeof(Field) * kInline];
    std::vector<Field> manyFields;
    Field* fields = reinterpret_cast<Field*>(inlineFields);
    if (count > kInline) {
        manyFields.resize(count);
        fields = manyFields.data();
    }
    // One search of the class's list per key, in file order; the keys are then placed by what it
    // found, which compares names only where the class lacks one.
    const auto& byName = t.FieldsByName();
    size_t n = 0;
    for (size_t g = 0; g < count; ++g) {
        const std::string_view key = given[g].key;
        if (key == "type" || (!skip.empty() && key == skip)) continue;
        const size_t rank = RankIn(byName, key);
        const Field entry{key, given + g,
                          rank < byName.size() && byName[rank]->name == key ? byName[rank] : nullptr, rank};
        size_t at = n++;
        ::new (static_cast<void*>(fields + at)) Field(entry);
        while (at > 0 && before(entry, fields[at - 1])) {
            fields[at] = fields[at - 1];
            --at;
        }
        fields[at] = entry;
    }
    for (size_t i = 0; i < n; ++i) {
        if (i + 1 < n && fields[i + 1].key == fields[i].key) continue;
        const std::string_view key = fields[i].key;
        const FieldInfo* f = fields[i].field;
        if (!f) {
            ctx.warnings.push_back(ctx.Where() + ": " + t.name + " has no field '" + std::string(key) + "'");
            continue;
        }
        const ParsedField& g = *fields[i].given;
        if (f->readNumbers) {
            // Positions, rotations, colours: straight from the numbers.
            if (g.numberCount == kNotLookedAt) {
                std::array<float, 4> numbers;
                size_t numberCount = 0;
                if (SmallNumberList(g.value, numbers, numberCount) &&
                    f->readNumbers(self, numbers.data(), numberCount))
                    continue;
            } else if (g.numberCount >= 0 &&
                       f->readNumbers(self, g.numbers, static_cast<size_t>(g.numberCount))) {
                continue;
            }
        }
        bool ok = f->readParsed ? f->readParsed(self, g.value, ctx) : f->read(self, g.value.ToJson(), ctx);
        if (!ok) {
            ctx.Prepend(std::string(key));
            return false;
        }
    }
    return true;
}
}  // namespace

bool ReadFields(const TypeInfo& t, void* self, const ParsedValue& j, ReadContext& ctx,
                std::string_view skip) {
    if (!j.is_object()) return ctx.Fail("expected an object of fields for " + t.name);
    // The keys and values in file order, in place for a record of a handful (left unset as above).
    constexpr size_t kInline = 16;
    static_assert(std::is_trivially_copyable_v<ParsedField> && std::is_trivially_destructible_v<ParsedField>);
    alignas(ParsedField) unsigned char inlineGiven[sizeof(ParsedField) * kInline];
    std::vector<ParsedField> manyGiven;
    ParsedField* given = reinterpret_cast<ParsedField*>(inlineGiven);
    const size_t size = j.size();
    if (size > kInline) {
        manyGiven.resize(size);
        given = manyGiven.data();
    }
    size_t count = 0;
    for (auto it = j.begin(), end = j.end(); it != end && count < std::max(size, kInline); ++it)
        ::new (static_cast<void*>(given + count++)) ParsedField{it.key(), it.value(), {}, kNotLookedAt};
    return ReadGivenFields(t, self, given, count, ctx, skip);
}

bool ReadFields(const TypeInfo& t, void* self, const ParsedField* fields, size_t count, ReadContext& ctx) {
    return ReadGivenFields(t, self, fields, count, ctx, {});
}

Json WriteFields(const TypeInfo& t, const void* self, WriteContext& ctx) {
    Json j = Json::object();
    for (const FieldInfo* f : t.AllFields()) j[f->name] = f->write(self, ctx);
    return j;
}

bool CopyFields(const TypeInfo& t, void* self, const void* from, CopyContext& ctx, std::string_view skip) {
    for (const FieldInfo* f : t.FieldsByName()) {
        if (f->name == "type" || (!skip.empty() && f->name == skip)) continue;
        bool ok;
        if (f->copy) {
            ok = f->copy(self, from, ctx);
        } else {
            WriteContext w = ctx.Writer();
            ReadContext r = ctx.Reader();
            ok = f->read(self, f->write(from, w), r) || ctx.Fail(r.FullError());
        }
        if (!ok) {
            ctx.error = t.name + "." + f->name + ": " + ctx.error;
            return false;
        }
    }
    return true;
}

WriteContext CopyContext::Writer() {
    WriteContext w;
    w.refOf = [this](const Object* o) -> Json {
        Object* to = Map(o);
        if (!to) return Json();
        written_[to->GetInstanceID()] = to;
        return Json{{"ext", to->GetInstanceID()}};
    };
    return w;
}

ReadContext CopyContext::Reader() {
    ReadContext r;
    r.objectByInstanceId = [this](long long id) -> Object* {
        auto it = written_.find(id);
        return it != written_.end() ? it->second : nullptr;
    };
    return r;
}

template <class J>
bool Codec<Color>::Read(const J& j, Color& c, ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.template get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return ctx.Fail("expected a colour like \"#RRGGBB\"");
        unsigned v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            auto r = std::from_chars(s.data() + i * 2, s.data() + i * 2 + 2, v[i], 16);
            if (r.ec != std::errc() || r.ptr != s.data() + i * 2 + 2) return ctx.Fail("bad colour text");
        }
        c = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float a[4] = {0, 0, 0, 1};
        // In one walk: a parsed file's list finds an item by walking to it.
        size_t i = 0;
        for (const auto& v : j) {
            if (!v.is_number()) return ctx.Fail("expected numbers in a colour");
            a[i++] = v.template get<float>();
        }
        c = {a[0], a[1], a[2], a[3]};
        return true;
    }
    if (j.is_object()) {
        for (auto [k, p] : {std::pair{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}})
            if (j.contains(k)) {
                if (!j[k].is_number()) return ctx.Fail("expected numbers in a colour");
                *p = j[k].template get<float>();
            }
        return true;
    }
    return ctx.Fail("expected a colour");
}
template bool Codec<Color>::Read(const Json&, Color&, ReadContext&);
template bool Codec<Color>::Read(const ParsedValue&, Color&, ReadContext&);

namespace {
std::vector<void (*)()>& Pending() {
    static std::vector<void (*)()> v;
    return v;
}
bool& Ran() {
    static bool r = false;
    return r;
}
}  // namespace

RegistrationHook::RegistrationHook(void (*fn)()) {
    if (Ran())
        fn();
    else
        Pending().push_back(fn);
}

void RunRegistrations() {
    if (Ran()) return;
    Ran() = true;
    for (auto fn : Pending()) fn();
    Pending().clear();
}

}  // namespace engine
