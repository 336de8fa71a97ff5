/*
 * Puts animated values on live objects, from transforms and active flags to material properties,
 * blend shapes and registered component fields. A curve takes the same two steps whether it is
 * read or written: ObjectOf follows its path from the root, then Access moves the value in or out.
 * ApplyCurves reads the starting values on the first blended call and keeps them in the caller's
 * FadeStart, so the caller has to clear that before another fade begins. A write that fails is
 * logged once for its root name and curve, while a failed read stays silent.
 */
#include "engine/anim/CurveSampler.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::detail {

namespace {

using Target = AnimationCurve::Target;

// A curve's object, or null (reported once per curve).
GameObject* ObjectOf(GameObject* root, const AnimationCurve& c) {
    Transform* from = root->transform();
    std::string_view rest = c.path;
    // "../" climbs to the parent first, for apparatus beside the animated part.
    while (rest.substr(0, 3) == "../" || rest == "..") {
        // Climbing past the top leaves `from` null for the remaining steps, and the lookup then
        // gives null.
        from = from ? from->parent() : nullptr;
        // "../../Lamp" climbs twice and leaves "Lamp". A bare ".." has only two characters, hence
        // the min: remove_prefix must not take more than the view holds.
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
    }
    if (!from) return nullptr;
    // Nothing left to find means the object reached so far: the root for an empty path, its parent
    // for "..".
    if (rest.empty()) return from->gameObject();
    Transform* t = from->Find(std::string(rest));
    return t ? t->gameObject() : nullptr;
}

void ReportOnce(const AnimationClip& clip, const AnimationCurve& c, GameObject* root,
                const std::string& why) {
    // The list of told keys sits on the clip, which several roots may play, so the root's name is
    // part of the key. Roots with the same name share one report.
    std::string key = root->name + "/" + c.path + ":" + c.property;
    auto& told = clip.reportedCurves;
    if (std::find(told.begin(), told.end(), key) != told.end()) return;
    told.push_back(key);
    Log::Warning("clip '" + clip.name + "' on '" + root->name + "': curve " +
                 (c.path.empty() ? std::string() : "'" + c.path + "' ") + "'" + c.property + "' " + why);
}

int BlendShapeIndex(SkinnedMeshRenderer* r, const std::string& name) {
    if (auto mesh = r->sharedMesh()) {
        int i = mesh->GetBlendShapeIndex(name);
        if (i >= 0) return i;
    }
    // A name the mesh does not know may still be an index: "3" gives 3, while "3a" stops at the
    // 'a' and gives -1. The empty name needs its own test, because strtol ends on the terminator
    // there too.
    char* end = nullptr;
    long i = std::strtol(name.c_str(), &end, 10);
    return end && *end == 0 && !name.empty() && i >= 0 ? static_cast<int>(i) : -1;
}

// "main.startSize" gives two keys, an empty string none, and a trailing dot adds no empty key.
std::vector<std::string> Split(const std::string& dotted) {
    std::vector<std::string> out;
    for (size_t from = 0; from < dotted.size();) {
        size_t dot = dotted.find('.', from);
        if (dot == std::string::npos) dot = dotted.size();
        out.push_back(dotted.substr(from, dot - from));
        from = dot + 1;
    }
    return out;
}

// Finds a registered field of numbers, "main.startSize" walking into records.
Json FieldJson(Component* comp, const FieldInfo& f, const std::string& rest, bool& ok) {
    WriteContext w;
    // Object references are written as null, since only numbers are wanted from the result.
    w.refOf = [](const Object*) { return Json(); };
    Json j = f.write(comp, w);
    for (const std::string& key : Split(rest)) {
        if (!j.is_object() || !j.contains(key)) return ok = false, Json();
        j = j[key];
    }
    return j;
}

// Reads (out != null) or writes (in != null) a curve's value; false when there is nothing to drive.
bool Access(GameObject* go, const AnimationCurve& c, float* out, const float* in, std::string& why) {
    const int n = c.dims();
    auto vec = [&](Vector3& v) {
        float* p[3] = {&v.x, &v.y, &v.z};
        for (int d = 0; d < n; ++d) {
            // A negative axis takes the components in order. Otherwise the axis picks the one
            // component: a one-dimensional curve with axis 1 moves only y, to or from element 0.
            float& slot = *p[c.axis < 0 ? d : c.axis];
            if (out) out[d] = slot;
            if (in) slot = in[d];
        }
    };
    Transform* t = go->transform();
    switch (c.target) {
        case Target::Position:
            vec(t->localPosition);
            return true;
        case Target::Scale:
            vec(t->localScale);
            return true;
        case Target::Rotation: {
            // The angles are changed in a copy and set back whole, so a curve on one axis keeps
            // the other two as they stand.
            Vector3 e = t->localEulerAngles();
            vec(e);
            if (in) t->SetLocalEulerAngles(e);
            return true;
        }
        case Target::Active:
            if (out) out[0] = go->activeSelf() ? 1.f : 0.f;
            // SetActive is called only on a change, not at every sample. The switch is at one
            // half: a mix at 0.4 is inactive, at 0.5 active.
            if (in && go->activeSelf() != (in[0] >= 0.5f)) go->SetActive(in[0] >= 0.5f);
            return true;
        case Target::MaterialValue: {
            auto* r = go->GetComponent<Renderer>();
            if (!r) return why = "has no renderer to colour", false;
            if (n == 1) {
                if (out) out[0] = r->GetDrawnFloat(c.name);
                if (in) r->propertyBlock().SetFloat(c.name, in[0]);
            } else {
                // Starting from the present colour lets a three-dimensional curve keep the alpha
                // it does not drive. The change goes to the renderer's property block.
                Color col = r->GetDrawnColor(c.name);
                float* p[4] = {&col.r, &col.g, &col.b, &col.a};
                for (int d = 0; d < n; ++d) {
                    if (out) out[d] = *p[d];
                    if (in) *p[d] = in[d];
                }
                if (in) r->propertyBlock().SetColor(c.name, col);
            }
            return true;
        }
        case Target::BlendShape: {
            auto* r = go->GetComponent<SkinnedMeshRenderer>();
            // A missing renderer and an unknown shape both end as -1 and share one message.
            int i = r ? BlendShapeIndex(r, c.name) : -1;
            if (i < 0) return why = "has no blend shape '" + c.name + "'", false;
            if (out) out[0] = r->GetBlendShapeWeight(i);
            if (in) r->SetBlendShapeWeight(i, in[0]);
            return true;
        }
        case Target::Field: {
            Component* comp = go->GetComponent(c.typeName);
            if (!comp) return why = "finds no " + c.typeName, false;
            const TypeInfo* type = TypeRegistry::Get().TypeOf(comp);
            size_t dot = c.name.find('.');
            // Only the part before the first dot names the registered field; without a dot, substr
            // takes the whole name.
            const FieldInfo* f = type ? type->FindField(c.name.substr(0, dot)) : nullptr;
            if (!f) return why = "finds no field", false;
            std::string rest = dot == std::string::npos ? std::string() : c.name.substr(dot + 1);
            bool ok = true;
            // The present value is fetched for a write as well, because its shape is what the
            // curve's dimensions are checked against. A three-number field under a two-dimensional
            // curve is refused before anything changes.
            Json now = FieldJson(comp, *f, rest, ok);
            bool numbers = now.is_number() ? n == 1 : now.is_array() && static_cast<int>(now.size()) == n;
            if (now.is_array())
                for (auto& x : now) numbers = numbers && x.is_number();
            if (!ok || !numbers) return why = "is not a field of " + std::to_string(n) + " number(s)", false;
            for (int d = 0; d < n && out; ++d) out[d] = (n == 1 ? now : now[d]).get<float>();
            if (!in) return true;
            Json value = n == 1 ? Json(in[0]) : Json(std::vector<float>(in, in + n));
            // Wrap the value in the records it sits in: {"main": {"startSize": 2}} sets one field.
            std::vector<std::string> keys = Split(rest);
            // Wrapping runs from the last key outwards. The keys leave out the field's own name,
            // so for "main.startSize" the field main is given {"startSize": 2}.
            for (auto k = keys.rbegin(); k != keys.rend(); ++k) value = Json{{*k, value}};
            ReadContext rc;
            if (!f->read(comp, value, rc)) return why = "could not be set: " + rc.error, false;
            return true;
        }
    }
    return false;
}

}  // namespace

// `out` needs room for the curve's dims() floats. The reason for a failure is dropped here.
bool ReadCurveValue(GameObject* root, const AnimationCurve& curve, float* out) {
    GameObject* go = root ? ObjectOf(root, curve) : nullptr;
    std::string why;
    return go && Access(go, curve, out, nullptr, why);
}

float CurveTime(const AnimationClip& clip, float time) {
    if (clip.length <= 0) return 0.f;
    if (clip.isLooping) {
        // fmod keeps the sign of the time, so negative times are shifted up: with length 2, a time
        // of 5 shows 1 and -0.5 shows 1.5. A time equal to the length shows 0.
        float t = std::fmod(time, clip.length);
        return t < 0 ? t + clip.length : t;
    }
    return std::clamp(time, 0.f, clip.length);
}

void ApplyCurves(GameObject* root, const AnimationClip* from, float fromTime, const AnimationClip& to,
                 float toTime, float weight, FadeStart& start) {
    if (!root) return;
    const bool blend = from && weight < 1.f;
    // Taken once and before this call writes anything; on later calls the objects already hold
    // mixed values. An entry stays empty when its curve finds nothing to read.
    if (blend && !start.taken) {
        start.taken = true;
        start.values.assign(to.curves.size(), {});
        for (size_t i = 0; i < to.curves.size(); ++i) {
            const AnimationCurve& c = to.curves[i];
            GameObject* go = ObjectOf(root, c);
            std::string why;
            std::vector<float> v(c.dims());
            if (go && Access(go, c, v.data(), nullptr, why)) start.values[i] = std::move(v);
        }
    }
    // A write can run other code, such as an activation, that destroys the root. Each curve checks
    // this first, and the rest are then skipped without a report.
    Ref<GameObject> alive(root);
    // Four floats is the most a curve may produce here.
    float a[4], b[4];
    auto apply = [&](const AnimationClip& clip, const AnimationCurve& c, const float* v) {
        GameObject* go = alive ? ObjectOf(root, c) : nullptr;
        if (!go) {
            if (alive) ReportOnce(clip, c, root, "finds no object there");
            return;
        }
        std::string why;
        if (!Access(go, c, nullptr, v, why)) ReportOnce(clip, c, root, why);
    };
    const float tTo = CurveTime(to, toTime);
    for (size_t i = 0; i < to.curves.size(); ++i) {
        const AnimationCurve& c = to.curves[i];
        c.Evaluate(tTo, b);
        if (blend) {
            const AnimationCurve* other = nullptr;
            // There is no early exit, so the last matching curve wins.
            for (auto& o : from->curves)
                if (o.SameValue(c) && o.dims() == c.dims()) other = &o;
            if (other) {
                other->Evaluate(CurveTime(*from, fromTime), a);
            } else if (i < start.values.size() && !start.values[i].empty()) {
                std::copy(start.values[i].begin(), start.values[i].end(), a);
            } else {
                // With nothing to fade from, both ends of the mix are the same and the value goes
                // on at full strength.
                std::copy(b, b + c.dims(), a);
            }
            // From 2 to 6 at weight 0.25 gives 2 + 4 * 0.25 = 3.
            for (int d = 0; d < c.dims(); ++d) b[d] = a[d] + (b[d] - a[d]) * weight;
        }
        apply(to, c, b);
    }
    if (!blend) return;
    // Values only the old clip drives are written unweighted during the fade. Once the weight
    // reaches 1 they are no longer written and stay where they were.
    for (auto& o : from->curves) {
        bool shared = std::any_of(to.curves.begin(), to.curves.end(), [&](const AnimationCurve& c) {
            return c.SameValue(o) && c.dims() == o.dims();
        });
        if (shared) continue;
        o.Evaluate(CurveTime(*from, fromTime), a);
        apply(*from, o, a);
    }
}

}  // namespace engine::detail
