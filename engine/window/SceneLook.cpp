/*
 * Settles how much the 3D look may cost, what each mesh is made of, and holds the OpenGL objects
 * the look needs. QualityFor turns the driver's name into settings, while SurfaceOf and EmissionOf
 * work out per-mesh values of the kind the shader texts here take as uniforms. SceneProgram
 * compiles those texts, whole or one-sided. ShadowMap has to be filled between Begin and End
 * before the fragment stage can read its depths; SmoothTarget collects the scene's pixels until
 * Resolve copies them to the window. Both targets make their buffers on first use, remake them
 * when the size changes, and need the OpenGL context current, even when destroyed.
 */
#include "engine/window/SceneLook.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlFunctions.h"

namespace engine::window {

namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char holding a non-ASCII byte can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// `part` (in small letters) anywhere in `s` in any case, without a lowered copy: it runs per mesh
// per frame.
bool ContainsAnyCase(std::string_view s, std::string_view part) {
    // Only the characters of `s` are lowered, so a capital in `part` would never match. An empty
    // `s` finds nothing for the non-empty words searched here.
    return std::search(s.begin(), s.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           }) != s.end();
}

// Vertex stage: positions in the eye's space for lighting, in the world for grain, in the light's
// map for the shadow; the world normal through the model's inverse transpose (uNormalModel), which
// keeps a stretched or skewed face's normal square to it.
const char* const kVertex = R"(#version 120
uniform mat4 uModel;
uniform mat4 uNormalModel;
uniform mat4 uShadowMatrix;
varying vec3 vEye;
varying vec3 vNormal;
varying vec3 vWorld;
varying vec3 vWorldNormal;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vShadow;
void main() {
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    vEye = eye.xyz;
    vNormal = gl_NormalMatrix * gl_Normal;
    vWorld = (uModel * gl_Vertex).xyz;
    vWorldNormal = mat3(uNormalModel) * gl_Normal;
    vUv = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
    vColor = gl_Color;
    vShadow = uShadowMatrix * gl_Vertex;
    gl_Position = gl_ProjectionMatrix * eye;
}
)";

// Fragment stage: the scene's lights (the fixed pipeline's light state, set once a camera) with a
// highlight each, the main light's shadow, and the surface's own look; with SIDED defined, only the
// side `uFacing` asks for.
const char* const kFragment = R"(#version 120
uniform int uLightCount;
uniform int uSurface;
uniform float uShininess;
uniform float uSpecular;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uShadowed;
uniform sampler2D uShadowMap;
uniform float uShadowDepth;
uniform float uShadowTexel;
uniform int uShadowLight;
uniform float uShadowStrength;
uniform int uShadowTaps;
uniform float uFacing;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uEmission;
varying vec3 vEye;
varying vec3 vNormal;
varying vec3 vWorld;
varying vec3 vWorldNormal;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vShadow;

// How much of the main light reaches the point: a part casts its shadow on what it stands on,
// darkest at the foot and fading out within a few tens of centimetres of it, so a tall part's
// shadow does not reach across the bench.
float Shade(vec2 at, float depth) {
    float d = (depth - texture2D(uShadowMap, at).r) * uShadowDepth;
    return d > 0.01 ? 1.0 - smoothstep(0.08, 0.45, d) : 0.0;
}

float Lit() {
    if (uShadowed == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float s;
    if (uShadowTaps > 1) {
        float t = uShadowTexel;
        s = 0.25 * (Shade(p.xy + vec2(-t, -t), p.z) + Shade(p.xy + vec2(t, -t), p.z) +
                    Shade(p.xy + vec2(-t, t), p.z) + Shade(p.xy + vec2(t, t), p.z));
    } else {
        s = Shade(p.xy, p.z);
    }
    // Shadows fall on what things stand on (faces looking up): the sides of parts, and the
    // boards and cards that carry labels, stay as they are.
    float up = smoothstep(0.35, 0.75, normalize(vWorldNormal).y);
    return 1.0 - uShadowStrength * up * s;
}

// Grain along x: long rings bent by slow waves, faint fibres across them.
float Wood(vec3 p) {
    float rings = sin(p.z * 28.0 + 2.5 * sin(p.x * 1.7 + p.z * 3.0) + 0.8 * sin(p.x * 6.3));
    float fibre = sin(p.z * 170.0 + 1.5 * sin(p.x * 23.0));
    return 1.0 + 0.035 * rings - 0.012 * fibre;
}

float Paper(vec3 p) { return 1.0 - 0.015 * sin(p.x * 310.0 + sin(p.z * 90.0)) * sin(p.z * 270.0 + sin(p.x * 70.0)); }

void main() {
    vec4 base = uColor * vColor;
    if (uTextured == 1) base *= texture2D(uTexture, vUv);
    if (uSurface == 3) base.rgb *= Wood(vWorld);
    if (uSurface == 4) base.rgb *= Paper(vWorld);
    vec3 n = normalize(vNormal);
    vec3 v = normalize(-vEye);
    float facing = dot(n, v);
#ifdef SIDED
    if (uFacing * facing < 0.0) discard;
#endif
    if (uLit == 0) {
        gl_FragColor = base;
        return;
    }
    if (facing < 0.0) n = -n;
    vec3 diffuse = gl_LightModel.ambient.rgb;
    vec3 highlight = vec3(0.0);
    float lit = Lit();
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec4 lp = gl_LightSource[i].position;
        vec3 l;
        float k = 1.0;
        if (lp.w == 0.0) {
            l = normalize(lp.xyz);
        } else {
            vec3 d = lp.xyz - vEye;
            float dist = length(d);
            l = d / max(dist, 1e-5);
            k = 1.0 / (gl_LightSource[i].constantAttenuation + gl_LightSource[i].linearAttenuation * dist +
                       gl_LightSource[i].quadraticAttenuation * dist * dist);
            if (gl_LightSource[i].spotCutoff <= 90.0 &&
                dot(-l, normalize(gl_LightSource[i].spotDirection)) < gl_LightSource[i].spotCosCutoff)
                k = 0.0;
        }
        if (i == uShadowLight) k *= lit;
        float nl = dot(n, l);
        if (nl <= 0.0) continue;
        diffuse += gl_LightSource[i].diffuse.rgb * nl * k;
        highlight += gl_LightSource[i].diffuse.rgb * pow(max(dot(n, normalize(l + v)), 0.0), uShininess) * k;
    }
    vec3 rgb = base.rgb * diffuse + highlight * uSpecular + uEmission;
    float a = base.a;
    if (uSurface == 1) {
        // Glass: clear face on, bright and less clear towards its rim, with the lights' highlights.
        float rim = pow(1.0 - abs(facing), 3.0);
        rgb = mix(rgb, vec3(1.0), 0.55 * rim);
        a = clamp(0.55 * a + 0.6 * rim + 0.8 * max(highlight.r, max(highlight.g, highlight.b)) * uSpecular, 0.0, 1.0);
    } else if (uSurface == 2) {
        // A liquid's surface (its upward faces) is lighter and less clear than its body.
        float top = smoothstep(0.6, 0.95, normalize(vWorldNormal).y);
        rgb = mix(rgb, rgb * 1.2 + vec3(0.08), top);
        a = mix(a, min(1.0, a + 0.25), top);
    }
    gl_FragColor = vec4(rgb, a);
}
)";

// Returns a shader the caller must delete, or 0 with the reason in `error`; `error` is left
// untouched on success. The shader is deleted here on failure, so the caller has nothing to free
// after a 0.
unsigned Compile(GLenum stage, const char* source, std::string& error) {
    GlFunctions& gl = Gl();
    unsigned s = gl.CreateShader(stage);
    gl.ShaderSource(s, 1, &source, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        // The log is cut to fit the buffer and still ends in a null, so it can be appended as a C
        // string.
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// The renderer's name gives a first level and `setting` then replaces it, both compared in small
// letters. With "llvmpipe" and no setting the result is Basic; with "Software" as the setting it
// is Software with a 1024 map; with "full" it is Full, even on that renderer.
QualitySettings QualityFor(const std::string& renderer, const std::string& setting) {
    const std::string r = Lower(renderer), s = Lower(setting);
    Quality level = Contains(r, "llvmpipe") || Contains(r, "softpipe") || Contains(r, "swrast") ||
                            Contains(r, "swiftshader") || Contains(r, "software")
                        ? Quality::Software
                        : Quality::Full;
    // On a software renderer the look costs about three times the frame (the chemical-kinetics
    // lab at 43 ms against 15 ms on a loaded machine): it keeps the fixed pipeline unless asked.
    if (level == Quality::Software) level = Quality::Basic;
    // The whole setting has to match: "FULL" is accepted, but "full " with a trailing space
    // changes nothing and the renderer's own level stays.
    if (s == "basic") level = Quality::Basic;
    if (s == "software") level = Quality::Software;
    if (s == "full") level = Quality::Full;
    QualitySettings q;
    q.level = level;
    if (level == Quality::Software) {
        q.shaders = true;
        q.shadowSize = 1024;
        q.shadowTaps = 1;
        // Multisampling multiplies a software renderer's frame (a lab at 34 ms took 158 ms with
        // two samples): its edges stay as they are.
        q.samples = 0;
    } else if (level == Quality::Full) {
        q.shaders = true;
        q.shadowSize = 2048;
        // The fragment stage asks only whether uShadowTaps is above 1 and then averages four fixed
        // reads, so 2 or 8 there would give the same picture as 4.
        q.shadowTaps = 4;
        q.samples = 4;
    }
    // Basic passes both branches and keeps the defaults of QualitySettings: no shaders, a shadow
    // size of 0 and no samples, values ShadowMap::Begin and SmoothTarget::Begin turn down.
    return q;
}

// The first match wins, so the order of the tests is part of the result. The shader text compares
// uSurface with the literal numbers 1 to 4, which are Glass, Liquid, Wood and Paper in the enum;
// renumbering the enum means changing the shader too. Metal has no branch of its own there.
Surface SurfaceOf(const Renderer& renderer, const Material* material, const Color& color,
                  const Color& emission) {
    // A shader name is tried first, in any case. One that holds none of these words, such as
    // "Standard", decides nothing and the object's name is tried next.
    if (material && !material->shader.empty()) {
        const std::string& s = material->shader;
        if (ContainsAnyCase(s, "glass")) return Surface::Glass;
        if (ContainsAnyCase(s, "liquid") || ContainsAnyCase(s, "water")) return Surface::Liquid;
        if (ContainsAnyCase(s, "wood")) return Surface::Wood;
        if (ContainsAnyCase(s, "paper")) return Surface::Paper;
        if (ContainsAnyCase(s, "metal")) return Surface::Metal;
    }
    const GameObject* go = renderer.gameObject();
    // The conditional yields a temporary string, a copy of the name or an empty one, and the
    // reference keeps it alive to the end of the function.
    const std::string& name = go ? go->name : std::string();
    // Liquids are picked out before the test on alpha, or a see-through "BlueLiquid" at alpha 0.5
    // would come out as glass. These name tests mind capitals: "WaterJug" matches, "Underwater"
    // does not.
    if (Contains(name, "Liquid") || Contains(name, "Water") || Contains(name, "Solution")) return Surface::Liquid;
    // A mesh at alpha 0.5 with no emission is glass even when it is called "Table". With an
    // emission of (0.2, 0, 0) it goes on to the name tests and may end up Plain. The sum relies on
    // EmissionOf having removed negative parts, which could otherwise cancel a glow.
    if (color.a < 0.999f && emission.r + emission.g + emission.b <= 0) return Surface::Glass;
    if (Contains(name, "Table") || Contains(name, "Wood") || Contains(name, "Bench") || Contains(name, "Shelf"))
        return Surface::Wood;
    if (Contains(name, "Paper") || Contains(name, "Card") || Contains(name, "Label")) return Surface::Paper;
    if (material && material->HasFloat("_Metallic") && material->GetFloat("_Metallic") >= 0.5f) return Surface::Metal;
    return Surface::Plain;
}

// Alpha tells the two results apart: 0 when neither the property block nor the material has the
// colour, 1 when one of them does, even if that colour is black. The name is static so that it is
// not built again at each call.
Color EmissionOf(Renderer& renderer, const Material* material) {
    static const std::string kName = "_EmissionColor";
    if (!renderer.propertyBlock().HasColor(kName) && !(material && material->HasColor(kName)))
        return {0, 0, 0, 0};
    const Color e = renderer.GetDrawnColor(kName);
    // Negative parts become 0, since the shader adds emission to the lit colour and would darken
    // the mesh. (-1, 0.5, 0) becomes (0, 0.5, 0).
    return {std::max(e.r, 0.f), std::max(e.g, 0.f), std::max(e.b, 0.f), 1};
}

// Needs a current context. Each failure frees what was made before it, so after a false return
// there is no shader or program of this call left to release.
bool SceneProgram::Build(std::string& error, bool sided) {
    GlFunctions& gl = Gl();
    if (!gl.shaders) {
        error = "the driver has no shaders";
        return false;
    }
    unsigned vs = Compile(GL_VERTEX_SHADER, kVertex, error);
    if (!vs) return false;
    // Only a program that draws one side of a mesh may leave pixels out: one that may not lets
    // the renderer test depth before it runs the lights and shadow for a pixel, and skip the
    // pixels already hidden.
    std::string fragment = kFragment;
    // The define goes in after the first line break because GLSL wants #version ahead of
    // everything else. This works only while the shader text starts with its #version line.
    if (sided) fragment.insert(fragment.find('\n') + 1, "#define SIDED\n");
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment.c_str(), error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    id = gl.CreateProgram();
    gl.AttachShader(id, vs);
    gl.AttachShader(id, fs);
    gl.LinkProgram(id);
    // Attached shaders are only marked for deletion here; the driver keeps them until the program
    // itself goes. Done before the link is checked, this covers both outcomes.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetProgramInfoLog(id, sizeof log, nullptr, log);
        error = std::string("shader program: ") + log;
        Release();
        return false;
    }
    // A uniform the linked program does not use gets -1, as uFacing does without SIDED. OpenGL
    // ignores a value set at -1, so the same setting code can serve both forms of the program.
    auto at = [&](const char* name) { return gl.GetUniformLocation(id, name); };
    lightCount = at("uLightCount");
    surface = at("uSurface");
    shininess = at("uShininess");
    specular = at("uSpecular");
    textured = at("uTextured");
    texture = at("uTexture");
    shadowed = at("uShadowed");
    shadowMap = at("uShadowMap");
    shadowMatrix = at("uShadowMatrix");
    shadowTexel = at("uShadowTexel");
    shadowLight = at("uShadowLight");
    shadowStrength = at("uShadowStrength");
    shadowTaps = at("uShadowTaps");
    shadowDepth = at("uShadowDepth");
    facing = at("uFacing");
    model = at("uModel");
    normalModel = at("uNormalModel");
    color = at("uColor");
    lit = at("uLit");
    emission = at("uEmission");
    // Uniform1i writes to the program in use, hence the bind. The program remembers the units: the
    // mesh's texture is read from unit 0 and the shadow map from unit 1, so the textures must be
    // bound there when drawing.
    gl.UseProgram(id);
    gl.Uniform1i(texture, 0);
    gl.Uniform1i(shadowMap, 1);
    gl.UseProgram(0);
    return true;
}

// SceneProgram has no destructor that does this, so its owner must call it while the context is
// current. The id is zeroed, which makes a second call do nothing.
void SceneProgram::Release() {
    if (id && Gl().shaders) Gl().DeleteProgram(id);
    id = 0;
}

ShadowMap::~ShadowMap() { Release(); }

// On true the map's framebuffer stays bound until End. Ask Holds before calling this, because
// Begin forgets the stored key even when the size is unchanged.
bool ShadowMap::Begin(int size) {
    GlFunctions& gl = Gl();
    if (!gl.framebuffers || size <= 0) return false;
    if (size != size_) {
        Release();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Read as depths (how far behind its occluder a point lies), not compared.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // A point just inside the map passes the shader's range test, yet its four reads lie a
        // texel to each side and may cross the edge. Clamping repeats the border texel instead of
        // fetching a depth from the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
        glBindTexture(GL_TEXTURE_2D, 0);
        gl.GenFramebuffers(1, &framebuffer_);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // The framebuffer has no colour attachment, so drawing and reading colour are switched
        // off; otherwise a driver may report it incomplete. The setting belongs to this
        // framebuffer and is not needed again at later binds.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Release();
            return false;
        }
        // Stored only once the framebuffer is complete. A failure leaves 0 here, so the next Begin
        // tries again from the start.
        size_ = size;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The old depths stop counting as soon as drawing may begin. The map holds again only when the
    // caller reports the finished drawing through Drawn.
    valid_ = false;
    return true;
}

void ShadowMap::End() { Gl().BindFramebuffer(GL_FRAMEBUFFER, 0); }

void ShadowMap::Release() {
    if (framebuffer_) Gl().DeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    size_ = 0;
    valid_ = false;
}

SmoothTarget::~SmoothTarget() { Release(); }

// On true the multisampled framebuffer is bound and Resolve must follow to show the picture. On
// false the window's framebuffer is the one to draw into.
bool SmoothTarget::Begin(int width, int height, int samples) {
    GlFunctions& gl = Gl();
    if (failed_ || !gl.framebuffers || samples < 2 || width <= 0 || height <= 0) return false;
    // Lowered to the driver's limit before the comparison with samples_. If 4 were asked where 2
    // is the most, comparing the unlowered number would rebuild the buffers every frame. A limit
    // of 1 ends in false.
    samples = std::min(samples, gl.maxSamples);
    if (samples < 2) return false;
    if (width != width_ || height != height_ || samples != samples_) {
        Release();
        gl.GenFramebuffers(1, &framebuffer_);
        gl.GenRenderbuffers(1, &color_);
        gl.GenRenderbuffers(1, &depth_);
        gl.BindRenderbuffer(GL_RENDERBUFFER, color_);
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        gl.BindRenderbuffer(GL_RENDERBUFFER, depth_);
        // Depth and stencil share one buffer with the colour's size and sample count, as a
        // complete framebuffer requires. The stencil part is what SceneDrawer's outline marks
        // need.
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Release();
            failed_ = true;  // not asked again: the scene is drawn straight into the window
            return false;
        }
        width_ = width;
        height_ = height;
        samples_ = samples;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

// Call only after a Begin that returned true. Only colour is copied, so depth and stencil do not
// reach the window's framebuffer.
void SmoothTarget::Resolve() {
    GlFunctions& gl = Gl();
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles are the same size because OpenGL does not allow a multisampled blit to
    // scale.
    gl.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sizes go back to 0 so that the next Begin builds anew. failed_ is kept: releasing does not make
// a refused target be tried again.
void SmoothTarget::Release() {
    GlFunctions& gl = Gl();
    if (framebuffer_) gl.DeleteFramebuffers(1, &framebuffer_);
    if (color_) gl.DeleteRenderbuffers(1, &color_);
    if (depth_) gl.DeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

}  // namespace engine::window
