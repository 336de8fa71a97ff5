// The forces bench's classes, by the names its scene uses ("forces.SceneHandler").
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "experiments/physics/forces/Balloons.h"
#include "engine/physics/ConstantForce.h"
#include "experiments/physics/forces/CameraController.h"
#include "experiments/physics/forces/Gravitation.h"
#include "experiments/physics/forces/ImpactOfForce.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "experiments/physics/forces/Quiz.h"
#include "experiments/physics/forces/Magnet.h"
#include "experiments/physics/forces/Magnets.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"

using namespace forces;

// Each ClassOf call starts a chain for one class, and the semicolon ends it. A string is the name
// a scene uses, the member pointer beside it is what the name reaches; the compiler checks that
// the member exists and is accessible, but not that the two agree. When a member is renamed, its
// string has to stay as the scene has it, or the scene has to change too. The short aliases share
// this one function scope, so a new block needs an alias that isn't taken yet.
QUILLET_REGISTER(forcesModule) {
    kit::ClassOf<Lab, CameraController>()
        .Field("_target", &CameraController::_target)
        .Field("_front", &CameraController::_front)
        .Field("_left", &CameraController::_left)
        .Field("_right", &CameraController::_right)
        .Field("_top", &CameraController::_top)
        .Field("_closeup", &CameraController::_closeup);

    using S = SceneHandler;
    // The quiz depends on two of these entries: QuizController::Update copies _obj_6_Quiz_objects
    // under _obj_6_Quiz_objects_Empty and returns without building a board when either is unset.
    // Exchanging the two would make the holder the template. Spelling follows the members, as in
    // _obj_ImactOfAForce or onButtonClick with its small o, where the drawer's block has
    // OnButtonClick.
    kit::ClassOf<Lab, S>()
        .Field("uIManager", &S::uIManager)
        .Field("mouseMovement", &S::mouseMovement)
        .Field("instructionsController", &S::instructionsController)
        .Field("pushPullDrawerHandler", &S::pushPullDrawerHandler)
        .Field("Top", &S::Top)
        .Field("Front", &S::Front)
        .Field("Right", &S::Right)
        .Field("Left", &S::Left)
        .Field("_obj_PushAndPull", &S::_obj_PushAndPull)
        .Field("_obj_ImactOfAForce", &S::_obj_ImactOfAForce)
        .Field("target_3_ImactOfAForce", &S::target_3_ImactOfAForce)
        .Field("_obj_Magnetic", &S::_obj_Magnetic)
        .Field("_obj_Electrostatic", &S::_obj_Electrostatic)
        .Field("_obj_Gravitation", &S::_obj_Gravitation)
        .Field("_obj_Test", &S::_obj_Test)
        .Field("_obj_CenterTable", &S::_obj_CenterTable)
        .Field("_obj_1_Push_And_Pull", &S::_obj_1_Push_And_Pull)
        .Field("_obj_PanelForPushAndPull", &S::_obj_PanelForPushAndPull)
        .Field("_obj_3_ImactOfAForce", &S::_obj_3_ImactOfAForce)
        .Field("_obj_4_Magnetic", &S::_obj_4_Magnetic)
        .Field("_obj_PanelFor_4_Magnetic", &S::_obj_PanelFor_4_Magnetic)
        .Field("_obj_5_Electrostatic", &S::_obj_5_Electrostatic)
        .Field("_obj_6_Gravitation", &S::_obj_6_Gravitation)
        .Field("_obj_PanelForGravitation", &S::_obj_PanelForGravitation)
        .Field("_obj_6_Test", &S::_obj_6_Test)
        .Field("target_1_Push_And_Pull", &S::target_1_Push_And_Pull)
        .Field("target_4_Magnetic", &S::target_4_Magnetic)
        .Field("target_4_MagneticPower", &S::target_4_MagneticPower)
        .Field("target_5_Electrostatic", &S::target_5_Electrostatic)
        .Field("target_6_Gravitation", &S::target_6_Gravitation)
        .Field("target_6_Test", &S::target_6_Test)
        .Field("_obj_6_Quiz_objects_Empty", &S::_obj_6_Quiz_objects_Empty)
        .Field("_obj_6_Quiz_objects", &S::_obj_6_Quiz_objects)
        .Method("onButtonClick", &S::onButtonClick)
        .Method("OnCameraSlider", &S::OnCameraSlider);

    using U = UIManager;
    // Names need to be unique only within one class: BtnPlus and BtnMinus appear here and again
    // for the drawer, and OnClick is a method of several classes below. A search for such a name
    // therefore has to take the class into account before anything is renamed.
    kit::ClassOf<Lab, U>()
        .Field("sceneHandler", &U::sceneHandler)
        .Field("instructionsController", &U::instructionsController)
        .Field("pushPullDrawerHandler", &U::pushPullDrawerHandler)
        .Field("electroMagnet", &U::electroMagnet)
        .Field("magnetWithIronField", &U::magnetWithIronField)
        .Field("electrostaticHandler", &U::electrostaticHandler)
        .Field("woolenClothHandler", &U::woolenClothHandler)
        .Field("impactOfForceHandler", &U::impactOfForceHandler)
        .Field("mouseMovement", &U::mouseMovement)
        .Field("_PlayPause", &U::_PlayPause)
        .Field("_Play_Button", &U::_Play_Button)
        .Field("_Pause_Button", &U::_Pause_Button)
        .Field("_BtnPlayPause", &U::_BtnPlayPause)
        .Field("_BtnReset", &U::_BtnReset)
        .Field("_slider", &U::_slider)
        .Field("BtnPlus", &U::BtnPlus)
        .Field("BtnMinus", &U::BtnMinus)
        .Field("_Front", &U::_Front)
        .Field("_Left", &U::_Left)
        .Field("_Right", &U::_Right)
        .Field("_Top", &U::_Top)
        .Field("_CameraViewText", &U::_CameraViewText)
        .Field("camMoveSpeed", &U::camMoveSpeed)
        .Field("_activeScene", &U::_activeScene)
        .Method("OnClick", &U::OnClick)
        .Method("FrontCameraView", &U::FrontCameraView)
        .Method("OnCameraInOut", &U::OnCameraInOut)
        .Method("OnSliderChangeValues", &U::OnSliderChangeValues)
        .Method("PlayPause", &U::PlayPause)
        .Method("Reset", &U::Reset)
        .Method("ResetContextualForSpecificTabs", &U::ResetContextualForSpecificTabs)
        .Method("ResetContextual", &U::ResetContextual)
        .Method("CloseMe", &U::CloseMe);

    using D = PushPullDrawerHandler;
    // The entries are the references the drawer needs from the scene. Its running state, such as
    // _isOpenDrawer, _ableTo and the three _start flags, is left out and begins with the values in
    // the header. The weights come in threes, so a fourth weight would need an object, an
    // animator, a collider and a home entry. The header only forward-declares Animator, Button,
    // Collider, Slider, Text and Transform; the includes at the top bring in their definitions.
    // instructionsController is declared there as a plain engine::Behaviour, not as the concrete
    // class.
    kit::ClassOf<Lab, D>()
        .Field("instructionsController", &D::instructionsController)
        .Field("uIManager", &D::uIManager)
        .Field("_obj_Drawer", &D::_obj_Drawer)
        .Field("_obj_CenterTable", &D::_obj_CenterTable)
        .Field("_obj_100Kg", &D::_obj_100Kg)
        .Field("_obj_50Kg", &D::_obj_50Kg)
        .Field("_obj_10Kg", &D::_obj_10Kg)
        .Field("_anim_100Kg", &D::_anim_100Kg)
        .Field("_anim_50Kg", &D::_anim_50Kg)
        .Field("_anim_10Kg", &D::_anim_10Kg)
        .Field("_obj_BoxCollider_100Kg", &D::_obj_BoxCollider_100Kg)
        .Field("_obj_BoxCollider_50Kg", &D::_obj_BoxCollider_50Kg)
        .Field("_obj_BoxCollider_10Kg", &D::_obj_BoxCollider_10Kg)
        .Field("_home_100Kg", &D::_home_100Kg)
        .Field("_home_50Kg", &D::_home_50Kg)
        .Field("_home_10Kg", &D::_home_10Kg)
        .Field("_slider_Force", &D::_slider_Force)
        .Field("BtnPlus", &D::BtnPlus)
        .Field("BtnMinus", &D::BtnMinus)
        .Field("BtnOpenTheDrawer", &D::BtnOpenTheDrawer)
        .Field("BtnCloseTheDrawer", &D::BtnCloseTheDrawer)
        .Field("BtnToggleFormula", &D::BtnToggleFormula)
        .Field("ToggleFormula", &D::ToggleFormula)
        .Field("TxtMass", &D::TxtMass)
        .Field("TxtForce", &D::TxtForce)
        .Field("TxtAcceleration", &D::TxtAcceleration)
        .Field("_gameObjectShowMessage_1", &D::_gameObjectShowMessage_1)
        .Field("_obj_MessageOfError", &D::_obj_MessageOfError)
        .Field("_obj_MessageOfErrorTitle", &D::_obj_MessageOfErrorTitle)
        .Field("_localCamera", &D::_localCamera)
        .Method("OnButtonClick", &D::OnButtonClick)
        .Method("OnButtonClick_1", &D::OnButtonClick_1)
        .Method("OnClick100Kg", &D::OnClick100Kg);

    using T = InstructionsController;
    // Only what is reached by name is listed. Gate, for example, is a static function that the
    // quiz calls directly from C++, so it needs no entry here. The names ending in Place are four
    // separate entries, so a further place means a new member and a new line.
    kit::ClassOf<Lab, T>()
        .Field("_activeCase", &T::_activeCase)
        .Field("_Instructions", &T::_Instructions)
        .Field("cards", &T::cards)
        .Field("sceneHandler", &T::sceneHandler)
        .Field("uIManager", &T::uIManager)
        .Field("pushPullDrawerHandler", &T::pushPullDrawerHandler)
        .Field("magnet_1Handler", &T::magnet_1Handler)
        .Field("electroMagnet", &T::electroMagnet)
        .Field("magnetWithIronField", &T::magnetWithIronField)
        .Field("woolenClothHandler", &T::woolenClothHandler)
        .Field("gravitationHandler", &T::gravitationHandler)
        .Field("postProcessVolume", &T::postProcessVolume)
        .Field("normalProfile", &T::normalProfile)
        .Field("instructionModeProfile", &T::instructionModeProfile)
        .Field("horseshoeTourPlace", &T::horseshoeTourPlace)
        .Field("barTourPlace", &T::barTourPlace)
        .Field("clothTourPlace", &T::clothTourPlace)
        .Field("redAsidePlace", &T::redAsidePlace)
        .Method("OnClick", &T::OnClick)
        .Method("DisableAllUI", &T::DisableAllUI)
        .Method("EnableAllUI", &T::EnableAllUI);
    // RegisterThin is given just the type, so the class is known to the scene but no field or
    // method of it is named here.
    kit::RegisterThin<Lab, IntroController>();

    // The title is a Ref to engine::Component, since it may be a text on the screen or one in the
    // room; the entry looks the same as for a concrete type because the member pointer carries the
    // type. OnMouseOver and OnMouseExit override virtual functions and are not listed by name.
    kit::ClassOf<Lab, WeightController>()
        .Field("_obj_MouseOver", &WeightController::_obj_MouseOver)
        .Field("_obj_MouseOverTitle", &WeightController::_obj_MouseOverTitle);

    // One call takes several classes, but there is no place in it for names. If one of these three
    // gets a field the scene must set, it has to leave this list and get its own ClassOf chain.
    kit::RegisterThin<Lab, Magnet, MagnetWorld, MagnetForceSetter>();

    using M1 = Magnet_1Handler;
    // Two pairs here differ only in a prefix: PowerOfMagnet and _obj_PowerOfMagnet,
    // RepulsionAndAttraction and _obj_RepulsionAndAttraction. A string placed beside the wrong one
    // of a pair can still compile, so check both halves of the line when editing.
    kit::ClassOf<Lab, M1>()
        .Field("instructionsController", &M1::instructionsController)
        .Field("electroMagnet", &M1::electroMagnet)
        .Field("magnetWithIronField", &M1::magnetWithIronField)
        .Field("_obj_PowerOfMagnet", &M1::_obj_PowerOfMagnet)
        .Field("_obj_RepulsionAndAttraction", &M1::_obj_RepulsionAndAttraction)
        .Field("_obj_Panel_RepulsionAndAttraction", &M1::_obj_Panel_RepulsionAndAttraction)
        .Field("PowerOfMagnet", &M1::PowerOfMagnet)
        .Field("RepulsionAndAttraction", &M1::RepulsionAndAttraction)
        .Method("OnClick", &M1::OnClick);
    using E = ElectroMagnet;
    // isInstructionElectroMagnet is registered, so the scene can give it a starting value, unlike
    // the drawer's flags, which are not. small, medium and large are three entries, but
    // SetSmallMagnet is the only setter of that kind that can be called by name.
    kit::ClassOf<Lab, E>()
        .Field("instructionsController", &E::instructionsController)
        .Field("HorseshoeMagnet", &E::HorseshoeMagnet)
        .Field("_obj_HorseshoeMagnet", &E::_obj_HorseshoeMagnet)
        .Field("_obj_power_of_magnet_empty", &E::_obj_power_of_magnet_empty)
        .Field("_obj_power_of_magnet_objects", &E::_obj_power_of_magnet_objects)
        .Field("small", &E::small)
        .Field("medium", &E::medium)
        .Field("large", &E::large)
        .Field("isInstructionElectroMagnet", &E::isInstructionElectroMagnet)
        .Field("MagnetForce", &E::MagnetForce)
        .Method("OnClick", &E::OnClick)
        .Method("SetSmallMagnet", &E::SetSmallMagnet);
    // The four hover classes from here on use the same field name, yet each has its own entry: a
    // name registered for one class says nothing about another. Renaming the field in one of them
    // leaves the other three as they are.
    kit::ClassOf<Lab, NailController>().Field("_obj_MouseOver", &NailController::_obj_MouseOver);
    kit::ClassOf<Lab, SmallNailController>().Field("_obj_MouseOver", &SmallNailController::_obj_MouseOver);
    kit::ClassOf<Lab, UPinController>().Field("_obj_MouseOver", &UPinController::_obj_MouseOver);
    kit::ClassOf<Lab, WoodlController>().Field("_obj_MouseOver", &WoodlController::_obj_MouseOver);
    using B = MagnetWithIronField;
    // Magnet_2_1_1 and _obj_Magnet_2_1_1 are again separate members told apart by the prefix
    // alone, and the instruction flag can be given its starting value by the scene.
    kit::ClassOf<Lab, B>()
        .Field("instructionsController", &B::instructionsController)
        .Field("Magnet_2_1_1", &B::Magnet_2_1_1)
        .Field("_obj_Magnet_2_1_1", &B::_obj_Magnet_2_1_1)
        .Field("isInstructionMagnet_2_1_1", &B::isInstructionMagnet_2_1_1)
        .Method("OnClick", &B::OnClick);
    kit::ClassOf<Lab, RepulsionAndAttractionHandler>().Field("Magnet_1", &RepulsionAndAttractionHandler::Magnet_1);
    using I = IronManager;
    // Fields only: no method of this class can be called by name from the scene. Size and MinSize
    // have their colours in SizeColor and MinSizeColor, four independent entries that nothing here
    // ties together.
    kit::ClassOf<Lab, I>()
        .Field("SpawnPoint", &I::SpawnPoint)
        .Field("Size", &I::Size)
        .Field("MinSize", &I::MinSize)
        .Field("TargetCount", &I::TargetCount)
        .Field("SpawnFilings", &I::SpawnFilings)
        .Field("IronFiling", &I::IronFiling)
        .Field("SizeColor", &I::SizeColor)
        .Field("MinSizeColor", &I::MinSizeColor);

    using EH = ElectrostaticHandler;
    // red_balloon and yellow_balloon are named here and once more for WoolenClothHandler below. A
    // scene that exchanges a balloon has to change it in both places, or the two handlers refer to
    // different objects.
    kit::ClassOf<Lab, EH>()
        .Field("red_balloon", &EH::red_balloon)
        .Field("yellow_balloon", &EH::yellow_balloon)
        .Field("woolen_cloth", &EH::woolen_cloth);
    using W = WoolenClothHandler;
    // The spelling varies within this block: the animators are red_ballon_animater and
    // yellow_ballon_animater, the other entries have balloon with two o's. A search for one
    // spelling misses the others, and correcting a string alone would cut it off from a scene that
    // still uses the old one.
    kit::ClassOf<Lab, W>()
        .Field("instructionsController", &W::instructionsController)
        .Field("electrostaticHandler", &W::electrostaticHandler)
        .Field("red_balloon", &W::red_balloon)
        .Field("yellow_balloon", &W::yellow_balloon)
        .Field("red_balloon_magnet", &W::red_balloon_magnet)
        .Field("yellow_balloon_magnet", &W::yellow_balloon_magnet)
        .Field("_setForce", &W::_setForce)
        .Field("_obj_woolen_cloth_label", &W::_obj_woolen_cloth_label)
        .Field("_obj_Canvas_red_balloon", &W::_obj_Canvas_red_balloon)
        .Field("_obj_Canvas_yellow_balloon", &W::_obj_Canvas_yellow_balloon)
        .Field("_Canvas_red_balloon", &W::_Canvas_red_balloon)
        .Field("_Canvas_yellow_balloon", &W::_Canvas_yellow_balloon)
        .Field("_Canvas_red_balloon_Image", &W::_Canvas_red_balloon_Image)
        .Field("_Canvas_yellow_balloon_Image", &W::_Canvas_yellow_balloon_Image)
        .Field("isHidden_Red_balloonContextualHelp", &W::isHidden_Red_balloonContextualHelp)
        .Field("isHidden_Yellow_balloonContextualHelp", &W::isHidden_Yellow_balloonContextualHelp)
        .Field("red_ballon_animater", &W::red_ballon_animater)
        .Field("yellow_ballon_animater", &W::yellow_ballon_animater);
    using P = ImpactOfForceHandler;
    // Beside the object references, the values of the motion are open to the scene: radius,
    // bounds, friction, push, top speed and squash. The bounds have ends for x and z but none for
    // y. Each end is its own entry, so minX and maxX have to be kept in order by whoever sets
    // them.
    kit::ClassOf<Lab, P>()
        .Field("ball", &P::ball)
        .Field("clay", &P::clay)
        .Field("pushArrow", &P::pushArrow)
        .Field("ballHome", &P::ballHome)
        .Field("txtSpeed", &P::txtSpeed)
        .Field("txtEffect", &P::txtEffect)
        .Field("ballRadius", &P::ballRadius)
        .Field("minX", &P::minX)
        .Field("maxX", &P::maxX)
        .Field("minZ", &P::minZ)
        .Field("maxZ", &P::maxZ)
        .Field("friction", &P::friction)
        .Field("pushPerMetre", &P::pushPerMetre)
        .Field("maxSpeed", &P::maxSpeed)
        .Field("squash", &P::squash)
        .Field("flattest", &P::flattest);

    kit::ClassOf<Lab, RedBalloonController>()
        .Field("cursor_1", &RedBalloonController::cursor_1)
        .Field("cursor", &RedBalloonController::cursor)
        .Field("_obj_Canvas_balloon", &RedBalloonController::_obj_Canvas_balloon);

    using G = GravitationHandler;
    // Four places times three suffixes, _0, _1 and _2, make twelve separate references and no
    // list. A fifth place would need three more members and three more lines, fifteen in all; a
    // line left out would leave that reference without a name the scene can set.
    kit::ClassOf<Lab, G>()
        .Field("_obj_GravitationCylinders", &G::_obj_GravitationCylinders)
        .Field("_obj_Earth_0", &G::_obj_Earth_0)
        .Field("_obj_Mars_0", &G::_obj_Mars_0)
        .Field("_obj_Moon_0", &G::_obj_Moon_0)
        .Field("_obj_Space_0", &G::_obj_Space_0)
        .Field("_obj_Earth_1", &G::_obj_Earth_1)
        .Field("_obj_Mars_1", &G::_obj_Mars_1)
        .Field("_obj_Moon_1", &G::_obj_Moon_1)
        .Field("_obj_Space_1", &G::_obj_Space_1)
        .Field("_obj_Earth_2", &G::_obj_Earth_2)
        .Field("_obj_Mars_2", &G::_obj_Mars_2)
        .Field("_obj_Moon_2", &G::_obj_Moon_2)
        .Field("_obj_Space_2", &G::_obj_Space_2)
        .Field("rotationSpeed", &G::rotationSpeed)
        .Field("isHiddenGravityCyliderContextualHelp", &G::isHiddenGravityCyliderContextualHelp);
    // Earth, Mars and Moon are three classes with the same two entries, so the scene can give each
    // its own body and gravity value. A field added to one of them has to be registered on its own
    // line.
    kit::ClassOf<Lab, EarthGravitation>().Field("rb", &EarthGravitation::rb).Field("gravity", &EarthGravitation::gravity);
    kit::ClassOf<Lab, MarsGravitation>().Field("rb", &MarsGravitation::rb).Field("gravity", &MarsGravitation::gravity);
    kit::ClassOf<Lab, MoonGravitation>().Field("rb", &MoonGravitation::rb).Field("gravity", &MoonGravitation::gravity);
    // SpaceGravitation has no rb or gravity entry like the three above, so it needs no chain and
    // no value is set for it by name.
    kit::RegisterThin<Lab, SpaceGravitation, GravitationBasedController>();

    // sceneHandler is required: Update returns at once without it and no board appears.
    // gameObject_1 is optional; when it is unset, the copy keeps the pose it got from Instantiate.
    kit::ClassOf<Lab, QuizController>()
        .Field("sceneHandler", &QuizController::sceneHandler)
        .Field("gameObject_1", &QuizController::gameObject_1);
    using Q = Inventory;
    // contactforce and noncontactforce are not listed, because Awake fills them from the constants
    // and would overwrite a value from the scene. The collected lists and the counters are left
    // out too, as HasChanged and Button_submit compute them afresh. HasChanged is reached in two
    // ways, by name from here and directly from Slot::Take. Button_String is the one method listed
    // here that takes an argument, the text to show.
    kit::ClassOf<Lab, Q>()
        .Field("slots", &Q::slots)
        .Field("slots_noncontact", &Q::slots_noncontact)
        .Field("Dialogbox", &Q::Dialogbox)
        .Field("DialogboxCorrect", &Q::DialogboxCorrect)
        .Field("DialogboxCorrect1", &Q::DialogboxCorrect1)
        .Field("Dialogboxanswer", &Q::Dialogboxanswer)
        .Field("buttontext", &Q::buttontext)
        .Method("HasChanged", &Q::HasChanged)
        .Method("Button_submit", &Q::Button_submit)
        .Method("Button_viewanswer", &Q::Button_viewanswer)
        .Method("Button_cancel", &Q::Button_cancel)
        .Method("Button_Close", &Q::Button_Close)
        .Method("OnRestart_Click", &Q::OnRestart_Click)
        .Method("Button_String", &Q::Button_String);
    // A slot needs nothing set: its card is its first child, and it finds the inventory by walking
    // up its parents. It must therefore sit below an Inventory for a drop to be collected, and
    // directly below an area for HasChanged to see it.
    kit::RegisterThin<Lab, Slot>();
    using DH = DragHandeler1;
    // startPosition, startParent and vector3 are written during a drag and so are not listed.
    // Without _test_gameObject a card keeps its parent while dragged and isn't held to the board's
    // area; without DisplayMesssage no name is shown under the pointer. Both strings with Messsage
    // have three s's, as their members do.
    kit::ClassOf<Lab, DH>()
        .Field("_test_gameObject", &DH::_test_gameObject)
        .Field("myCanvas", &DH::myCanvas)
        .Field("DisplayMesssage", &DH::DisplayMesssage)
        .Field("DisplayMesssageTitle", &DH::DisplayMesssageTitle);

    // Methods only: no field of this class is set by name. OnSliderChangeValues is registered for
    // UIManager as well, so a slider's entry in the scene has to point at the intended object, not
    // just the name.
    kit::ClassOf<Lab, MouseMovement>()
        .Method("OnCameraForward", &MouseMovement::OnCameraForward)
        .Method("OnCameraBack", &MouseMovement::OnCameraBack)
        .Method("OnSliderChangeValues", &MouseMovement::OnSliderChangeValues);
    kit::RegisterThin<Lab, MouseCursor>();
}
