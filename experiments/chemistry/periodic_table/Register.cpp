// Periodic table's classes, by the names its scene uses ("PeriodicTable.ElementPeriodic").
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/periodic_table/Atom.h"
#include "experiments/chemistry/periodic_table/CrosswordData.h"
#include "experiments/chemistry/periodic_table/ElementDetails.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/PeriodicTableGenerator.h"
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"
#include "experiments/chemistry/periodic_table/PresentToPlayerPeriodic.h"
#include "experiments/chemistry/periodic_table/UIManager.h"

using namespace PeriodicTable;

// The strings are the names the scene uses, separate from the C++ members they point to. A member
// can be renamed as long as its string stays; a changed string no longer matches the scenes that
// use the old one.
QUILLET_REGISTER(PeriodicTableModule) {
    using G = PeriodicTableGenerator;
    // `isFirstRun` is registered along with the data, so a scene that already holds its cards can
    // carry it as false, and `InitializeData` then refills those cards by index instead of making
    // new ones. `ActiveElement` has no entry: which card is open is state of the running lab.
    kit::ClassOf<Lab, G>()
        .Field("Parent", &G::Parent)
        .Field("ElementPrefab", &G::ElementPrefab)
        .Field("ElementSeperationDistance", &G::ElementSeperationDistance)
        .Field("LegendTransform", &G::LegendTransform)
        .Field("MatAlkaliMetal", &G::MatAlkaliMetal)
        .Field("MatAlkalineEarthMetal", &G::MatAlkalineEarthMetal)
        .Field("MatTransitionMetal", &G::MatTransitionMetal)
        .Field("MatMetalloid", &G::MatMetalloid)
        .Field("MatDiatomicNonmetal", &G::MatDiatomicNonmetal)
        .Field("MatPolyatomicNonmetal", &G::MatPolyatomicNonmetal)
        .Field("MatPostTransitionMetal", &G::MatPostTransitionMetal)
        .Field("MatNobleGas", &G::MatNobleGas)
        .Field("MatActinide", &G::MatActinide)
        .Field("MatLanthanide", &G::MatLanthanide)
        .Field("isFirstRun", &G::isFirstRun)
        .Field("elementsJson", &G::elementsJson)
        .Method("InitializeData", &G::InitializeData);
    using E = ElementPeriodic;
    // `SetActiveElement` is overloaded, so its address alone is ambiguous; the cast picks the form
    // without arguments. The `Atom` field is the card's own member, not the class of that name
    // registered below.
    kit::ClassOf<Lab, E>()
        .Field("ElementNumber", &E::ElementNumber)
        .Field("ElementName", &E::ElementName)
        .Field("BoxRenderer", &E::BoxRenderer)
        .Field("PanelSides", &E::PanelSides)
        .Field("PanelFront", &E::PanelFront)
        .Field("PanelBack", &E::PanelBack)
        .Field("Atom", &E::Atom)
        .Field("present", &E::present)
        .Field("openFace", &E::openFace)
        .Method("Open", &E::Open)
        .Method("SetActiveElement", static_cast<void (E::*)()>(&E::SetActiveElement))
        .Method("ResetActiveElement", &E::ResetActiveElement)
        .Method("ReturnElementAnnimation", &E::ReturnElementAnnimation)
        .Method("Highlight", &E::Highlight)
        .Method("Dim", &E::Dim);
    using P = PresentToPlayerPeriodic;
    // The trip's flags and saved pose have no entry, as `PresentOverTime` works them out while it
    // runs. A `presenting` that began as true would make `Present` return at once, with no
    // coroutine running to clear it.
    kit::ClassOf<Lab, P>()
        .Field("PresentationDistance", &P::PresentationDistance)
        .Field("TravelTime", &P::TravelTime)
        .Field("OrientToCamera", &P::OrientToCamera)
        .Field("OrientYAxisOnly", &P::OrientYAxisOnly)
        .Field("TargetTranfsorm", &P::TargetTranfsorm)
        .Method("Present", &P::Present)
        .Method("Return", &P::Return);
    // Only data members are bound here, `Collapse` and `ScaleTransform` among them, so this entry
    // offers no method to call by name.
    kit::ClassOf<Lab, Atom>()
        .Field("Radius", &Atom::Radius)
        .Field("NucleusFlowSpeed", &Atom::NucleusFlowSpeed)
        .Field("NucleusJitter", &Atom::NucleusJitter)
        .Field("NucleusHoldShape", &Atom::NucleusHoldShape)
        .Field("NucleusChangeSpeedOdds", &Atom::NucleusChangeSpeedOdds)
        .Field("ScaleTransform", &Atom::ScaleTransform)
        .Field("Collapse", &Atom::Collapse)
        .Field("NumProtons", &Atom::NumProtons)
        .Field("NumNeutrons", &Atom::NumNeutrons)
        .Field("NumElectrons", &Atom::NumElectrons)
        .Field("nucleonRadius", &Atom::nucleonRadius)
        .Field("ProtonMat", &Atom::ProtonMat)
        .Field("NeutronMat", &Atom::NeutronMat)
        .Field("protonsDrawn", &Atom::protonsDrawn)
        .Field("neutronsDrawn", &Atom::neutronsDrawn);
    using D = ElementDetails;
    // `CloseCard` is the one method offered by name; the rest are data members.
    kit::ClassOf<Lab, D>()
        .Field("panel", &D::panel)
        .Field("ElementNameDetail", &D::ElementNameDetail)
        .Field("ElementDescription", &D::ElementDescription)
        .Field("DataAtomicNumber", &D::DataAtomicNumber)
        .Field("DataAtomicWeight", &D::DataAtomicWeight)
        .Field("DataMeltingPoint", &D::DataMeltingPoint)
        .Field("DataBoilingPoint", &D::DataBoilingPoint)
        .Field("NucleusText", &D::NucleusText)
        .Method("CloseCard", &D::CloseCard);
    // The element type of `DragablePieces`, under a name that differs from the C++ one. The
    // `ElementData` in this string means a jigsaw piece, not the `ElementData` the generator reads
    // from JSON.
    kit::RecordOf<Lab, JigsawPiece>("JigsawPeriodicTable.ElementData")
        .Field("dragableName", &JigsawPiece::dragableName)
        .Field("dragableObj", &JigsawPiece::dragableObj)
        .Field("slotObj", &JigsawPiece::slotObj)
        .Field("Question", &JigsawPiece::Question);
    using J = JigsawPeriodicTable;
    // `tempDragablePieces` and `questionName` have no entry because `Start` derives both from
    // `DragablePieces`, which leaves the scene one list of pieces to keep. `FetchQuestion` and
    // `PieceOnSlot` are called from C++ and need no name.
    kit::ClassOf<Lab, J>()
        .Field("DragablePieces", &J::DragablePieces)
        .Field("dragableInitialPositions", &J::dragableInitialPositions)
        .Field("completeObject", &J::completeObject)
        .Field("questiontext", &J::questiontext)
        .Method("GenerateRandomNumberQuestion", &J::GenerateRandomNumberQuestion)
        .Method("ResetJigsaw", &J::ResetJigsaw);
    // No fields to bind: `pieceStatus` begins as "free", and `Start` reads the first place and
    // size from the piece's own transform.
    kit::RegisterThin<Lab, movepiece>();
    using U = UIManager;
    // The order inside `modulePanels` matters, as `OpenJigsaw` uses entry 0 and `OpenCrossword`
    // entry 1. `isMenuScreen` has no entry, since `Start` sets it through
    // `BackToMenuScreen(true)`.
    kit::ClassOf<Lab, U>()
        .Field("modulePanels", &U::modulePanels)
        .Field("menuControls", &U::menuControls)
        .Field("backButton", &U::backButton)
        .Field("crosswordBackButton", &U::crosswordBackButton)
        .Method("OpenJigsaw", &U::OpenJigsaw)
        .Method("OpenCrossword", &U::OpenCrossword)
        .Method("BackButton", &U::BackButton)
        .Method("RestartButton", &U::RestartButton);
    // The string, not the C++ name `CrosswordQuestion`, is what a scene refers to this struct by.
    kit::RecordOf<Lab, CrosswordQuestion>("CrosswordData.questionData")
        .Field("question", &CrosswordQuestion::question)
        .Field("answer", &CrosswordQuestion::answer)
        .Field("index", &CrosswordQuestion::index)
        // "type" names a record's class in scene files, so the direction is written under its meaning.
        .Field("direction", &CrosswordQuestion::type);
    using C = CrosswordData;
    // Several entries come in pairs, such as `answerInput` and `answerInput2` or `DataFromInput`
    // and `DataFromInput2`. Each string must stay with its own member: where both have the same
    // type, a swapped pointer would still compile and bind the wrong one.
    kit::ClassOf<Lab, C>()
        .Field("questionAnswers", &C::questionAnswers)
        .Field("questionText", &C::questionText)
        .Field("questionText2", &C::questionText2)
        .Field("answerInput", &C::answerInput)
        .Field("answerInput2", &C::answerInput2)
        .Field("gridObj", &C::gridObj)
        .Field("questionScrollList", &C::questionScrollList)
        .Field("allQuestionObj", &C::allQuestionObj)
        .Field("ComplatePanel", &C::ComplatePanel)
        .Field("placeholderAtomic", &C::placeholderAtomic)
        .Field("resultString", &C::resultString)
        .Method("TaskOnClick", &C::TaskOnClick)
        .Method("DataFromInput", &C::DataFromInput)
        .Method("DataFromInput2", &C::DataFromInput2)
        .Method("SubmitButton", &C::SubmitButton)
        .Method("NextQuestion", &C::NextQuestion)
        .Method("ResetingValues", &C::ResetingValues)
        .Method("ResettingGrid", &C::ResettingGrid)
        .Method("ShowAllQuestion", &C::ShowAllQuestion)
        .Method("ShowAllClues", &C::ShowAllClues);
    using GE = GridElement;
    // Fields only. `wordIndex` and `wordIndex2`, like `nameElement` and `nameElement2`, are
    // separate members and need an entry each.
    kit::ClassOf<Lab, GE>()
        .Field("nameElement", &GE::nameElement)
        .Field("nameElement2", &GE::nameElement2)
        .Field("indexElement", &GE::indexElement)
        .Field("alphabetElement", &GE::alphabetElement)
        .Field("downField", &GE::downField)
        .Field("rightField", &GE::rightField)
        .Field("wordIndex", &GE::wordIndex)
        .Field("wordIndex2", &GE::wordIndex2)
        .Field("colorIS", &GE::colorIS);
}
