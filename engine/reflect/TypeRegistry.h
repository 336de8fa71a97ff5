#pragma once
// The type registry: each class declares once its serialized fields and its callable methods.
// Scene loading, event bindings, calls by name, animation events, SendMessage and host messages
// all go through it, so only what a class declares can be reached from data.
//
//   QUILLET_REGISTER(MyModule) {
//       Class<Thermometer, Behaviour>("Thermometer")
//           .Field("targetTemperature", &Thermometer::targetTemperature)
//           .Method("StartHeating", &Thermometer::StartHeating);
//   }
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Arg.h"
#include "engine/routines/Routine.h"

namespace engine {

class Object;
class Component;
struct ReadContext;
struct WriteContext;
struct CopyContext;
class ParsedValue;
using Json = nlohmann::json;

struct FieldInfo {
    std::string name;
    // Reads the field of the object at `self`; false with ctx.error set on a bad value.
    std::function<bool(void* self, const Json& value, ReadContext& ctx)> read;
    // The same from a value of a parsed scene file, without a tree of it (null: `read` decides).
    std::function<bool(void* self, const ParsedValue& value, ReadContext& ctx)> readParsed;
    std::function<Json(const void* self, WriteContext& ctx)> write;
    // For a value written as a short list of numbers (a position, a colour): reads it from the
    // numbers themselves, so a scene file's reader need not build a Json list for each. False when
    // the count does not fit; `read` then decides, and names the fault.
    std::function<bool(void* self, const float* numbers, size_t count)> readNumbers;
    // Copies the field of `from` into `self` for a clone, as writing and reading it back would
    // (null: it is written and read back); false with ctx.error set.
    std::function<bool(void* self, const void* from, CopyContext& ctx)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool returnsRoutine = false;
    // Calls the method; a routine method hands back its routine for the caller to start.
    std::function<std::optional<Routine>(Object* self, const Arg& arg)> call;
    // A method of several parameters: their kinds in order, and the call with one argument each
    // (already converted to those kinds). `call` refuses it.
    std::vector<ArgKind> params;
    std::function<std::optional<Routine>(Object* self, const std::vector<Arg>& args)> callWithArgs;

    bool TakesSeveral() const { return !params.empty(); }
    // How many arguments it takes.
    size_t Arity() const { return TakesSeveral() ? params.size() : (arg == ArgKind::None ? 0 : 1); }
};

struct TypeInfo {
    TypeInfo(std::string n, std::type_index t) : name(std::move(n)), type(t) {}
    std::string name;
    std::type_index type;
    std::optional<std::type_index> baseType;
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const TypeInfo* Base() const;
    bool IsA(const TypeInfo* other) const;
    // Searches this class and then its bases.
    const MethodInfo* FindMethod(const std::string& name) const;
    const FieldInfo* FindField(const std::string& name) const;
    // Every field of the class and its bases, base fields first.
    std::vector<const FieldInfo*> AllFields() const;
    // Each field name of the class and its bases once, in name order, with the field FindField gives
    // for it: the order a scene's fields are read in, which a copy keeps.
    const std::vector<const FieldInfo*>& FieldsByName() const;
    // FindField by a search of FieldsByName.
    const FieldInfo* FieldNamed(std::string_view name) const;

  private:
    // A class of the chain byName_ was made from, as it was then: a list that is current has the
    // same field counts and bases, which is checked without finding each base again.
    struct ChainLink {
        const TypeInfo* type;
        size_t fields;
        std::optional<std::type_index> base;
    };
    mutable std::vector<const FieldInfo*> byName_;
    mutable std::vector<ChainLink> byNameChain_;
};

class TypeRegistry {
  public:
    static TypeRegistry& Get();
    TypeInfo& Add(const std::string& name, std::type_index type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of an object's dynamic class (or its nearest registered base: none).
    const TypeInfo* TypeOf(const Object* o) const;

    void SetEnumNames(std::type_index type, std::vector<std::string> names);
    const std::vector<std::string>* EnumNames(std::type_index type) const;

  private:
    // Names are looked up as they are read from a file, without a text of their own.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::pair<std::type_index, std::vector<std::string>>> enums_;
};

// Calls a declared method by name; false with a diagnostic logged when the class has none or the
// argument does not fit. A routine method is started on the object when it is a behaviour.
bool CallMethod(Object* target, const std::string& method, const Arg& arg, bool logMissing = true);
// The same with one argument per parameter, for methods of several parameters (a method of none or
// one takes a list of at most one). False with a diagnostic when the count or a kind does not fit.
bool CallMethodWithArgs(Object* target, const std::string& method, const std::vector<Arg>& args,
                        bool logMissing = true);
// Converts an argument to the kind a method takes; nullopt when it cannot.
std::optional<Arg> ConvertArg(const Arg& arg, ArgKind to);

// Registration functions run once at start-up; whole-archive linking keeps them in.
struct RegistrationHook {
    explicit RegistrationHook(void (*fn)());
};
void RunRegistrations();

#define QUILLET_REGISTER_CAT2(a, b) a##b
#define QUILLET_REGISTER_CAT(a, b) QUILLET_REGISTER_CAT2(a, b)
#define QUILLET_REGISTER(tag)                                                     \
    static void QUILLET_REGISTER_CAT(quilletRegister_, tag)();                    \
    static ::engine::RegistrationHook QUILLET_REGISTER_CAT(                       \
        quilletRegisterHook_, tag){&QUILLET_REGISTER_CAT(quilletRegister_, tag)}; \
    static void QUILLET_REGISTER_CAT(quilletRegister_, tag)()

}  // namespace engine
