#pragma once
// A clip's keyframed curve: one property of the animated object, or of an object below it, set
// from keys over the clip's time. In scene data, inside a clip or an animator state:
//
//   "curves": [{"path": "Stand/TestTube", "property": "localPosition",
//               "keys": [[0, [0, 0.4, 0]], [1.5, [0.3, 0.6, 0]]]},
//              {"property": "active", "keys": [[0, false], [2, true]]},
//              {"path": "Liquid", "property": "material._Color", "interpolation": "smooth",
//               "keys": [{"time": 0, "value": "#FFFFFF"}, {"time": 2, "value": [0.9, 0.9, 0.85]}]}]
//
// Properties: "localPosition", "localEulerAngles" (degrees), "localScale" (each also with ".x",
// ".y" or ".z"), "active", "material.<name>" (a colour or a number on the renderer, written to its
// property block), "blendShape.<name or index>", and "<Component>.<field>" (a registered field of
// numbers, also inside a record: "Light.intensity", "ParticleSystem.main.startSize"). Keys must be
// in time order.
// Between keys values change linearly, "constant" holds each key, "smooth" eases through them.
// "active" always holds each key.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/CodecFwd.h"

namespace engine {

enum class CurveInterpolation { Linear, Constant, Smooth };

// A key's value: one to four numbers (a number, true or false, a position, a colour), held in the
// key itself, since a scene's curves hold thousands of keys.
class KeyValue {
  public:
    static constexpr size_t kMost = 4;
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    float operator[](size_t i) const { return numbers_[i]; }
    float& operator[](size_t i) { return numbers_[i]; }
    const float* begin() const { return numbers_.data(); }
    const float* end() const { return numbers_.data() + count_; }
    void clear() { count_ = 0; }
    // False, leaving it as it is, when it holds four already.
    bool push_back(float v) { return count_ < kMost && (numbers_[count_++] = v, true); }

  private:
    std::array<float, kMost> numbers_{};
    uint8_t count_ = 0;
};

struct CurveKey {
    float time = 0;
    KeyValue value;
};

struct AnimationCurve {
    enum class Target { Position, Rotation, Scale, Active, MaterialValue, BlendShape, Field };

    std::string path;      // below the animated object, "A/B"; itself when empty; "../A" beside it
    std::string property;  // as written
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<CurveKey> keys;

    // Read from `property` when the curve is read.
    Target target = Target::Position;
    int axis = -1;         // 0..2 for ".x", ".y", ".z" of a transform property; -1 for all three
    std::string name;      // the material property, blend shape or field
    std::string typeName;  // the component type of a field

    int dims() const { return keys.empty() ? 0 : static_cast<int>(keys.front().value.size()); }
    float lastTime() const { return keys.empty() ? 0.f : keys.back().time; }
    // The values at `time` seconds (held before the first key and after the last).
    void Evaluate(float time, float* out) const;
    // True when two curves drive the same value (so a blend mixes them).
    bool SameValue(const AnimationCurve& o) const {
        return path == o.path && target == o.target && axis == o.axis && name == o.name &&
               typeName == o.typeName;
    }
    // Reads the curve's property from `property`; false with the reason when it is not one.
    bool ParseProperty(std::string& error);
};

template <>
struct HasOwnCodec<AnimationCurve> : std::true_type {};
template <>
struct Codec<AnimationCurve> {
    template <class J>
    static bool Read(const J& j, AnimationCurve& c, ReadContext& ctx);  // for Json and ParsedValue
    static Json Write(const AnimationCurve& c, WriteContext& ctx);
    static bool Copy(const AnimationCurve& from, AnimationCurve& to, CopyContext&) {
        to = from;
        return true;
    }
};

// The time of the last key over a list of curves (0 without keys).
float LastKeyTime(const std::vector<AnimationCurve>& curves);

}  // namespace engine
