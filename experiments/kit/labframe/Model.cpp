#include "experiments/kit/labframe/Model.h"

#include "engine/core/Log.h"

namespace kit {

Model& Model::Instance() {
    static Model m;
    return m;
}

void Model::GetFiles() { engine::Log::Info("This is accessing"); }

}  // namespace kit
