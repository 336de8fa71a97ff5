#pragma once
// The sky-dive's numbers: the weight, the terminal velocity, the air drag (which the body feels as
// linear damping) and the scales of the two force arrows.

namespace TerminalVelocity {

// The body's mass in the physics' unit (tens of kilograms) of a diver of `kg` kilograms.
float BodyMassOf(float kg);
// The divisor that turns the drag force into the body's damping, for a body mass m: 18 m / 8.
float DragOffsetFor(float bodyMass);
// W = m |g|.
float WeightOf(float bodyMass, float gravityY);
// v_t = sqrt(W |g| / (rho 0.5 A Cd)); 0 when the air gives no drag (rho A Cd not above 0).
float TerminalVelocityOf(float weight, float gravityY, float airDensity, float area, float dragCoefficient);
// D = rho A Cd 0.5 (|v| / 4), linear in the speed.
float DragForceOf(float airDensity, float area, float dragCoefficient, float speed);
// The weight arrow's uniform scale: (W - 1) / 79.
float WeightArrowScaleOf(float weight);
// The air-drag arrow's uniform scale beside the weight's: the drag is the weight times (v / v_t)^2, so
// the arrow is shorter while the diver speeds up, as long at the terminal velocity and longer while a
// canopy slows the diver; at most kLongestDragArrow (0 without a terminal velocity).
inline constexpr float kLongestDragArrow = 2;
float AirDragArrowScaleOf(float speed, float terminalVelocity, float weightScale);

// The large pair of arrows over the graph's column at the parachute's opening: the weight's (80 high at
// scale 1, its middle at `redY`) under the air drag's (120 high, its middle at `blueY`), drawn at
// `scale` times that. They stand 260 over the column's dot at `dotY` where the plot has room, lower
// where it has not (not onto the column's own arrows, which end at `ownTop`), and smaller still
// where even that leaves too little, so that they end under the plot's top, `plotTop`.
struct OpeningArrows {
    float redY, blueY, scale;
};
OpeningArrows OpeningArrowsAt(float dotY, float ownTop, float plotTop);

}  // namespace TerminalVelocity
