#pragma once
// The numbers of the laws-of-reflection bench: the turn of the traced laser path at a bend, the
// angle the readouts show, the angle the check expects and its verdict on two typed angles.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Light_TK604 {

// A direction reflected off a surface of normal n: v - 2 (v . n) n.
engine::Vector3 Reflected(engine::Vector3 v, engine::Vector3 n);
// 180 minus the angle (degrees) between p[i] - p[i+1] and p[i+1] - p[i+2]: laser, mirror, target
// give twice the angle of incidence; a ray that escapes repeats its end point and gives 180. None
// without three points from i on. The angle of a zero-length vector is 0.
std::optional<float> Deviation(const std::vector<engine::Vector3>& points, int i = 0);
// The angle of incidence the readouts show: half the deviation, rounded half up.
int ReadoutAngle(float deviation);
// The angle the check expects: the deviation to two decimals, cut to its whole part, halved by
// whole-number division (so the readout or one less).
int ExpectedAngle(float deviation);

enum class AngleVerdict { Unequal, OneOver, OneUnder, Right, Wrong };
AngleVerdict JudgeAngles(int incidence, int reflection, int expected);
// Both fields turn green.
bool Accepted(AngleVerdict v);
// The error panel's words ("" when it stays hidden or unchanged).
std::string VerdictMessage(AngleVerdict v, int expected);
// The fill of an angle's arc for the readout a.
float ArcFill(int a);

}  // namespace Light_TK604
