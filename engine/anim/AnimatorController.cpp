/*
 * Reads and writes controller parameters as JSON and turns each state's plain fields into a
 * playable clip. Prepare does the clip building once per controller, and animators call it when
 * they bind. The clips live in the controller's states, so animators sharing a controller share
 * them, along with events added later.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

namespace engine {

namespace {
// Indexed by the enum's value in both Read and Write, so the order must match
// AnimatorControllerParameterType.
const char* const kParameterTypes[] = {"Float", "Int", "Bool", "Trigger"};
}

// Fields left out keep the value p already has, and unknown ones add a warning without failing.
// ctx.where is extended by the key during each field, so that messages name the exact place.
bool Codec<AnimatorControllerParameter>::Read(const Json& j, AnimatorControllerParameter& p,
                                              ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected a parameter like {\"name\": \"Up\", \"type\": \"Bool\"}");
    std::string base = ctx.Where();
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.where = base + "." + it.key();
        const Json& v = it.value();
        bool ok = true;
        if (it.key() == "name") {
            ok = ReadValue(v, p.name, ctx);
        } else if (it.key() == "type") {
            bool found = false;
            for (int i = 0; i < 4; ++i)
                if (v.is_string() && v.get<std::string>() == kParameterTypes[i]) {
                    p.type = static_cast<AnimatorControllerParameterType>(i);
                    found = true;
                }
            if (!found)
                ok = ctx.Fail("unknown parameter type " + v.dump() + " (Float, Int, Bool or Trigger)");
        } else if (it.key() == "defaultFloat") {
            ok = ReadValue(v, p.defaultFloat, ctx);
        } else if (it.key() == "defaultInt") {
            ok = ReadValue(v, p.defaultInt, ctx);
        } else if (it.key() == "defaultBool") {
            ok = ReadValue(v, p.defaultBool, ctx);
        } else {
            ctx.warnings.push_back(ctx.Where() + ": unknown field");
        }
        if (!ok) return false;
    }
    ctx.where = base;
    // Checked after the path is restored, so the error points at the parameter as a whole.
    if (p.name.empty()) return ctx.Fail("a parameter needs a name");
    return true;
}

Json Codec<AnimatorControllerParameter>::Write(const AnimatorControllerParameter& p, WriteContext&) {
    return Json{{"name", p.name},
                {"type", kParameterTypes[static_cast<int>(p.type)]},
                {"defaultFloat", p.defaultFloat},
                {"defaultInt", p.defaultInt},
                {"defaultBool", p.defaultBool}};
}

// The first match wins. The pointer leads into states and dies when that vector reallocates.
const AnimatorState* AnimatorControllerLayer::FindState(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

// After the first call, changes to a state's length, curves or events no longer reach its clip. A
// state that already has a motion keeps it.
void AnimatorController::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    for (auto& layer : layers) {
        for (auto& s : layer.states) {
            if (s.motion) continue;
            auto clip = std::make_shared<AnimationClip>();
            clip->name = s.clip.empty() ? s.name : s.clip;
            clip->length = s.length;
            clip->curves = s.curves;
            // A given length wins. Otherwise curves ending at 0.8 s make a 0.8 s clip instead of
            // the default 1 s.
            if (!s.lengthGiven && LastKeyTime(s.curves) > 0) clip->length = LastKeyTime(s.curves);
            clip->isLooping = s.loop;
            for (auto& e : s.events) clip->AddEvent(e);
            s.motion = clip;
        }
        // This just reports. The transitions stay in the list, and Animator skips them when it
        // finds no state of that name.
        for (auto& t : layer.transitions) {
            if (!layer.FindState(t.to))
                Log::Warning("animation controller '" + name + "', layer '" + layer.name +
                             "': transition to unknown state '" + t.to + "' is ignored");
            if (!t.FromAnyState() && !layer.FindState(t.from))
                Log::Warning("animation controller '" + name + "', layer '" + layer.name +
                             "': transition from unknown state '" + t.from + "' is ignored");
        }
    }
}

// Prepares first so that the clips exist. The pointers are owned by the states' motion, and a clip
// shared by two states is listed twice.
std::vector<AnimationClip*> AnimatorController::animationClips() {
    Prepare();
    std::vector<AnimationClip*> out;
    for (auto& layer : layers)
        for (auto& s : layer.states)
            if (s.motion) out.push_back(s.motion.get());
    return out;
}

}  // namespace engine
