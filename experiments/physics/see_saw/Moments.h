#pragma once
// The see-saw's arithmetic: which slot a trigger volume is (its side and arm, read from its name),
// the moment a weight adds there, whether two sums balance, the drag's rounding and the record list
// of dragged weights.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SeeSaw {

enum class Side { Left, Right };
struct Slot {
    Side side;
    float arm;
};
// "Left_1.5" is the left side at arm 1.5; only the eight slot names count (compared whole).
std::optional<Slot> SlotNamed(std::string_view name);
// The moment a weight of this mass adds on a slot: arm x mass x 0.5.
float MomentOf(float arm, float mass);
// The two sums balance: equal within a ten-thousandth (sums of halves and quarters are exact, but a
// float's rounding must not tip a level see-saw).
bool Balanced(float left, float right);
// A sum as the values panels print it: "5", "2.25".
std::string MomentText(float sum);

// Nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
float RoundHalfEven(float v);

// One dragged weight's record: where it was dropped.
struct WeightOld1 {
    std::string objectName;
    float mass = 0;
    float distance = 0;
    bool isOnRightSide = false;
};
// Stores a drop: the record of the same name takes the new distance and side (its mass is kept),
// else the record is appended. True when it was appended.
bool StoreRecord(std::vector<WeightOld1>& list, const WeightOld1& record);

}  // namespace SeeSaw
