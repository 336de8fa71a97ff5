#pragma once
// A text entry. Clicking it (or Select/ActivateInputField) gives it the keyboard focus; typed
// characters pass the content type's check, the character filter and the character limit, and
// each accepted one notifies onValueChanged. Return (single line) or losing the focus ends the
// edit with onEndEdit. set_text applies the same checks and notifies; SetTextWithoutNotify does
// not. The text component shows the text (stars for passwords), the placeholder shows when empty.
#include <functional>
#include <string>

#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class InputType { Standard, AutoCorrect, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    char asteriskChar = '*';
    Color caretColor{0.19607843f, 0.19607843f, 0.19607843f, 1};
    bool customCaretColor = false;
    Color selectionColor{0.65882355f, 0.80784315f, 1, 0.7529412f};
    float caretBlinkRate = 0.85f;
    int caretWidth = 1;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;
    Event<std::string> onSelect;
    Event<std::string> onDeselect;
    // A per-character filter: gets the text, the caret position and the character; returns the
    // character to insert, or 0 to refuse it.
    std::function<char(const std::string& text, int charIndex, char addedChar)> onValidateInput;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int caretPosition() const { return static_cast<int>(text_.size()); }

    // Typing while focused: one character (after the checks); '\b' erases, '\n' ends a single-line edit.
    // True when the text changed.
    bool ProcessTypedChar(char c);
    // Types a whole text as ProcessTypedChar would, one character at a time.
    void AppendText(const std::string& s);

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

  private:
    void SetText(const std::string& value, bool notify);
    // The character to insert at `pos`, or 0 when the checks refuse it.
    char Validate(const std::string& current, int pos, char c) const;
    CharacterValidation EffectiveValidation() const;
    void UpdateLabel();
    void EndEdit();
    std::string text_;
    bool focused_ = false;
    bool replaceOnType_ = false;  // focus selects everything, the first character replaces it
};

}  // namespace engine
