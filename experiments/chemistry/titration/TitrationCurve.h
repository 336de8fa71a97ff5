#pragma once
// The chemistry of a titration, apart from the bench: the pH of the acid in the flask as the base
// runs in from the burette, for a strong or weak acid against a strong or weak base; the colour of
// the indicator at that pH; where the end point lies and how a stopped burette is judged.
#include <string>

#include "engine/core/Math.h"

namespace Titration {

struct Pair {
    bool weakAcid = false;  // ethanoic acid (Ka 1.8e-5) rather than hydrochloric acid
    bool weakBase = false;  // ammonia (Kb 1.8e-5) rather than sodium hydroxide
    float acidMolarity = 0.1f, baseMolarity = 0.1f;
};

inline constexpr float kKa = 1.8e-5f, kKb = 1.8e-5f, kKw = 1e-14f;

// The pH of `acidMl` of the pair's acid after `baseMl` of its base has run in.
float PH(const Pair& pair, float acidMl, float baseMl);
// The base volume that neutralises the acid exactly.
float EquivalenceMl(const Pair& pair, float acidMl);
// The acid's molarity worked out from the volume of base that neutralised it.
float AcidMolarityFrom(const Pair& pair, float acidMl, float baseMl);

enum class Indicator { Phenolphthalein, MethylOrange };
// The liquid's colour at that pH: phenolphthalein colourless below 8.2 and full pink from 10,
// methyl orange red below 3.1 and yellow from 4.4, blended between.
engine::Color IndicatorColour(Indicator indicator, float ph);

// True once the indicator shows its change at that pH (a tenth of the way from its colour in the
// acid): what a student stopping "when it changes" goes by.
bool HasChanged(Indicator indicator, float ph);

// Where a stopped burette stands against the end point.
enum class Stop { Before, AtEndPoint, Past };
Stop Judge(float baseMl, float equivalenceMl, float tolerance = 0.5f);

// "10.0": a reading with one decimal.
std::string Reading(float value);

}  // namespace Titration
