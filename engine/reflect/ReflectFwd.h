#pragma once
// Declarations of the registry's class builders, for a header that writes registration helpers
// (templates) without paying for the codecs: whatever calls the helpers includes Reflect.h.
#include <string>

namespace engine {

template <class T>
class ClassBuilder;

// Declares a class with its base (void for none). Components get a factory for scene files.
template <class T, class Base = void>
ClassBuilder<T> Class(const std::string& name);

// A plain record (a struct of fields) used inside components, like a guidance step.
template <class T>
ClassBuilder<T> Record(const std::string& name);

}  // namespace engine
