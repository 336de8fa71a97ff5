/*
 * Keeps override values in four independent maps that the setters overwrite and the getters read.
 * One name may sit in several maps at once, since setting one kind leaves the others alone. Ints
 * share the float map, so SetInt and SetFloat on the same name replace each other.
 */
#pragma once
// Per-renderer overrides of material values that leave the materials themselves untouched
// (what animations write on a renderer).
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // A float holds every whole number only up to 2^24: 16777217 is stored as 16777216, and GetInt
    // gives that back.
    void SetInt(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors[name] = value; }
    // A null texture is stored as an entry too: HasTexture then answers true while GetTexture
    // returns null.
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
        textures[name] = std::move(value);
    }

    // Absent names read as 0 / clear / zero / null.
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;

    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    bool HasColor(const std::string& name) const { return colors.count(name) > 0; }
    bool HasVector(const std::string& name) const { return vectors.count(name) > 0; }
    bool HasTexture(const std::string& name) const { return textures.count(name) > 0; }
    bool HasProperty(const std::string& name) const;
    bool isEmpty() const { return floats.empty() && colors.empty() && vectors.empty() && textures.empty(); }
    void Clear();

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
};

}  // namespace engine
