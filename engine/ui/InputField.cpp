/*
 * Filters text into text_ by two routes: SetText rebuilds a whole value, and ProcessTypedChar
 * edits the end of the text while the field is focused. Both use Validate to refuse characters,
 * and both refresh the label before onValueChanged, so listeners find it up to date. Focus begins
 * in ActivateInputField and finishes in EndEdit, where Return, deselection and disabling all lead.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

InputField::CharacterValidation InputField::EffectiveValidation() const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            return CharacterValidation::Integer;
        case ContentType::DecimalNumber:
            return CharacterValidation::Decimal;
        case ContentType::Alphanumeric:
            return CharacterValidation::Alphanumeric;
        case ContentType::Name:
            return CharacterValidation::Name;
        case ContentType::EmailAddress:
            return CharacterValidation::EmailAddress;
        case ContentType::Pin:
            return CharacterValidation::Integer;
        // Only Custom reads the characterValidation field; the other content types override
        // whatever it holds.
        case ContentType::Custom:
            return characterValidation;
        default:
            return CharacterValidation::None;
    }
}

char InputField::Validate(const std::string& s, int pos, char c) const {
    if (c == 0) return 0;
    if (lineType == LineType::SingleLine && (c == '\n' || c == '\r' || c == '\t')) return 0;
    auto uc = static_cast<unsigned char>(c);
    switch (EffectiveValidation()) {
        case CharacterValidation::None:
            break;
        case CharacterValidation::Integer:
            if (std::isdigit(uc)) break;
            if (c == '-' && pos == 0 && s.find('-') == std::string::npos) break;
            return 0;
        case CharacterValidation::Decimal:
            if (std::isdigit(uc)) break;
            if (c == '-' && pos == 0 && s.find('-') == std::string::npos) break;
            // Point and comma share one allowance: after "3.1" neither is accepted again.
            if ((c == '.' || c == ',') && s.find_first_of(".,") == std::string::npos) break;
            return 0;
        case CharacterValidation::Alphanumeric:
            if (std::isalnum(uc)) break;
            return 0;
        case CharacterValidation::Name:
            if (std::isalpha(uc) || (c == ' ' && pos > 0 && s[pos - 1] != ' ') || (c == '\'' && pos > 0))
                break;
            if (uc >= 0x80) break;  // letters outside ASCII
            return 0;
        case CharacterValidation::EmailAddress:
            if (std::isalnum(uc) || std::string("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string::npos) {
                if (c == '@' && s.find('@') != std::string::npos) return 0;
                break;
            }
            return 0;
    }
    // The custom filter runs last, on characters that passed the checks above, and what it returns
    // is inserted without another check, so it may substitute a character or refuse it with 0.
    if (onValidateInput) return onValidateInput(s, pos, c);
    return c;
}

void InputField::SetText(const std::string& value, bool notify) {
    std::string filtered;
    // A single-line field needs the check even without a validation rule, because Validate drops
    // line breaks and tabs: "a\nb" becomes "ab".
    bool check = EffectiveValidation() != CharacterValidation::None || onValidateInput ||
                 lineType == LineType::SingleLine;
    for (char c : value) {
        if (characterLimit > 0 && static_cast<int>(filtered.size()) >= characterLimit) break;
        char v = check ? Validate(filtered, static_cast<int>(filtered.size()), c) : c;
        if (v) filtered += v;
    }
    // Setting an equal text, compared after filtering, neither touches the label nor notifies.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

bool InputField::ProcessTypedChar(char c) {
    if (!focused_ || readOnly || !IsInteractable()) return false;
    if (c == '\b') {
        // Right after focus the whole text counts as selected, so one erase clears it all.
        if (replaceOnType_) {
            replaceOnType_ = false;
            if (text_.empty()) return false;
            text_.clear();
        } else {
            if (text_.empty()) return false;
            // Erase one whole character, UTF-8 continuation bytes included.
            size_t n = text_.size() - 1;
            while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80) --n;
            text_.erase(n);
        }
        UpdateLabel();
        onValueChanged.Invoke(text_);
        return true;
    }
    // Return also ends a MultiLineSubmit edit. onSubmit fires while the field is still focused,
    // then EndEdit sends its events; the result is false because the text did not change.
    if ((c == '\n' || c == '\r') && lineType != LineType::MultiLineNewline) {
        onSubmit.Invoke(text_);
        EndEdit();
        return false;
    }
    // With the text selected, the limit and the checks see an empty base, so a full field still
    // accepts a replacement. A refused character returns before text_ is touched and leaves the
    // selection in place.
    std::string base = replaceOnType_ ? std::string() : text_;
    if (characterLimit > 0 && static_cast<int>(base.size()) >= characterLimit) return false;
    char v = Validate(base, static_cast<int>(base.size()), c);
    if (!v) return false;
    replaceOnType_ = false;
    text_ = base + v;
    UpdateLabel();
    onValueChanged.Invoke(text_);
    return true;
}

void InputField::AppendText(const std::string& s) {
    // After a Return that ends the edit, the remaining characters are ignored unless a listener
    // has focused the field again.
    for (char c : s) ProcessTypedChar(c);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin ||
                      inputType == InputType::Password;
        t->text = hidden ? std::string(text_.size(), asteriskChar) : text_;
    }
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A field already focused is left alone, so a second click neither reselects the text nor
    // repeats onSelect.
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
    focused_ = true;
    replaceOnType_ = !text_.empty();
    onSelect.Invoke(text_);
}

void InputField::EndEdit() {
    // Several paths may end the same edit; this check and clearing the flag before the events keep
    // the listeners from being called twice.
    if (!focused_) return;
    focused_ = false;
    replaceOnType_ = false;
    onEndEdit.Invoke(text_);
    onDeselect.Invoke(text_);
}

void InputField::DeactivateInputField() { EndEdit(); }

void InputField::Awake() {
    Selectable::Awake();
    // Scene text passes the same checks as typed text.
    std::string initial = text_;
    text_.clear();
    SetText(initial, false);
    // When the filtered text is empty SetText returns early, so the label and placeholder are
    // brought up to date here.
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
    EndEdit();
    Selectable::OnDeselect(e);
}

}  // namespace engine
