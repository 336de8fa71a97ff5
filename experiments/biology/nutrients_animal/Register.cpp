// Nutrition in animals's classes, by the names its scene uses ("NutrientsAnimal.Highliter").
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/nutrients_animal/Camera.h"
#include "experiments/biology/nutrients_animal/Digestion.h"
#include "experiments/biology/nutrients_animal/Frame.h"
#include "experiments/biology/nutrients_animal/Indicator.h"
#include "experiments/biology/nutrients_animal/Iodine.h"

using namespace NutrientsAnimal;

// Ties the module's classes, fields and methods to the text names its scene uses. Classes without
// members to name go through RegisterThin; the others get a ClassOf chain that pairs each string
// with a member pointer. The strings match the C++ spelling letter for letter, odd spellings such
// as "Protien" and "NextColiider" included, but the compiler does not compare the two, so renaming
// a member leaves its string behind. Derived parts list the inherited fields they need again under
// their own class.
QUILLET_REGISTER(NutrientsAnimalModule) {
    // These five name no fields here. What sets two of them apart comes from their constructors:
    // the camera's profile in MouseMovement and the loop flag in videoScript.
    kit::RegisterThin<Lab, MouseMovement, MouseCursor, CameraSwitch, InstructionDataScript, videoScript>();
    // A startcolor given by the scene lasts only where the renderer or its material is missing;
    // otherwise Awake replaces it with the material's colour.
    kit::ClassOf<Lab, BlinkingPart>()
        .Field("rendererd", &BlinkingPart::rendererd)
        .Field("startcolor", &BlinkingPart::startcolor)
        .Field("AnimationControler", &BlinkingPart::AnimationControler)
        .Field("AnimationParameterOnClick", &BlinkingPart::AnimationParameterOnClick)
        .Field("n", &BlinkingPart::n)
        .Field("Highlight", &BlinkingPart::Highlight)
        .Field("IsOn", &BlinkingPart::IsOn);
    // No method is named, because presses arrive through the listeners that Start adds. A button
    // put in the list after Start gets no listener, and an activity must carry the same name as
    // its button's object.
    kit::ClassOf<Lab, UIManager>()
        .Field("tabularButtons", &UIManager::tabularButtons)
        .Field("backButton", &UIManager::backButton)
        .Field("activities", &UIManager::activities);
    // SelectButton's number is a position in Button, counted from 0. Entry 0 also supplies the
    // Unselected colour for all tabs, and Start overwrites both colours whatever the scene gave.
    kit::ClassOf<Lab, ButtonSelect>()
        .Field("Button", &ButtonSelect::Button)
        .Field("Unselected", &ButtonSelect::Unselected)
        .Field("Selected", &ButtonSelect::Selected)
        .Method("SelectButton", &ButtonSelect::SelectButton)
        .Method("ResetSelectedButton", &ButtonSelect::ResetSelectedButton);
    // Both targets are positions for the transform's SetPosition, and both speeds are multiplied
    // by the frame's seconds. A speed of 0 therefore holds the panel where it is, as Update calls
    // OnEntry with a step of 0.
    kit::ClassOf<Lab, CenterMoveUI>()
        .Field("targetEnd", &CenterMoveUI::targetEnd)
        .Field("targetStart", &CenterMoveUI::targetStart)
        .Field("speed", &CenterMoveUI::speed)
        .Field("speed1", &CenterMoveUI::speed1)
        .Field("click", &CenterMoveUI::click)
        .Method("OnEntry", &CenterMoveUI::OnEntry)
        .Method("OnExit", &CenterMoveUI::OnExit)
        .Method("onClickX", &CenterMoveUI::onClickX);
    // The click is handled by the OnMouseDown override, so no method is named. With rendererd left
    // empty, Awake takes a renderer from the object or its children.
    kit::ClassOf<Lab, ImageContoller>()
        .Field("rendererd", &ImageContoller::rendererd)
        .Field("startcolor", &ImageContoller::startcolor)
        .Field("EnableLeaf", &ImageContoller::EnableLeaf)
        .Field("DisableLeaf", &ImageContoller::DisableLeaf);
    // lookPos is working space that FixedUpdate overwrites for each label, so a value given here
    // does not steer anything. Without a target no label turns at all.
    kit::ClassOf<Lab, LabelsLookCamera>()
        .Field("target", &LabelsLookCamera::target)
        .Field("allLbls", &LabelsLookCamera::allLbls)
        .Field("rotSpeed", &LabelsLookCamera::rotSpeed)
        .Field("lookPos", &LabelsLookCamera::lookPos);
    {
        using T = Highliter;
        // The links decide the order of steps: NextColiider and CurrentCollider move the click on,
        // Next or Nt the blinking. With IfLast set, Next is not read. IsBeaker is tested before
        // IsIodine, so a part with both flags acts as the beaker. ColorDecider is written by the
        // click, 1 for the beaker and 2 for the iodine.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("AnimationControler", &T::AnimationControler)
            .Field("AnimationParameterOnClick", &T::AnimationParameterOnClick)
            .Field("DropperAnimator", &T::DropperAnimator)
            .Field("TestTubeAnimator", &T::TestTubeAnimator)
            .Field("Next", &T::Next)
            .Field("Current", &T::Current)
            .Field("NextColiider", &T::NextColiider)
            .Field("CurrentCollider", &T::CurrentCollider)
            .Field("Nt", &T::Nt)
            .Field("IsBeaker", &T::IsBeaker)
            .Field("IsIodine", &T::IsIodine)
            .Field("ColorDecider", &T::ColorDecider)
            .Field("IfLast", &T::IfLast)
            .Field("IsFirst", &T::IsFirst)
            .Field("Liquid", &T::Liquid)
            .Field("TimeBetweenTwoAnimations", &T::TimeBetweenTwoAnimations)
            .Field("n", &T::n)
            .Field("Highlight", &T::Highlight)
            .Field("normalRice", &T::normalRice)
            .Field("IsOn", &T::IsOn)
            .Method("ResetHighlighter", &T::ResetHighlighter);
    }
    {
        using T = TestTubeHighlight;
        // n should start at 0: a scene value of 1 would count as a click, and the step would hand
        // on after its first 0.6 s blink cycle. CurrentHighlight is the component switched off at
        // that moment.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("AnimationControler", &T::AnimationControler)
            .Field("AnimationParameterOnClick", &T::AnimationParameterOnClick)
            .Field("NextCam", &T::NextCam)
            .Field("CurrentCam", &T::CurrentCam)
            .Field("NextHighlight", &T::NextHighlight)
            .Field("CurrentHighlight", &T::CurrentHighlight)
            .Field("NextCollider", &T::NextCollider)
            .Field("CurrentCollider", &T::CurrentCollider)
            .Field("Discription", &T::Discription)
            .Field("n", &T::n)
            .Field("Highlight", &T::Highlight)
            .Field("IsOn", &T::IsOn)
            .Method("ResetHighlighter", &T::ResetHighlighter);
    }
    {
        using T = LiquidLevelController;
        // Breaker and Iodine point at Highliter steps, whose ColorDecider values of 1 and 2 open
        // the two halves of the sequence. Without Breaker nothing starts; without Iodine the
        // dropper stops at value 2. The times are in seconds.
        kit::ClassOf<Lab, T>()
            .Field("Dropper", &T::Dropper)
            .Field("Breaker", &T::Breaker)
            .Field("Iodine", &T::Iodine)
            .Field("TimeBeforeLevelUp", &T::TimeBeforeLevelUp)
            .Field("TimeBeforeLevelDown", &T::TimeBeforeLevelDown)
            .Field("TimeBeforeLevelUpIodine", &T::TimeBeforeLevelUpIodine)
            .Field("TimeBeforeLevelDownIodine", &T::TimeBeforeLevelDownIodine);
    }
    {
        using T = HumanDigestion;
        // The three lists are indexed by stage number, so each needs six entries to cover stages 0
        // to 5; a shorter one is reported when its missing stage comes up. "PopDisableDelay" is
        // also the text passed to Invoke and CancelInvoke, so the spellings have to change
        // together.
        kit::ClassOf<Lab, T>()
            .Field("Carbohdrates", &T::Carbohdrates)
            .Field("Fat", &T::Fat)
            .Field("Protien", &T::Protien)
            .Field("HumanDigestionAnimation", &T::HumanDigestionAnimation)
            .Field("ActiveNo", &T::ActiveNo)
            .Field("camPopUP", &T::camPopUP)
            .Method("Nextfunc", &T::Nextfunc)
            .Method("PrevFunc", &T::PrevFunc)
            .Method("ResetWholeHumanDigestion", &T::ResetWholeHumanDigestion)
            .Method("ResetMainButton", &T::ResetMainButton)
            .Method("HumanDigestionfunc", &T::HumanDigestionfunc)
            .Method("ResetDigHum", &T::ResetDigHum)
            .Method("PopDisableDelay", &T::PopDisableDelay);
    }
    {
        using T = HumanHighlighter;
        // "HighLightDelay" is the text that OnEnable passes to Invoke for the 5 s wait, so it must
        // stay the same in both places.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("EnableObjects", &T::EnableObjects)
            .Field("DisableObjects", &T::DisableObjects)
            .Field("n", &T::n)
            .Field("Highlight", &T::Highlight)
            .Field("ToBlink", &T::ToBlink)
            .Field("IsOn", &T::IsOn)
            .Method("HighLightDelay", &T::HighLightDelay)
            .Method("ResetHighlighter", &T::ResetHighlighter);
    }
    {
        using T = HighlightnAnimation;
        // The field HumanHighlighter shares its name with the class it points to, which is why the
        // header writes the type with its namespace. Switching that component on is what begins
        // the next organ's wait.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("AnimationControler", &T::AnimationControler)
            .Field("AnimationParameterOnClick", &T::AnimationParameterOnClick)
            .Field("HumanHighlighter", &T::HumanHighlighter)
            .Field("NextCollider", &T::NextCollider)
            .Field("Highlight", &T::Highlight)
            .Field("IsOn", &T::IsOn)
            .Method("ResetHighlighter", &T::ResetHighlighter);
    }
    {
        using T = ActivitiesGM;
        // Game takes the colour as text and knows "Blue", "Red" and "Yellow", giving blink 0, 1
        // and 2. A blink set by the scene does not last, as Start puts it back to 4. colourDelay
        // is in seconds and is read when a wait begins.
        kit::ClassOf<Lab, T>()
            .Field("ColourP", &T::ColourP)
            .Field("blink", &T::blink)
            .Field("BeakerMAT", &T::BeakerMAT)
            .Field("Hibiscus", &T::Hibiscus)
            .Field("Lily", &T::Lily)
            .Field("Yellow", &T::Yellow)
            .Field("Red", &T::Red)
            .Field("Blue", &T::Blue)
            .Field("colourDelay", &T::colourDelay)
            .Method("Game", &T::Game)
            .Method("ResetMAT", &T::ResetMAT);
    }
    // ResetAnim sits in this base class and is named again for the bottle and the flower below.
    kit::ClassOf<Lab, IndicatorPiece>()
        .Field("Anim", &IndicatorPiece::Anim)
        .Field("Activity", &IndicatorPiece::Activity)
        .Method("ResetAnim", &IndicatorPiece::ResetAnim);
    {
        using T = HighliterBottle;
        // ColourName has to be spelled exactly as CodeOf expects: with "blue" the bottle still
        // plays its animation, but the beaker keeps its colour.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("Anim", &T::Anim)
            .Field("Activity", &T::Activity)
            .Field("ColourName", &T::ColourName)
            .Field("IsHibiscus", &T::IsHibiscus)
            .Field("IsLily", &T::IsLily)
            .Method("ResetAnim", &T::ResetAnim);
    }
    {
        using T = HighlighterFlower;
        // flowerColor starts the 5 s wait that ends by showing Watch and hiding watch2; a plain
        // click on the flower touches neither.
        kit::ClassOf<Lab, T>()
            .Field("rendererd", &T::rendererd)
            .Field("startcolor", &T::startcolor)
            .Field("Anim", &T::Anim)
            .Field("Activity", &T::Activity)
            .Field("Watch", &T::Watch)
            .Field("watch2", &T::watch2)
            .Field("mouseEnt", &T::mouseEnt)
            .Method("flowerColor", &T::flowerColor)
            .Method("ResetAnim", &T::ResetAnim);
    }
    {
        using T = InstructionAnim;
        // Hibiscus and Bottle are animators here, unlike the Hibiscus of ActivitiesGM, which is a
        // clickable flower. The demonstration drives them directly and does not change the beaker
        // or its code.
        kit::ClassOf<Lab, T>()
            .Field("Hibiscus", &T::Hibiscus)
            .Field("Watch", &T::Watch)
            .Field("Bottle", &T::Bottle)
            .Method("Flower", &T::Flower)
            .Method("BottleF", &T::BottleF);
    }
}
