/*
 * Holds one value of a few plain types, or nothing; the implicit constructors let callers pass the
 * value directly.
 */
#pragma once
// The one argument a method called by name can take.
#include <string>
#include <variant>

namespace engine {

class Object;

// Must keep the order of the variant in Arg, since kind() casts its index: a float sits at index
// 2, Float.
enum class ArgKind { None, Int, Float, String, Bool, Object };

struct Arg {
    std::variant<std::monostate, int, float, std::string, bool, Object*> value;

    Arg() = default;
    Arg(int v) : value(v) {}
    Arg(float v) : value(v) {}
    Arg(double v) : value(static_cast<float>(v)) {}
    // Without this overload a text literal would convert to bool, not to std::string.
    Arg(const char* v) : value(std::string(v)) {}
    Arg(std::string v) : value(std::move(v)) {}
    Arg(bool v) : value(v) {}
    Arg(Object* v) : value(v) {}

    ArgKind kind() const { return static_cast<ArgKind>(value.index()); }
    bool empty() const { return value.index() == 0; }
    std::string Describe() const;
};

}  // namespace engine
