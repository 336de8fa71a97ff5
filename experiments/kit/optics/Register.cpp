// The optics benches' kit classes, as base classes of the modules' own names.
#include "engine/reflect/Reflect.h"
#include "experiments/kit/optics/InsetCamera.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

QUILLET_REGISTER(KitOptics) {
    Class<FollowPose, Behaviour>("kit.FollowPose").Field("target", &FollowPose::target);
}
