#pragma once
// The glTF parser the mesh reader stands on, built here with no image decoding and no file access: a
// mesh file is read from its bytes alone and never opens files beside it.
#include <string>
#include <string_view>

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>

namespace engine {

// Parses a binary glTF file's bytes into `model`; false with the parser's reasons in `error`.
bool LoadGltfFromMemory(tinygltf::Model& model, std::string_view bytes, std::string& error, std::string& warning);

}  // namespace engine
