/*
 * Holds the see-saw's arithmetic as free functions without shared state; StoreRecord alone changes
 * something, the list its caller passes in.
 */
#include "experiments/physics/see_saw/Moments.h"

#include <cmath>

#include "engine/core/Log.h"
#include "experiments/kit/number/NumberFormat.h"

namespace SeeSaw {

std::optional<Slot> SlotNamed(std::string_view name) {
    static const struct {
        const char* name;
        Side side;
        float arm;
    } slots[] = {{"Right_2", Side::Right, 2},  {"Right_1.5", Side::Right, 1.5f}, {"Right_1", Side::Right, 1},
                 {"Right_0.5", Side::Right, 0.5f}, {"Left_2", Side::Left, 2}, {"Left_1.5", Side::Left, 1.5f},
                 {"Left_1", Side::Left, 1},    {"Left_0.5", Side::Left, 0.5f}};
    for (const auto& s : slots)
        if (name == s.name) return Slot{s.side, s.arm};
    // A name such as "Right_2.0" matches no entry and gives no slot, so callers have to test the
    // result.
    return std::nullopt;
}

// Mass 3 at arm 1.5 gives 1.5 x 1.5 = 2.25.
float MomentOf(float arm, float mass) { return arm * (mass * 0.5f); }

bool Balanced(float left, float right) { return std::fabs(left - right) < 1e-4f; }

std::string MomentText(float sum) { return kit::FormatGeneral(sum); }

float RoundHalfEven(float v) {
    const float f = std::floor(v), d = v - f;
    if (d > 0.5f) return f + 1;
    if (d < 0.5f) return f;
    // An exact half goes to the even neighbour, below zero too: -2.5 has floor -3, which is odd,
    // so the result is -2.
    return std::fmod(f, 2.f) == 0 ? f : f + 1;
}

bool StoreRecord(std::vector<WeightOld1>& list, const WeightOld1& record) {
    engine::Debug::Log("called in store value to list");
    // The name is the key. A weight dropped at 2 on the right and later at 1 on the left keeps its
    // single entry, now with distance 1 and the left side. An empty list goes straight to the
    // append.
    for (auto& r : list) {
        engine::Debug::Log(r.objectName + " check " + record.objectName);
        if (r.objectName == record.objectName) {
            engine::Debug::Log("is contain object");
            r.distance = record.distance;
            r.isOnRightSide = record.isOnRightSide;
            engine::Debug::Log("update data in list");
            return false;
        }
        engine::Debug::Log("new object selected");
    }
    engine::Debug::Log("new object added in list");
    list.push_back(record);
    return true;
}

}  // namespace SeeSaw
