/*
 * Creates one shared object on the first Instance call; GetFiles just logs.
 */
#include "framework/events/Model.h"

#include "engine/core/Log.h"

namespace framework {

Model& Model::Instance() {
    static Model instance;
    return instance;
}

void Model::GetFiles() { engine::Debug::Log("This is accessing"); }

}  // namespace framework
