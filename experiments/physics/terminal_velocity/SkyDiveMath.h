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

}  // namespace TerminalVelocity
