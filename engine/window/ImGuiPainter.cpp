#include "engine/window/ImGuiPainter.h"

#include <GL/gl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/window/FrameKey.h"

namespace engine::window {

namespace {
constexpr float kSmall = 20.f;
constexpr float kLarge = 52.f;

// Latin with its supplement and extensions, Greek, punctuation, super- and subscripts, letter-like
// symbols, arrows, maths, shapes and the tick and cross marks: what lab texts use (°, µ, Ω, θ, →, ≤,
// ✔ on a right answer).
const ImWchar kSmallRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x2000, 0x209F, 0x2100, 0x21FF,
                                0x2200, 0x22FF, 0x25A0, 0x25FF, 0x2713, 0x2718, 0};
// Large sizes are for headings and readouts: a smaller set keeps the atlas small.
const ImWchar kLargeRanges[] = {0x0020, 0x017F, 0x0370, 0x03FF, 0x2010, 0x2027, 0x2070, 0x209F,
                                0x2190, 0x2193, 0x2212, 0x2212, 0x2260, 0x2265, 0x2713, 0x2718, 0};

// A vertex of a plain box (the atlas's white texel, `white`), and one drawn fully opaque.
bool PlainUv(const ImDrawVert& v, ImVec2 white) { return v.uv.x == white.x && v.uv.y == white.y; }
bool Opaque(const ImDrawVert& v) { return (v.col >> IM_COL32_A_SHIFT & 0xFF) == 0xFF; }
}  // namespace

ImGuiPainter::~ImGuiPainter() { Shutdown(); }

std::string ImGuiPainter::DefaultFontFolder() { return "/usr/share/fonts/truetype/dejavu"; }

std::string ImGuiPainter::FallbackFontFile() {
    return "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
}

void ImGuiPainter::Init(const std::string& fontFolder) {
    if (context_) return;
    IMGUI_CHECKVERSION();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Draw lists may pass 64k vertices; the renderer below honours vertex offsets.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.BackendRendererName = "quillet-gl2";
    fontFolder_ = fontFolder;
    namespace fs = std::filesystem;
    hasFallback_ = fs::exists(FallbackFontFile());
    AddFonts();
    if (previous) ImGui::SetCurrentContext(previous);
}

void ImGuiPainter::AddFonts() {
    namespace fs = std::filesystem;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const char* files[2][2] = {{"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf"},
                               {"DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf"}};
    realFont_ = true;
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 2; ++i)
            if (!fs::exists(fs::path(fontFolder_) / files[b][i])) realFont_ = false;
    if (realFont_) {
        // The letters DejaVu lacks (Chinese, Japanese, Korean) come from the fallback font, only
        // those the texts have used so far, so the atlas stays small.
        extraRanges_.clear();
        if (hasFallback_ && !extra_.empty()) {
            ImFontGlyphRangesBuilder builder;
            for (ImWchar c : extra_) builder.AddChar(c);
            builder.BuildRanges(&extraRanges_);
        }
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < 2; ++i)
                for (int l = 0; l < 2; ++l) {
                    ImFontConfig cfg;
                    cfg.OversampleV = 1;
                    cfg.OversampleH = l ? 1 : 2;
                    fonts_[b][i][l] = io.Fonts->AddFontFromFileTTF(
                        (fs::path(fontFolder_) / files[b][i]).string().c_str(), l ? kLarge : kSmall, &cfg,
                        l ? kLargeRanges : kSmallRanges);
                    if (!extraRanges_.empty()) {
                        ImFontConfig merge;
                        merge.MergeMode = true;
                        merge.OversampleV = 1;
                        merge.OversampleH = 1;
                        io.Fonts->AddFontFromFileTTF(FallbackFontFile().c_str(), l ? kLarge : kSmall, &merge,
                                                     extraRanges_.Data);
                    }
                }
    } else {
        Log::Warning("window: no DejaVu fonts in " + fontFolder_ + "; texts use the built-in font");
        ImFont* f = io.Fonts->AddFontDefault();
        for (auto& b : fonts_)
            for (auto& i : b)
                for (auto& l : i) l = f;
    }
    io.Fonts->Build();
}

void ImGuiPainter::Need(const std::string& text) const {
    if (!hasFallback_ || !realFont_) return;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        unsigned int c = 0;
        int n = ImTextCharFromUtf8(&c, p, end);
        if (n <= 0) break;
        p += n;
        // From the CJK radicals on, up to what one 16-bit glyph code holds.
        if (c >= 0x2E80 && c <= 0xFFFF && extra_.insert(static_cast<ImWchar>(c)).second) rebuild_ = true;
    }
}

ImFont* ImGuiPainter::Font(bool bold, bool italic, float size) const {
    return fonts_[bold ? 1 : 0][italic ? 1 : 0][size > 30.f ? 1 : 0];
}

float ImGuiPainter::Measure(const std::string& text, const TextStyle& style) const {
    ImFont* f = Font(style.bold, style.italic, style.size);
    if (!f || text.empty()) return 0.f;
    Need(text);
    return f->CalcTextSizeA(style.size, 1e9f, 0.f, text.data(), text.data() + text.size()).x;
}

void ImGuiPainter::BeginFrame(int width, int height, float dt) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = dt > 0 ? dt : 1.f / 60.f;
    if (rebuild_) {
        // Letters new to the atlas: it is built again with them, and sent again.
        rebuild_ = false;
        AddFonts();
        if (fontTexture_) glDeleteTextures(1, &fontTexture_);
        fontTexture_ = 0;
    }
    if (!fontTexture_) {
        // Coverage only: vertex colours give the colour (and the white pixel stays opaque).
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
        glGenTextures(1, &fontTexture_);
        glBindTexture(GL_TEXTURE_2D, fontTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, pixels);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
    }
    ImGui::NewFrame();
    inFrame_ = true;
}

ImDrawList* ImGuiPainter::drawList() const { return ImGui::GetBackgroundDrawList(); }

void ImGuiPainter::EndFrame() {
    Finish();
    Paint();
}

uint64_t ImGuiPainter::Finish() {
    FrameKey key;
    if (inFrame_) {
        inFrame_ = false;
        ImGui::Render();
        painted_ = false;
    }
    key.Of(fontTexture_);
    const ImDrawData* data = ImGui::GetDrawData();
    FindCover();
    if (!data) return key.value();
    key.Of(data->DisplaySize);
    // Only what is drawn from the box over the whole window on counts: what lies under it (a 3D
    // text following the turning camera) does not make the frame a new one. Later draws add
    // their vertices and indices after the box's.
    for (int n = std::max(cover_.list, 0); n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        int fromCommand = 0;
        unsigned fromVertex = 0, fromIndex = 0;
        if (n == cover_.list) {
            const ImDrawCmd& box = list->CmdBuffer[cover_.command];
            fromCommand = cover_.command;
            fromIndex = box.IdxOffset + cover_.first;
            fromVertex = box.VtxOffset + *std::min_element(list->IdxBuffer.Data + fromIndex,
                                                           list->IdxBuffer.Data + fromIndex + 6);
        }
        key.Of(fromVertex);
        key.Of(fromIndex);
        key.Add(list->VtxBuffer.Data + fromVertex,
                static_cast<unsigned long>(list->VtxBuffer.size_in_bytes()) - fromVertex * sizeof(ImDrawVert));
        key.Add(list->IdxBuffer.Data + fromIndex,
                static_cast<unsigned long>(list->IdxBuffer.size_in_bytes()) - fromIndex * sizeof(ImDrawIdx));
        for (int c = fromCommand; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            key.Of(cmd.ClipRect);
            key.Of(cmd.TextureId);
            key.Of(cmd.VtxOffset);
            key.Of(cmd.IdxOffset);
            key.Of(cmd.ElemCount);
            key.Of(cmd.UserCallback != nullptr);
        }
    }
    return key.value();
}

void ImGuiPainter::FindCover() {
    cover_ = {};
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !fontTexture_) return;
    const float w = data->DisplaySize.x, h = data->DisplaySize.y;
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const auto fontId = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_));
    // Which corner beyond the window a vertex of a plain opaque box lies at (0-3), or -1.
    auto corner = [&](const ImDrawVert& v) {
        if (!PlainUv(v, white) || !Opaque(v)) return -1;
        const bool left = v.pos.x <= 0, right = v.pos.x >= w, top = v.pos.y <= 0, bottom = v.pos.y >= h;
        if (!(left || right) || !(top || bottom)) return -1;
        return (right ? 1 : 0) + (bottom ? 2 : 0);
    };
    for (int n = data->CmdListsCount - 1; n >= 0; --n) {
        const ImDrawList* list = data->CmdLists[n];
        for (int c = list->CmdBuffer.Size - 1; c >= 0; --c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback || cmd.TextureId != fontId || cmd.ClipRect.x > 0 || cmd.ClipRect.y > 0 ||
                cmd.ClipRect.z < w || cmd.ClipRect.w < h || cmd.ElemCount < 6)
                continue;
            const ImDrawIdx* idx = list->IdxBuffer.Data + cmd.IdxOffset;
            const ImDrawVert* vtx = list->VtxBuffer.Data + cmd.VtxOffset;
            // Two triangles whose four corners lie at the four corners beyond the window, one
            // each, and which share a diagonal: each side of the box lies outside the window,
            // so together they cover it.
            for (unsigned tri = cmd.ElemCount / 3 - 1; tri-- > 0;) {
                const unsigned t = tri * 3;
                unsigned first = 0, second = 0;
                bool plain = true;
                for (unsigned i = 0; i < 6 && plain; ++i) {
                    const int k = corner(vtx[idx[t + i]]);
                    plain = k >= 0;
                    (i < 3 ? first : second) |= plain ? 1u << k : 0u;
                }
                auto three = [](unsigned m) { return m == 0x7 || m == 0xB || m == 0xD || m == 0xE; };
                const unsigned shared = first & second;
                if (!plain || !three(first) || !three(second) || (first | second) != 0xF ||
                    (shared != 0x9 && shared != 0x6))
                    continue;
                cover_ = {n, c, t};
                return;
            }
        }
    }
}

void ImGuiPainter::Paint() {
    if (painted_) return;
    painted_ = true;
    RenderDrawData();
}

void ImGuiPainter::RenderDrawData() {
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return;
    int fbw = static_cast<int>(data->DisplaySize.x), fbh = static_cast<int>(data->DisplaySize.y);
    if (fbw <= 0 || fbh <= 0) return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glViewport(0, 0, fbw, fbh);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(data->DisplayPos.x, data->DisplayPos.x + data->DisplaySize.x,
            data->DisplayPos.y + data->DisplaySize.y, data->DisplayPos.y, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const auto fontId = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_));
    enum { Textured, Plain, PlainOpaque };
    for (int n = std::max(cover_.list, 0); n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (int c = n == cover_.list ? cover_.command : 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) continue;
            // Under the box over the whole window nothing shows: drawing starts at the box.
            const unsigned skip = n == cover_.list && c == cover_.command ? cover_.first : 0;
            ImVec4 clip = cmd.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // The pixels whose centres lie inside the clip, as a box of that size is filled: cutting
            // the width down on its own lost up to a pixel at the right (a line's last letter under a mask).
            auto pixel = [](float edge) { return static_cast<int>(std::floor(edge + 0.5f)); };
            const int x0 = pixel(clip.x), x1 = pixel(clip.z);
            const int y0 = pixel(static_cast<float>(fbh) - clip.w), y1 = pixel(static_cast<float>(fbh) - clip.y);
            glScissor(x0, y0, x1 - x0, y1 - y0);
            const ImDrawVert* base = vtx + cmd.VtxOffset;
            glVertexPointer(2, GL_FLOAT, sizeof(ImDrawVert), &base->pos);
            glTexCoordPointer(2, GL_FLOAT, sizeof(ImDrawVert), &base->uv);
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), &base->col);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.TextureId)));
            // Plain boxes (the atlas's white texel) are drawn without the texture, and opaque
            // ones without blending: the same pixels for a fraction of a software renderer's
            // work per pixel. Runs of triangles keep their order.
            const ImDrawIdx* at = idx + cmd.IdxOffset;
            const bool atlas = cmd.TextureId == fontId;
            unsigned from = skip;
            int kind = -1;
            for (unsigned t = skip; t <= cmd.ElemCount; t += 3) {
                int k = Textured;
                if (t < cmd.ElemCount && atlas) {
                    const ImDrawVert &a = base[at[t]], &b = base[at[t + 1]], &c3 = base[at[t + 2]];
                    if (PlainUv(a, white) && PlainUv(b, white) && PlainUv(c3, white))
                        k = Opaque(a) && Opaque(b) && Opaque(c3) ? PlainOpaque : Plain;
                }
                if (t == cmd.ElemCount || (kind >= 0 && k != kind)) {
                    if (t > from) {
                        if (kind == Textured) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
                        if (kind == PlainOpaque) glDisable(GL_BLEND); else glEnable(GL_BLEND);
                        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(t - from),
                                       sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, at + from);
                    }
                    from = t;
                }
                kind = k;
            }
        }
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopAttrib();
}

void ImGuiPainter::Shutdown() {
    if (!context_) return;
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    fontTexture_ = 0;
    ImGui::DestroyContext(context_);
    context_ = nullptr;
}

}  // namespace engine::window
