/*
 * Reads and writes a component's numeric field by name, going through the type registry and the
 * field's own codec instead of the component's class. A null component, an unregistered type or an
 * unknown field ends in false or nullopt.
 */
#include "experiments/kit/common/FieldAccess.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"

namespace kit {

namespace {
const engine::FieldInfo* FieldOf(const engine::Component* c, const std::string& name) {
    if (!c) return nullptr;
    const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c);
    return t ? t->FindField(name) : nullptr;
}
}  // namespace

bool SetFloatField(engine::Component* c, const std::string& field, float value) {
    const engine::FieldInfo* f = FieldOf(c, field);
    if (!f) return false;
    engine::ReadContext ctx;
    return f->read(c, engine::Json(value), ctx);
}

std::optional<float> GetFloatField(const engine::Component* c, const std::string& field) {
    const engine::FieldInfo* f = FieldOf(c, field);
    if (!f) return std::nullopt;
    engine::WriteContext ctx;
    // Object references are written as a default Json, which the number test below turns down.
    ctx.refOf = [](const engine::Object*) { return engine::Json(); };
    engine::Json j = f->write(c, ctx);
    if (!j.is_number()) return std::nullopt;
    return j.get<float>();
}

}  // namespace kit
