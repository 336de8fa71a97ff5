#pragma once
// Keys and mouse buttons as the system's code names them (KeyCode::Escape, KeyCode::Mouse0...).
// The values are a dense list so scene data can name keys too.
#include <string>

namespace engine {

// Out of the formatter, which stair-steps this macro and never settles on one layout.
// clang-format off
#define QUILLET_KEYCODES(X)                                                                         \
    X(None) X(Backspace) X(Delete) X(Tab) X(Clear) X(Return) X(Pause) X(Escape) X(Space) X(Alpha0)  \
    X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(A)  \
    X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T)  \
    X(U) X(V) X(W) X(X) X(Y) X(Z) X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) \
    X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply)   \
    X(KeypadMinus) X(KeypadPlus) X(KeypadEnter) X(KeypadEquals) X(UpArrow) X(DownArrow)             \
    X(RightArrow) X(LeftArrow) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) X(F1) X(F2) X(F3)     \
    X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) X(Comma) X(Minus) X(Period) X(Slash)   \
    X(Semicolon) X(Equals) X(LeftBracket) X(RightBracket) X(Backslash) X(Quote) X(BackQuote)        \
    X(CapsLock) X(RightShift) X(LeftShift) X(RightControl) X(LeftControl) X(RightAlt) X(LeftAlt)    \
    X(LeftCommand) X(RightCommand) X(Menu) X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4)        \
    X(Mouse5) X(Mouse6)
// clang-format on

enum class KeyCode {
#define QUILLET_KEYCODE_ENUM(name) name,
    QUILLET_KEYCODES(QUILLET_KEYCODE_ENUM)
#undef QUILLET_KEYCODE_ENUM
        Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// "Escape", "Mouse0"...; "None" for values outside the list.
const char* KeyCodeName(KeyCode key);
// The key of a name as KeyCodeName writes it; KeyCode::None when unknown.
KeyCode KeyCodeFromName(const std::string& name);

}  // namespace engine
