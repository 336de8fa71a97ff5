#include "engine/window/SceneDrawer.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformMatrix.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/FrameKey.h"
#include "engine/window/GlFunctions.h"
#include "engine/window/SceneLook.h"
#include "engine/window/TextureCache.h"

namespace engine::window {

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "mesh vertices are handed to OpenGL as float triples");

// Column-major 4x4, as OpenGL loads it.
struct Mat4 {
    std::array<float, 16> m{};
    static Mat4 Identity() {
        Mat4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
        return r;
    }
    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    Mat4 operator*(const Mat4& b) const {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(i, k) * b.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }
};

// An object's whole map to the world as one matrix, composed parent by parent: a part turned
// inside a parent stretched along one axis is drawn skewed, where its points are.
Mat4 Model(const Transform* t) {
    const AffineMap a = LocalToWorld(*t);
    const Vector3 columns[4] = {a.x, a.y, a.z, a.origin};
    Mat4 r = Mat4::Identity();
    for (int c = 0; c < 4; ++c) {
        r.at(0, c) = columns[c].x;
        r.at(1, c) = columns[c].y;
        r.at(2, c) = columns[c].z;
    }
    return r;
}

// The camera looks along its +Z in a left-handed world; OpenGL's eye looks down -Z, so the view
// turns the world into the camera's frame and mirrors Z.
Mat4 View(const Transform* t) {
    Quaternion q = t->rotation();
    Vector3 p = t->position();
    Vector3 axes[3] = {q * Vector3{1, 0, 0}, q * Vector3{0, 1, 0}, q * Vector3{0, 0, 1}};
    Mat4 v = Mat4::Identity();
    for (int r = 0; r < 3; ++r) {
        float sign = r == 2 ? -1.f : 1.f;
        v.at(r, 0) = axes[r].x * sign;
        v.at(r, 1) = axes[r].y * sign;
        v.at(r, 2) = axes[r].z * sign;
        v.at(r, 3) = -Vector3::Dot(axes[r], p) * sign;
    }
    return v;
}

Mat4 Projection(const Camera* c, float aspect) {
    Mat4 p;
    float n = std::max(c->nearClipPlane, 1e-4f), f = std::max(c->farClipPlane, n + 1e-3f);
    if (c->orthographic) {
        float h = c->orthographicSize, w = h * aspect;
        p = Mat4::Identity();
        p.at(0, 0) = 1 / w;
        p.at(1, 1) = 1 / h;
        p.at(2, 2) = -2 / (f - n);
        p.at(2, 3) = -(f + n) / (f - n);
        return p;
    }
    float t = 1.f / std::tan(std::clamp(c->fieldOfView, 1.f, 179.f) * Mathf::PI / 360.f);
    p.at(0, 0) = t / aspect;
    p.at(1, 1) = t;
    p.at(2, 2) = (f + n) / (n - f);
    p.at(2, 3) = 2 * f * n / (n - f);
    p.at(3, 2) = -1;
    return p;
}

// A flame's material carries its size (0 out, 1 full): the flame is drawn that much of its height
// from its foot, and narrower as it shrinks.
const std::string kFlameSize = "_Flame_Size";

Mat4 FlameScale(float foot, float size) {
    const float across = std::sqrt(size);
    Mat4 m = Mat4::Identity();
    m.at(0, 0) = across;
    m.at(1, 1) = size;
    m.at(2, 2) = across;
    m.at(1, 3) = foot * (1 - size);  // keeps the foot where it was
    return m;
}

Vector3 TransformPoint(const Mat4& m, Vector3 p) {
    return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)};
}

// How much the matrix stretches a sphere at most: the root of the largest eigenvalue of MᵀM,
// bounded by its largest row sum (exact, the longest axis, when the axes are square to each other;
// a skewed part's axes are not, and the longest of them would cut its sphere short).
float MaxAxis(const Mat4& m) {
    float g[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            g[i][j] = m.at(0, i) * m.at(0, j) + m.at(1, i) * m.at(1, j) + m.at(2, i) * m.at(2, j);
    float best = 0;
    for (int i = 0; i < 3; ++i)
        best = std::max(best, g[i][i] + std::fabs(g[i][(i + 1) % 3]) + std::fabs(g[i][(i + 2) % 3]));
    return std::sqrt(best);
}

// The six planes of a camera's view (left, right, bottom, top, near, far), each (a, b, c, d) with
// a point inside when a x + b y + c z + d >= 0.
std::array<Vector4, 6> ViewPlanes(const Mat4& clip) {
    std::array<Vector4, 6> planes;
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            const float sign = s == 0 ? 1.f : -1.f;
            Vector4 p{clip.at(3, 0) + sign * clip.at(i, 0), clip.at(3, 1) + sign * clip.at(i, 1),
                      clip.at(3, 2) + sign * clip.at(i, 2), clip.at(3, 3) + sign * clip.at(i, 3)};
            const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            if (len > 1e-12f) p = {p.x / len, p.y / len, p.z / len, p.w / len};
            planes[static_cast<size_t>(2 * i + s)] = p;
        }
    return planes;
}

bool InView(const std::array<Vector4, 6>& planes, Vector3 c, float r) {
    for (const Vector4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
    return true;
}

// Points the fixed pipeline's arrays at a mesh's buffers (positions, normals when lit, texture
// coordinates when textured, colours when it has them).
void BindMesh(const GpuMesh& g, bool normals, bool uvs, bool colors) {
    constexpr GLsizei kStride = 36;
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    Gl().BindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, kStride, at(0));
    if (normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, kStride, at(12));
    } else {
        glDisableClientState(GL_NORMAL_ARRAY);
        glNormal3f(0, 1, 0);
    }
    if (uvs) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, kStride, at(24));
    } else {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (colors) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, kStride, at(32));
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

void DrawElements(const GpuMesh& g, int step = 1) {
    const GpuMesh::Range whole{0, g.indexCount};
    const GpuMesh::Range& r = step > 1 ? g.coarse[static_cast<size_t>(step - 2)] : whole;
    const size_t size = g.shortIndices ? 2 : 4;
    glDrawElements(GL_TRIANGLES, r.count, g.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(r.first) * size));
}

// How many of a cylinder's sides each drawn side spans (1: all drawn): the most that keep its
// outline within half a pixel of the round one where it is nearest the eye. `pixels` is how many
// pixels a unit across makes at a unit's distance (perspective) or anywhere (orthographic).
int CylinderStep(const GpuMesh& g, const std::array<float, 16>& model, Vector3 centre, float radius, Vector3 eye,
                 float pixels, bool orthographic, float nearPlane) {
    if (g.coarse[0].count == 0) return 1;
    auto axis = [&](int c) {
        const size_t i = static_cast<size_t>(c * 4);
        return std::sqrt(model[i] * model[i] + model[i + 1] * model[i + 1] + model[i + 2] * model[i + 2]);
    };
    const float across = 0.5f * std::max(axis(0), axis(2));  // the round's radius in the world
    const float distance = orthographic ? 1.f : std::max((centre - eye).magnitude() - radius, nearPlane);
    const float onScreen = across * pixels / distance;
    // How far inside the round a side spanning k sides lies, per unit of radius (k = 2, 3, 4): worked
    // out once, not for every cylinder of every frame.
    static const std::array<float, 3> inside = [] {
        std::array<float, 3> out{};
        for (int k = 2; k <= 4; ++k)
            out[static_cast<size_t>(k - 2)] =
                1 - std::cos(Mathf::PI * static_cast<float>(k) / GpuMesh::kRoundSides);
        return out;
    }();
    int step = 1;
    for (int k = 2; k <= 4; ++k)
        if (onScreen * inside[static_cast<size_t>(k - 2)] <= 0.45f) step = k;
    return step;
}

void UnbindMeshes() {
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    Gl().BindBuffer(GL_ARRAY_BUFFER, 0);
    Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Sets the camera's lights (the fixed pipeline's light state, which the shader reads too) and
// gives how many it uses; `shadowIndex` becomes the place of `shadowLight` among them (-1: not
// used; 0 for the default light when `shadowLight` is null).
int SetLights(const SceneContents& contents, const Camera* camera, const Mat4& view, const Light* shadowLight,
              int& shadowIndex) {
    shadowIndex = -1;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m.data());
    Color amb =
        RenderSettings::ambientMode == AmbientMode::Flat || RenderSettings::ambientMode == AmbientMode::Custom
            ? RenderSettings::ambientLight
            : RenderSettings::ambientSkyColor;
    float k = std::max(RenderSettings::ambientIntensity, 0.f);
    // A floor under the ambient light keeps unlit sides readable without baked lighting.
    GLfloat ambient[] = {std::max(amb.r * k, 0.25f), std::max(amb.g * k, 0.25f), std::max(amb.b * k, 0.25f),
                         1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    int used = 0;
    for (Light* l : contents.lights) {
        if (used >= 8) break;
        if ((l->cullingMask & camera->cullingMask) == 0 || l->intensity <= 0) continue;
        if (l == shadowLight) shadowIndex = used;
        GLenum id = GL_LIGHT0 + static_cast<GLenum>(used++);
        glEnable(id);
        GLfloat diffuse[] = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                             1};
        GLfloat black[] = {0, 0, 0, 1};
        glLightfv(id, GL_DIFFUSE, diffuse);
        glLightfv(id, GL_AMBIENT, black);
        glLightfv(id, GL_SPECULAR, black);
        const Transform* t = l->transform();
        if (l->type == LightType::Directional) {
            Vector3 d = -t->forward();  // towards the light
            GLfloat pos[] = {d.x, d.y, d.z, 0};
            glLightfv(id, GL_POSITION, pos);
            glLightf(id, GL_SPOT_CUTOFF, 180);
            glLightf(id, GL_CONSTANT_ATTENUATION, 1);
            glLightf(id, GL_LINEAR_ATTENUATION, 0);
            glLightf(id, GL_QUADRATIC_ATTENUATION, 0);
        } else {
            Vector3 p = t->position();
            GLfloat pos[] = {p.x, p.y, p.z, 1};
            glLightfv(id, GL_POSITION, pos);
            float range = std::max(l->range, 0.01f);
            glLightf(id, GL_CONSTANT_ATTENUATION, 1);
            glLightf(id, GL_LINEAR_ATTENUATION, 0);
            glLightf(id, GL_QUADRATIC_ATTENUATION, 25.f / (range * range));
            if (l->type == LightType::Spot) {
                Vector3 d = t->forward();
                GLfloat dir[] = {d.x, d.y, d.z};
                glLightfv(id, GL_SPOT_DIRECTION, dir);
                glLightf(id, GL_SPOT_CUTOFF, std::clamp(l->spotAngle / 2, 0.f, 90.f));
            } else {
                glLightf(id, GL_SPOT_CUTOFF, 180);
            }
        }
    }
    if (used == 0) {
        // No light in the scene: one from above, behind the camera's left shoulder.
        glLoadIdentity();
        GLfloat pos[] = {-0.4f, 0.8f, 0.45f, 0};
        GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 1};
        GLfloat black[] = {0, 0, 0, 1};
        glEnable(GL_LIGHT0);
        glLightfv(GL_LIGHT0, GL_POSITION, pos);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        glLightfv(GL_LIGHT0, GL_AMBIENT, black);
        glLightfv(GL_LIGHT0, GL_SPECULAR, black);
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
        used = 1;
        if (!shadowLight) shadowIndex = 0;
    }
    for (int i = used; i < 8; ++i) glDisable(GL_LIGHT0 + static_cast<GLenum>(i));
    return used;
}

bool Sees(const Camera* c, const GameObject* go) { return (c->cullingMask & (1 << (go->layer & 31))) != 0; }

// Particles: soft discs facing the camera, unlit, in front of what they are behind of, farthest
// first so they blend over each other.
void DrawParticles(const SceneContents& contents, const Camera* camera, const Mat4& view,
                   std::vector<ParticleSystem::Drawn>& all) {
    const Transform* eye = camera->transform();
    const Vector3 right = eye->right(), up = eye->up(), from = eye->position();
    all.clear();
    for (ParticleSystem* p : contents.particles)
        if (Sees(camera, p->gameObject()))
            for (auto& d : p->DrawnParticles()) all.push_back(d);
    if (all.empty()) return;
    std::sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
        return (a.position - from).sqrMagnitude() > (b.position - from).sqrMagnitude();
    });
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m.data());
    constexpr int kSides = 10;
    for (const auto& d : all) {
        const float half = d.size / 2;
        glBegin(GL_TRIANGLE_FAN);
        glColor4f(d.color.r, d.color.g, d.color.b, d.color.a);
        glVertex3f(d.position.x, d.position.y, d.position.z);
        glColor4f(d.color.r, d.color.g, d.color.b, d.color.a * 0.25f);
        for (int i = 0; i <= kSides; ++i) {
            float a = 2 * Mathf::PI * static_cast<float>(i) / kSides;
            Vector3 v = d.position + (right * std::cos(a) + up * std::sin(a)) * half;
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();
    }
}

// Lines and trails: strips facing the camera, unlit.
void DrawStrip(const std::vector<Vector3>& pts, Vector3 eye, float startWidth, float endWidth, Color startColor,
               Color endColor, Color tint) {
    glBegin(GL_TRIANGLE_STRIP);
    const size_t count = pts.size();
    for (size_t i = 0; i < count; ++i) {
        float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
        Vector3 along = pts[std::min(i + 1, count - 1)] - pts[i > 0 ? i - 1 : 0];
        Vector3 side = Vector3::Cross(along, eye - pts[i]);
        float len = side.magnitude();
        if (len < 1e-6f)
            side = {0, 1, 0};
        else
            side = side / len;
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) / 2;
        Color c = Color::Lerp(startColor, endColor, t);
        glColor4f(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
        Vector3 a = pts[i] + side * half, b = pts[i] - side * half;
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
}

Color TintOf(const Renderer* r) {
    auto material = r->sharedMaterial();
    return material && material->HasColor("_Color") ? material->color() : Color::white();
}

void DrawLines(const SceneContents& contents, const Camera* camera, const Mat4& view, std::vector<Vector3>& pts) {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m.data());
    const Vector3 eye = camera->transform()->position();
    for (LineRenderer* l : contents.lines) {
        if (!Sees(camera, l->gameObject())) continue;
        const int n = l->positionCount();
        if (n < 2) continue;
        pts.clear();
        for (int i = 0; i < n; ++i) pts.push_back(l->GetWorldPosition(i));
        if (l->loop) pts.push_back(pts.front());
        DrawStrip(pts, eye, l->startWidth * l->widthMultiplier, l->endWidth * l->widthMultiplier, l->startColor,
                  l->endColor, TintOf(l));
    }
    // A trail's newest point is its head, where its start width and colour are.
    for (TrailRenderer* t : contents.trails) {
        if (!Sees(camera, t->gameObject())) continue;
        pts.clear();
        for (int i = t->positionCount() - 1; i >= 0; --i) pts.push_back(t->GetPosition(i));
        DrawStrip(pts, eye, t->startWidth, t->endWidth, t->startColor, t->endColor, TintOf(t));
    }
}

bool HasFlame(Renderer* r) {
    return r->propertyBlock().HasFloat(kFlameSize) || (r->sharedMaterial() && r->sharedMaterial()->HasFloat(kFlameSize));
}

// How sharp and how bright a surface's highlights are; a material's "_Glossiness" (or
// "_Smoothness", 0 to 1) says it for itself.
void SurfaceShine(Surface surface, const Material* material, float& shininess, float& specular) {
    switch (surface) {
        case Surface::Glass: shininess = 80, specular = 0.9f; break;
        case Surface::Liquid: shininess = 60, specular = 0.6f; break;
        case Surface::Wood: shininess = 16, specular = 0.12f; break;
        case Surface::Paper: shininess = 8, specular = 0.04f; break;
        case Surface::Metal: shininess = 48, specular = 0.8f; break;
        case Surface::Plain: shininess = 32, specular = 0.1f; break;
    }
    static const std::string kGloss[] = {"_Glossiness", "_Smoothness"};
    if (material)
        for (const std::string& name : kGloss)
            if (material->HasFloat(name)) {
                const float g = std::clamp(material->GetFloat(name), 0.f, 1.f);
                shininess = 4 + 124 * g;
                specular = 0.05f + 0.85f * g;
                break;
            }
}

void HashFloats(uint64_t& h, const float* f, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &f[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
}

// A line's or a trail's part in a frame's key: its points, widths and colours.
template <typename Strip, typename PointAt>
void KeyStrip(FrameKey& k, const Strip* s, int count, PointAt point) {
    k.Of(s);
    k.Of(s->gameObject()->layer);
    k.Of(count);
    for (int i = 0; i < count; ++i) k.Of(point(i));
    k.Of(s->startWidth);
    k.Of(s->endWidth);
    k.Of(s->startColor);
    k.Of(s->endColor);
    k.Of(TintOf(s));
}

// The determinant of a column-major matrix's 3x3 part: below 0 where it mirrors.
float Det3(const Mat4& m) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) + a(0, 1) * (a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2)) +
           a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

// 3x3 part of a column-major matrix: its determinant and inverse (false when it has none).
bool Invert3(const Mat4& m, float& det, float inv[3][3]) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    det = Det3(m);
    if (!(std::fabs(det) > 1e-20f)) return false;
    const float k = 1 / det;
    inv[0][0] = c00 * k;
    inv[1][0] = c01 * k;
    inv[2][0] = c02 * k;
    inv[0][1] = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * k;
    inv[1][1] = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * k;
    inv[2][1] = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * k;
    inv[0][2] = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * k;
    inv[1][2] = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * k;
    inv[2][2] = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * k;
    return true;
}

// What turns a mesh's normals into the world's: the model's inverse transpose (its 3 x 3 part), so
// a stretched or skewed face's normal stays square to it; the model itself when it has no inverse.
Mat4 NormalModel(const Mat4& model) {
    float det = 0, inv[3][3];
    if (!Invert3(model, det, inv)) return model;
    Mat4 n = Mat4::Identity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) n.at(r, c) = inv[c][r];
    return n;
}

// How far from the eye the near plane's corners lie: within this the camera may look into a mesh.
float NearReach(const Camera* c, float aspect) {
    const float n = std::max(c->nearClipPlane, 1e-4f);
    if (c->orthographic) {
        const float h = c->orthographicSize;
        return std::sqrt(n * n + h * h * (1 + aspect * aspect));
    }
    const float t = std::tan(std::clamp(c->fieldOfView, 1.f, 179.f) * Mathf::PI / 360.f);
    return n * std::sqrt(1 + t * t * (1 + aspect * aspect));
}

// Casters larger than this (a table, the floor, a wall) only receive: the shadow map is spread
// over the parts on the bench, not the room.
constexpr float kLargestCaster = 1.5f;

// The k-th of the eight corners (bits 1, 2, 4: x, y, z at its high side) of the box lo..hi.
Vector3 BoxCorner(Vector3 lo, Vector3 hi, int k) {
    return {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
}

// A 3 x 3 matrix times a vector.
Vector3 Times(const float m[3][3], Vector3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace

Color DrawnColor(Renderer* r) {
    static const std::string kNames[] = {"_Color", "_BaseColor"};
    auto m = r->sharedMaterial();
    for (const std::string& name : kNames)
        if (r->propertyBlock().HasColor(name) || (m && m->HasColor(name))) return r->GetDrawnColor(name);
    return Color::white();
}

SceneDrawer::SceneDrawer(TextureCache& textures) : textures_(textures) {
    const char* redraw = std::getenv("QUILLET_WINDOW_REDRAW");
    redrawEvery_ = redraw && std::string(redraw) == "every";
}

SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::ChooseQuality() {
    if (qualityChosen_) return;
    qualityChosen_ = true;
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    stencilMarks_ = std::clamp((1 << std::clamp(bits, 0, 8)) - 1, 1, 255);
    const char* setting = std::getenv("QUILLET_WINDOW_QUALITY");
    quality_ = QualityFor(Gl().renderer, askedQuality_ ? *askedQuality_ : setting ? setting : "");
    // Chosen again: the programs of the level before go.
    program_.Release();
    sided_.Release();
    shading_ = false;
    if (quality_.shaders) {
        std::string error;
        shading_ = program_.Build(error) && sided_.Build(error, true);
        if (!shading_) {
            program_.Release();
            sided_.Release();
            Log::Warning("window: meshes are drawn with the fixed pipeline (" + error + ")");
            quality_ = QualityFor(Gl().renderer, "basic");
        }
    }
}

uint64_t SceneDrawer::KeyFor(const SceneContents& contents, int width, int height) {
    Gl().Load();
    ChooseQuality();
    Prepare(contents);
    return KeyOf(contents, width, height);
}

void SceneDrawer::Draw(const SceneContents& contents, int width, int height) {
    Gl().Load();
    ChooseQuality();
    Prepare(contents);
    DrawPrepared(contents, width, height);
}

void SceneDrawer::DrawPrepared(const SceneContents& contents, int width, int height) {
    counts_ = {};
    DrawShadow(contents);
    const bool smooth = smooth_.Begin(width, height, quality_.samples);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stencilMark_ = 0;
    for (Camera* c : contents.cameras)
        if (!c->targetTexture) DrawCamera(contents, c, width, height);
    UnbindMeshes();
    // The resolve is a blit, which the last camera's scissor would cut to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    if (smooth) smooth_.Resolve();
    meshes_.Collect();
    glViewport(0, 0, width, height);
}

void SceneDrawer::Collect() {
    Gl().Load();
    meshes_.Collect();
}

uint64_t SceneDrawer::KeyOf(const SceneContents& contents, int width, int height) {
    FrameKey k;
    k.Of(width);
    k.Of(height);
    k.Of(meshes_.uploads());
    k.Of(coarseCylinders_);
    k.Of(static_cast<int>(quality_.level));
    const Camera* main = Camera::main();
    k.Of(main);
    for (const Camera* c : contents.cameras) {
        if (c->targetTexture) continue;
        k.Of(c);
        k.Of(c->pixelRect());
        k.Of(c->fieldOfView);
        k.Of(c->orthographic);
        k.Of(c->orthographicSize);
        k.Of(c->nearClipPlane);
        k.Of(c->farClipPlane);
        k.Of(c->clearFlags);
        k.Of(c->backgroundColor);
        k.Of(c->cullingMask);
        k.Floats(Model(c->transform()).m.data(), 16);
    }
    for (const Light* l : contents.lights) {
        k.Of(l);
        k.Of(l->type);
        k.Of(l->color);
        k.Of(l->intensity);
        k.Of(l->range);
        k.Of(l->spotAngle);
        k.Of(l->shadows);
        k.Of(l->shadowStrength);
        k.Of(l->cullingMask);
        k.Floats(Model(l->transform()).m.data(), 16);
    }
    k.Of(RenderSettings::ambientMode);
    k.Of(RenderSettings::ambientLight);
    k.Of(RenderSettings::ambientSkyColor);
    k.Of(RenderSettings::ambientIntensity);
    for (const Prepared& p : prepared_) {
        k.Of(p.gpu);
        k.Of(p.draw->renderer->gameObject()->layer);
        k.Floats(p.model.data(), 16);
        k.Of(p.color);
        k.Of(p.emission);
        k.Of(p.texture);
        k.Of(p.textureVersion);
        if (p.texture) {
            auto material = p.draw->renderer->sharedMaterial();
            k.Of(material->mainTextureScale());
            k.Of(material->mainTextureOffset());
        }
        k.Of(p.surface);
        k.Of(p.shininess);
        k.Of(p.specular);
        k.Of(p.casts);
        k.Of(p.receives);
    }
    for (LineRenderer* l : contents.lines) {
        KeyStrip(k, l, l->positionCount(), [l](int i) { return l->GetWorldPosition(i); });
        k.Of(l->loop);
        k.Of(l->widthMultiplier);
    }
    for (TrailRenderer* t : contents.trails)
        KeyStrip(k, t, t->positionCount(), [t](int i) { return t->GetPosition(i); });
    for (ParticleSystem* p : contents.particles) {
        k.Of(p);
        k.Of(p->gameObject()->layer);
        for (const auto& d : p->DrawnParticles()) {
            k.Of(d.position);
            k.Of(d.size);
            k.Of(d.color);
        }
    }
    const OutlineEffect* effect = OutlineEffect::Instance();
    const bool outlined = effect && effect->isActiveAndEnabled();
    k.Of(outlined);
    if (outlined) {
        k.Of(effect->lineThickness);
        for (const Ref<MeshOutline>& held : effect->held()) {
            MeshOutline* o = held.get();
            if (!o) continue;
            MeshFilter* f = o->meshFilter();
            Renderer* r = o->renderer();
            if (!f || !r || !f->sharedMesh || !r->isVisible()) continue;
            k.Of(o);
            k.Of(f->sharedMesh.get());
            k.Of(o->gameObject()->layer);
            k.Of(o->LineColor(*effect));
            k.Floats(Model(r->transform()).m.data(), 16);
        }
    }
    return k.value();
}

void SceneDrawer::Prepare(const SceneContents& contents) {
    prepared_.clear();
    const long long frame = Time::frameCount;
    for (const MeshDraw& d : contents.meshes) {
        const GpuMesh* gpu = meshes_.Get(d.mesh, frame);
        if (!gpu) continue;
        Prepared p;
        p.draw = &d;
        p.gpu = gpu;
        Mat4 model = Model(d.renderer->transform());
        const bool flame = HasFlame(d.renderer);
        if (flame) {
            const float size = d.renderer->GetDrawnFloat(kFlameSize);
            if (size <= 0) continue;
            model = model * FlameScale(gpu->foot, size);
        }
        p.model = model.m;
        p.centre = TransformPoint(model, gpu->centre);
        p.radius = gpu->radius * MaxAxis(model);
        p.color = DrawnColor(d.renderer);
        auto material = d.renderer->sharedMaterial();
        p.emission = flame ? Color{0, 0, 0, 0} : EmissionOf(*d.renderer, material.get());
        p.surface = flame ? Surface::Plain : SurfaceOf(*d.renderer, material.get(), p.color, p.emission);
        SurfaceShine(p.surface, material.get(), p.shininess, p.specular);
        p.casts = d.renderer->castShadows && !flame && p.color.a >= 0.999f;
        p.receives = d.renderer->receiveShadows;
        if (material) {
            if (auto texture = material->mainTexture()) {
                p.texture = textures_.Get(texture, &p.textureVersion);
                Vector2 sc = material->mainTextureScale(), o = material->mainTextureOffset();
                p.tiled = sc.x != 1 || sc.y != 1 || o.x != 0 || o.y != 0;
            }
        }
        prepared_.push_back(p);
    }
}

void SceneDrawer::DrawShadow(const SceneContents& contents) {
    shadowOn_ = false;
    shadowLight_ = nullptr;
    if (!shading_ || quality_.shadowSize <= 0) return;
    // The main light: the first directional one; the default light when the scene has none.
    Vector3 along;
    for (const Light* l : contents.lights)
        if (l->type == LightType::Directional && l->intensity > 0) {
            shadowLight_ = l;
            along = l->transform()->forward();
            break;
        }
    Camera* main = Camera::main();
    if (!shadowLight_) {
        if (!contents.lights.empty() || !main) return;
        const Transform* t = main->transform();
        along = -(t->right() * -0.4f + t->up() * 0.8f - t->forward() * 0.45f);
    }
    if (along.sqrMagnitude() < 1e-8f) return;
    along = along.normalized();
    shadowStrength_ = shadowLight_ && shadowLight_->shadows != LightShadows::None
                          ? std::clamp(0.75f * shadowLight_->shadowStrength, 0.f, 1.f)
                          : 0.5f;
    // What casts: the parts the main camera may see.
    std::array<Vector4, 6> planes{};
    if (main) {
        Rect r = main->pixelRect();
        const float aspect = r.height > 0 ? r.width / r.height : 1.f;
        planes = ViewPlanes(Projection(main, aspect) * View(main->transform()));
    }
    casters_.clear();
    for (const Prepared& p : prepared_)
        if (p.casts && p.radius <= kLargestCaster && (!main || InView(planes, p.centre, p.radius)))
            casters_.push_back(&p);
    if (casters_.empty()) return;
    const Vector3 up0 = std::fabs(along.y) < 0.99f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    const Vector3 right = Vector3::Cross(up0, along).normalized(), up = Vector3::Cross(along, right);
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Prepared* p : casters_) {
        const Vector3 c{Vector3::Dot(p->centre, right), Vector3::Dot(p->centre, up), Vector3::Dot(p->centre, along)};
        lo = {std::min(lo.x, c.x - p->radius), std::min(lo.y, c.y - p->radius), std::min(lo.z, c.z - p->radius)};
        hi = {std::max(hi.x, c.x + p->radius), std::max(hi.y, c.y + p->radius), std::max(hi.z, c.z + p->radius)};
    }
    // Beyond the casters, the light reaches what they stand on.
    hi.z += 5;
    const float hx = std::max((hi.x - lo.x) / 2, 1e-3f), hy = std::max((hi.y - lo.y) / 2, 1e-3f);
    const float cx = (hi.x + lo.x) / 2, cy = (hi.y + lo.y) / 2, depth = std::max(hi.z - lo.z, 1e-3f);
    Mat4 l = Mat4::Identity();
    const Vector3 rows[3] = {right / hx, up / hy, along * (2 / depth)};
    const float offsets[3] = {-cx / hx, -cy / hy, -2 * lo.z / depth - 1};
    for (int i = 0; i < 3; ++i) {
        l.at(i, 0) = rows[i].x;
        l.at(i, 1) = rows[i].y;
        l.at(i, 2) = rows[i].z;
        l.at(i, 3) = offsets[i];
    }
    shadowView_ = l.m;
    shadowDepth_ = depth;
    uint64_t key = 1469598103934665603ull;
    HashFloats(key, l.m.data(), 16);
    for (const Prepared* p : casters_) {
        HashFloats(key, p->model.data(), 16);
        key = (key ^ reinterpret_cast<uintptr_t>(p->gpu)) * 1099511628211ull;
    }
    key ^= static_cast<uint64_t>(meshes_.uploads());
    shadowOn_ = true;
    if (shadow_.Holds(key) && shadow_.size() == quality_.shadowSize) return;  // nothing that casts moved
    if (!shadow_.Begin(quality_.shadowSize)) {
        shadowOn_ = false;
        return;
    }
    glViewport(0, 0, quality_.shadowSize, quality_.shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    for (const Prepared* p : casters_) {
        Mat4 model;
        model.m = p->model;
        const Mat4 mv = l * model;
        glLoadMatrixf(mv.m.data());
        BindMesh(*p->gpu, false, false, false);
        DrawElements(*p->gpu);
    }
    UnbindMeshes();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    shadow_.End();
    shadow_.Drawn(key);
}

int SceneDrawer::HiddenWinding(const Prepared& p, float viewTurn, Vector3 eye, float reach) const {
    const GpuMesh& g = *p.gpu;
    if (g.closed == 0 || p.texture) return 0;  // a picture may be see-through: its far side shows
    Mat4 model;
    model.m = p.model;
    float det = 0, inv[3][3];
    if (!Invert3(model, det, inv)) return 0;
    // The eye in the mesh's own space, with how far the near plane reaches along each axis: the
    // eye must be outside the mesh's box by more than that, or the near plane may cut the mesh
    // open and show its inside.
    const Vector3 d = eye - Vector3{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
    const float lo[3] = {g.lo.x, g.lo.y, g.lo.z}, hi[3] = {g.hi.x, g.hi.y, g.hi.z};
    bool outside = false;
    for (int i = 0; i < 3 && !outside; ++i) {
        const float at = inv[i][0] * d.x + inv[i][1] * d.y + inv[i][2] * d.z;
        const float margin =
            reach * std::sqrt(inv[i][0] * inv[i][0] + inv[i][1] * inv[i][1] + inv[i][2] * inv[i][2]) * 1.01f;
        outside = at < lo[i] - margin || at > hi[i] + margin;
    }
    if (!outside) return 0;
    return (det * viewTurn > 0 ? 1 : -1) * g.closed;
}

void SceneDrawer::Emit(const Color& c) {
    if (c == emitted_) return;
    emitted_ = c;
    const GLfloat e[] = {c.r, c.g, c.b, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, e);
}

void SceneDrawer::DrawMesh(const Prepared& p, const std::array<float, 16>& view, float facing, int step,
                           const Queued* queued) {
    Mat4 v;
    v.m = view;
    Mat4 model;
    model.m = p.model;
    const Mat4 mv = v * model;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(mv.m.data());
    const GpuMesh& g = *p.gpu;
    if (p.texture) {
        auto material = p.draw->renderer->sharedMaterial();
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, p.texture);
        if (p.tiled) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        Vector2 s = material->mainTextureScale(), o = material->mainTextureOffset();
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        // Texture v counts up from the bottom; stored rows start at the top.
        glTranslatef(0, 1, 0);
        glScalef(1, -1, 1);
        glTranslatef(o.x, o.y, 0);
        glScalef(s.x, s.y, 1);
        glMatrixMode(GL_MODELVIEW);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    if (shading_) {
        GlFunctions& gl = Gl();
        const SceneProgram& sp = facing != 0 ? sided_ : program_;
        if (bound_ != &sp) {
            gl.UseProgram(sp.id);
            bound_ = &sp;
        }
        gl.UniformMatrix4fv(sp.model, 1, GL_FALSE, p.model.data());
        // Worked out only for the meshes drawn, not for every one a kept frame prepares.
        gl.UniformMatrix4fv(sp.normalModel, 1, GL_FALSE, NormalModel(model).m.data());
        gl.Uniform4f(sp.color, p.color.r, p.color.g, p.color.b, p.color.a);
        gl.Uniform1i(sp.surface, static_cast<int>(p.surface));
        gl.Uniform1f(sp.shininess, p.shininess);
        gl.Uniform1f(sp.specular, p.specular);
        gl.Uniform1i(sp.textured, p.texture ? 1 : 0);
        gl.Uniform1i(sp.lit, g.normals ? 1 : 0);
        gl.Uniform3f(sp.emission, p.emission.r, p.emission.g, p.emission.b);
        gl.Uniform1f(sp.facing, facing);
        const bool shadowed = shadowOn_ && p.receives && shadowLightIndex_ >= 0;
        gl.Uniform1i(sp.shadowed, shadowed ? 1 : 0);
        if (shadowed) {
            Mat4 light;
            light.m = shadowView_;
            Mat4 bias = Mat4::Identity();
            for (int i = 0; i < 3; ++i) {
                bias.at(i, i) = 0.5f;
                bias.at(i, 3) = 0.5f;
            }
            const Mat4 toMap = bias * light * model;
            gl.UniformMatrix4fv(sp.shadowMatrix, 1, GL_FALSE, toMap.m.data());
        }
        glColor4f(1, 1, 1, 1);
    } else {
        if (g.normals)
            glEnable(GL_LIGHTING);
        else
            glDisable(GL_LIGHTING);
        glColor4f(p.color.r, p.color.g, p.color.b, p.color.a);
        if (g.normals) Emit(p.emission);
    }
    BindMesh(g, g.normals, p.texture != 0, shading_ && g.colors);
    if (queued && queued->shownCount >= 0) {
        // The triangles a box leaves to be seen, from the drawer's list.
        Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glDrawElements(GL_TRIANGLES, queued->shownCount, GL_UNSIGNED_INT, shown_.data() + queued->shownFirst);
    } else {
        DrawElements(g, step);
    }
    ++counts_.meshes;
    if (step > 1) ++counts_.coarse;
    if (p.texture) {
        if (p.tiled) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_TEXTURE_2D);
    }
}

bool SceneDrawer::Hides(const Blocker& b, Vector3 world) const {
    // Whether the line from the eye to the point meets the (shrunk) box: the point is then behind
    // the box's face, or inside it, as the eye sees it.
    const Vector3 local = Times(b.inv, world - b.origin);
    const float to[3] = {local.x, local.y, local.z};
    const float from[3] = {b.eye.x, b.eye.y, b.eye.z}, lo[3] = {b.lo.x, b.lo.y, b.lo.z},
                hi[3] = {b.hi.x, b.hi.y, b.hi.z};
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const float along = to[i] - from[i];
        if (std::fabs(along) < 1e-12f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - from[i]) / along, c = (hi[i] - from[i]) / along;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

void SceneDrawer::LeaveOutHidden(Vector3 eye, Vector3 forward, float nearPlane, float farPlane,
                                 float pixels) {
    // The blockers: boxes drawn opaque without a picture (a picture may be see-through), wholly
    // between the near and the far plane, so that every pixel inside their outline is theirs.
    blockers_.clear();
    shown_.clear();
    constexpr size_t kMostBlockers = 8;  // the largest as the eye sees them; a mask of them a vertex
    for (const Queued& q : opaque_) {
        const Prepared& p = *q.mesh;
        if (!p.gpu->box || p.texture) continue;
        Mat4 model;
        model.m = p.model;
        Blocker b;
        float det = 0;
        if (!Invert3(model, det, b.inv)) continue;
        bool between = true;
        for (int k = 0; k < 8 && between; ++k) {
            const Vector3 corner = TransformPoint(model, BoxCorner(p.gpu->lo, p.gpu->hi, k));
            const float depth = Vector3::Dot(corner - eye, forward);
            between = depth > nearPlane * 1.01f + 1e-4f && depth < farPlane * 0.99f;
        }
        if (!between) continue;
        b.mesh = &p;
        b.origin = {model.at(0, 3), model.at(1, 3), model.at(2, 3)};
        b.eye = Times(b.inv, eye - b.origin);
        // A fiftieth of the box in from each face: what it hides lies inside its outline by more
        // than the renderer's rounding, and behind its face by more than the depth buffer's.
        const Vector3 margin = (p.gpu->hi - p.gpu->lo) * 0.02f;
        b.lo = p.gpu->lo + margin;
        b.hi = p.gpu->hi - margin;
        b.size = p.radius / std::max(q.depth, nearPlane);
        blockers_.push_back(b);
    }
    if (blockers_.empty()) return;
    std::sort(blockers_.begin(), blockers_.end(),
              [](const Blocker& a, const Blocker& b) { return a.size > b.size; });
    if (blockers_.size() > kMostBlockers) blockers_.resize(kMostBlockers);
    // Which blockers hide a point, one bit each.
    auto hiders = [&](const Prepared* self, Vector3 world) {
        unsigned mask = 0;
        for (size_t i = 0; i < blockers_.size(); ++i)
            if (blockers_[i].mesh != self && Hides(blockers_[i], world)) mask |= 1u << i;
        return mask;
    };
    auto leaveOut = [&](std::vector<Queued>& list) {
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Queued q = list[i];
            const Prepared& p = *q.mesh;
            Mat4 model;
            model.m = p.model;
            // Hidden whole: the eight corners of its box behind one blocker, which then hides the
            // box (what lies behind a box from the eye is a convex room).
            unsigned all = ~0u;
            for (int k = 0; k < 8 && all; ++k)
                all &= hiders(&p, TransformPoint(model, BoxCorner(p.gpu->lo, p.gpu->hi, k)));
            if (all) {
                ++counts_.hiddenMeshes;
                continue;
            }
            // A mesh large on the screen loses the triangles whose three corners one blocker hides.
            const GpuMesh& g = *p.gpu;
            const float distance = std::max(q.depth - p.radius, nearPlane);
            if (!g.positions.empty() && q.step == 1 && p.radius * pixels / distance > 64) {
                hidden_.resize(g.positions.size());
                bool any = false;
                for (size_t v = 0; v < g.positions.size(); ++v) {
                    hidden_[v] = hiders(&p, TransformPoint(model, g.positions[v]));
                    any = any || hidden_[v] != 0;
                }
                if (any) {
                    const size_t first = shown_.size();
                    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
                        const uint32_t a = g.triangles[t], b = g.triangles[t + 1], c = g.triangles[t + 2];
                        if (hidden_[a] & hidden_[b] & hidden_[c]) {
                            ++counts_.hiddenTriangles;
                            continue;
                        }
                        shown_.insert(shown_.end(), {a, b, c});
                    }
                    if (shown_.size() == first) continue;  // all of it hidden
                    if (shown_.size() - first < g.triangles.size()) {
                        q.shownFirst = static_cast<int>(first);
                        q.shownCount = static_cast<int>(shown_.size() - first);
                    }
                }
            }
            list[kept++] = q;
        }
        list.resize(kept);
    };
    leaveOut(opaque_);
    leaveOut(clear_);
}

void SceneDrawer::DrawCamera(const SceneContents& contents, Camera* camera, int width, int height) {
    (void)width;
    (void)height;
    Rect r = camera->pixelRect();
    int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera->clearFlags) {
        case CameraClearFlags::Skybox:
            glClearColor(0.55f, 0.68f, 0.82f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            Color b = camera->backgroundColor;
            glClearColor(b.r, b.g, b.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    const Mat4 projection = Projection(camera, static_cast<float>(w) / static_cast<float>(h));
    const Mat4 view = View(camera->transform());
    const auto planes = ViewPlanes(projection * view);
    const Vector3 eye = camera->transform()->position(), forward = camera->transform()->forward();
    // A unit across, in pixels, a unit from the eye (perspective) or anywhere (orthographic).
    const float pixels = camera->orthographic
                             ? static_cast<float>(h) / (2 * std::max(camera->orthographicSize, 1e-6f))
                             : static_cast<float>(h) / (2 * std::tan(std::clamp(camera->fieldOfView, 1.f, 179.f) *
                                                                    Mathf::PI / 360.f));

    // The camera's lists: what its mask and its view hold, solid and see-through apart.
    opaque_.clear();
    clear_.clear();
    for (const Prepared& p : prepared_) {
        if (!Sees(camera, p.draw->renderer->gameObject())) continue;
        if (!InView(planes, p.centre, p.radius)) {
            ++counts_.culled;
            continue;
        }
        const float depth = Vector3::Dot(p.centre - eye, forward);
        // A picture is laid on a cylinder by its vertices: fewer sides would move it.
        const int step = coarseCylinders_ && !p.texture ? CylinderStep(*p.gpu, p.model, p.centre, p.radius, eye, pixels,
                                                                       camera->orthographic, camera->nearClipPlane)
                                                        : 1;
        (p.color.a < 0.999f ? clear_ : opaque_).push_back({&p, depth, step});
    }
    if (hiddenCulling_ && !camera->orthographic)
        LeaveOutHidden(eye, forward, std::max(camera->nearClipPlane, 1e-4f), camera->farClipPlane, pixels);
    bool anything = !opaque_.empty() || !clear_.empty();
    for (LineRenderer* l : contents.lines) anything = anything || Sees(camera, l->gameObject());
    for (TrailRenderer* t : contents.trails) anything = anything || Sees(camera, t->gameObject());
    for (ParticleSystem* p : contents.particles) anything = anything || Sees(camera, p->gameObject());
    if (!anything) return;
    // Solid meshes by texture, then by their farthest point, nearest first: the parts on the bench
    // before the bench, the walls and the floor they stand in front of, whose hidden pixels then
    // fail the depth test before they are coloured. See-through ones farthest first (below), as
    // they blend over what lies behind them.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
        if (a.mesh->texture != b.mesh->texture) return a.mesh->texture < b.mesh->texture;
        return a.depth + a.mesh->radius < b.depth + b.mesh->radius;
    });
    // Farthest by their farthest point, so a vessel goes before what it holds and its contents
    // show through its near wall.
    std::stable_sort(clear_.begin(), clear_.end(), [](const Queued& a, const Queued& b) {
        return a.depth + a.mesh->radius > b.depth + b.mesh->radius;
    });

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Windings differ between meshes, so only solids whose windings are known are culled (below),
    // and lighting is one-sided: a face is lit by its normal, seen from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    lightCount_ = SetLights(contents, camera, view, shadowLight_, shadowLightIndex_);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    // Solid meshes in one colour overwrite what is behind them: no blending, which a software
    // renderer pays for with a read of every pixel. A picture may have see-through parts, so
    // textured meshes (sorted last) blend.
    if (shading_) {
        GlFunctions& gl = Gl();
        for (const SceneProgram* sp : {&sided_, &program_}) {
            gl.UseProgram(sp->id);
            gl.Uniform1i(sp->lightCount, lightCount_);
            gl.Uniform1i(sp->shadowLight, shadowOn_ ? shadowLightIndex_ : -1);
            gl.Uniform1f(sp->shadowStrength, shadowStrength_);
            gl.Uniform1f(sp->shadowTexel, shadow_.size() > 0 ? 0.75f / static_cast<float>(shadow_.size()) : 0.f);
            gl.Uniform1i(sp->shadowTaps, quality_.shadowTaps);
            gl.Uniform1f(sp->shadowDepth, shadowDepth_);
        }
        bound_ = &program_;
        gl.ActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowOn_ ? shadow_.texture() : 0);
        gl.ActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_BLEND);
    // A solid part seen from outside hides its own far side: its triangles turned away from the
    // eye are not drawn (half its pixels, which a software renderer pays for hidden or not).
    const float reach = NearReach(camera, static_cast<float>(w) / static_cast<float>(h));
    // The view mirrors Z: a triangle anticlockwise from outside in a mesh's space is drawn
    // clockwise on the screen unless the model mirrors it back (the sign of the view's turn).
    const float viewTurn = Det3(view);
    for (const Queued& q : opaque_) {
        if (q.mesh->texture) glEnable(GL_BLEND);
        const int winding = HiddenWinding(*q.mesh, viewTurn, eye, reach);
        if (winding != 0) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(winding > 0 ? GL_CCW : GL_CW);
            ++counts_.closed;
        }
        DrawMesh(*q.mesh, view.m, 0, q.step, &q);
        if (winding != 0) glDisable(GL_CULL_FACE);
    }
    glFrontFace(GL_CCW);
    UnbindMeshes();
    if (shading_) Gl().UseProgram(0);
    glEnable(GL_BLEND);
    DrawLines(contents, camera, view, linePoints_);

    glDepthMask(GL_FALSE);
    if (shading_) {
        Gl().UseProgram(program_.id);
        bound_ = &program_;
    }
    for (const Queued& q : clear_) {
        // Glass: its far side first, then its near side over what it holds.
        if (shading_ && q.mesh->surface == Surface::Glass) {
            DrawMesh(*q.mesh, view.m, -1, q.step, &q);
            DrawMesh(*q.mesh, view.m, 1, q.step, &q);
        } else {
            DrawMesh(*q.mesh, view.m, 0, q.step, &q);
        }
    }
    UnbindMeshes();
    if (shading_) {
        Gl().UseProgram(0);
        Gl().ActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        Gl().ActiveTexture(GL_TEXTURE0);
    }
    if (!shading_) Emit({0, 0, 0, 0});  // what the window draws lit after the meshes gives none
    DrawParticles(contents, camera, view, particles_);
    glDepthMask(GL_TRUE);

    // Outlines: the object's shape marked in the stencil, then its edges drawn thick outside it.
    if (OutlineEffect* effect = OutlineEffect::Instance(); effect && effect->isActiveAndEnabled()) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
        for (const Ref<MeshOutline>& held : effect->held()) {
            MeshOutline* o = held.get();
            if (!o) continue;
            MeshFilter* f = o->meshFilter();
            Renderer* rr = o->renderer();
            if (!f || !rr || !f->sharedMesh || !rr->isVisible() || !Sees(camera, o->gameObject())) continue;
            const GpuMesh* g = meshes_.Get(f->sharedMesh, Time::frameCount);
            if (!g) continue;
            Mat4 mv = view * Model(rr->transform());
            glMatrixMode(GL_MODELVIEW);
            glLoadMatrixf(mv.m.data());
            // Each outline marks its shape with a stencil value of its own, so the stencil the
            // frame cleared serves them all; cleared again (over the camera's rectangle, which is
            // as much as a whole clear costs) only once the values run out.
            if (stencilMark_ >= stencilMarks_) {
                glClear(GL_STENCIL_BUFFER_BIT);
                stencilMark_ = 0;
            }
            const GLint mark = ++stencilMark_;
            glStencilFunc(GL_ALWAYS, mark, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            BindMesh(*g, false, false, false);
            DrawElements(*g);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            Color c = o->LineColor(*effect);
            glColor4f(c.r, c.g, c.b, 1);
            glLineWidth(std::clamp(effect->lineThickness * 3.f, 1.f, 10.f));
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            DrawElements(*g);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        UnbindMeshes();
        glLineWidth(1);
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_DEPTH_TEST);
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_NORMALIZE);
    for (int i = 0; i < 8; ++i) glDisable(GL_LIGHT0 + static_cast<GLenum>(i));
}

}  // namespace engine::window
