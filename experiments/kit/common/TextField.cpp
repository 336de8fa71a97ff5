/*
 * Reads and writes the "text" field of a component of any registered class, and finds such
 * components in a hierarchy. Having a field of that name is the whole test for being a text
 * component; only Caption asks for the engine's own Text class.
 */
#include "experiments/kit/common/TextField.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace kit {

namespace {
const engine::FieldInfo* TextFieldOf(const engine::Component* c) {
    if (!c) return nullptr;
    const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c);
    return t ? t->FindField("text") : nullptr;
}
}  // namespace

bool SetText(engine::Component* c, const std::string& text) {
    const engine::FieldInfo* f = TextFieldOf(c);
    if (!f) return false;
    engine::ReadContext ctx;
    return f->read(c, engine::Json(text), ctx);
}

std::string GetText(const engine::Component* c) {
    const engine::FieldInfo* f = TextFieldOf(c);
    if (!f) return {};
    engine::WriteContext ctx;
    ctx.refOf = [](const engine::Object*) { return engine::Json(); };
    engine::Json j = f->write(c, ctx);
    // A missing field, a value that is not a string and an empty text all come back as an empty
    // string.
    return j.is_string() ? j.get<std::string>() : std::string();
}

// An object's own components are tried before its children, depth first. Without
// `includeInactive`, an inactive object ends the search of its whole branch.
engine::Component* FindTextComponent(engine::GameObject* go, bool includeInactive) {
    if (!go || (!includeInactive && !go->activeInHierarchy())) return nullptr;
    for (auto& c : go->components())
        if (TextFieldOf(c.get())) return c.get();
    for (engine::Transform* child : go->transform()->children())
        if (auto* t = FindTextComponent(child->gameObject(), includeInactive)) return t;
    return nullptr;
}

engine::Text* Caption(const engine::Component* control) {
    return control ? control->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace kit
