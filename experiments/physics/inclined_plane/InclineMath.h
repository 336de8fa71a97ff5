#pragma once
// The inclined plane benches' arithmetic, apart from the scene so that tables of cases can test it:
// the forces on a box on a plank of angle theta (pushed up in load mode, lowered in unload mode), the
// plank's angle from its height and length, the box's speed under each gravity, and the wedge pushed
// under a cabinet.
#include <string>

namespace InclinedPlane {

struct PlankForces {
    float N = 0, fs = 0, fk = 0, mgsint = 0;
    float force =
        0;  // load: the push needed to start the box up; unload: the hold needed (negative: it slides)
    float sliderMax = 0;  // the force slider's top: trunc(1.5 * threshold) + 0.5
};
PlankForces PlankFor(float m, float g, float thetaDegrees, float muS, float muK, bool unload);

// The plank's angle in whole degrees from its height and length readouts.
int PlankAngle(float height, float length);
// How glossy the plank looks for its mu_s: |0.5 - 0.5 mu_s| (smooth and shiny at low friction).
float PlankGloss(float muS);
// The box's speed along the plank under gravity g.
float SpeedForGravity(float g);
// trunc(1.5 * threshold) + 0.5: the force slider's range top.
float SliderTop(float threshold);

struct WedgeForces {
    int theta = 0;
    float N1 = 0, N2 = 0, Fx = 0, Fy = 0, threshold = 0, sliderMax = 0, weight = 0, normal = 0;
};
// C and W the cabinet's and the wedge's mass sliders, a the angle slider.
WedgeForces WedgeFor(float C, float W, float a, float mu1, float mu2, float g = 9.8f);
// The wedge's angle from the angle slider: 20 + trunc(a / 2.5 + 1).
int WedgeAngle(float a);

// The force row's line on what it takes to move the load: the whole newtons at or past the threshold
// (the slider's steps), "Too little" after a push let go below it, or that it slides by itself (a
// negative threshold).
std::string ForceNeeded(float threshold, bool fellShort);

}  // namespace InclinedPlane
