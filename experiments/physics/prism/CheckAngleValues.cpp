/*
 * Judges the five typed angles against the texts GameManager keeps for the board and shows the
 * verdict. CheckAngles needs all five fields filled; it then colours each field, fills the
 * matching row of correct values and raises an alert for three seconds. CloseButton undoes the
 * colours and texts, and is also called from GameManager when the torch moves or the measuring
 * view closes.
 */
#include "experiments/physics/prism/CheckAngleValues.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/prism/GameManager.h"

namespace Prism {

bool AngleAccepted(const std::string& typed, const std::string& board) {
    char* end = nullptr;
    const double read = std::strtod(board.c_str(), &end);
    // The number must use up the whole text, so the "--" that BoardText writes for an impossible
    // angle accepts nothing.
    if (board.empty() || end != board.c_str() + board.size() || !std::isfinite(read)) return false;
    const double v = std::fabs(read);
    // The comparison is between texts: a board angle of 38.68 accepts "39", "40" and "38", but not
    // "39.0". The sign of the board's angle is dropped first.
    for (double c : {v, v + 1, v - 1})
        if (typed == kit::FormatNumber(c, "F0")) return true;
    return false;
}

void CheckAngleValues::Start() {
    CloseButton();
    gameObject()->SetActive(false);
}

void CheckAngleValues::CloseButton() {
    // An old verdict must not stay beside angles that have changed, so colour and text are cleared
    // together. The object itself stays active; callers that want it gone hide it themselves.
    for (engine::InputField* f : {iField.get(), r1Field.get(), r2Field.get(), eField.get(), dField.get()}) {
        if (!f) continue;
        if (auto* img = f->GetComponent<engine::Image>()) img->color = engine::Color::white();
        f->set_text("");
    }
    kit::Show(CheckAnswersBtn, true);
    kit::Show(CorrectedFields, false);
}

void CheckAngleValues::CheckAngles() {
    engine::InputField* fields[] = {iField.get(), r1Field.get(), r2Field.get(), eField.get(), dField.get()};
    // One empty or unset field ends the check before anything on the screen has changed.
    for (engine::InputField* f : fields)
        if (!f || f->text().empty()) {
            engine::Log::Info("Input fields are empty");
            return;
        }
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    engine::Log::Info("Value  of i is : " + gm->iString);
    kit::Show(CorrectedFields, true);
    kit::Show(CheckAnswersBtn, false);
    // Fields, board texts, labels and the child rows of CorrectedFields are matched by position,
    // so a new order in one needs the same order in the others.
    const std::string* boards[] = {&gm->iString, &gm->r1String, &gm->r2String, &gm->eString, &gm->dString};
    static const char* const kLabels[] = {"Incident Angle(~) =", "Refracted Angle(~) =", "Refracted Angle(~) =",
                                          "Emergence Angle(~) = ", "d(~) ="};
    for (int k = 0; k < 5; ++k) {
        const bool right = AngleAccepted(fields[k]->text(), *boards[k]);
        if (auto* img = fields[k]->GetComponent<engine::Image>())
            img->color = right ? kRightField : kWrongField;
        engine::Log::Info(right ? "value is correct" : "value not correct ");
        if (CorrectedFields)
            if (engine::GameObject* row = kit::ChildIfAny(CorrectedFields.get(), k))
                if (engine::GameObject* label = kit::ChildIfAny(row, 0))
                    kit::SetText(label->GetComponent<engine::Text>(), kLabels[k] + *boards[k]);
    }
    if (!resultString) return;
    engine::GameObject* alert = resultString->transform()->parent() ? resultString->transform()->parent()->gameObject()
                                                                     : resultString->gameObject();
    alert->SetActive(true);
    engine::Ref<engine::GameObject> shown(alert);
    // The reference is passed as a parameter because the lambda object is gone once the call ends,
    // while parameters live in the coroutine's frame. It is tested again after the wait, as the
    // alert may have been destroyed meanwhile.
    alert_ = StartCoroutine([](engine::Ref<engine::GameObject> a) -> engine::Routine {
        co_await engine::WaitForSeconds(3);
        if (a) a->SetActive(false);
    }(shown));
}

}  // namespace Prism
