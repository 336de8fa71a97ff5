/*
 * Turns C++ members into registry entries that work on untyped pointers. Class finds or makes the
 * TypeInfo of a type and returns a builder, whose chained calls append FieldInfo and MethodInfo
 * entries to it. Each entry holds lambdas that cast the object back to its class, then go through
 * the codecs for fields or through converted arguments for methods. ReadFields, CopyFields and
 * CallMethod later use those entries without knowing the class. Argument kinds recorded here tell
 * the caller what to convert to before a method runs.
 */
#pragma once
// Declaring a class to the registry: its base, its fields and its methods by name.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/ReflectFwd.h"

namespace engine {

namespace detail {
// Bool is tested first because it also counts as an integral type. Enums travel as Int, and
// whatever matches no branch, such as pointers and Ref, becomes Object.
template <class A>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}

// The argument must already hold the alternative for KindOf<A>, or std::get throws; CallMethod and
// CallMethodWithArgs see to that with ConvertArg. A text "5" for an int parameter is thus already
// the int 5 here.
template <class A>
std::remove_cvref_t<A> FromArg(const Arg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return std::get<bool>(a.value);
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(std::get<int>(a.value));
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(std::get<int>(a.value));
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(std::get<float>(a.value));
    else if constexpr (std::is_same_v<D, std::string>)
        return std::get<std::string>(a.value);
    else if constexpr (std::is_pointer_v<D>)
        return dynamic_cast<D>(std::get<Object*>(a.value));
    else {
        // Ref<T>
        using P = decltype(std::declval<D>().get());
        // P is the pointer type that get() returns. An object of another class gives null in the
        // cast, just as a null object does.
        return D(dynamic_cast<P>(std::get<Object*>(a.value)));
    }
}

// Keeps a Routine so that the caller can start it as a coroutine; a result of any other type is
// dropped.
template <class R>
std::optional<Routine> Wrap(R&& r) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>)
        return std::optional<Routine>(std::move(r));
    else
        return std::nullopt;
}

// Calls fn with one converted argument per parameter.
template <class R, class... As, class F, std::size_t... I>
std::optional<Routine> CallWith(F&& fn, const std::vector<Arg>& args, std::index_sequence<I...>) {
    // The indices are not checked against args here: CallMethodWithArgs compares the counts first.
    // With As = int, bool the call becomes fn(FromArg<int>(args[0]), FromArg<bool>(args[1])). The
    // void case is apart because a void result cannot be passed to Wrap.
    if constexpr (std::is_void_v<R>) {
        fn(FromArg<As>(args[I])...);
        return std::nullopt;
    } else {
        return Wrap(fn(FromArg<As>(args[I])...));
    }
}
}  // namespace detail

// Holds no entries itself: a copy of a builder adds to the same TypeInfo.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(TypeInfo& t) : t_(t) {}

    // The lambdas cast `self` straight from void*, which adjusts no address. ReadFields hands one
    // `self` to the fields of the whole base chain, so a class and its registered bases must begin
    // at the same address.
    template <class M>
    ClassBuilder& Field(const std::string& name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](void* self, const Json& j, ReadContext& ctx) {
            return ReadValue(j, static_cast<T*>(self)->*member, ctx);
        };
        // Used for values of a parsed file; a field without it has its value turned into a tree
        // and given to `read`.
        f.readParsed = [member](void* self, const ParsedValue& j, ReadContext& ctx) {
            return ReadValue(j, static_cast<T*>(self)->*member, ctx);
        };
        f.write = [member](const void* self, WriteContext& ctx) {
            return WriteValue(static_cast<const T*>(self)->*member, ctx);
        };
        // Spares CopyFields its other way, which writes the value to a tree and reads it back.
        f.copy = [member](void* self, const void* from, CopyContext& ctx) {
            return CopyValue(static_cast<const T*>(from)->*member, static_cast<T*>(self)->*member, ctx);
        };
        // Set only for types that can be made from a short list of numbers. When it returns false,
        // ReadGivenFields goes on to readParsed, which reads the value in full and reports any
        // failure.
        if constexpr (NumberList<M>::value)
            f.readNumbers = [member](void* self, const float* n, size_t count) {
                return NumberList<M>::From(n, count, static_cast<T*>(self)->*member);
            };
        // FieldsByName compares field counts, so a field added after its list was made leads to a
        // new list.
        t_.fields.push_back(std::move(f));
        return *this;
    }

    // A field or method of a base class, registered under this class (a thin class's kit members).
    template <class M, class B>
    requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T> &&
             !std::is_function_v<M>) ClassBuilder& Field(const std::string& name, M B::*member) {
        // &T::x has the type M B::* when x is declared in B, which the first Field cannot match.
        // The cast gives it T's type, and the constraint rules this overload out for that, so the
        // call does not come back here.
        return Field(name, static_cast<M T::*>(member));
    }
    template <class M, class B>
    requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T> &&
             std::is_function_v<M>) ClassBuilder& Method(const std::string& name, M B::*fn) {
        return Method(name, static_cast<M T::*>(fn));
    }

    // A field read and written through accessors (for values with side effects, like enabled).
    template <class V>
    ClassBuilder& Property(const std::string& name, V (T::*getter)() const, void (T::*setter)(V)) {
        using D = std::remove_cvref_t<V>;
        FieldInfo f;
        f.name = name;
        f.read = [setter](void* self, const Json& j, ReadContext& ctx) {
            // Reading starts from a default value, not the object's present one. A colour given as
            // {"r": 0.5} therefore sets the other channels to their defaults, where a plain Field
            // would keep them. The setter runs only after a successful read.
            D v{};
            if (!ReadValue(j, v, ctx)) return false;
            (static_cast<T*>(self)->*setter)(v);
            return true;
        };
        f.readParsed = [setter](void* self, const ParsedValue& j, ReadContext& ctx) {
            D v{};
            if (!ReadValue(j, v, ctx)) return false;
            (static_cast<T*>(self)->*setter)(v);
            return true;
        };
        f.write = [getter](const void* self, WriteContext& ctx) {
            // The getter may return a reference or a value; D makes a plain value of either for
            // the codec.
            return WriteValue(D((static_cast<const T*>(self)->*getter)()), ctx);
        };
        // Goes through the setter rather than the member, so its side effects happen on the copy
        // too.
        f.copy = [getter, setter](void* self, const void* from, CopyContext& ctx) {
            D v{};
            if (!CopyValue(D((static_cast<const T*>(from)->*getter)()), v, ctx)) return false;
            (static_cast<T*>(self)->*setter)(v);
            return true;
        };
        if constexpr (NumberList<D>::value)
            f.readNumbers = [setter](void* self, const float* n, size_t count) {
                D v{};
                if (!NumberList<D>::From(n, count, v)) return false;
                (static_cast<T*>(self)->*setter)(v);
                return true;
            };
        t_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R>
    ClassBuilder& Method(const std::string& name, R (T::*fn)()) {
        // With kind None, ConvertArg replaces any argument the caller gave with an empty one, so
        // it is ignored rather than refused.
        return Add(name, ArgKind::None, std::is_same_v<R, Routine>, [fn](Object* self, const Arg&) {
            if constexpr (std::is_void_v<R>) {
                (dynamic_cast<T*>(self)->*fn)();
                return std::optional<Routine>();
            } else {
                return detail::Wrap((dynamic_cast<T*>(self)->*fn)());
            }
        });
    }
    template <class R, class A>
    ClassBuilder& Method(const std::string& name, R (T::*fn)(A)) {
        // The kind recorded here is what ConvertArg aims for: a method taking a float and called
        // with the int 3 receives 3.0.
        return Add(name, detail::KindOf<A>(), std::is_same_v<R, Routine>, [fn](Object* self, const Arg& a) {
            if constexpr (std::is_void_v<R>) {
                (dynamic_cast<T*>(self)->*fn)(detail::FromArg<A>(a));
                return std::optional<Routine>();
            } else {
                return detail::Wrap((dynamic_cast<T*>(self)->*fn)(detail::FromArg<A>(a)));
            }
        });
    }

    // A method of several parameters: scene events and by-name calls give one argument each.
    template <class R, class A1, class A2, class... As>
    ClassBuilder& Method(const std::string& name, R (T::*fn)(A1, A2, As...)) {
        // Naming two parameters before the pack keeps this overload apart from those for none and
        // one. The forwards pass references on as they are and move values.
        return Several<R, A1, A2, As...>(name, [fn](T& self, A1 a1, A2 a2, As... as) -> R {
            return (self.*fn)(std::forward<A1>(a1), std::forward<A2>(a2), std::forward<As>(as)...);
        });
    }
    // The same for a function of the object and none or several parameters, for a call the class
    // has no method of its own for: .Call<bool, bool>("SetBoth", [](T& t, bool a, bool b) { ... }),
    // .Call("OpenFirst", [](T& t) { t.Open(1); }).
    template <class... As, class F>
    ClassBuilder& Call(const std::string& name, F fn) {
        static_assert(sizeof...(As) != 1, "a call of one argument is a Method");
        using R = std::invoke_result_t<F, T&, As...>;
        if constexpr (sizeof...(As) == 0)
            return Add(name, ArgKind::None, std::is_same_v<R, Routine>, [fn](Object* self, const Arg&) {
                // An object that is not a T makes the call do nothing and give no routine.
                T* t = dynamic_cast<T*>(self);
                if constexpr (std::is_void_v<R>) {
                    if (t) fn(*t);
                    return std::optional<Routine>();
                } else {
                    return t ? detail::Wrap(fn(*t)) : std::optional<Routine>();
                }
            });
        else
            return Several<R, As...>(name, std::move(fn));
    }

    TypeInfo& info() { return t_; }

  private:
    template <class R, class... As, class F>
    ClassBuilder& Several(const std::string& name, F fn) {
        MethodInfo m;
        m.name = name;
        m.returnsRoutine = std::is_same_v<R, Routine>;
        m.params = {detail::KindOf<As>()...};
        // The entry for a call with a single argument, which cannot fill the parameters: it warns
        // and runs nothing.
        m.call = [name](Object*, const Arg&) {
            Log::Warning("method '" + name + "' takes " + std::to_string(sizeof...(As)) + " arguments");
            return std::optional<Routine>();
        };
        // Expects arguments already converted to the kinds in `params`, one for each and in the
        // same order. The inner lambda binds the object, so CallWith deals with the arguments
        // alone.
        m.callWithArgs = [fn](Object* self, const std::vector<Arg>& args) -> std::optional<Routine> {
            T* t = dynamic_cast<T*>(self);
            if (!t) return std::nullopt;
            return detail::CallWith<R, As...>([&](auto&&... a) -> R { return fn(*t, a...); }, args,
                                              std::index_sequence_for<As...>{});
        };
        t_.methods.push_back(std::move(m));
        return *this;
    }
    ClassBuilder& Add(const std::string& name, ArgKind k, bool routine,
                      std::function<std::optional<Routine>(Object*, const Arg&)> call) {
        MethodInfo m;
        m.name = name;
        m.arg = k;
        m.returnsRoutine = routine;
        m.call = std::move(call);
        t_.methods.push_back(std::move(m));
        return *this;
    }
    // The registry owns it through a unique_ptr, so the reference stays good while more types are
    // added.
    TypeInfo& t_;
};

// The default of void for Base stands on the declaration in ReflectFwd.h and may not be repeated
// here.
template <class T, class Base>
ClassBuilder<T> Class(const std::string& name) {
    // A type registered before gets its existing entry back: the new name is ignored and further
    // fields join the earlier ones.
    TypeInfo& t = TypeRegistry::Get().Add(name, typeid(T));
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        // Kept as a type_index, not a pointer, so the base may be registered after this class;
        // TypeInfo::Base looks it up when asked.
        t.baseType = std::type_index(typeid(Base));
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        t.isComponent = true;
        // A component that is abstract or lacks a default constructor is still registered, so its
        // fields and methods serve derived classes, but it gets no factory here.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    return ClassBuilder<T>(t);
}

// With no base given, the entry's fields are just those registered on T itself.
template <class T>
ClassBuilder<T> Record(const std::string& name) {
    return Class<T>(name);
}

// Naming the same enum again replaces its whole list rather than adding to it.
template <class E>
void EnumNames(std::vector<std::string> names) {
    TypeRegistry::Get().SetEnumNames(typeid(E), std::move(names));
}

}  // namespace engine
