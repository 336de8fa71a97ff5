/*
 * Supplies the expected value for one of three answer panels sharing this class, picked by the
 * panel object's name from the results VI_CurveUI holds at the moment of asking. Opened finds that
 * VI_CurveUI among the object's parents, and until it has been found TakeExpected reports that it
 * has no value.
 */
#include "experiments/physics/current_electricity/QuestionResistance1.h"

#include "engine/core/ComponentQueries.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/VI_CurveUI.h"

namespace CurrentElectricity {

bool QuestionResistance1::Accepts(float expected, float answer) {
    // Compared as decimals of the float's digits, so an answer typed exactly 0.5 away passes.
    return WithinAsDecimals(expected, answer, "0.5");
}

void QuestionResistance1::Opened() { ViCurveUi = gameObject()->GetComponentInParent<VI_CurveUI>(); }

bool QuestionResistance1::TakeExpected() {
    if (!ViCurveUi) return false;
    const std::string& n = gameObject()->name;
    if (n == "PanelResistance")
        AnswerCal = ViCurveUi->ResistanceAns;
    else if (n == "PanelResistivity")
        AnswerCal = ViCurveUi->ResistivityAns;
    else if (n == "PanelResistancePerUnitLength")
        AnswerCal = ViCurveUi->ResistancePerULAns;
    return true;
}

}  // namespace CurrentElectricity
