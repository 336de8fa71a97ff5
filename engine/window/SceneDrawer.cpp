#include "engine/window/SceneDrawer.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

// Position, rotation and scale of an object as one matrix (the rotation as the engine applies it).
Mat4 Model(const Transform* t) {
    Quaternion q = t->rotation();
    Vector3 s = t->lossyScale(), p = t->position();
    Vector3 axes[3] = {q * Vector3{1, 0, 0} * s.x, q * Vector3{0, 1, 0} * s.y, q * Vector3{0, 0, 1} * s.z};
    Mat4 r = Mat4::Identity();
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    r.at(0, 3) = p.x;
    r.at(1, 3) = p.y;
    r.at(2, 3) = p.z;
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
const char* const kFlameSize = "_Flame_Size";

Mat4 FlameScale(const Mesh& mesh, float size) {
    float foot = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        foot = i == 0 ? mesh.vertices[i].y : std::min(foot, mesh.vertices[i].y);
    const float across = std::sqrt(size);
    Mat4 m = Mat4::Identity();
    m.at(0, 0) = across;
    m.at(1, 1) = size;
    m.at(2, 2) = across;
    m.at(1, 3) = foot * (1 - size);  // keeps the foot where it was
    return m;
}

bool Drawable(const Mesh& mesh) {
    int n = mesh.vertexCount();
    if (n == 0 || mesh.triangles.size() % 3 != 0) return false;
    return std::all_of(mesh.triangles.begin(), mesh.triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

// Texture coordinates for a mesh that has none (the built-in primitives): each vertex projected
// along its normal's main axis onto the mesh's box, so a picture covers each face once.
std::vector<Vector2> ProjectedUvs(const Mesh& mesh) {
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Vector3& v : mesh.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    auto unit = [](float v, float a, float b) { return b - a > 1e-6f ? (v - a) / (b - a) : 0.5f; };
    std::vector<Vector2> uvs;
    uvs.reserve(mesh.vertices.size());
    bool normals = mesh.normals.size() == mesh.vertices.size();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& v = mesh.vertices[i];
        Vector3 n = normals ? mesh.normals[i] : Vector3{0, 0, 1};
        float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        if (ay >= ax && ay >= az)
            uvs.push_back({unit(v.x, lo.x, hi.x), unit(v.z, lo.z, hi.z)});
        else if (ax >= az)
            uvs.push_back({unit(v.z, lo.z, hi.z), unit(v.y, lo.y, hi.y)});
        else
            uvs.push_back({unit(v.x, lo.x, hi.x), unit(v.y, lo.y, hi.y)});
    }
    return uvs;
}

void SubmitMesh(const Mesh& mesh, bool normals, const std::vector<Vector2>* uvs) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.vertices.data());
    bool withNormals = normals && mesh.normals.size() == mesh.vertices.size();
    if (withNormals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    } else {
        glNormal3f(0, 1, 0);
    }
    if (uvs) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vector2), uvs->data());
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_INT,
                   mesh.triangles.data());
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void SetLights(const SceneContents& contents, const Camera* camera, const Mat4& view) {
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
    }
    for (int i = used; i < 8; ++i) glDisable(GL_LIGHT0 + static_cast<GLenum>(i));
}

bool Sees(const Camera* c, const GameObject* go) { return (c->cullingMask & (1 << (go->layer & 31))) != 0; }

// Particles: soft discs facing the camera, unlit, in front of what they are behind of, farthest
// first so they blend over each other.
void DrawParticles(const SceneContents& contents, const Camera* camera, const Mat4& view) {
    const Transform* eye = camera->transform();
    const Vector3 right = eye->right(), up = eye->up(), from = eye->position();
    std::vector<ParticleSystem::Drawn> all;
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

}  // namespace

Color DrawnColor(Renderer* r) {
    auto m = r->sharedMaterial();
    for (const char* name : {"_Color", "_BaseColor"})
        if (r->propertyBlock().HasColor(name) || (m && m->HasColor(name))) return r->GetDrawnColor(name);
    return Color::white();
}

void SceneDrawer::Draw(const SceneContents& contents, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* c : contents.cameras)
        if (!c->targetTexture) DrawCamera(contents, c, width, height);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void SceneDrawer::DrawCamera(const SceneContents& contents, Camera* camera, int width, int height) {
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
    bool anything = false;
    for (const MeshDraw& m : contents.meshes) anything = anything || Sees(camera, m.renderer->gameObject());
    for (LineRenderer* l : contents.lines) anything = anything || Sees(camera, l->gameObject());
    for (ParticleSystem* p : contents.particles) anything = anything || Sees(camera, p->gameObject());
    if (!anything) return;

    Mat4 projection = Projection(camera, static_cast<float>(w) / static_cast<float>(h));
    Mat4 view = View(camera->transform());
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Windings are not to be trusted (the mirrored Z flips them, and meshes differ), so nothing
    // is culled and lighting is one-sided: a face is lit by its normal, seen from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    SetLights(contents, camera, view);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    auto drawMesh = [&](const MeshDraw& d, Color color) {
        Mat4 mv = view * Model(d.renderer->transform());
        if (d.renderer->propertyBlock().HasFloat(kFlameSize) ||
            (d.renderer->sharedMaterial() && d.renderer->sharedMaterial()->HasFloat(kFlameSize))) {
            const float size = d.renderer->GetDrawnFloat(kFlameSize);
            if (size <= 0) return;
            mv = mv * FlameScale(*d.mesh, size);
        }
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(mv.m.data());
        auto material = d.renderer->sharedMaterial();
        std::shared_ptr<Texture2D> texture = material ? material->mainTexture() : nullptr;
        unsigned tex = textures_.Get(texture);
        std::vector<Vector2> uvs;
        bool tiled = false;
        if (tex) {
            uvs = d.mesh->uv();
            if (uvs.empty()) uvs = ProjectedUvs(*d.mesh);
            if (uvs.size() != d.mesh->vertices.size()) tex = 0;
        }
        if (tex) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, tex);
            Vector2 s = material->mainTextureScale(), o = material->mainTextureOffset();
            tiled = s.x != 1 || s.y != 1 || o.x != 0 || o.y != 0;
            if (tiled) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            }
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
        bool lit = d.mesh->normals.size() == d.mesh->vertices.size();
        if (lit)
            glEnable(GL_LIGHTING);
        else
            glDisable(GL_LIGHTING);
        glColor4f(color.r, color.g, color.b, color.a);
        SubmitMesh(*d.mesh, lit, tex ? &uvs : nullptr);
        if (tex) {
            if (tiled) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            }
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glDisable(GL_TEXTURE_2D);
        }
    };

    // Opaque first, then see-through ones without writing depth.
    std::vector<std::pair<const MeshDraw*, Color>> clear;
    for (const MeshDraw& d : contents.meshes) {
        if (!Sees(camera, d.renderer->gameObject()) || !Drawable(*d.mesh)) continue;
        Color c = DrawnColor(d.renderer);
        if (c.a < 0.999f) {
            clear.push_back({&d, c});
            continue;
        }
        drawMesh(d, c);
    }

    // Lines: strips facing the camera, unlit.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view.m.data());
    Vector3 eye = camera->transform()->position();
    for (LineRenderer* l : contents.lines) {
        if (!Sees(camera, l->gameObject())) continue;
        int n = l->positionCount();
        if (n < 2) continue;
        std::vector<Vector3> pts;
        for (int i = 0; i < n; ++i) pts.push_back(l->GetWorldPosition(i));
        if (l->loop) pts.push_back(pts.front());
        auto material = l->sharedMaterial();
        Color tint = material && material->HasColor("_Color") ? material->color() : Color::white();
        glBegin(GL_TRIANGLE_STRIP);
        size_t count = pts.size();
        for (size_t i = 0; i < count; ++i) {
            float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
            Vector3 along = pts[std::min(i + 1, count - 1)] - pts[i > 0 ? i - 1 : 0];
            Vector3 side = Vector3::Cross(along, eye - pts[i]);
            float len = side.magnitude();
            if (len < 1e-6f)
                side = {0, 1, 0};
            else
                side = side / len;
            float half = Mathf::LerpUnclamped(l->startWidth, l->endWidth, t) * l->widthMultiplier / 2;
            Color c = Color::Lerp(l->startColor, l->endColor, t);
            glColor4f(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
            Vector3 a = pts[i] + side * half, b = pts[i] - side * half;
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
        glEnd();
    }

    glDepthMask(GL_FALSE);
    for (auto& entry : clear) drawMesh(*entry.first, entry.second);
    DrawParticles(contents, camera, view);
    glDepthMask(GL_TRUE);

    // Outlines: the object's shape marked in the stencil, then its edges drawn thick outside it.
    if (OutlineEffect* effect = OutlineEffect::Instance(); effect && effect->isActiveAndEnabled()) {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
        for (MeshOutline* o : effect->outlines()) {
            MeshFilter* f = o->meshFilter();
            Renderer* r = o->renderer();
            if (!f || !r || !f->sharedMesh || !r->isVisible() || !Sees(camera, o->gameObject())) continue;
            const Mesh& mesh = *f->sharedMesh;
            if (!Drawable(mesh)) continue;
            Mat4 mv = view * Model(r->transform());
            glMatrixMode(GL_MODELVIEW);
            glLoadMatrixf(mv.m.data());
            glClear(GL_STENCIL_BUFFER_BIT);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            SubmitMesh(mesh, false, nullptr);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            Color c = effect->GetLineColor(o->color);
            glColor4f(c.r, c.g, c.b, 1);
            glLineWidth(std::clamp(effect->lineThickness * 3.f, 1.f, 10.f));
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            SubmitMesh(mesh, false, nullptr);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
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
