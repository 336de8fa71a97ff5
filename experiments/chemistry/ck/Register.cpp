// The kinetics module's classes, by the names its scenes use.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/ck/CatalyticConverter.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/CollisionTheory.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/IodineClock.h"
#include "experiments/chemistry/ck/IodinePanels.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/SceneHelpers.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/chemistry/ck/TourHooks.h"
#include "framework/guidance/HighligtingObjectsData.h"
#include "framework/instructions/InstructionsManager.h"

using namespace CK;

// Runs as one function body, so every `using` alias below stays in force to its end and can't be
// declared again for another type. That is why the later aliases carry numbers, such as T2, K2 or
// C3.
QUILLET_REGISTER(CKModule) {
    // These classes carry their scene name as a string in their Lab::Thin base, so the list needs
    // only the types. It holds all sixteen Thin classes of LabFrame.h; a class added there has to
    // be added here too. JumpTourToCard depends on one of them, RevertInstruction, being a
    // component of the InstructionsManager object.
    kit::RegisterThin<Lab, CameraController, OthercameraMovement, MouseCursor, EnableScroll, EnableOrbit,
                      MouseMovement, CameraSwitch, CameraPositionChangeController,
                      EnvironmentChangeController, ExperimentObject, TabMethods, UIManager, RevertInstruction,
                      InstructionDataScript, EnableTopBar, HideTabsBySlider>();

    // In each chain a string is paired with a pointer to member. The pointer is checked when the
    // code is compiled, the string is not, so a mistyped string still builds. Renaming the C++
    // member is therefore harmless to scene data as long as the string stays.
    kit::ClassOf<Lab, Buttonhighlet>().Field("a", &Buttonhighlet::a).Field("b", &Buttonhighlet::b);
    // ClassOf takes no name, unlike RecordOf further down, so the class is known by its type's own
    // name. Odd spellings in class names are thus part of what scenes refer to and have to stay.
    kit::ClassOf<Lab, ToogleGameob>()
        .Field("OB", &ToogleGameob::OB)
        .Field("clicked", &ToogleGameob::clicked)
        .Method("ButtonClicked", &ToogleGameob::ButtonClicked);
    // The method is bound as well as the field, since only members listed in a chain get a name
    // here.
    kit::ClassOf<Lab, Disable_Gamob>()
        .Field("animator", &Disable_Gamob::animator)
        .Method("disableanim", &Disable_Gamob::disableanim);
    kit::ClassOf<Lab, ChangeRenderQueue>()
        .Field("renderQueue", &ChangeRenderQueue::renderQueue)
        .Field("mr", &ChangeRenderQueue::mr);
    kit::ClassOf<Lab, SnapScript>().Field("pre", &SnapScript::pre).Field("time", &SnapScript::time);
    kit::ClassOf<Lab, Linerenderrrr>().Field("transforms", &Linerenderrrr::transforms);
    // The four values are bound one by one, so a value added to the class needs its own line
    // before it has a name here.
    kit::ClassOf<Lab, FillLevel>()
        .Field("empty", &FillLevel::empty)
        .Field("full", &FillLevel::full)
        .Field("height", &FillLevel::height)
        .Field("bottom", &FillLevel::bottom);

    // The step engine and its parts.
    using E = Exp_Object;
    // The step engine. Its three inStart methods are separate entries, one each for Na2, Hcl and
    // Temp, next to the shared InitSequence, TriggerEvent and Reset. The iodine clock's engine
    // further down uses the last three names as well, but under its own class.
    kit::ClassOf<Lab, Exp_Object>()
        .Field("sequence", &E::sequence)
        .Field("currentObjectIndex", &E::currentObjectIndex)
        .Field("Notetime", &E::Notetime)
        .Field("colliderclicked", &E::colliderclicked)
        .Field("blackboard", &E::blackboard)
        .Field("stepHints", &E::stepHints)
        .Method("inStartNa2", &E::inStartNa2)
        .Method("inStartHcl", &E::inStartHcl)
        .Method("inStartTemp", &E::inStartTemp)
        .Method("InitSequence", &E::InitSequence)
        .Method("TriggerEvent", &E::TriggerEvent)
        .Method("Reset", &E::Reset);
    using T = InteractiveObjectTrigger;
    // OnMouseDownn is spelled with a double n in this chain and in the other classes that bind it,
    // so the string has to be copied exactly when another one is added.
    kit::ClassOf<Lab, InteractiveObjectTrigger>()
        .Field("animationTrigger", &T::animationTrigger)
        .Field("exp_object", &T::exp_object)
        .Field("effectofConcController", &T::effectofConcController)
        .Method("OnMouseDownn", &T::OnMouseDownn)
        .Method("Interact", &T::Interact);

    // The stopwatch and the colour change.
    using K = ClockController;
    // The clock has a field for each of the three thiosulphate controllers. The name StartClock is
    // bound to StartClockNamed, and the explicit types give its signature: it returns nothing and
    // takes one string by const reference.
    kit::ClassOf<Lab, ClockController>()
        .Field("effectofConcController", &K::effectofConcController)
        .Field("effectofHclConcController", &K::effectofHclConcController)
        .Field("effectOfTempController", &K::effectOfTempController)
        .Method<void, const std::string&>("StartClock", &K::StartClockNamed);
    // The iodine bench has its own ColorChange1_2_1 with the same four field names; a change to
    // one doesn't reach the other.
    kit::ClassOf<Lab, ColorChange>()
        .Field("animator", &ColorChange::animator)
        .Field("time", &ColorChange::time)
        .Field("clockController", &ColorChange::clockController)
        .Field("doonce", &ColorChange::doonce);

    // The three experiments' apparatus.
    kit::RecordOf<Lab, Sets>("Sets")
        .Field("smallSets", &Sets::smallSets)
        .Field("AnimationStateName4Beaker", &Sets::AnimationStateName4Beaker);
    // Sets, Setss and Sett are three different records whose names differ by a letter or two. All
    // bind smallSets, but only Sets binds AnimationStateName4Beaker as well. The name is passed as
    // a string here, so it has to be kept equal to the one in use.
    kit::RecordOf<Lab, Setss>("Setss").Field("smallSets", &Setss::smallSets);
    // Last of the three records; they are registered ahead of the controllers that bind a field
    // named AllSets.
    kit::RecordOf<Lab, Sett>("Sett").Field("smallSets", &Sett::smallSets);
    using B = ThiosulphateController;
    // "colorChange" and "colorChanges" both lead to the one member colorChange, so data written
    // with either name reaches it. Dropping one of the strings would cut off the data that uses
    // it.
    kit::ClassOf<Lab, ThiosulphateController>()
        .Field("Burette", &B::Burette)
        .Field("Flask", &B::Flask)
        .Field("exp_Object", &B::exp_Object)
        .Field("clockController", &B::clockController)
        .Field("Set_Time", &B::Set_Time)
        .Field("noteTimeController", &B::noteTimeController)
        .Field("colorChange", &B::colorChange)
        .Field("colorChanges", &B::colorChange);
    using C1 = EffectofConcController;
    // Pour5mlHclMethod and Shake are bound under the same names on all three experiment
    // controllers, so a rename here has to be made in the next two chains as well if they are to
    // stay alike.
    kit::ClassOf<Lab, EffectofConcController>()
        .Field("FlaskLiquidMearsurment", &C1::FlaskLiquidMearsurment)
        .Field("AllSets", &C1::AllSets)
        .Field("stoptimeHighlet", &C1::stoptimeHighlet)
        .Field("buretmearsument", &C1::buretmearsument)
        .Field("doonceshake", &C1::doonceshake)
        .Method("SetBuretMeasurement", &C1::SetBuretMeasurement)
        .Method("SetFlaskLiquidFirstTime", &C1::SetFlaskLiquidFirstTime)
        .Method("FindConc_Time", &C1::FindConc_Time)
        .Method("Pour5mlHclMethod", &C1::Pour5mlHclMethod)
        .Method("Shake", &C1::Shake);
    using C2 = EffectofHclConcController;
    // SetBuretMeasurement is shared by name with the controller above. StoretimeinFlaskDetails is
    // shared with the temperature controller below, which binds no burette measurement.
    kit::ClassOf<Lab, EffectofHclConcController>()
        .Field("AllSets", &C2::AllSets)
        .Field("doonce", &C2::doonce)
        .Method("SetBuretMeasurement", &C2::SetBuretMeasurement)
        .Method("StoretimeinFlaskDetails", &C2::StoretimeinFlaskDetails)
        .Method("FindTimeinSetTime", &C2::FindTimeinSetTime)
        .Method("Pour5mlHclMethod", &C2::Pour5mlHclMethod)
        .Method("Shake", &C2::Shake);
    using C3 = EffectOfTempController;
    // The flags pouronetimedone and doonce are bound like any other field, so a scene's value for
    // them can take the place of the one set in C++.
    kit::ClassOf<Lab, EffectOfTempController>()
        .Field("Splinter", &C3::Splinter)
        .Field("AllSets", &C3::AllSets)
        .Field("TemperatureLabels", &C3::TemperatureLabels)
        .Field("pouronetimedone", &C3::pouronetimedone)
        .Field("doonce", &C3::doonce)
        .Method("StoretimeinFlaskDetails", &C3::StoretimeinFlaskDetails)
        .Method("Pour5mlHclMethod", &C3::Pour5mlHclMethod)
        .Method("Shake", &C3::Shake);
    // There is one method for each letter A to E, and none takes the letter as an argument here. A
    // sixth burette would need a method and a line of its own.
    kit::ClassOf<Lab, BuretteFiller>()
        .Method("FillHclInBurrentA", &BuretteFiller::FillHclInBurrentA)
        .Method("FillHclInBurrentB", &BuretteFiller::FillHclInBurrentB)
        .Method("FillHclInBurrentC", &BuretteFiller::FillHclInBurrentC)
        .Method("FillHclInBurrentD", &BuretteFiller::FillHclInBurrentD)
        .Method("FillHclInBurrentE", &BuretteFiller::FillHclInBurrentE);
    // This class and the next two each bind a single controller field and differ in which
    // controller that is.
    kit::ClassOf<Lab, FillHclInBurret>().Field("effectofConcController",
                                               &FillHclInBurret::effectofConcController);
    // The field name has "Hcl" in the middle, which is all that sets it apart from the one above.
    kit::ClassOf<Lab, FillHCLinBurret1_2>().Field("effectofHclConcController",
                                                  &FillHCLinBurret1_2::effectofHclConcController);
    // Here the name is written effectOfTempController with a capital O, while the other two begin
    // with "effectof". The same holds wherever these three fields are bound together.
    kit::ClassOf<Lab, FillHCLinBuretinTemp>().Field("effectOfTempController",
                                                    &FillHCLinBuretinTemp::effectOfTempController);
    using F = Firsttime_fillFlask;
    // One class serves all three experiments: it binds a field for each controller, while the five
    // fill methods are shared and chosen by letter.
    kit::ClassOf<Lab, Firsttime_fillFlask>()
        .Field("effectofConcController", &F::effectofConcController)
        .Field("effectofHclConcController", &F::effectofHclConcController)
        .Field("effectOfTempController", &F::effectOfTempController)
        .Method("FillFlaskA", &F::FillFlaskA)
        .Method("FillFlaskB", &F::FillFlaskB)
        .Method("FillFlaskC", &F::FillFlaskC)
        .Method("FillFlaskD", &F::FillFlaskD)
        .Method("FillFlaskE", &F::FillFlaskE);
    using L = Changetheliquidlevel;
    // Six methods are bound here, against five in the chains that go by flask letter.
    kit::ClassOf<Lab, Changetheliquidlevel>()
        .Field("value", &L::value)
        .Field("meshRenderer", &L::meshRenderer)
        .Field("effectofConcController", &L::effectofConcController)
        .Method("aa", &L::aa)
        .Method("ab", &L::ab)
        .Method("ac", &L::ac)
        .Method("ad", &L::ad)
        .Method("ae", &L::ae)
        .Method("af", &L::af);
    using W = FillingWaterinNa2;
    // Only the concentration controller is bound, so unlike the flask filler above this class has
    // no field for the other two experiments.
    kit::ClassOf<Lab, FillingWaterinNa2>()
        .Field("effectofConcController", &W::effectofConcController)
        .Method("FillWaterinFlaskA", &W::FillWaterinFlaskA)
        .Method("FillWaterinFlaskB", &W::FillWaterinFlaskB)
        .Method("FillWaterinFlaskC", &W::FillWaterinFlaskC)
        .Method("FillWaterinFlaskD", &W::FillWaterinFlaskD)
        .Method("FillWaterinFlaskE", &W::FillWaterinFlaskE);

    // The screen: notes, tables, panels.
    using N = NoteTimeController;
    // Each letter A to E has both a field and a Note method, so the two lists have to be extended
    // together.
    kit::ClassOf<Lab, NoteTimeController>()
        .Field("clockController", &N::clockController)
        .Field("A", &N::A)
        .Field("B", &N::B)
        .Field("C", &N::C)
        .Field("D", &N::D)
        .Field("E", &N::E)
        .Field("colors", &N::colors)
        .Field("allbutons", &N::allbutons)
        .Method("NoteA", &N::NoteA)
        .Method("NoteB", &N::NoteB)
        .Method("NoteC", &N::NoteC)
        .Method("NoteD", &N::NoteD)
        .Method("NoteE", &N::NoteE);
    // The four fields are named for the table's columns; Orgin_time keeps its spelling because the
    // string is what data refers to.
    kit::ClassOf<Lab, ReadingsTable>()
        .Field("Volume", &ReadingsTable::Volume)
        .Field("Concen", &ReadingsTable::Concen)
        .Field("Usertime", &ReadingsTable::Usertime)
        .Field("Orgin_time", &ReadingsTable::Orgin_time);
    // Registered without members in this chain, as are the next two: the entry makes the class
    // known by name and binds nothing further.
    kit::ClassOf<Lab, tableEnable>();
    // A separate entry from tableEnable, so a scene can name the acid table's class by itself.
    kit::ClassOf<Lab, TableEnableHcl>();
    // The temperature table's counterpart, again with no member bound in its chain.
    kit::ClassOf<Lab, TableEnableTemp>();
    using P = ReadingsPanel;
    // Three members have two names each: Pour5MLHcl is also "Pour", showreading is also
    // "Showreading", and graphhighlt is also "plotGraphButton_Highlet". The seventeen field
    // strings thus reach fourteen members. TableOn_Off and PlotGraph each have a second method
    // ending in Instruction, bound separately.
    kit::ClassOf<Lab, ReadingsPanel>()
        .Field("Pour5MLHcl", &P::Pour5MLHcl)
        .Field("Pour", &P::Pour5MLHcl)
        .Field("Shake", &P::Shake)
        .Field("showreading", &P::showreading)
        .Field("Showreading", &P::showreading)
        .Field("plotgraph", &P::plotgraph)
        .Field("noteTimeController", &P::noteTimeController)
        .Field("TableReading", &P::TableReading)
        .Field("tablehighlet", &P::tablehighlet)
        .Field("Guidence", &P::Guidence)
        .Field("FastforwardHighlet", &P::FastforwardHighlet)
        .Field("TimeLapseMark", &P::TimeLapseMark)
        .Field("graphhighlt", &P::graphhighlt)
        .Field("plotGraphButton_Highlet", &P::graphhighlt)
        .Field("Bulbs", &P::Bulbs)
        .Field("Graphs", &P::Graphs)
        .Field("Graphon", &P::Graphon)
        .Method("Fastforward", &P::Fastforward)
        .Method("TimeLapse", &P::TimeLapse)
        .Method("TableOn_Off", &P::TableOn_Off)
        .Method("TableOn_OffInstruction", &P::TableOn_OffInstruction)
        .Method("Tablehighoboff", &P::Tablehighoboff)
        .Method("PlotGraph", &P::PlotGraph)
        .Method("PlotGraphInstruction", &P::PlotGraphInstruction)
        .Method("AddonclickinPourandShake", &P::AddonclickinPourandShake);
    using U1 = EffectofConcUIController;
    // HideTabsBySlider::OnTabsShown in LabFrame.cpp calls ShowSubTabs on this class through its
    // static instance. That is a direct C++ call, so the method needs no entry here. SetstateNa
    // and setstateHcl differ in their first letter's case and have to be copied as they are.
    kit::ClassOf<Lab, EffectofConcUIController>()
        .Field("Left", &U1::Left)
        .Field("Right", &U1::Right)
        .Field("effectofConcState", &U1::effectofConcState)
        .Field("Tablereading1", &U1::Tablereading1)
        .Field("effectofConcHCLUIController", &U1::effectofConcHCLUIController)
        .Field("Na", &U1::Na)
        .Field("Hcl", &U1::Hcl)
        .Field("HighligtingObjectsData", &U1::HighligtingObjectsData)
        .Method("SetState", &U1::SetState)
        .Method("SetstateNa", &U1::SetstateNa)
        .Method("setstateHcl", &U1::setstateHcl);
    // Known by name only. The panel above has a field called effectofConcHCLUIController, written
    // with a small first letter.
    kit::ClassOf<Lab, EffectofConcHCLUIController>();
    // Also without members here; InstructionEffectTemp further down has a field named
    // effectofTempUI.
    kit::ClassOf<Lab, EffectofTempUI>();
    // The method for the acid is spelled whenHaclOn, with a capital O, and the one for Na2
    // whenNa2on, with a small one.
    kit::ClassOf<Lab, EffectofConcState>()
        .Field("Experiment", &EffectofConcState::Experiment)
        .Method("ExperimentActive", &EffectofConcState::ExperimentActive)
        .Method("whenNa2on", &EffectofConcState::whenNa2on)
        .Method("whenHaclOn", &EffectofConcState::whenHaclOn);

    // The graphs.
    kit::RegisterThin<Lab, Window, Window_Graph>();
    // The thin classes Window and Window_Graph are registered just above without fields; this
    // class needs a chain because it has members to bind.
    kit::ClassOf<Lab, HideandShowGraph>()
        .Field("graph", &HideandShowGraph::graph)
        .Field("all", &HideandShowGraph::all)
        .Field("caption", &HideandShowGraph::caption)
        .Method("ButtonClick", &HideandShowGraph::ButtonClick);

    // The tour's cards.
    using Q = ThiosulphateCards;
    // Showreading and plotgraph are methods here but fields on ReadingsPanel. Each name is bound
    // within its own class's chain, so the two uses don't collide.
    kit::ClassOf<Lab, ThiosulphateCards>()
        .Field("instructionsManager", &Q::instructionsManager)
        .Field("exp_Object", &Q::exp_Object)
        .Method("NextonInstruction", &Q::NextonInstruction)
        .Method("TaketimeforGraph", &Q::TaketimeforGraph)
        .Method("plotgraph", &Q::plotgraph)
        .Method("Resett", &Q::Resett)
        .Method("Showreading", &Q::Showreading)
        .Method("BulbClick", &Q::BulbClick)
        .Method("goparticularinstruction", &Q::goparticularinstruction);
    // Binds a method for the sub-tab and one for the right-hand sub-tab; the left one has none of
    // its own in this chain.
    kit::ClassOf<Lab, InstructionEffect_of_Conc>()
        .Field("effectofConcUIController", &InstructionEffect_of_Conc::effectofConcUIController)
        .Method("SubtabClick", &InstructionEffect_of_Conc::SubtabClick)
        .Method("SubtabRightClick", &InstructionEffect_of_Conc::SubtabRightClick);
    // The field is exp1 with a small e, while the temperature cards below use Exp1. Data copied
    // from one class to the other has to be adjusted.
    kit::ClassOf<Lab, InstructionEffectConc_HCL>()
        .Field("effectofConcUIController", &InstructionEffectConc_HCL::effectofConcUIController)
        .Field("Effect_Temp_tab", &InstructionEffectConc_HCL::Effect_Temp_tab)
        .Field("exp1", &InstructionEffectConc_HCL::exp1);
    // KeepTabsLocked is bound next to the list of tabs, so it can be reached by name as well as
    // from C++.
    kit::ClassOf<Lab, TourTabLock>()
        .Field("tabs", &TourTabLock::tabs)
        .Method("KeepTabsLocked", &TourTabLock::KeepTabsLocked);
    using I3 = InstructionEffectTemp;
    // Exp2 is joined by Exp2_left and Exp2_Right, whose case differs. Each is its own field and is
    // set by itself.
    kit::ClassOf<Lab, InstructionEffectTemp>()
        .Field("effectofTempUI", &I3::effectofTempUI)
        .Field("Effect_Temp_tab", &I3::Effect_Temp_tab)
        .Field("Exp1", &I3::Exp1)
        .Field("Exp2", &I3::Exp2)
        .Field("Exp2_left", &I3::Exp2_left)
        .Field("Exp2_Right", &I3::Exp2_Right);

    // The iodine clock benches.
    using X = ExperimentObjectEx_2;
    // The iodine clock's step engine. It shares sequence, currentObjectIndex, colliderclicked,
    // InitSequence, TriggerEvent and Reset by name with Exp_Object, and adds CallInitSequence.
    // Five lettered beads and BeadNorm are bound, while the profiles' branches name beads 'A' to
    // 'E' and 'N'; the iodide profile stops at 'D'.
    kit::ClassOf<Lab, ExperimentObjectEx_2>()
        .Field("variant", &X::variant)
        .Field("sequence", &X::sequence)
        .Field("currentObjectIndex", &X::currentObjectIndex)
        .Field("clockController1_2_1", &X::clockController1_2_1)
        .Field("colliderclicked", &X::colliderclicked)
        .Field("display", &X::display)
        .Field("BeadA", &X::BeadA)
        .Field("BeadB", &X::BeadB)
        .Field("BeadC", &X::BeadC)
        .Field("BeadD", &X::BeadD)
        .Field("BeadE", &X::BeadE)
        .Field("BeadNorm", &X::BeadNorm)
        .Method("InitSequence", &X::InitSequence)
        .Method("CallInitSequence", &X::CallInitSequence)
        .Method("TriggerEvent", &X::TriggerEvent)
        .Method("Reset", &X::Reset);
    using T2 = InteractiveObjectTriggerExp_2;
    // The same bindings as InteractiveObjectTrigger without effectofConcController. The field
    // exp_object has the same name in both classes, though the two benches have separate engines.
    kit::ClassOf<Lab, InteractiveObjectTriggerExp_2>()
        .Field("animationTrigger", &T2::animationTrigger)
        .Field("exp_object", &T2::exp_object)
        .Method("OnMouseDownn", &T2::OnMouseDownn)
        .Method("Interact", &T2::Interact);
    using K2 = ClockController1_2_1;
    // As with the other clock, the string StartClock leads to StartClockNamed with one string
    // argument. A caller that uses the C++ name as its string would not match this entry.
    kit::ClassOf<Lab, ClockController1_2_1>()
        .Field("noteTime1_2_1", &K2::noteTime1_2_1)
        .Method<void, const std::string&>("StartClock", &K2::StartClockNamed);
    using N2 = NoteTime1_2_1;
    // The clock and this class have a field for each other, so a scene has to fill both ends:
    // noteTime1_2_1 on the clock and clockController1_2_1 here. NoteTime and NoteTimeInstruction
    // are two entries and can be called independently.
    kit::ClassOf<Lab, NoteTime1_2_1>()
        .Field("Time", &N2::Time)
        .Field("clockController1_2_1", &N2::clockController1_2_1)
        .Field("experimentObjectEx_2", &N2::experimentObjectEx_2)
        .Field("colors", &N2::colors)
        .Field("noteTimeButton", &N2::noteTimeButton)
        .Field("readoutText", &N2::readoutText)
        .Field("Buttonhighlt", &N2::Buttonhighlt)
        .Method("NoteTime", &N2::NoteTime)
        .Method("NoteTimeInstruction", &N2::NoteTimeInstruction)
        .Method("Timetake", &N2::Timetake)
        .Method("NotetimecolorDefault", &N2::NotetimecolorDefault);
    // Only the iodide controller binds noteTime1_2_1 in its chain.
    kit::ClassOf<Lab, IodideIonController>().Field("noteTime1_2_1", &IodideIonController::noteTime1_2_1);
    // The potassium controller's chain binds no member, and its class name keeps its spelling.
    kit::ClassOf<Lab, PossatisumController>();
    using C4 = ColorChange1_2_1;
    // Matches ColorChange field for field and adds the method defaultstate.
    kit::ClassOf<Lab, ColorChange1_2_1>()
        .Field("animator", &C4::animator)
        .Field("time", &C4::time)
        .Field("clockController", &C4::clockController)
        .Field("doonce", &C4::doonce)
        .Method("defaultstate", &C4::defaultstate);
    using BL = BureteInsideLiquid;
    // firsttime and secondtime are bound fields, and the profile's pours hold a time for the first
    // run and one for after the replay.
    kit::ClassOf<Lab, BureteInsideLiquid>()
        .Field("BuretLiquid", &BL::BuretLiquid)
        .Field("experimentObjectEx_2", &BL::experimentObjectEx_2)
        .Field("clockController1_2_1", &BL::clockController1_2_1)
        .Field("colorChange1_2_1", &BL::colorChange1_2_1)
        .Field("measuringCylinder1_2_1", &BL::measuringCylinder1_2_1)
        .Field("firsttime", &BL::firsttime)
        .Field("secondtime", &BL::secondtime)
        .Method("Riseup", &BL::Riseup)
        .Method("PourDown", &BL::PourDown);
    // The string says measuringCylinder1_2_2 but the member is measuringCylinder1_2_1. The pointer
    // is taken through BureteInsideLiquid, so its type names that class and not the one registered
    // here; the field's type is therefore written out as a template argument.
    kit::ClassOf<Lab, BuretInsideLiquid2>().Field<engine::Ref<MeasuringCylinder1_2_1>>(
        "measuringCylinder1_2_2", &BL::measuringCylinder1_2_1);
    using MC = MeasuringCylinder1_2_1;
    // Nine flask liquids, A to I, are bound. The iodide profile's adds go up to G and the
    // potassium profile's up to I, so the iodide bench has no add for H or I. The three 50 ml
    // methods cover E, F and G, the flasks in the iodide profile's reactionFlasks.
    kit::ClassOf<Lab, MeasuringCylinder1_2_1>()
        .Field("Liquid_", &MC::Liquid_)
        .Field("FlaskALiquid", &MC::FlaskALiquid)
        .Field("FlaskBLiquid", &MC::FlaskBLiquid)
        .Field("FlaskCLiquid", &MC::FlaskCLiquid)
        .Field("FlaskDLiquid", &MC::FlaskDLiquid)
        .Field("FlaskELiquid", &MC::FlaskELiquid)
        .Field("FlaskFLiquid", &MC::FlaskFLiquid)
        .Field("FlaskGLiquid", &MC::FlaskGLiquid)
        .Field("FlaskHLiquid", &MC::FlaskHLiquid)
        .Field("FlaskILiquid", &MC::FlaskILiquid)
        .Field("experimentObjectEx_2", &MC::experimentObjectEx_2)
        .Method("SetLiquidInMeasuringCylinder", &MC::SetLiquidInMeasuringCylinder)
        .Method("MeasuringCylinder2Zero", &MC::MeasuringCylinder2Zero)
        .Method("AddSolutioninFlask", &MC::AddSolutioninFlask)
        .Method("ResetFasktoZeroml", &MC::ResetFasktoZeroml)
        .Method("SetfaskEto50ml", &MC::SetfaskEto50ml)
        .Method("SetfaskFto50ml", &MC::SetfaskFto50ml)
        .Method("SetfaskGto50ml", &MC::SetfaskGto50ml);
    // The four 100 ml methods cover F to I, the potassium profile's reactionFlasks. They are
    // spelled SetFask with a capital F, while the 50 ml ones above begin with Setfask.
    kit::ClassOf<Lab, MeasuringCylinder1_2_2>()
        .Method("SetFaskFto100ml", &MeasuringCylinder1_2_2::SetFaskFto100ml)
        .Method("SetFaskGto100ml", &MeasuringCylinder1_2_2::SetFaskGto100ml)
        .Method("SetFaskHto100ml", &MeasuringCylinder1_2_2::SetFaskHto100ml)
        .Method("SetFaskIto100ml", &MeasuringCylinder1_2_2::SetFaskIto100ml);
    using FM = FillingofSoluctioinMeasuringCylinder;
    // pourInMeasuringCylinder starts with a small p, unlike most of the method names around it.
    kit::ClassOf<Lab, FillingofSoluctioinMeasuringCylinder>()
        .Field("experimentObjectEx_2", &FM::experimentObjectEx_2)
        .Field("measuringCylinder1_2_1", &FM::measuringCylinder1_2_1)
        .Method("pourInMeasuringCylinder", &FM::pourInMeasuringCylinder);
    // Binds nothing in its own chain. Its name differs from the class above in more than the
    // number at the end, so it can't be derived from it.
    kit::ClassOf<Lab, FillingSoluctioninMasuringCylinder1_2_2>();
    // Riseup is also a method of BureteInsideLiquid. The field `burette` and the method are bound
    // here on a class of their own, so a scene has to name the right class.
    kit::ClassOf<Lab, PourIntoBurette>()
        .Field("burette", &PourIntoBurette::burette)
        .Method("Riseup", &PourIntoBurette::Riseup);
    using SM = InteractiononStrirrMachine;
    // Has the same two methods as the click triggers, OnMouseDownn and Interact, but works with a
    // Bead field in place of an animation trigger.
    kit::ClassOf<Lab, InteractiononStrirrMachine>()
        .Field("Bead", &SM::Bead)
        .Field("experimentObjectEx_2", &SM::experimentObjectEx_2)
        .Method("OnMouseDownn", &SM::OnMouseDownn)
        .Method("Interact", &SM::Interact);
    // The potassium bench's stirrer class, with no member bound in its chain; note Stire here
    // against Strirr above.
    kit::ClassOf<Lab, InteractionStireMachine1_2_2>();

    using IU = IodideIonUIController;
    // Tableonoff has a companion TableonoffInstruction, while Fastforward and PlotGraph have a
    // single entry each. ShowRedaing is the member's own spelling.
    kit::ClassOf<Lab, IodideIonUIController>()
        .Field("iodideIonController", &IU::iodideIonController)
        .Field("tableReadingIodide", &IU::tableReadingIodide)
        .Field("PlotGraphButton", &IU::PlotGraphButton)
        .Field("ShowRedaing", &IU::ShowRedaing)
        .Field("plotgraphHiglet", &IU::plotgraphHiglet)
        .Field("takereadingHighlet", &IU::takereadingHighlet)
        .Field("TableReading", &IU::TableReading)
        .Field("FastforwardHighlet", &IU::FastforwardHighlet)
        .Field("Graphs", &IU::Graphs)
        .Method("Fastforward", &IU::Fastforward)
        .Method("Tableonoff", &IU::Tableonoff)
        .Method("TableonoffInstruction", &IU::TableonoffInstruction)
        .Method("PlotGraph", &IU::PlotGraph);
    // Gives four members of the iodide panel other names: iodideIonController becomes
    // possatisumController, and ShowRedaing becomes Showreading. The types are written out because
    // the pointers are taken through IodideIonUIController. The method string Tableonof has one f
    // less than the method it leads to.
    kit::ClassOf<Lab, possatiumUIController>()
        .Field<engine::Ref<IodideIonController>>("possatisumController", &IU::iodideIonController)
        .Field<engine::Ref<TableReadingIodide>>("tableReadingPotassium", &IU::tableReadingIodide)
        .Field<engine::Ref<engine::Button>>("Showreading", &IU::ShowRedaing)
        .Method<void, engine::GameObject*>("Tableonof", &IU::Tableonoff);
    using TR = TableReadingIodide;
    // The table has a field for its panel and the panel has one for the table, so both references
    // have to be set.
    kit::ClassOf<Lab, TableReadingIodide>()
        .Field("iodideIonUIController", &TR::iodideIonUIController)
        .Field("Firstreading", &TR::Firstreading)
        .Field("SecondReading", &TR::SecondReading)
        .Field("Avragetime", &TR::Avragetime);
    // "Avrageno" leads to the same member that the iodide table binds as "Avragetime", a vector of
    // component references. Code that reads Avragetime thus serves both tables.
    kit::ClassOf<Lab, TableReadingPotassium>()
        .Field<engine::Ref<IodideIonUIController>>("possatiumUIController_", &TR::iodideIonUIController)
        .Field<std::vector<engine::Ref<engine::Component>>>("Avrageno", &TR::Avragetime);
    // Again and AgainInstruction are separate entries. The flasks field stands beside the
    // profiles' replayStates, whose lists differ in length: four for iodide and nine for
    // potassium.
    kit::ClassOf<Lab, AgainPlay>()
        .Field("experimentObjectEx_2", &AgainPlay::experimentObjectEx_2)
        .Field("flasks", &AgainPlay::flasks)
        .Field("bureteInsideLiquid", &AgainPlay::bureteInsideLiquid)
        .Method("Again", &AgainPlay::Again)
        .Method("AgainInstruction", &AgainPlay::AgainInstruction);
    // Only the string is new: buretInsideLiquid2 is stored in bureteInsideLiquid, with the field
    // type BureteInsideLiquid and not BuretInsideLiquid2.
    kit::ClassOf<Lab, AgainPlay1_2_2>().Field<engine::Ref<BureteInsideLiquid>>(
        "buretInsideLiquid2", &AgainPlay::bureteInsideLiquid);
    // The method is all in small letters and spelled with a d, like the class name.
    kit::ClassOf<Lab, BuldClickinTable>()
        .Field("off", &BuldClickinTable::off)
        .Method("buldclick", &BuldClickinTable::buldclick);
    using II = Instructionon_Iodide;
    // Again, Notetime and ShowReaing are card methods and have the same or nearly the same names
    // as members of the replay and note classes, but they are bound to this class alone.
    kit::ClassOf<Lab, Instructionon_Iodide>()
        .Field("experimentObjectEx_2", &II::experimentObjectEx_2)
        .Field("iodideIonUIController", &II::iodideIonUIController)
        .Field("Left", &II::Left)
        .Field("Right", &II::Right)
        .Method("NextonInstruction", &II::NextonInstruction)
        .Method("DesiredInstructionNo", &II::DesiredInstructionNo)
        .Method("Notetime", &II::Notetime)
        .Method("ShowReaing", &II::ShowReaing)
        .Method("Again", &II::Again)
        .Method("Resett", &II::Resett);
    // Exp3, Exp2 and Exp2_Child are reached through Instructionon_Iodide yet are given a name only
    // in this chain. The iodide cards bind Left and Right instead.
    kit::ClassOf<Lab, Instruction_KI>()
        .Field<engine::Ref<IodideIonUIController>>("possatium_UIController", &II::iodideIonUIController)
        .Field<engine::Ref<engine::Button>>("Exp3", &II::Exp3)
        .Field<engine::Ref<engine::Button>>("Exp2", &II::Exp2)
        .Field<engine::Ref<engine::GameObject>>("Exp2_Child", &II::Exp2_Child);

    // The collision theory bench.
    using E3 = Experiment1_3Controller;
    // Molecules and Moleculess are two members, and Default and Defaulttt two methods; the extra
    // letters are the only difference, so a slip here still compiles. The strings anim, anim_State
    // and anim_pour_state are likewise three separate fields.
    kit::ClassOf<Lab, Experiment1_3Controller>()
        .Field("Molecules", &E3::Molecules)
        .Field("anim", &E3::anim)
        .Field("canvas", &E3::canvas)
        .Field("currentstaename", &E3::currentstaename)
        .Field("anim_State", &E3::anim_State)
        .Field("anim_pour_state", &E3::anim_pour_state)
        .Field("idel_state", &E3::idel_state)
        .Field("LINES", &E3::LINES)
        .Field("interactiononBeaker", &E3::interactiononBeaker)
        .Field("Moleculess", &E3::Moleculess)
        .Field("Heat", &E3::Heat)
        .Field("Cool", &E3::Cool)
        .Field("pipet", &E3::pipet)
        .Method("Default", &E3::Default)
        .Method("Defaulttt", &E3::Defaulttt)
        .Method("ChangeaniminBeaker", &E3::ChangeaniminBeaker)
        .Method("StartMoleculesreaction", &E3::StartMoleculesreaction)
        .Method("Heateron", &E3::Heateron)
        .Method("CooloN", &E3::CooloN);
    using U3 = Experiment1_3UIController;
    // The Instruction version of a method is named two ways here: as a prefix in
    // Instruction_Increment_Decrement and as a suffix in RunExperimentInstruction.
    kit::ClassOf<Lab, Experiment1_3UIController>()
        .Field("State", &U3::State)
        .Field("experiment1_3Controller", &U3::experiment1_3Controller)
        .Field("tMP_Dropdown", &U3::tMP_Dropdown)
        .Field("INC_DREC", &U3::INC_DREC)
        .Field("Run", &U3::Run)
        .Field("increment", &U3::increment)
        .Field("decrement", &U3::decrement)
        .Method("DropdownValueChanges", &U3::DropdownValueChanges)
        .Method("Increment_Decrement", &U3::Increment_Decrement)
        .Method("Instruction_Increment_Decrement", &U3::Instruction_Increment_Decrement)
        .Method("RunExperiment", &U3::RunExperiment)
        .Method("RunExperimentInstruction", &U3::RunExperimentInstruction);
    using IB = InteractiononBeaker;
    // Not the same class as interactiononbeaker1_3 below, which also has outline and animator
    // fields.
    kit::ClassOf<Lab, InteractiononBeaker>()
        .Field("outline", &IB::outline)
        .Field("boxCollider", &IB::boxCollider)
        .Field("animator", &IB::animator)
        .Field("experiment1_3Controller", &IB::experiment1_3Controller)
        .Field("experiment1_3UIController", &IB::experiment1_3UIController)
        .Method("OnMouseDownInstruction", &IB::OnMouseDownInstruction)
        .Method("StartOnMouseDown", &IB::StartOnMouseDown)
        .Method("run", &IB::run);
    // Binds the same pair Molecules and Moleculess as the controller, and three pour methods with
    // fixed counts of 10, 5 and 3 in their names. Another count needs another method.
    kit::ClassOf<Lab, CheckanimAnimation>()
        .Field("Molecules", &CheckanimAnimation::Molecules)
        .Field("Moleculess", &CheckanimAnimation::Moleculess)
        .Field("experiment1_3Controller", &CheckanimAnimation::experiment1_3Controller)
        .Method("Pour10molecules", &CheckanimAnimation::Pour10molecules)
        .Method("Pour5Molecules", &CheckanimAnimation::Pour5Molecules)
        .Method("Pour3Molecules", &CheckanimAnimation::Pour3Molecules);
    // The colours red and blue have a method each, with no colour argument in the binding.
    kit::ClassOf<Lab, MoleculesonAnimEvent>()
        .Field("Molecules", &MoleculesonAnimEvent::Molecules)
        .Method("SetonMoleculesred", &MoleculesonAnimEvent::SetonMoleculesred)
        .Method("SetonMoleculesblue", &MoleculesonAnimEvent::SetonMoleculesblue);
    using B3 = interactiononbeaker1_3;
    // Its fields nextoutline and nextboxcollider sit beside its own outline, so the beaker that
    // follows is wired in the scene and not looked up by a name given here.
    kit::ClassOf<Lab, interactiononbeaker1_3>()
        .Field("outline", &B3::outline)
        .Field("nextoutline", &B3::nextoutline)
        .Field("nextboxcollider", &B3::nextboxcollider)
        .Field("outlineon", &B3::outlineon)
        .Field("animator", &B3::animator)
        .Field("statename", &B3::statename);
    using I4 = Instruction_onExp3;
    // Binds both the bench's controller and its panel, so a card can act on either. Exp3 and Exp4
    // are two separate fields, to be set one by one.
    kit::ClassOf<Lab, Instruction_onExp3>()
        .Field("instructionsManager", &I4::instructionsManager)
        .Field("experiment1_3Controller", &I4::experiment1_3Controller)
        .Field("experiment1_3UIController", &I4::experiment1_3UIController)
        .Field("Exp3", &I4::Exp3)
        .Field("Exp4", &I4::Exp4)
        .Method("Increment", &I4::Increment)
        .Method("Beakerclick", &I4::Beakerclick)
        .Method("Runreaction", &I4::Runreaction)
        .Method("Resett", &I4::Resett)
        .Method("Chnagedropdow", &I4::Chnagedropdow);
    // chosenTint and lockedTint are independent fields beside the list of buttons, so each can be
    // changed in the scene without the other.
    kit::ClassOf<Lab, DropdownChoices>()
        .Field("buttons", &DropdownChoices::buttons)
        .Field("chosenTint", &DropdownChoices::chosenTint)
        .Field("lockedTint", &DropdownChoices::lockedTint);

    // The catalytic converter bench.
    using E4 = Experiment1_4Controller;
    // The string "first" is bound to the member first_, which has a trailing underscore; its
    // neighbour `second` has none. The fields left and right differ from the methods Left and
    // Right only in case, and surfacearea and syrfaceareaa are separate members too.
    kit::ClassOf<Lab, Experiment1_4Controller>()
        .Field("Car", &E4::Car)
        .Field("carmove", &E4::carmove)
        .Field("state", &E4::state)
        .Field("surfacearea", &E4::surfacearea)
        .Field("syrfaceareaa", &E4::syrfaceareaa)
        .Field("honeycom", &E4::honeycom)
        .Field("cyli", &E4::cyli)
        .Field("StateVise", &E4::StateVise)
        .Field("first", &E4::first_)
        .Field("second", &E4::second)
        .Field("Cir", &E4::Cir)
        .Field("honey", &E4::honey)
        .Field("othercameraMovement", &E4::othercameraMovement)
        .Field("settext", &E4::settext)
        .Field("particleSystemm", &E4::particleSystemm)
        .Field("comp", &E4::comp)
        .Field("interactiononsurfacearea", &E4::interactiononsurfacearea)
        .Field("H_cover", &E4::H_cover)
        .Field("all", &E4::all)
        .Field("left", &E4::left)
        .Field("right", &E4::right)
        .Method("Left", &E4::Left)
        .Method("Right", &E4::Right);
    using U4 = Experiment1_4UIController;
    // label, labels and label_highlet are three fields, and Setlabels and SetlabelsInstruction two
    // methods. `next` and `nextInstruction` form the same kind of pair, as do Startcar and
    // StartcarInstruction. Surfacearea, surfac and surfaceareaclick are distinct as well, so copy
    // the strings whole.
    kit::ClassOf<Lab, Experiment1_4UIController>()
        .Field("Tempeature", &U4::Tempeature)
        .Field("Surfacearea", &U4::Surfacearea)
        .Field("Catalyst", &U4::Catalyst)
        .Field("h1", &U4::h1)
        .Field("h2", &U4::h2)
        .Field("panel", &U4::panel)
        .Field("submit", &U4::submit)
        .Field("tMP_Dropdowns", &U4::tMP_Dropdowns)
        .Field("efficientno", &U4::efficientno)
        .Field("nexttext", &U4::nexttext)
        .Field("km", &U4::km)
        .Field("surfac", &U4::surfac)
        .Field("label_highlet", &U4::label_highlet)
        .Field("carrun", &U4::carrun)
        .Field("surfaceareaclick", &U4::surfaceareaclick)
        .Field("alldefault", &U4::alldefault)
        .Field("secondstageactiveob", &U4::secondstageactiveob)
        .Field("label", &U4::label)
        .Field("labels", &U4::labels)
        .Method("TempatureChange", &U4::TempatureChange)
        .Method("Surfaceareachange", &U4::Surfaceareachange)
        .Method("Cataalyst", &U4::Cataalyst)
        .Method("Startcar", &U4::Startcar)
        .Method("StartcarInstruction", &U4::StartcarInstruction)
        .Method("next", &U4::next)
        .Method("nextInstruction", &U4::nextInstruction)
        .Method("Setlabels", &U4::Setlabels)
        .Method("SetlabelsInstruction", &U4::SetlabelsInstruction)
        .Method("Speedup", &U4::Speedup)
        .Method("textchange", &U4::textchange);
    // `other` and `no` are bound only in this chain; the class below has none.
    kit::ClassOf<Lab, ChckCOBreaks>()
        .Field("experiment1_4UIController", &ChckCOBreaks::experiment1_4UIController)
        .Field("no", &ChckCOBreaks::no)
        .Field("other", &ChckCOBreaks::other);
    // No member is bound here, though the name differs from the class above only in "No" for "CO".
    kit::ClassOf<Lab, ChckNoBreaks>();
    // Binds only OnMouseDownn, without the Interact method that the trigger and stirrer classes
    // have.
    kit::ClassOf<Lab, InteractiononConverter>()
        .Field("experiment1_4UIController", &InteractiononConverter::experiment1_4UIController)
        .Field("i", &InteractiononConverter::i)
        .Method("OnMouseDownn", &InteractiononConverter::OnMouseDownn);
    using I5 = Instruction_onExp4;
    // firstcomp begins with a small letter and Secondcomp with a capital. Both are fixed by their
    // strings, so neither can be changed in step with the other without changing the data.
    kit::ClassOf<Lab, Instruction_onExp4>()
        .Field("instructionsManager", &I5::instructionsManager)
        .Field("experiment1_4Controller", &I5::experiment1_4Controller)
        .Field("experiment1_4UIController", &I5::experiment1_4UIController)
        .Method("Startcar", &I5::Startcar)
        .Method("Next", &I5::Next)
        .Method("Labels", &I5::Labels)
        .Method("firstcomp", &I5::firstcomp)
        .Method("Secondcomp", &I5::Secondcomp)
        .Method("Resett", &I5::Resett);
    kit::ClassOf<Lab, Settext>().Field("i", &Settext::i);
    // The fields form two pairs, material with materialold and material1 with materialold1, so a
    // scene that sets one of a pair should be checked for the other.
    kit::ClassOf<Lab, Onmouseown>()
        .Field("clicked", &Onmouseown::clicked)
        .Field("material", &Onmouseown::material)
        .Field("material1", &Onmouseown::material1)
        .Field("materialold", &Onmouseown::materialold)
        .Field("materialold1", &Onmouseown::materialold1)
        .Field("carbody", &Onmouseown::carbody)
        .Field("outline", &Onmouseown::outline);
    // Has a field for the bench's controller, where most of the small classes around it bind the
    // panel instead.
    kit::ClassOf<Lab, OnclickonSlincer>().Field("experiment1_4Controller",
                                                &OnclickonSlincer::experiment1_4Controller);
    // The two extra particle fields are spelled differently, Addictional_CO and Additional_NO, and
    // neither string can be guessed from the other.
    kit::ClassOf<Lab, ParticulesController>()
        .Field("Particuls", &ParticulesController::Particuls)
        .Field("Addictional_CO", &ParticulesController::Addictional_CO)
        .Field("Additional_NO", &ParticulesController::Additional_NO)
        .Field("experiment1_4UIController", &ParticulesController::experiment1_4UIController);
    // The field named Camera is bound on this class, so its string is unrelated to the camera
    // classes registered at the top.
    kit::ClassOf<Lab, Interactiononsurfacearea>()
        .Field("experiment1_4UIController", &Interactiononsurfacearea::experiment1_4UIController)
        .Field("Small_plane", &Interactiononsurfacearea::Small_plane)
        .Field("Big_Plane", &Interactiononsurfacearea::Big_Plane)
        .Field("Camera", &Interactiononsurfacearea::Camera)
        .Method("surfaceareaclicktrue", &Interactiononsurfacearea::surfaceareaclicktrue);
    // `new` is a reserved word in C++, so no member could have that name; the counterpart of `old`
    // is bound as neww.
    kit::ClassOf<Lab, interactionwaterbath>()
        .Field("doonce", &interactionwaterbath::doonce)
        .Field("old", &interactionwaterbath::old)
        .Field("neww", &interactionwaterbath::neww)
        .Field("meshRenderer", &interactionwaterbath::meshRenderer);
}
