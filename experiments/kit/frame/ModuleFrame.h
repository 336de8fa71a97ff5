#pragma once
// A module's frame in one declaration per class. A module names itself once, in the namespace it
// is (letter for letter), and gives its settings record if it has one:
//
//   inline constexpr char kModule[] = "EffectsofHeating";   // scene prefix and bus channel
//   kit::LabFrameSettings Settings();                      // its differences from the kit
//   using Lab = kit::Module<kModule, Settings>;            // kit::Module<kModule> without settings
//
// and names each class it binds as a thin class of its own, a kit class or a class of its own:
//
//   class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
//   class Tracker : public Lab::Thin<Tracker, engine::Behaviour, "Tracker"> { ... };
//
// which gives the class its own `instance` (the last one awoken), the module's settings (or bus
// channel) from its constructor, and its scene name "EffectsofHeating.Controller". Register.cpp
// then registers the module's classes with `kit::RegisterThin<Lab, Controller, ...>()`, or one at a
// time with `kit::ClassOf<Lab, UIManager>()` when a class adds fields or methods, and its records
// with `kit::RecordOf<Lab, Question>("Question")`. The registration helpers need the registry
// whole (engine/reflect/Reflect.h), which the build gives every module's Register.cpp.
//
// `instance` is a static of `Thin<Lab, Self, ...>`, so each thin class (`Self`) has its own even
// when two bind the same kit class; a thin class that overrides Awake calls its Thin's Awake.
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/reflect/ReflectFwd.h"
#include "engine/reflect/TypeRegistry.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/common/GuidanceSteps.h"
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

// A kit object of a module without settings takes the module's name as its bus channel.
template <class T>
void ConfigureBus(T& object, const char* channel) {
    if constexpr (requires { object.bus = channel; }) object.bus = channel;
}

template <class Module, class Self, class Base, ClassName Name>
class Thin : public Base {
  public:
    using KitBase = Base;
    static constexpr const char* kClassName = Name.text;
    // The last one awoken (each thin class has its own).
    static inline engine::Ref<Self> instance;

    Thin() {
        if constexpr (requires { Module::Settings(); })
            Configure(static_cast<Base&>(*this), Module::Settings());
        else
            ConfigureBus(static_cast<Base&>(*this), Module::kName);
    }
    void Awake() override {
        instance = static_cast<Self*>(this);
        // The step and card names the module's code uses, checked against this scene once.
        CheckNamesInScene(Module::kName, this->gameObject());
        Base::Awake();
    }
};

// A module's description from its name (scene prefix and bus channel) and, optionally, the
// function that gives its settings record (any record: the tabbed lab's `LabFrameSettings`, the
// motor bench's `MotorProfile`, ...), with its thin classes, its bus and its named guidance steps
// and tour cards as members:
//
//   using Lab = kit::Module<kModule, Settings>;
//   class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
//   class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
//   inline const Lab::Step kSeatBattery{"SeatBattery"};
template <const char* Name, auto SettingsOf = nullptr>
struct Module {
    static constexpr const char* kName = Name;
    static constexpr bool kHasSettings = !std::is_null_pointer_v<decltype(SettingsOf)>;
    static auto Settings() requires kHasSettings { return SettingsOf(); }
    template <class Self, class Base, ClassName ClassNameOf>
    using Thin = kit::Thin<Module, Self, Base, ClassNameOf>;
    // The module bus on the module's channel: Lab::Bus::TriggerEvent("name", argument).
    using Bus = ChannelBus<Name>;
    // A guidance step and a tour card the module's code names (declared once, checked at load).
    using Step = GuidanceStep<Name>;
    using Card = TourCard<Name>;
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

// Registers a record (a value a scene writes inside a field) under "Module.Name".
template <class Module, class T>
engine::ClassBuilder<T> RecordOf(const std::string& name) {
    return engine::Record<T>(std::string(Module::kName) + "." + name);
}

// Registers thin classes that add nothing a scene names.
template <class Module, class... T>
void RegisterThin() {
    (ClassOf<Module, T>(), ...);
}

}  // namespace kit
