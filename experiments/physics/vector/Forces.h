#pragma once
// The addition of two forces as the river shows it: the two force arrows from a common origin B,
// their tips A and C, the resultant's tip D = A - B + C, its size by the law of cosines and the
// angles between the arrows. Forces are in the bench's own units; the screen shows them x 100 as
// newtons. An arrow is a third of its force long.
#include <string>

#include "engine/core/Math.h"

namespace Vector {

enum class SCENARIO_STATE { SCENARIO1 = 0, SCENARIO2 = 1 };

struct ForceDiagram {
    engine::Vector3 a, b, c, d;
    engine::Quaternion aRotation, cRotation;  // each force's direction as a turn about y
    float resultant = 0;
    float theta = 90;  // the angle between the two forces
    // The unsigned angles between the arrows from B (0 when either arrow has no length).
    float angleAC = 0, angleAD = 0, angleCD = 0;
};

// The flowing river: the current `current` along +x, the boat's `boat` a right angle from it
// (towards -z, across the river). The still river: two boat forces `f1` and `f2` opening at
// `theta`, symmetric about +x. Both from the origin `b`.
ForceDiagram CurrentAndBoat(float current, float boat, engine::Vector3 b = {});
ForceDiagram TwoBoats(float f1, float f2, float theta, engine::Vector3 b = {});

// sqrt(f1^2 + f2^2 + 2 f1 f2 cos theta), theta in degrees; never the root of a rounding's negative.
float Resultant(float f1, float f2, float thetaDegrees);
// The unsigned angle between two directions, 0..180 degrees; 0 when either has no length.
float AngleBetween(engine::Vector3 u, engine::Vector3 v);
// The direction the vehicles move in: along the resultant arrow, from B to D.
engine::Vector3 Heading(const ForceDiagram& f);

// A force on the screen: x 100, two decimals, "N" straight after ("1414.21N").
std::string Newtons(float force);
// Two decimals and a degree sign ("45.00\u00b0").
std::string Degrees(float angle);
// A click on a boat: its force steps 10, 20, 30 and back to 10 (anything else to the next step).
float NextBoatForce(float force);
// A click on the raft: the ropes' angle steps 90, 30, 60, 90.
float NextRopeAngle(float theta);

}  // namespace Vector
