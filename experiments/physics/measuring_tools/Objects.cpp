/*
 * Holds the table of measurable objects and turns a click on one into a choice. A click must pass
 * the tool check and the guided mode's check; Select then flags the object, clears the others of
 * the same tool and tells the UIManager and the guide. Chosen finds the flagged object again for a
 * given tool. PlaceIn and SendToRest tween the object into a tool and back to the pose saved by
 * Start, so a return to rest does nothing until Start has run.
 */
#include "experiments/physics/measuring_tools/Objects.h"

#include "engine/core/Transform.h"
#include "engine/tween/LeanTween.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Guide.h"

namespace MeasuringTools {

using engine::Vector3;
using readings::JawMode;

namespace {
// The turns that hold each dimension in a tool: a coin or a box stood on its edge facing the
// student, a glass or a tape upside down over the inside jaws or on its side against the rod.
const Vector3 kUpright{0, 0, 0}, kOnEdge{90, 0, 0}, kEdgeOn{0, 0, 90}, kQuarterTurn{0, 90, 0},
    kUpsideDown{180, 0, 0}, kOnSide{0, 0, 90};
}  // namespace

// The enum's value is the row number, so the rows must stay in the order of Kind and a new kind
// needs its row at the matching place. Kind::Glass is 3 and picks the fourth row, with 66, 60 and
// 90 mm as dimensions 0, 1 and 2. The table is built once, on the first call, and the returned
// references stay valid while the program runs.
const KindInfo& InfoOf(Kind kind) {
    static const KindInfo kinds[] = {
        {Tool::Caliper, "Measure the Marble Diameter",
         {{"Measure the Marble Diameter", "Marble diameter", 14.52f, JawMode::Outside, kUpright}}},
        {Tool::Caliper, "Measure the INR 10 Coin Diameter",
         {{"Measure the INR 10 Coin Diameter", "Coin diameter", 27.0f, JawMode::Outside, kOnEdge},
          {"Measure the INR 10 Coin Thickness", "Coin thickness", 1.77f, JawMode::Outside, kEdgeOn}}},
        {Tool::Caliper, "Measure the Matchbox Length and Width",
         {{"Measure the Matchbox Length", "Matchbox length", 48.5f, JawMode::Outside, kOnEdge},
          {"Measure the Matchbox Width", "Matchbox width", 36.0f, JawMode::Outside, kQuarterTurn}}},
        {Tool::Caliper, "Measure the Glass Inner, Outer Diameter And Depth",
         {{"Measure the Glass Outer Diameter", "Glass outer diameter", 66.0f, JawMode::Outside, kUpright},
          {"Measure the Glass Inner Diameter", "Glass inner diameter", 60.0f, JawMode::Inside, kUpsideDown},
          {"Measure the Glass Depth", "Glass depth", 90.0f, JawMode::Depth, kOnSide}}},
        {Tool::Caliper, "Measure the DuctTape Inner, Outer Diameter and Depth ",
         {{"Measure the DuctTape Outer diameter", "Duct tape outer diameter", 96.0f, JawMode::Outside, kUpright},
          {"Measure the DuctTape Inner Diameter", "Duct tape inner diameter", 76.0f, JawMode::Inside, kUpright},
          {"Measure the DuctTape Depth", "Duct tape depth", 48.0f, JawMode::Depth, kOnSide}}},
        {Tool::Micrometer, "Measure the Bearing Diameter",
         {{"Measure the Bearing Diameter", "Bearing ball diameter", 6.04f, JawMode::Outside, kUpright}}},
        {Tool::Micrometer, "Measure Metal Sheet Thickness",
         {{"Measure Metal Sheet Thickness", "Metal sheet thickness", 1.50f, JawMode::Outside, kEdgeOn}}},
        {Tool::Micrometer, "Measure the Thin Wire Diameter",
         {{"Measure the Thin Wire Diameter", "Thin wire diameter", 2.37f, JawMode::Outside, kQuarterTurn}}},
        {Tool::Micrometer, "Measure the Thick Wire Diameter",
         {{"Measure the Thick Wire Diameter", "Thick wire diameter", 6.07f, JawMode::Outside, kQuarterTurn}}},
    };
    return kinds[static_cast<int>(kind)];
}

// The casts give the braced list one pointer type. Kinds without an instance are left out, so
// callers need no null test, and the result may be empty.
std::vector<MeasuredObject*> MeasuredObject::All() {
    std::vector<MeasuredObject*> out;
    for (auto* o : {static_cast<MeasuredObject*>(BallSelection::instance.get()),
                    static_cast<MeasuredObject*>(Coin10Selection::instance.get()),
                    static_cast<MeasuredObject*>(BoxSelection::instance.get()),
                    static_cast<MeasuredObject*>(GlassSelection::instance.get()),
                    static_cast<MeasuredObject*>(DuctTapeSelection::instance.get()),
                    static_cast<MeasuredObject*>(BallMSelection::instance.get()),
                    static_cast<MeasuredObject*>(PaperSelection::instance.get()),
                    static_cast<MeasuredObject*>(ThinWireSelection::instance.get()),
                    static_cast<MeasuredObject*>(ThickWireSelection::instance.get())})
        if (o) out.push_back(o);
    return out;
}

// Each tool keeps its own choice: a marble can stay chosen for the caliper while a bearing ball is
// chosen for the micrometer. Null when the tool has none.
MeasuredObject* MeasuredObject::Chosen(Tool tool) {
    for (MeasuredObject* o : All())
        if (o->selected && o->info().tool == tool) return o;
    return nullptr;
}

void MeasuredObject::Start() {
    engine::Transform* t = transform();
    restPos_ = t->localPosition;
    restRot_ = t->localRotation;
    rested_ = true;
}

void MeasuredObject::OnMouseDown() {
    // Without a ToolSelection instance the tool test is skipped.
    ToolSelection* tools = ToolSelection::instance.get();
    // Only the tool in use takes its objects; in the guided mode only the object its hint asks for.
    if (tools && ToolSelection::InUse() != info().tool) return;
    // Asked before Select, so a refused click leaves the present choice and the panels as they
    // were.
    if (!InstructionMeasuringTools::Allows(kind_)) return;
    Select();
    const bool caliper = info().tool == Tool::Caliper;
    if (caliper) {
        kit::ReportStep(kChooseObject);
        // Either object with a hollow takes the hint on to its inner diameter and depth.
        if (kind_ == Kind::DuctTape || kind_ == Kind::Glass) kit::ReportStepAtGate(kChooseDuctTape);
    } else {
        kit::ReportStep(kMicrometerObject);
        kit::ReportStepAtGate(kAnotherMicrometerObject);
    }
}

void MeasuredObject::Select() {
    UIManager* ui = UIManager::instance.get();
    selected = true;
    RemainingObjectDeselect();
    if (ui) {
        kit::Show(ui->tabletStartPanel, false);
        kit::Show(ui->objectiveTitle, true);
        // Kinds differ in their number of dimensions: an index of 2, left from the glass's depth,
        // would run past the coin's list of two. It is zeroed before the UIManager is told of the
        // choice below.
        ui->dimensionIndex = 0;
    }
    if (info().tool == Tool::Caliper) {
        if (ui) ui->VernierCaliperSelected();
    } else if (ui) {
        ui->MicrometerSelected();
    }
    if (auto* guide = InstructionMeasuringTools::On()) guide->ObjectChosen(kind_);
}

void MeasuredObject::RemainingObjectDeselect() {
    for (MeasuredObject* o : All())
        if (o != this && o->info().tool == info().tool) o->Deselect();
    if (UIManager* ui = UIManager::instance.get()) ui->DeselectDimensionPanels();
}

void MeasuredObject::SendToRest(float seconds) {
    // Before Start there is no saved pose, and the tween would head for a default one.
    if (!rested_) return;
    engine::GameObject* go = gameObject();
    engine::LeanTween::moveLocal(go, restPos_, seconds);
    engine::LeanTween::rotateLocal(go, restRot_.eulerAngles(), seconds);
}

void MeasuredObject::PlaceIn(engine::Transform* tool, Vector3 centre, Vector3 euler, float seconds) {
    if (!tool) return;
    engine::Transform* t = transform();
    // The object's origin from its centre, turned and shrunk as it will stand, in the tool's frame;
    // then into the object's parent's frame, where its local pose lives.
    const engine::Quaternion turn = engine::Quaternion::Euler(euler);
    // The centre must land on the given point, so the origin is set back by the turned and scaled
    // offset. With an offset of (0, 0.5, 0), a factor of 1 and a half turn about x, the offset
    // becomes (0, -0.5, 0) and the origin stands 0.5 above the centre.
    const Vector3 origin = centre - turn * (centreOffset * factor);
    const Vector3 world = tool->TransformPoint(origin);
    engine::Transform* parent = t->parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const engine::Quaternion worldTurn = tool->rotation() * turn;
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left; swapping the two would give a different turn.
    const engine::Quaternion localTurn = parent ? engine::Quaternion::Inverse(parent->rotation()) * worldTurn : worldTurn;
    engine::GameObject* go = gameObject();
    engine::LeanTween::moveLocal(go, local, seconds);
    engine::LeanTween::rotateLocal(go, localTurn.eulerAngles(), seconds);
}

}  // namespace MeasuringTools
