/*
 * Turns keyframe curves from scene data into numbers at a given time, and back into scene data.
 * Read collects the text fields, has ParseProperty work out which value the curve drives, and only
 * then reads the keys, because the count of numbers a key may hold depends on that target.
 * Evaluate relies on what Read has checked: keys in time order, each with as many numbers as the
 * first. Curves built in code have to keep the same rules themselves.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/reflect/Codec.h"

namespace engine {

namespace {

// Indexed by CurveInterpolation in both directions, so the order here must match the enum.
const char* const kInterpolations[] = {"linear", "constant", "smooth"};

// The slope at key i for smooth curves: through the neighbours, flat at the ends and at a turn.
float SmoothSlope(const std::vector<CurveKey>& k, size_t i, int d) {
    if (i == 0 || i + 1 >= k.size()) return 0.f;
    float before = k[i].value[d] - k[i - 1].value[d], after = k[i + 1].value[d] - k[i].value[d];
    if (before * after <= 0) return 0.f;  // a peak or a trough stays put, no overshoot
    // The slope is in value per second over both neighbouring spans: keys (0 s, 0), (1 s, 1) and
    // (3 s, 4) give the middle one 4 / 3. Evaluate multiplies it by its own span.
    float span = k[i + 1].time - k[i - 1].time;
    return span > 0 ? (k[i + 1].value[d] - k[i - 1].value[d]) / span : 0.f;
}

// The count of numbers left in `out` tells later checks what was written: a flag or a number gives
// one, a colour text four, a list as many as it has.
template <class J>
bool ReadKeyValue(const J& v, KeyValue& out, ReadContext& ctx) {
    out.clear();
    if (v.is_boolean()) return out.push_back(v.template get<bool>() ? 1.f : 0.f), true;
    if (v.is_number()) return out.push_back(v.template get<float>()), true;
    if (v.is_string()) {
        Color c;
        if (!Codec<Color>::Read(v, c, ctx)) return false;
        for (float x : {c.r, c.g, c.b, c.a}) out.push_back(x);
        return true;
    }
    // The size is checked before the loop because push_back refuses a fifth number without
    // reporting an error.
    if (v.is_array() && !v.empty() && v.size() <= KeyValue::kMost) {
        for (const auto& x : v) {
            if (!x.is_number()) return ctx.Fail("expected numbers in a key's value");
            out.push_back(x.template get<float>());
        }
        return true;
    }
    return ctx.Fail("expected a key's value: a number, true or false, 1 to 4 numbers, or a colour");
}

template <class J>
bool ReadKey(const J& k, CurveKey& key, ReadContext& ctx) {
    auto read = [&](const J& t, const J& v) {
        // A time that is not a number becomes -1, so it fails the same check as a negative one.
        const float time = t.is_number() ? t.template get<float>() : -1.f;
        if (!std::isfinite(time) || time < 0) return ctx.Fail("a key's time must be a number of seconds from 0");
        key.time = time;
        return ReadKeyValue(v, key.value, ctx);
    };
    if (k.is_array() && k.size() == 2) return read(k[0], k[1]);
    if (k.is_object() && k.contains("time") && k.contains("value")) return read(k["time"], k["value"]);
    return ctx.Fail("expected a key like [time, value] or {\"time\": 0, \"value\": 1}");
}

}  // namespace

// `out` needs room for dims() numbers, four at most; without keys it is left untouched.
void AnimationCurve::Evaluate(float time, float* out) const {
    const int n = dims();
    if (n == 0) return;
    if (time <= keys.front().time || keys.size() == 1) {
        std::copy(keys.front().value.begin(), keys.front().value.end(), out);
        return;
    }
    if (time >= keys.back().time) {
        std::copy(keys.back().value.begin(), keys.back().value.end(), out);
        return;
    }
    // The last key at or before `time`.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    // With `time` strictly between the first and last key, both i and i + 1 are valid. Of several
    // keys at one time the last is taken: with keys at 0, 1, 1 and 2, time 1 gives i = 2, so the
    // value jumps there.
    size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    const CurveKey &a = keys[i], &b = keys[i + 1];
    const float span = b.time - a.time;
    const float u = span > 0 ? (time - a.time) / span : 1.f;
    // A flag has no halfway state: with false at 0 and true at 2, time 1.9 still gives 0.
    const bool hold = interpolation == CurveInterpolation::Constant || target == Target::Active;
    for (int d = 0; d < n; ++d) {
        if (hold) {
            out[d] = a.value[d];
        } else if (interpolation == CurveInterpolation::Smooth) {
            // Cubic Hermite blend. The slopes are scaled by `span` because u runs from 0 to 1 and
            // not in seconds. For two keys of 0 and 10 both slopes are flat, so u = 0.25 gives
            // 1.5625 where linear gives 2.5.
            float u2 = u * u, u3 = u2 * u;
            float m0 = SmoothSlope(keys, i, d) * span, m1 = SmoothSlope(keys, i + 1, d) * span;
            out[d] = (2 * u3 - 3 * u2 + 1) * a.value[d] + (u3 - 2 * u2 + u) * m0 +
                     (-2 * u3 + 3 * u2) * b.value[d] + (u3 - u2) * m1;
        } else {
            out[d] = a.value[d] + (b.value[d] - a.value[d]) * u;
        }
    }
}

// Clears the results of an earlier parse first, but `target` keeps its old value on failure, so it
// means something only after true.
bool AnimationCurve::ParseProperty(std::string& error) {
    const std::string& p = property;
    axis = -1;
    name.clear();
    typeName.clear();
    constexpr std::string_view kAxes = "xyz";
    auto transformProperty = [&](std::initializer_list<std::string_view> names, Target t) {
        for (std::string_view b : names) {
            if (p == b) return target = t, true;
            // Matches the name plus a dot and one axis letter: "localPosition.y" sets axis 1,
            // while "localPosition.w" is no match and goes on to the later rules.
            if (p.size() == b.size() + 2 && p.compare(0, b.size(), b) == 0 && p[b.size()] == '.' &&
                kAxes.find(p.back()) != std::string_view::npos) {
                axis = static_cast<int>(kAxes.find(p.back()));
                return target = t, true;
            }
        }
        return false;
    };
    if (transformProperty({"localPosition", "position"}, Target::Position) ||
        transformProperty({"localEulerAngles", "rotation"}, Target::Rotation) ||
        transformProperty({"localScale", "scale"}, Target::Scale))
        return true;
    if (p == "active" || p == "m_IsActive") return target = Target::Active, true;
    auto after = [&](std::string_view pre) -> std::optional<std::string_view> {
        // Something must follow the prefix: a bare "material." is not taken as a material
        // property.
        if (p.size() > pre.size() && p.compare(0, pre.size(), pre) == 0)
            return std::string_view(p).substr(pre.size());
        return std::nullopt;
    };
    if (auto m = after("material.")) {
        target = Target::MaterialValue;
        name = *m == "color" ? std::string_view("_Color") : *m;
        return true;
    }
    if (auto b = after("blendShape.")) {
        target = Target::BlendShape;
        name = *b;
        return true;
    }
    // "<Component>.<field>[.<field>]": the longest registered component type in front.
    for (size_t dot = p.rfind('.'); dot != std::string::npos && dot > 0; dot = p.rfind('.', dot - 1)) {
        // Tried from the last dot backwards: "ParticleSystem.main.startSize" first looks up
        // "ParticleSystem.main", then "ParticleSystem", leaving "main.startSize" as the field.
        const TypeInfo* t = TypeRegistry::Get().Find(p.substr(0, dot));
        if (!t || !t->isComponent) continue;
        std::string field = p.substr(dot + 1);
        std::string first = field.substr(0, field.find('.'));
        // Only the first part of the field is checked here, so a wrong name deeper inside a record
        // still passes.
        if (!t->FindField(first)) {
            error = "unknown property '" + p + "': " + t->name + " has no field '" + first + "'";
            return false;
        }
        target = Target::Field;
        typeName = t->name;
        name = field;
        return true;
    }
    error = "unknown property '" + p +
            "' (localPosition, localEulerAngles, localScale, active, material.<name>, blendShape.<name> or "
            "<Component>.<field>)";
    return false;
}

template <class J>
bool Codec<AnimationCurve>::Read(const J& j, AnimationCurve& c, ReadContext& ctx) {
    c = {};
    if (!j.is_object())
        return ctx.Fail("expected a curve like {\"property\": \"localPosition\", \"keys\": [...]}");
    for (auto it = j.begin(), end = j.end(); it != end; ++it) {
        const std::string_view k = it.key();
        const auto& v = it.value();
        if (k == "path" || k == "property") {
            if (!v.is_string()) {
                ctx.Prepend(std::string(k));
                return ctx.Fail("expected a text");
            }
            (k == "path" ? c.path : c.property) = detail::TextOf(v);
        } else if (k == "interpolation") {
            bool found = false;
            for (int i = 0; i < 3; ++i)
                if (v.is_string() && detail::TextOf(v) == kInterpolations[i]) {
                    c.interpolation = static_cast<CurveInterpolation>(i);
                    found = true;
                }
            if (!found) {
                ctx.Prepend(std::string(k));
                return ctx.Fail("unknown interpolation " + v.dump() + " (linear, constant or smooth)");
            }
        } else if (k != "keys") {
            // An unknown field only warns; the curve still loads.
            ctx.warnings.push_back(ctx.Where() + ": a curve has no field '" + std::string(k) + "'");
        }
    }
    std::string error;
    if (!c.ParseProperty(error)) {
        ctx.Prepend("property");
        return ctx.Fail(error.empty() ? "a curve needs a property" : error);
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        ctx.Prepend("keys");
        return ctx.Fail("a curve needs a list of keys");
    }
    c.keys.reserve(keys->size());
    size_t i = 0;
    for (auto item = keys->begin(), end = keys->end(); item != end; ++item, ++i) {
        CurveKey key;
        // An empty message means ReadKey has already reported the reason, and only the place is
        // added. The index goes in before "keys" because each Prepend puts its text in front.
        auto fail = [&](const std::string& msg) {
            ctx.Prepend("[" + std::to_string(i) + "]");
            ctx.Prepend("keys");
            return msg.empty() ? false : ctx.Fail(msg);
        };
        if (!ReadKey(*item, key, ctx)) return fail("");
        // Equal times are allowed, which is how a curve makes a sudden jump.
        if (!c.keys.empty() && key.time < c.keys.back().time)
            return fail("keys out of time order (" + std::to_string(key.time) + " s after " +
                        std::to_string(c.keys.back().time) + " s)");
        // Comparing with the key before is enough to hold all keys to the first one's count, which
        // dims() reports for the whole curve.
        if (!c.keys.empty() && key.value.size() != c.keys.back().value.size())
            return fail("every key of a curve needs as many numbers as the first");
        c.keys.push_back(std::move(key));
    }
    using T = AnimationCurve::Target;
    const int n = c.dims();
    int want = 0;  // 0: any count
    if (c.target == T::Position || c.target == T::Rotation || c.target == T::Scale) want = c.axis < 0 ? 3 : 1;
    if (c.target == T::Active || c.target == T::BlendShape) want = 1;
    // Two numbers are neither a plain value nor a colour, so `want` is set to 1 just to make the
    // check below fail; 1, 3 and 4 pass.
    if (c.target == T::MaterialValue && n == 2) want = 1;  // a number or a colour (3 or 4)
    if (want && n != want) {
        ctx.Prepend("keys");
        return ctx.Fail("property '" + c.property + "' takes " + std::to_string(want) +
                        (want == 1 ? " number" : " numbers") + " a key, not " + std::to_string(n));
    }
    return true;
}
// The template's body is in this source file, so the two kinds of input it serves are instantiated
// here for other files to link to.
template bool Codec<AnimationCurve>::Read(const Json&, AnimationCurve&, ReadContext&);
template bool Codec<AnimationCurve>::Read(const ParsedValue&, AnimationCurve&, ReadContext&);

// A single number is written bare and more as a list, so a flag comes out as 1 or 0 and a colour
// text as four numbers; Read takes both back. An empty path and linear interpolation are left out,
// being the defaults.
Json Codec<AnimationCurve>::Write(const AnimationCurve& c, WriteContext&) {
    Json keys = Json::array();
    for (auto& k : c.keys)
        keys.push_back(Json::array(
            {k.time, k.value.size() == 1 ? Json(k.value[0]) : Json(std::vector<float>(k.value.begin(), k.value.end()))}));
    Json j{{"property", c.property}, {"keys", keys}};
    if (!c.path.empty()) j["path"] = c.path;
    if (c.interpolation != CurveInterpolation::Linear)
        j["interpolation"] = kInterpolations[static_cast<int>(c.interpolation)];
    return j;
}

// Looks at the final key of each curve only, so it counts on keys being in time order. Curves
// ending at 1.5 and 2 give 2.
float LastKeyTime(const std::vector<AnimationCurve>& curves) {
    float t = 0;
    for (auto& c : curves) t = std::max(t, c.lastTime());
    return t;
}

}  // namespace engine
