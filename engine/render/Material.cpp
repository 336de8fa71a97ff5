/*
 * Reads and writes a material's named values, kept in one map per kind, and copies or blends them
 * between materials. Getters go through Find with a fallback, so reading a missing name never adds
 * it. A texture's scale and offset share one vector under the texture's name plus "_ST".
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class M, class V>
V Find(const M& m, const std::string& name, V fallback) {
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

// Falls back to white, whereas GetColor("_Color") on the same material gives clear.
Color Material::color() const { return Find(colors, "_Color", Color::white()); }

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
    // Scale sits in x and y, offset in z and w. The old vector is read first so the scale
    // survives: offset (0.5, 0) on a fresh material stores (1, 1, 0.5, 0).
    Vector4 st = Find(vectors, name + "_ST", Vector4{1, 1, 0, 0});
    vectors[name + "_ST"] = {st.x, st.y, offset.x, offset.y};
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) {
    Vector4 st = Find(vectors, name + "_ST", Vector4{1, 1, 0, 0});
    vectors[name + "_ST"] = {scale.x, scale.y, st.z, st.w};
}

float Material::GetFloat(const std::string& name) const { return Find(floats, name, 0.f); }
// Integers live in the float map, so they are exact only up to 16777216. Rounding goes to the
// nearest: 2.7 reads as 3.
int Material::GetInt(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }
Color Material::GetColor(const std::string& name) const { return Find(colors, name, Color::clear()); }
Vector4 Material::GetVector(const std::string& name) const { return Find(vectors, name, Vector4{}); }
std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    // The typed null is needed because Find takes its return type from the fallback.
    return Find(textures, name, std::shared_ptr<Texture2D>());
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    Vector4 st = Find(vectors, name + "_ST", Vector4{1, 1, 0, 0});
    return {st.z, st.w};
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    Vector4 st = Find(vectors, name + "_ST", Vector4{1, 1, 0, 0});
    return {st.x, st.y};
}

bool Material::HasProperty(const std::string& name) const {
    return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name);
}

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps each keyword listed once.
    if (!IsKeywordEnabled(keyword)) shaderKeywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(shaderKeywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(shaderKeywords.begin(), shaderKeywords.end(), keyword) != shaderKeywords.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Whole maps are replaced, so names only this material held disappear. Textures are shared,
    // not duplicated.
    floats = other.floats;
    colors = other.colors;
    vectors = other.vectors;
    textures = other.textures;
    shaderKeywords = other.shaderKeywords;
    renderQueue = other.renderQueue;
}

void Material::Lerp(const Material& start, const Material& end, float t) {
    // With t limited to 0..1, a float going from 2 to 6 at 0.25 becomes 3. Names that neither
    // material holds keep their value here, and textures, keywords and renderQueue are untouched.
    // This material may itself be start or end, because adding to a std::map leaves its iterators
    // valid.
    t = std::clamp(t, 0.f, 1.f);
    for (const auto& [k, a] : start.floats) floats[k] = end.HasFloat(k) ? a + (end.GetFloat(k) - a) * t : a;
    for (const auto& [k, b] : end.floats)
        if (!start.HasFloat(k)) floats[k] = b;
    for (const auto& [k, a] : start.colors)
        colors[k] = end.HasColor(k) ? Color::Lerp(a, end.GetColor(k), t) : a;
    for (const auto& [k, b] : end.colors)
        if (!start.HasColor(k)) colors[k] = b;
    for (const auto& [k, a] : start.vectors) {
        if (!end.HasVector(k)) {
            vectors[k] = a;
            continue;
        }
        Vector4 b = end.GetVector(k);
        vectors[k] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t};
    }
    for (const auto& [k, b] : end.vectors)
        if (!start.HasVector(k)) vectors[k] = b;
}

}  // namespace engine
