/*
 * Loads, saves, copies and calls the listeners that scene data binds to an event. Reading and
 * copying both end in the same binding check, so a listener with a target enters a list only if
 * its method is declared and its argument count fits. Calling looks the method up again by name on
 * the live target, and goes through World::Guard one listener at a time. Reading and writing
 * mirror each other, and copying is meant to give what a write followed by a read would.
 */
#include "engine/events/Event.h"

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

namespace engine {

namespace {

// The method a listener names: the target's own, else (on an object) its first component's.
const MethodInfo* BoundMethod(Object* o, const std::string& name) {
    // The object's own method wins over its components'. An object without type information is
    // still searched through its components when it is a GameObject.
    const TypeInfo* t = TypeRegistry::Get().TypeOf(o);
    if (const MethodInfo* m = t ? t->FindMethod(name) : nullptr) return m;
    if (auto* go = dynamic_cast<GameObject*>(o))
        for (auto& comp : go->components())
            if (auto* ct = TypeRegistry::Get().TypeOf(comp.get()))
                if (const MethodInfo* m = ct->FindMethod(name)) return m;
    return nullptr;
}

// Why a listener cannot be bound to its target (empty when it can): the method must be declared, and
// a method of several parameters takes one argument each, and only it takes a list.
std::string BindingFault(Object* o, const PersistentCall& pc) {
    // A listener without a target passes: it stays in the list and InvokePersistent skips it.
    if (!o) return {};
    const MethodInfo* m = BoundMethod(o, pc.method);
    if (!m) return "target has no method '" + pc.method + "' that can be called by name";
    // The first half compares kinds, the second counts. A one-parameter method given a list of two
    // fails the first; a three-parameter method given a list of two passes it and fails the
    // second. A single argument, or none, is not checked against a method that does not take
    // several, since the event's own argument may fill it at call time.
    if (m->TakesSeveral() != !pc.arguments.empty() ||
        (m->TakesSeveral() && m->params.size() != pc.arguments.size()))
        return "method '" + pc.method + "' takes " + std::to_string(m->Arity()) + " argument(s), not " +
               std::to_string(pc.arguments.empty() ? (pc.hasArgument ? 1 : 0) : pc.arguments.size());
    return {};
}

// A listener with several arguments: on an object without such a method of its own, every
// component that has one is called, as a message would reach them.
void CallSeveral(Object* t, const std::string& method, const std::vector<Arg>& args) {
    auto* go = dynamic_cast<GameObject*>(t);
    const TypeInfo* own = TypeRegistry::Get().TypeOf(t);
    if (!go || (own && own->FindMethod(method))) {
        CallMethodWithArgs(t, method, args);
        return;
    }
    // The pointers are gathered first because a receiver may add or remove components, which would
    // upset a loop over the live list. They stay readable after a destroy because this runs inside
    // Guard, which keeps destroyed objects in memory until the frame's deferred destroys.
    std::vector<Component*> list;
    for (auto& c : go->components()) list.push_back(c.get());
    for (Component* c : list) {
        if (c->IsDestroyed()) continue;  // an earlier receiver destroyed it
        if (auto* ct = TypeRegistry::Get().TypeOf(c); ct && ct->FindMethod(method))
            CallMethodWithArgs(c, method, args);
    }
}

// One static argument as scene data writes it.
template <class J>
bool ReadArgument(const J& a, Arg& out, ReadContext& ctx) {
    // Integers must be tested before numbers in general, which include them: 5 becomes an int and
    // 5.0 a float. Null matches no branch and is refused, so callers deal with it beforehand.
    bool ok = true;
    if (a.is_boolean())
        out = Arg(a.template get<bool>());
    else if (a.is_number_integer())
        out = Arg(a.template get<int>());
    else if (a.is_number())
        out = Arg(a.template get<float>());
    else if (a.is_string())
        out = Arg(a.template get<std::string>());
    else if (a.is_object()) {
        Object* ao = ResolveRef(a, ctx, ok);
        if (!ok) return false;
        out = Arg(ao);
    } else
        return ctx.Fail("unsupported event argument");
    return true;
}

Json WriteArgument(const Arg& arg, WriteContext& ctx) {
    Json e;
    std::visit(
        [&](auto&& v) {
            using V = std::decay_t<decltype(v)>;
            // An empty argument and a null object are both written as null, which a single
            // "argument" reads back as not given.
            if constexpr (std::is_same_v<V, std::monostate>)
                e = nullptr;
            else if constexpr (std::is_same_v<V, Object*>)
                e = v ? ctx.refOf(v) : Json();
            else
                e = v;
        },
        arg.value);
    return e;
}

// One static argument for a copy, as writing and reading it back gives it: false when it would be
// written empty (nothing, or an object left out of the copy).
bool CopyArgument(const Arg& from, Arg& to, CopyContext& ctx) {
    // On false, "to" is left as it was.
    if (from.empty()) return false;
    if (from.kind() == ArgKind::Object) {
        Object* o = std::get<Object*>(from.value);
        Object* mapped = o ? ctx.Map(o) : nullptr;
        if (!mapped) return false;
        to = Arg(mapped);
        return true;
    }
    to = from;
    return true;
}

}  // namespace

void detail::InvokePersistent(const std::vector<PersistentCall>& calls, const Arg* dynamicArg) {
    // Iterates over a copy because a listener may change the event's list or destroy the object
    // that holds it.
    auto copy = calls;
    for (auto& c : copy) {
        Object* t = c.target.get();  // null once an earlier listener destroyed it
        if (!t || t->IsDestroyRequested()) continue;
        // The static argument takes precedence: with 5 in the scene and an event raised with 7,
        // the method gets 5; without a static one it gets 7, and from an event without arguments
        // an empty Arg. A listener with an argument list ignores this value.
        Arg a = c.hasArgument ? c.argument : (dynamicArg ? *dynamicArg : Arg());
        // A throw is logged under the method's name and ends only this listener; the loop goes on
        // to the next.
        World::Guard(t, c.method.c_str(), [&] {
            if (!c.arguments.empty()) {
                CallSeveral(t, c.method, c.arguments);
                return;
            }
            if (auto* go = dynamic_cast<GameObject*>(t)) {
                // A GameObject target: its own methods, then its components'.
                const TypeInfo* ti = TypeRegistry::Get().TypeOf(go);
                if (ti && ti->FindMethod(c.method))
                    CallMethod(go, c.method, a);
                else
                    go->SendMessage(c.method, a);
            } else {
                CallMethod(t, c.method, a);
            }
        });
    }
}

namespace {
template <class J>
bool ReadCallList(const J& list, std::vector<PersistentCall>& out, ReadContext& ctx) {
    // On failure "out" keeps the listeners read before the bad one.
    if (!list.is_array()) return ctx.Fail("expected a list of event listeners");
    size_t i = 0;
    for (auto item = list.begin(), end = list.end(); item != end; ++item, ++i) {
        const J& c = *item;
        // Puts the listener's index in front of the message, so an error in the third listener
        // starts with [2]. Errors from nested reads come back through here as ctx.error to gain
        // the same prefix.
        auto fail = [&](const std::string& msg) {
            ctx.Fail(msg);
            ctx.Prepend("[" + std::to_string(i) + "]");
            return false;
        };
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string())
            return fail("an event listener needs a target and a method");
        PersistentCall pc;
        bool ok = true;
        auto target = c.find("target");
        Object* o = target != c.end() ? ResolveRef(*target, ctx, ok) : nullptr;
        if (!ok) return fail(ctx.error);
        pc.target = Ref<Object>(o);
        pc.method = c["method"].template get<std::string>();
        // A null "argument" counts as absent, so the listener then takes the event's own argument.
        if (auto a = c.find("argument"); a != c.end() && !a->is_null()) {
            pc.hasArgument = true;
            if (!ReadArgument(*a, pc.argument, ctx)) return fail(ctx.error);
        }
        if (auto a = c.find("arguments"); a != c.end()) {
            if (pc.hasArgument) return fail("an event listener has either \"argument\" or \"arguments\"");
            // A single value belongs in "argument"; the list form is kept for methods of several
            // parameters.
            if (!a->is_array() || a->size() < 2) return fail("\"arguments\" is a list of two or more");
            for (const J& one : *a) {
                Arg arg;
                if (one.is_null() || !ReadArgument(one, arg, ctx))
                    return fail(one.is_null() ? "an argument is empty" : ctx.error);
                pc.arguments.push_back(std::move(arg));
            }
        }
        // Only declared methods can be bound; say so when the scene is read, not when clicked.
        if (std::string fault = BindingFault(o, pc); !fault.empty()) return fail(fault);
        out.push_back(std::move(pc));
    }
    return true;
}
}  // namespace

template <class J>
bool ReadPersistentCalls(const J& j, std::vector<PersistentCall>& out, ReadContext& ctx) {
    out.clear();
    // Null means no listeners. Otherwise the list may stand alone or under "calls"; an object
    // without "calls" is refused as not being a list.
    if (j.is_null()) return true;
    if (j.is_object() && j.contains("calls")) return ReadCallList(j["calls"], out, ctx);
    return ReadCallList(j, out, ctx);
}
// The template's body is visible only in this file, so each JSON type that callers read from must
// be instantiated here or linking fails.
template bool ReadPersistentCalls(const Json&, std::vector<PersistentCall>&, ReadContext&);
template bool ReadPersistentCalls(const ParsedValue&, std::vector<PersistentCall>&, ReadContext&);

bool CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CopyContext& ctx) {
    std::vector<PersistentCall> out;
    out.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        const PersistentCall& c = from[i];
        auto fail = [&](const std::string& msg) { return ctx.Fail("[" + std::to_string(i) + "]: " + msg); };
        PersistentCall pc;
        // A target that does not map gives a null handle; the listener is still copied, keeping
        // its place in the list.
        Object* o = c.target ? ctx.Map(c.target.get()) : nullptr;
        pc.target = Ref<Object>(o);
        pc.method = c.method;
        // A single argument that cannot be copied is dropped and the copy falls back to the
        // event's own argument. In a list the same case fails the whole copy, since dropping one
        // would shift the others.
        pc.hasArgument = c.hasArgument && CopyArgument(c.argument, pc.argument, ctx);
        if (!c.arguments.empty()) {
            if (pc.hasArgument) return fail("an event listener has either \"argument\" or \"arguments\"");
            if (c.arguments.size() < 2) return fail("\"arguments\" is a list of two or more");
            for (const Arg& one : c.arguments) {
                Arg arg;
                if (!CopyArgument(one, arg, ctx)) return fail("an argument is empty");
                pc.arguments.push_back(std::move(arg));
            }
        }
        if (std::string fault = BindingFault(o, pc); !fault.empty()) return fail(fault);
        out.push_back(std::move(pc));
    }
    // The destination changes only once every listener has been copied, so a failure leaves it
    // intact.
    to = std::move(out);
    return true;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& c : calls) {
        Json e;
        e["target"] = c.target ? ctx.refOf(c.target.get()) : Json();
        e["method"] = c.method;
        // The argument keys are written only when set, because their absence is what tells the
        // reader to use the event's own argument.
        if (c.hasArgument) e["argument"] = WriteArgument(c.argument, ctx);
        if (!c.arguments.empty()) {
            Json list = Json::array();
            for (const Arg& arg : c.arguments) list.push_back(WriteArgument(arg, ctx));
            e["arguments"] = list;
        }
        a.push_back(e);
    }
    return a;
}

}  // namespace engine
