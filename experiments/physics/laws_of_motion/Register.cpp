// Laws of Motion's classes, by the names its scene uses ("LawsOfMotion.UIManager").
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/laws_of_motion/CoinFlick.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

using namespace LawsOfMotion;

QUILLET_REGISTER(LawsOfMotionModule) {
    kit::RegisterThin<Lab, EventManager, ExperimentObject, LawsOfMotion::InteractiveObjectTrigger,
                      InstructionDataScript, InferencePanelSetText, MouseMovement, CameraSwitch, MouseCursor>();
    kit::ClassOf<Lab, UIManager>().Field("customMessageBox", &UIManager::customMessageBox);
    kit::ClassOf<Lab, Controller>()
        .Field("PhysicsLab", &Controller::PhysicsLab)
        .Field("OutDoors", &Controller::OutDoors)
        .Field("BoatWater", &Controller::BoatWater)
        .Field("Ground", &Controller::Ground)
        .Field("SwitchCamera", &Controller::SwitchCamera)
        .Field("ZoomSliderGameObj", &Controller::ZoomSliderGameObj);

    kit::ClassOf<Lab, ObjectClick>()
        .Field("GlowPaper", &ObjectClick::GlowPaper)
        .Field("GlowCoin", &ObjectClick::GlowCoin)
        .Field("highlightInstrText", &ObjectClick::highlightInstrText)
        .Method("ResetHighlighInstrBox", &ObjectClick::ResetHighlighInstrBox);
    kit::ClassOf<Lab, CheckStatusScene>().Field("size", &CheckStatusScene::size);
    kit::ClassOf<Lab, TabCoinFlick>()
        .Field("cCoinCanvas", &TabCoinFlick::cCoinCanvas)
        .Field("gCoin", &TabCoinFlick::gCoin)
        .Field("gCardBoard", &TabCoinFlick::gCardBoard)
        .Field("Hand", &TabCoinFlick::Hand);
    kit::ClassOf<Lab, AddForce>()
        .Field("mainParent", &AddForce::mainParent)
        .Field("nextButton", &AddForce::nextButton)
        .Field("rb", &AddForce::rb)
        .Field("gFlickSlider", &AddForce::gFlickSlider)
        .Field("Hand", &AddForce::Hand)
        .Field("Glass", &AddForce::Glass)
        .Field("sideForce", &AddForce::sideForce)
        .Method("Addforce", &AddForce::Addforce)
        .Method("Restart", &AddForce::Restart);
}
