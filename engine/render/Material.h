#pragma once
// A material: a shader name with named float, colour, vector and texture values and keywords.
// Headless, it only keeps the values; a drawing front end reads the same ones.
//
// Renderers share material assets; `Renderer::material()` gives a renderer its own copy.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Material : public Asset {
  public:
    Material() = default;
    explicit Material(const std::string& shaderName) : shader(shaderName) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // "_Color"; a material that never set it reads as white.
    Color color() const;
    void set_color(Color c) { SetColor("_Color", c); }
    // "_MainTex" and its scale and offset ("_MainTex_ST").
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetInt(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
        textures[name] = std::move(value);
    }
    void SetTextureOffset(const std::string& name, Vector2 offset);
    void SetTextureScale(const std::string& name, Vector2 scale);

    // Names the material does not hold read as 0 / clear / zero / null (scale reads as one).
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    Vector2 GetTextureOffset(const std::string& name) const;
    Vector2 GetTextureScale(const std::string& name) const;

    // True when the material holds a value of that name (of any kind).
    bool HasProperty(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    bool HasColor(const std::string& name) const { return colors.count(name) > 0; }
    bool HasVector(const std::string& name) const { return vectors.count(name) > 0; }
    bool HasTexture(const std::string& name) const { return textures.count(name) > 0; }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    // Takes every value and keyword of another material (keeps its own name and shader).
    void CopyPropertiesFromMaterial(const Material& other);
    // Floats, colours and vectors blended between two materials (values only one holds are taken from it).
    void Lerp(const Material& start, const Material& end, float t);

    std::string shader;
    int renderQueue = 2000;
    std::vector<std::string> shaderKeywords;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
};

}  // namespace engine
