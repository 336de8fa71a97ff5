// The parser's one compiled copy, so the sanitizer and fuzz builds instrument it with the reader.
#include <fstream>  // the parser writes files too, and with file access off it does not include this
#include <sstream>

#define TINYGLTF_IMPLEMENTATION
#include "engine/assets/GltfModel.h"

namespace engine {

namespace {
// Pictures inside a mesh file are not drawn from it: kept undecoded, never an error.
bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*,
                        int, void*) {
    return true;
}
}  // namespace

bool LoadGltfFromMemory(tinygltf::Model& model, std::string_view bytes, std::string& error, std::string& warning) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImageUndecoded, nullptr);
    try {
        return parser.LoadBinaryFromMemory(&model, &error, &warning,
                                           reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<unsigned int>(bytes.size()), "");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace engine
