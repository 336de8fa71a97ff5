#pragma once
// The tabbed lab's families in one include, for a module's LabFrame.h: the frame template, the bus,
// the tabbed frame and its controller, the tour, the camera and its view buttons, the parts, the
// inference panel, the stopwatch.
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/HandleLabel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tabtree/TabTreeRecords.h"
#include "experiments/kit/tour/GuidedTour.h"
