#include "engine/events/Event.h"

#include "engine/core/Log.h"

namespace engine {

void detail::InvokePersistent(const std::vector<PersistentCall>& calls, const Arg* dynamicArg) {
    auto copy = calls;
    for (auto& c : copy) {
        Object* t = c.target.get();
        if (!t || t->IsDestroyRequested()) continue;
        Arg a = c.hasArgument ? c.argument : (dynamicArg ? *dynamicArg : Arg());
        World::Guard(t, c.method.c_str(), [&] {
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

bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& out, ReadContext& ctx) {
    out.clear();
    if (j.is_null()) return true;
    const Json* list = &j;
    if (j.is_object() && j.contains("calls")) list = &j["calls"];
    if (!list->is_array()) return ctx.Fail("expected a list of event listeners");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& c = (*list)[i];
        auto fail = [&](const std::string& msg) {
            ctx.Fail(msg);
            ctx.Prepend("[" + std::to_string(i) + "]");
            return false;
        };
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string())
            return fail("an event listener needs a target and a method");
        PersistentCall pc;
        bool ok = true;
        Object* o = ResolveRef(c.value("target", Json()), ctx, ok);
        if (!ok) return fail(ctx.error);
        pc.target = Ref<Object>(o);
        pc.method = c["method"].get<std::string>();
        if (auto a = c.find("argument"); a != c.end() && !a->is_null()) {
            pc.hasArgument = true;
            if (a->is_boolean())
                pc.argument = Arg(a->get<bool>());
            else if (a->is_number_integer())
                pc.argument = Arg(a->get<int>());
            else if (a->is_number())
                pc.argument = Arg(a->get<float>());
            else if (a->is_string())
                pc.argument = Arg(a->get<std::string>());
            else if (a->is_object()) {
                Object* ao = ResolveRef(*a, ctx, ok);
                if (!ok) return fail(ctx.error);
                pc.argument = Arg(ao);
            } else
                return fail("unsupported event argument");
        }
        // Only declared methods can be bound; say so when the scene is read, not when clicked.
        if (o) {
            const TypeInfo* t = TypeRegistry::Get().TypeOf(o);
            bool found = t && t->FindMethod(pc.method);
            if (!found)
                if (auto* go = dynamic_cast<GameObject*>(o))
                    for (auto& comp : go->components())
                        if (auto* ct = TypeRegistry::Get().TypeOf(comp.get());
                            ct && ct->FindMethod(pc.method))
                            found = true;
            if (!found) return fail("target has no method '" + pc.method + "' that can be called by name");
        }
        out.push_back(std::move(pc));
    }
    return true;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& c : calls) {
        Json e;
        e["target"] = c.target ? ctx.refOf(c.target.get()) : Json();
        e["method"] = c.method;
        if (c.hasArgument) {
            std::visit(
                [&](auto&& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::monostate>)
                        e["argument"] = nullptr;
                    else if constexpr (std::is_same_v<V, Object*>)
                        e["argument"] = v ? ctx.refOf(v) : Json();
                    else
                        e["argument"] = v;
                },
                c.argument.value);
        }
        a.push_back(e);
    }
    return a;
}

}  // namespace engine
