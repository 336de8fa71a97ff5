// What a screen draws of a formula: the formula's markup turned into plain characters.
#include "engine/render/FormulaText.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaText, ReadableTextTurnsTheMarkupIntoCharacters) {
    struct Case {
        const char* formula;
        const char* readable;
    };
    for (const Case& c : {
             Case{"ZnCO_{3}", "ZnCO₃"},
             Case{"ZnCO_{3} \\rightarrow ZnO + CO_{2}", "ZnCO₃ → ZnO + CO₂"},
             Case{"2Pb(NO_{3})_{2} \\rightarrow 2PbO + 4NO_{2} + O_{2}", "2Pb(NO₃)₂ → 2PbO + 4NO₂ + O₂"},
             Case{"Ca^{2+} + CO_3^{2-}", "Ca²⁺ + CO₃²⁻"},
             Case{"H_2O", "H₂O"},
             Case{"\\Delta{}T = 5\\,^{\\circ}C", "ΔT = 5 °C"},
             Case{"\\text{heat}", "heat"},
             Case{"x_{ab}", "xab"},  // letters have no lowered form: they stay on the line
             Case{"\\unknown A", "A"},
             Case{"", ""},
             // Unfinished markup ends the text without reading past it.
             Case{"CO_", "CO"},
             Case{"CO_{2", "CO₂"},
             Case{"a\\", "a"},
         }) {
        EXPECT_EQ(engine::FormulaText::ReadableText(c.formula), c.readable) << c.formula;
    }
}

}  // namespace
