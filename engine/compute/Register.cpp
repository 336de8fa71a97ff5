// Compute programs named by scene data: the asset's file name is the program's name.
#include <filesystem>

#include "engine/compute/ComputeShader.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

QUILLET_REGISTER(EngineCompute) {
    Assets::RegisterLoader(typeid(ComputeShader), [](const std::string& path, const std::optional<std::string>&) {
        return std::shared_ptr<Asset>(ComputeShader::Create(std::filesystem::path(path).stem().string()));
    });
}

}  // namespace engine
