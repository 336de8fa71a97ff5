#pragma once
// A module's frame in one declaration per class. A module describes itself once:
//
//   struct Lab {
//       static constexpr char kName[] = "EffectsofHeating";  // scene prefix and bus channel
//       static kit::LabFrameSettings Settings();            // its differences from the kit
//   };
//
// and names each kit class it binds as a thin class of its own:
//
//   class Controller : public kit::Thin<Lab, Controller, kit::ActivityController, "Controller"> {};
//
// which gives the class its own `instance` (the last one awoken), the module's settings (or bus
// channel) from its constructor, and its scene name "EffectsofHeating.Controller". Register.cpp
// then registers the module's classes with `kit::RegisterThin<Lab, Controller, ...>()`, or one at a
// time with `kit::ClassOf<Lab, UIManager>()` when a class adds fields or methods.
//
// `instance` is a static of `Thin<Lab, Self, ...>`, so each thin class (`Self`) has its own even
// when two bind the same kit class; a thin class that overrides Awake calls its Thin's Awake.
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace kit {

// A class name as a template argument.
template <std::size_t N>
struct ClassName {
    char text[N]{};
    constexpr ClassName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// Gives a kit object the module's profile: the settings record where the class has one, else the
// bus channel where it has one. A family with a profile of its own (the motor bench's) takes it the
// same way, from a module whose Settings() returns that profile.
template <class T, class S>
void Configure(T& object, const S& s) {
    if constexpr (requires { object.settings = s; })
        object.settings = s;
    else if constexpr (requires { object.bus = s.bus; })
        object.bus = s.bus;
}

template <class Module, class Self, class Base, ClassName Name>
class Thin : public Base {
  public:
    using KitBase = Base;
    static constexpr const char* kClassName = Name.text;
    // The last one awoken (each thin class has its own).
    static inline engine::Ref<Self> instance;

    Thin() { Configure(static_cast<Base&>(*this), Module::Settings()); }
    void Awake() override {
        instance = static_cast<Self*>(this);
        Base::Awake();
    }
};

// A module's description from its name (scene prefix and bus channel) and its settings, with its
// thin classes as a member template:
//
//   using Lab = kit::Module<kBusChannel, LabSettings>;
//   class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
template <const char* Name, LabFrameSettings (*SettingsOf)()>
struct Module {
    static constexpr const char* kName = Name;
    static LabFrameSettings Settings() { return SettingsOf(); }
    template <class Self, class Base, ClassName ClassNameOf>
    using Thin = kit::Thin<Module, Self, Base, ClassNameOf>;
};

// The scene name of a module's thin class: "Module.Class".
template <class Module, class T>
std::string SceneName() {
    return std::string(Module::kName) + "." + T::kClassName;
}

// Registers one thin class under its scene name, with its kit class as base.
template <class Module, class T>
engine::ClassBuilder<T> ClassOf() {
    return engine::Class<T, typename T::KitBase>(SceneName<Module, T>());
}

// Registers thin classes that add nothing a scene names.
template <class Module, class... T>
void RegisterThin() {
    (ClassOf<Module, T>(), ...);
}

}  // namespace kit
