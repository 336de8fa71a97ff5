/*
 * Brings the system pointer in line with the engine's Cursor, both its visibility and its picture.
 * Apply compares against what it last applied, so an unchanged pointer costs no SDL calls. The
 * cursor made from a picture is owned here.
 */
#include "engine/window/WindowCursor.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Cursor.h"

namespace engine::window {

WindowCursor::~WindowCursor() {
    if (cursor_) SDL_FreeCursor(cursor_);
}

void WindowCursor::Apply() {
    if (Cursor::visible != visible_) {
        visible_ = Cursor::visible;
        SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    if (Cursor::setCount() == applied_) return;
    applied_ = Cursor::setCount();
    const std::shared_ptr<Texture2D>& texture = Cursor::texture();
    // The same picture set again each frame (a hover held) is left as it is.
    if (texture == texture_) return;
    // Remembered before the cursor is made, so a picture that fails is not tried and logged again
    // each time it is set.
    texture_ = texture;
    SDL_Cursor* made = nullptr;
    if (texture && !texture->IsEmpty() &&
        texture->rgba.size() >= static_cast<size_t>(texture->width) * texture->height * 4) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            texture->rgba.data(), texture->width, texture->height, 32, texture->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            const Vector2 hot = Cursor::hotspot();
            const int hx = std::clamp(static_cast<int>(hot.x), 0, texture->width - 1);
            const int hy = std::clamp(static_cast<int>(hot.y), 0, texture->height - 1);
            made = SDL_CreateColorCursor(surface, hx, hy);
            SDL_FreeSurface(surface);
        }
        // A picture the system will not take leaves its own arrow in place.
        if (!made) Log::Warning("window: the pointer picture '" + texture->name + "' could not be shown: " + SDL_GetError());
    }
    // The new cursor is set before the old one is freed, so the one in use is not pulled away.
    // cursor_ stays null for SDL's default, which is not ours to free.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = made;
}

}  // namespace engine::window
