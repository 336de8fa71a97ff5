/*
 * Connects a script component to the current World, which keeps the hook lists, running routines
 * and delayed calls; the methods here mostly translate a request and pass it on with the behaviour
 * as owner. Calls by method name go through the type registry. Enabling and the base hooks
 * tolerate having no world, while the routine and invoke methods ask for the current one outright.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Behaviour::set_enabled(bool on) {
    // The world makes the change when there is one, as it keeps the hook lists; without one the
    // flag is simply set.
    if (World* w = World::CurrentOrNull())
        w->SetBehaviourEnabled(this, on);
    else
        enabled_ = on;
}

// Reached only when the class has no override, so the call itself tells the world that this hook
// is absent.
void Behaviour::Update() {
    if (World* w = World::CurrentOrNull()) w->HookAbsent(this, World::Hook::Update);
}
void Behaviour::FixedUpdate() {
    if (World* w = World::CurrentOrNull()) w->HookAbsent(this, World::Hook::FixedUpdate);
}
void Behaviour::LateUpdate() {
    if (World* w = World::CurrentOrNull()) w->HookAbsent(this, World::Hook::LateUpdate);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && Component::isActiveAndEnabled(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(const std::string& methodName, const Arg& arg) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(this);
    const MethodInfo* m = t ? t->FindMethod(methodName) : nullptr;
    // The method must be declared as returning a routine; an ordinary method of that name is
    // refused with the same warning.
    if (!m || !m->returnsRoutine) {
        Log::Warning("'" + GetName() + "' has no routine '" + methodName + "' to start by name");
        return {};
    }
    auto a = ConvertArg(arg, m->arg);
    if (!a) {
        Log::Warning("routine '" + methodName + "' cannot take " + arg.Describe());
        return {};
    }
    auto r = m->call(this, *a);
    if (!r) return {};
    // The name goes along with the routine so that StopCoroutine can later find it by that name.
    return World::Current().StartRoutine(this, std::move(*r), methodName);
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    // A routine whose state is already gone no longer locks, and stopping it does nothing.
    if (auto s = routine.State().lock()) World::Current().StopRoutine(s);
}

void Behaviour::StopCoroutine(const std::string& methodName) {
    World::Current().StopRoutines(this, &methodName);
}

void Behaviour::StopAllCoroutines() { World::Current().StopRoutines(this); }

void Behaviour::Invoke(const std::string& methodName, float delay) {
    // The -1 marks a call that does not repeat.
    World::Current().AddInvoke(this, methodName, delay, -1);
}

void Behaviour::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
    // Clamped so that a negative rate cannot be taken for the -1 of a single call: -1 becomes 0.
    World::Current().AddInvoke(this, methodName, delay, std::max(0.f, repeatRate));
}

void Behaviour::CancelInvoke() { World::Current().CancelInvokes(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& methodName) {
    World::Current().CancelInvokes(this, &methodName);
}
bool Behaviour::IsInvoking(const std::string& methodName) const {
    return World::Current().HasInvoke(this, &methodName);
}
bool Behaviour::IsInvoking() const { return World::Current().HasInvoke(this, nullptr); }

bool Behaviour::CallByName(const std::string& methodName, const Arg& arg) {
    return CallMethod(this, methodName, arg);
}

}  // namespace engine
