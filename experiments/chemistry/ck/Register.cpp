// The kinetics module's classes, by the names its scenes use.
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/SceneHelpers.h"

using namespace CK;
using engine::Behaviour;
using engine::Class;

QUILLET_REGISTER(CKModule) {
    kit::RegisterThin<Lab, CameraController, OthercameraMovement, MouseCursor, EnableScroll, EnableOrbit,
                      MouseMovement, CameraSwitch, CameraPositionChangeController,
                      EnvironmentChangeController, ExperimentObject, TabMethods, UIManager, RevertInstruction,
                      InstructionDataScript, EnableTopBar, HideTabsBySlider>();

    Class<Buttonhighlet, Behaviour>("CK.Buttonhighlet")
        .Field("a", &Buttonhighlet::a)
        .Field("b", &Buttonhighlet::b);
    Class<ToogleGameob, Behaviour>("CK.ToogleGameob")
        .Field("OB", &ToogleGameob::OB)
        .Field("clicked", &ToogleGameob::clicked)
        .Method("ButtonClicked", &ToogleGameob::ButtonClicked);
    Class<Disable_Gamob, Behaviour>("CK.Disable_Gamob")
        .Field("animator", &Disable_Gamob::animator)
        .Method("disableanim", &Disable_Gamob::disableanim);
    Class<ChangeRenderQueue, Behaviour>("CK.ChangeRenderQueue")
        .Field("renderQueue", &ChangeRenderQueue::renderQueue)
        .Field("mr", &ChangeRenderQueue::mr);
    Class<SnapScript, Behaviour>("CK.SnapScript")
        .Field("pre", &SnapScript::pre)
        .Field("time", &SnapScript::time);
    Class<Linerenderrrr, Behaviour>("CK.Linerenderrrr").Field("transforms", &Linerenderrrr::transforms);
}
