// The render classes as scene data and calls by name see them, and the loaders of their assets.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextureCodec.h"
#include "engine/core/AssetHeld.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/SharedListCodec.h"
#include "engine/render/FormulaText.h"
#include "engine/render/JsonAsset.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MapCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Mesh files read before, by path with their bytes: a lab's meshes go with its scene, and opening it
// again read each file's glTF afresh (a third of a mesh-heavy lab's load). A hit is a copy, sharing
// the lists until one is written, so a script that changes its mesh changes only its own; a file
// whose bytes differ is read again. The very bytes kept (a provider's kept copy of an unchanged file)
// need no compare: comparing a mesh-heavy lab's ten megabytes took a tenth of its load.
class ReadMeshFiles {
  public:
    std::shared_ptr<Mesh> Copy(const std::string& path, const SharedBytes& bytes) {
        auto it = kept_.find(path);
        if (it == kept_.end()) return nullptr;
        Kept& k = it->second;
        if (k.bytes != bytes) {
            if (*k.bytes != *bytes) return nullptr;
            k.bytes = bytes;  // the copy the provider hands out now, so the next load needs no compare
        }
        return std::make_shared<Mesh>(*k.mesh);
    }
    void Keep(const std::string& path, const SharedBytes& bytes, const Mesh& mesh) {
        const size_t size = bytes->size() + MeshBytes(mesh);
        if (auto it = kept_.find(path); it != kept_.end()) {
            held_ -= it->second.size;
            kept_.erase(it);
        }
        if (size > kMaxHeld) return;
        // Past the bound the oldest are let go as a whole: labs are opened a few at a time.
        if (held_ + size > kMaxHeld) {
            kept_.clear();
            held_ = 0;
        }
        kept_.emplace(path, Kept{bytes, std::make_shared<const Mesh>(mesh), size});
        held_ += size;
    }

  private:
    static constexpr size_t kMaxHeld = 96u << 20;
    static size_t MeshBytes(const Mesh& m) {
        size_t n = m.vertices.size() * sizeof(Vector3) + m.normals.size() * sizeof(Vector3) +
                   m.triangles.size() * sizeof(int) + m.colors.size() * sizeof(Color);
        for (int c = 0; c < Mesh::kUvChannels; ++c) n += m.UvChannel(c).size() * sizeof(Vector4);
        return n;
    }
    struct Kept {
        SharedBytes bytes;  // held, so no other bytes can come at the same address while kept
        std::shared_ptr<const Mesh> mesh;
        size_t size;
    };
    std::unordered_map<std::string, Kept> kept_;
    size_t held_ = 0;
};

std::shared_ptr<Asset> LoadMesh(const std::string& path, const SharedBytes& bytes) {
    // A mesh file that is missing or bad leaves its renderers drawing nothing; the scene goes on.
    if (MeshFile::Names(path)) {
        if (!bytes) {
            Log::Warning("mesh file '" + path + "' is not in the content; nothing is drawn for it");
            return std::make_shared<Mesh>();
        }
        static ReadMeshFiles read;
        if (auto copy = read.Copy(path, bytes)) return copy;
        auto fresh = MeshFile::Read(*bytes, path);
        if (!fresh.ok()) {
            Log::Warning(fresh.error + "; nothing is drawn for it");
            return std::make_shared<Mesh>();
        }
        read.Keep(path, bytes, *fresh.mesh);
        return fresh.mesh;
    }
    if (!bytes) {
        if (auto p = Mesh::CreatePrimitive(path)) return p;
        if (auto p = Mesh::CreatePrimitive(std::filesystem::path(path).stem().string())) return p;
    }
    auto m = LoadJsonAsset<Mesh>(path, bytes ? std::optional<std::string>(*bytes) : std::nullopt);
    if (m->bounds.size() == Vector3{} && !m->vertices.empty()) m->RecalculateBounds();
    return m;
}

// Quick ways for the two fields a big lab's scene gives thousands of times, each taken only for the
// one shape of value it knows; anything else goes to the field's own reader, which would read that
// shape the same and names any fault.
using ParsedRead = std::function<bool(void* self, const ParsedValue& value, ReadContext& ctx)>;

// A mesh by path, "cylinder" or {"asset": "meshes/ear.glb"}: found by the text as it stands (a text
// of the path made for each was a tenth of a big lab's load).
bool MeshPathOf(const ParsedValue& j, std::string_view& path) {
    if (j.is_string()) return path = j.text(), true;
    if (!j.is_object() || j.size() != 1) return false;
    const ParsedValue asset = j["asset"];
    return asset.is_string() && (path = asset.text(), true);
}
ParsedRead QuickMesh(ParsedRead fieldsOwn) {
    return [fieldsOwn = std::move(fieldsOwn)](void* self, const ParsedValue& j, ReadContext& ctx) {
        std::string_view path;
        if (!MeshPathOf(j, path)) return fieldsOwn(self, j, ctx);
        static_cast<MeshFilter*>(self)->sharedMesh = LoadAsset<Mesh>(path);
        return true;
    };
}

// A colour as three or four numbers.
bool ColorOf(const ParsedValue& j, Color& c) {
    if (!j.is_array()) return false;
    float n[4] = {0, 0, 0, 1};
    size_t count = 0;
    for (const ParsedValue& v : j) {
        if (count == 4 || !v.is_number()) return false;
        n[count++] = v.get<float>();
    }
    if (count < 3) return false;
    c = {n[0], n[1], n[2], n[3]};
    return true;
}
// A material record of colours alone, {"colors": {"_Color": [r, g, b, a]}}: read straight into the
// material, without a map to throw away, a reader of fields and a reader for each colour.
bool ColorsOnly(const ParsedValue& j, Material& m) {
    if (!j.is_object() || j.size() != 1) return false;
    const ParsedValue colors = j["colors"];
    if (!colors.is_object()) return false;
    for (auto it = colors.begin(), end = colors.end(); it != end; ++it) {
        Color c;
        if (!ColorOf(it.value(), c)) return false;
        m.colors.insert_or_assign(std::string(it.key()), c);  // a key given twice keeps its last value
    }
    return true;
}
ParsedRead QuickMaterial(ParsedRead fieldsOwn) {
    return [fieldsOwn = std::move(fieldsOwn)](void* self, const ParsedValue& j, ReadContext& ctx) {
        auto made = std::make_shared<Material>();
        if (!ColorsOnly(j, *made)) return fieldsOwn(self, j, ctx);
        static_cast<Renderer*>(self)->set_sharedMaterial(std::move(made));
        return true;
    };
}
FieldInfo& FieldOf(TypeInfo& t, const std::string& name) {
    for (FieldInfo& f : t.fields)
        if (f.name == name) return f;
    throw std::logic_error(t.name + " has no field " + name);
}

}  // namespace

QUILLET_REGISTER(EngineRender) {
    Record<Bounds>("Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);

    Class<RenderTexture>("RenderTexture")
        .Field("width", static_cast<int RenderTexture::*>(&RenderTexture::width))
        .Field("height", static_cast<int RenderTexture::*>(&RenderTexture::height))
        .Field("depth", &RenderTexture::depth)
        .Field("antiAliasing", &RenderTexture::antiAliasing);
    Class<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("renderQueue", &Material::renderQueue)
        .Field("shaderKeywords", &Material::shaderKeywords)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("vectors", &Material::vectors)
        .Field("textures", &Material::textures);
    Class<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("triangles", &Mesh::triangles)
        .Property("uv", &Mesh::uv, &Mesh::set_uv)
        .Field("blendShapeNames", &Mesh::blendShapeNames)
        .Field("bounds", &Mesh::bounds);

    // The builder is a temporary: keep the registry's type it fills, which outlives it.
    TypeInfo& renderer = Class<Renderer, Component>("Renderer")
                             .Property("enabled", &Renderer::enabled, &Renderer::set_enabled)
                             .Property("material", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
                             .Property("materials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials)
                             .Field("sortingOrder", &Renderer::sortingOrder)
                             .Field("sortingLayerName", &Renderer::sortingLayerName)
                             .Field("receiveShadows", &Renderer::receiveShadows)
                             .Field("castShadows", &Renderer::castShadows)
                             .info();
    Class<MeshRenderer, Renderer>("MeshRenderer");
    Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::set_sharedMesh)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    FieldInfo& material = FieldOf(renderer, "material");
    material.readParsed = QuickMaterial(std::move(material.readParsed));
    TypeInfo& meshFilter =
        Class<MeshFilter, Component>("MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh).info();
    FieldInfo& sharedMesh = FieldOf(meshFilter, "sharedMesh");
    sharedMesh.readParsed = QuickMesh(std::move(sharedMesh.readParsed));
    Class<LineRenderer, Renderer>("LineRenderer")
        .Property("positionCount", &LineRenderer::positionCount, &LineRenderer::set_positionCount)
        .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Field("numCapVertices", &LineRenderer::numCapVertices);
    Class<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Method("Clear", &TrailRenderer::Clear);

    Record<ParticleSystem::MainModule>("ParticleSystem.MainModule")
        .Field("duration", &ParticleSystem::MainModule::duration)
        .Field("loop", &ParticleSystem::MainModule::loop)
        .Field("startDelay", &ParticleSystem::MainModule::startDelay)
        .Field("startLifetime", &ParticleSystem::MainModule::startLifetime)
        .Field("startSpeed", &ParticleSystem::MainModule::startSpeed)
        .Field("startSize", &ParticleSystem::MainModule::startSize)
        .Field("startColor", &ParticleSystem::MainModule::startColor)
        .Field("gravityModifier", &ParticleSystem::MainModule::gravityModifier)
        .Field("simulationSpeed", &ParticleSystem::MainModule::simulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::MainModule::useUnscaledTime)
        .Field("playOnAwake", &ParticleSystem::MainModule::playOnAwake)
        .Field("maxParticles", &ParticleSystem::MainModule::maxParticles);
    Record<ParticleSystem::Burst>("ParticleSystem.Burst")
        .Field("time", &ParticleSystem::Burst::time)
        .Field("count", &ParticleSystem::Burst::count);
    Record<ParticleSystem::EmissionModule>("ParticleSystem.EmissionModule")
        .Field("enabled", &ParticleSystem::EmissionModule::enabled)
        .Field("rateOverTime", &ParticleSystem::EmissionModule::rateOverTime)
        .Field("bursts", &ParticleSystem::EmissionModule::bursts);
    Record<ParticleSystem::ShapeModule>("ParticleSystem.ShapeModule")
        .Field("angle", &ParticleSystem::ShapeModule::angle)
        .Field("radius", &ParticleSystem::ShapeModule::radius);
    Class<ParticleSystem, Component>("ParticleSystem")
        .Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Method("Play", &ParticleSystem::PlayAll)
        .Method("Stop", &ParticleSystem::StopAll)
        .Method("Pause", &ParticleSystem::PauseAll)
        .Method("Clear", &ParticleSystem::ClearAll)
        .Method("Emit", &ParticleSystem::Emit);

    EnumNames<LightType>({"Spot", "Directional", "Point", "Area"});
    EnumNames<LightShadows>({"None", "Hard", "Soft"});
    Class<Light, Behaviour>("Light")
        .Field("lightType", &Light::type)  // "type" names the component in scene data
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("innerSpotAngle", &Light::innerSpotAngle)
        .Field("bounceIntensity", &Light::bounceIntensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("cullingMask", &Light::cullingMask);
    Class<ReflectionProbe, Behaviour>("ReflectionProbe")
        .Field("intensity", &ReflectionProbe::intensity)
        .Field("importance", &ReflectionProbe::importance)
        .Field("size", &ReflectionProbe::size)
        .Field("center", &ReflectionProbe::center)
        .Field("boxProjection", &ReflectionProbe::boxProjection);
    Record<LightmapData>("LightmapData")
        .Field("lightmapColor", &LightmapData::lightmapColor)
        .Field("lightmapDir", &LightmapData::lightmapDir)
        .Field("shadowMask", &LightmapData::shadowMask);

    Record<Bloom>("Bloom")
        .Field("enabled", &Bloom::enabled)
        .Field("intensity", &Bloom::intensity)
        .Field("threshold", &Bloom::threshold)
        .Field("color", &Bloom::color);
    Class<PostProcessProfile>("PostProcessProfile")
        .Field("bloom", &PostProcessProfile::bloom)
        .Field("settings", &PostProcessProfile::settings);
    Class<PostProcessVolume, Behaviour>("PostProcessVolume")
        .Field("sharedProfile", &PostProcessVolume::sharedProfile)
        .Property("profile", &PostProcessVolume::instantiatedProfile, &PostProcessVolume::set_profile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority)
        .Field("blendDistance", &PostProcessVolume::blendDistance);

    Class<OutlineEffect, Behaviour>("OutlineEffect")
        .Field("lineColor0", &OutlineEffect::lineColor0)
        .Field("lineColor1", &OutlineEffect::lineColor1)
        .Field("lineColor2", &OutlineEffect::lineColor2)
        .Field("lineThickness", &OutlineEffect::lineThickness)
        .Field("lineIntensity", &OutlineEffect::lineIntensity)
        .Field("fillAmount", &OutlineEffect::fillAmount)
        .Field("fillColor", &OutlineEffect::fillColor)
        .Field("additiveRendering", &OutlineEffect::additiveRendering)
        .Field("cornerOutlines", &OutlineEffect::cornerOutlines)
        .Field("addLinesBetweenColors", &OutlineEffect::addLinesBetweenColors)
        .Field("scaleWithScreenSize", &OutlineEffect::scaleWithScreenSize)
        .Field("alphaCutoff", &OutlineEffect::alphaCutoff)
        .Method("UpdateMaterialsPublicProperties", &OutlineEffect::UpdateMaterialsPublicProperties);
    Class<OutlineAnimation, Behaviour>("OutlineAnimation")
        .Field("pingPong", &OutlineAnimation::pingPong)
        .Field("timerOn", &OutlineAnimation::timerOn);
    Class<MeshOutline, Behaviour>("MeshOutline")
        .Field("color", &MeshOutline::color)
        .Field("eraseRenderer", &MeshOutline::eraseRenderer);

    Class<FormulaText, Behaviour>("FormulaText")
        .Field("text", &FormulaText::text)
        .Field("size", &FormulaText::size)
        .Field("lineLength", &FormulaText::lineLength)
        .Field("color", &FormulaText::color)
        .Field("alignment", &FormulaText::alignment)
        .Field("fontName", &FormulaText::fontName)
        .Method("SetText", &FormulaText::SetText)
        .Method("Redraw", &FormulaText::Redraw);

    // Assets::Load<Texture2D> shares the one texture cache that scene fields use.
    Assets::RegisterLoader(typeid(Texture2D), [](const std::string& p, const std::optional<std::string>&) {
        return std::shared_ptr<Asset>(LoadTexture(p));
    });
    Assets::RegisterSharedLoader(typeid(Mesh), LoadMesh);
    Assets::RegisterLoader(typeid(Material), [](const std::string& p, const std::optional<std::string>& b) {
        return std::shared_ptr<Asset>(LoadJsonAsset<Material>(p, b));
    });
    Assets::RegisterLoader(typeid(PostProcessProfile),
                           [](const std::string& p, const std::optional<std::string>& b) {
                               return std::shared_ptr<Asset>(LoadJsonAsset<PostProcessProfile>(p, b));
                           });
    World::RegisterSystemFactory([] { return std::make_unique<RenderSystem>(); });
}

}  // namespace engine
