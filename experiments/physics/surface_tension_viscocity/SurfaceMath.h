#pragma once
// The lab's formulas and tables, in single precision as the benches compute them: the film
// balance's weight range, the capillary rise with its column scales and level markers, and the
// excess pressure in a bubble.
#include <optional>
#include <string>

namespace Surface_Tension_Viscocity {

// The film balance's liquids, in the order of its dropdown.
enum class Liquid { Water = 0, Oil = 1, Glycerine = 2, Mercury = 3, Soap = 4 };
// The liquid's surface tension (N/m); an index outside the five gives nothing.
std::optional<float> FilmSurfaceTension(int liquid);

// The film balance's slider for a liquid and a frame length step (5 to 10): the balancing mass in
// milligrams (the weight at 9.8 N/kg that the film's pull along twice the length holds up), the
// slider's range (75 % to 125 % of it) and one of its eight steps.
struct FilmRange {
    int mass = 0, min = 0, max = 0;
    float step = 0;
};
FilmRange FilmBalanceRange(float surfaceTension, int length);

// The film's animation state and blend weight for a length step (5 to 10).
struct FilmLook {
    std::string state;
    float blend = 0;
};
std::optional<FilmLook> FilmLookFor(int length);

// Whether a typed surface tension (x 1000, in mN/m) is within 2 % of the liquid's, both bounds
// excluded.
bool FilmAnswerRight(float surfaceTension, float typed);

// The capillary tube's liquids: contact angle (degrees), surface tension (N/m), density (kg/m3),
// and how the bench draws them: the column's two blend weights and the height of its base, and the
// second column's height scale.
struct CapillaryLiquid {
    const char* name;
    float angle, surfaceTension, density;
    float blend0, blend1, levelY, secondColumn;
};
std::optional<CapillaryLiquid> CapillaryLiquidOf(int index);

// The capillary rise in metres for a tube radius in metres (gravity 10 m/s2); a contact angle
// above 90 degrees gives a depression (a negative rise).
float CapillaryRise(const CapillaryLiquid& liquid, float radius);
// The rise in centimetres rounded to one decimal, halves away from zero: the column table's key.
float RiseKey(float riseCm);
// The column's height scale for a key, or nothing outside the table (-1.0 to 3.0 cm).
std::optional<float> ColumnScale(float key);
// A level marker's name for a key: the number as the scene writes it (0, 0.5, -0.3, 1.2).
std::string MarkerName(float key);
// The excess pressure in a bubble (pascals, whole) at a depth (m) below the surface of the liquid.
int BubbleExcessPressure(const CapillaryLiquid& liquid, float radius, float depth);
// The tube's place, the second column's height and the bubble's depth for a depth slider step (1 to 8).
struct DepthStep {
    float tubeY, columnHeight, depth;
};
std::optional<DepthStep> DepthStepOf(float sliderValue);
// The engine oil's samples: use case A, B or C run hot or cold on the highway.
enum class CaseOil { caseAhigh = 0, caseAlow = 1, caseBhigh = 2, caseBlow = 3, caseChigh = 4, caseClow = 5 };
// A sample's oil: density (kg/m3), viscosity (Pa s), its marker (A, B, C as 0 to 2), its colour, and
// the falling ball's speed gain per frame and the gauge's full angle (degrees) in it.
struct OilSample {
    float density, viscosity;
    int marker;
    float r, g, b;
    float speedGain, gaugeAngle;
};
std::optional<OilSample> OilSampleOf(int caseOil);
// The sample a highway run gives: the first use case run (A before B before C), hot or cold; none
// when no case has run.
std::optional<CaseOil> SampleOfRun(bool caseA, bool caseB, bool caseC, bool hot);
// The falling ball's densities by its material (kg/m3), in the order of its choice.
std::optional<float> BallDensity(int material);
// The ball's radius (m) and scale for a ball-size slider step (0 to 2).
struct BallSize {
    float radius, scale;
    const char* readout;
};
std::optional<BallSize> BallSizeOf(float sliderValue);
// Stokes' law with g = 10: the terminal velocity (m/s) of a ball of radius r in an oil, and the
// viscosity that velocity gives back.
float TerminalVelocity(float radius, float ballDensity, float oilDensity, float viscosity);
float ViscosityFrom(float radius, float ballDensity, float oilDensity, float velocity);

// A highway use case, by its button's name ("10", "3", "1"): the slider labels and ranges, and the
// run's timings.
struct UseCase {
    const char* name;
    const char* distanceEnd;
    float distanceMax;
    const char* timeStart;
    const char* timeEnd;
    float timeMax;
    float wait, drive, coolDown, coolFrom;
};
std::optional<UseCase> UseCaseOf(const std::string& buttonName);
// How full the engine is at an oil level "_up" of `level` (0.7 full, -0.7 empty), from 0 to 1.
float OilLevelFraction(float level);

// The wing: the weight (N) of a plane of `mass` kg, and the wing area (m2, whole) that a lift
// speed (km/h), a pressure difference (% of the dynamic pressure) and an air density hold up.
float WingArea(float mass, float liftSpeedKmh, float fractionPercent, float airDensity);
// The speed (km/h, whole) a wing of `area` needs to lift `weight` at an angle whose cosine is
// `cosAngle` (with `cosAngle` 1, level flight), in air of a density and a pressure difference.
float LiftOffSpeed(float weight, float cosAngle, float area, float airDensity, float fractionPercent);
// The air's density at an altitude of the sky stage (2000 to 12000 m), or nothing.
std::optional<float> AirDensityAt(float altitude);

// Whether a typed answer lies strictly within `band` of the expected one.
bool WithinBand(float expected, float typed, float band);

}  // namespace Surface_Tension_Viscocity
