// The UI toolkit as scene data and calls by name see it, and the UI service joining every world.
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/TMP_Dropdown.h"
#include "engine/ui/TMP_FontAsset.h"
#include "engine/ui/TMP_InputField.h"
#include "engine/ui/TMP_Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMeshPro.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Within this block a base class is registered ahead of the classes that name it as their base,
// for example Graphic before Image and Text, and Selectable before Button. Keep that order when
// adding a type. The strings are what scene data and calls by name use, so renaming a C++ member
// is harmless as long as its string stays, while changing a string breaks the data that uses it.
QUILLET_REGISTER(EngineUi) {
    // A video player with no target texture shows its frames on the raw image of its own object.
    VideoPlayer::showOnObject = [](GameObject& object, const std::shared_ptr<Texture2D>& picture) {
        // The return value tells the player whether the object had a raw image to draw on. The
        // picture is held by shared_ptr, so the raw image keeps the texture alive for as long as
        // it shows it.
        auto* raw = object.GetComponent<RawImage>();
        if (raw) raw->texture = picture;
        return raw != nullptr;
    };
    // Only the names are passed, without their values, so position is all that links a name to its
    // enumerator. When an enum gains, loses or reorders an entry, its list here must change in the
    // same way, and the compiler will not notice a mismatch.
    EnumNames<RenderMode>({"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    EnumNames<CanvasScaler::ScaleMode>({"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"});
    EnumNames<CanvasScaler::ScreenMatchMode>({"MatchWidthOrHeight", "Expand", "Shrink"});
    EnumNames<Image::Type>({"Simple", "Sliced", "Tiled", "Filled"});
    EnumNames<Image::FillMethod>({"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    // Nine names, row by row from the top and left to right within a row. Position 5 is row 5 / 3
    // = 1 and column 5 % 3 = 2, which is MiddleRight.
    EnumNames<TextAnchor>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    EnumNames<FontStyle>({"Normal", "Bold", "Italic", "BoldAndItalic"});
    EnumNames<Selectable::Transition>({"None", "ColorTint", "SpriteSwap", "Animation"});
    EnumNames<Toggle::ToggleTransition>({"None", "Fade"});
    EnumNames<Slider::Direction>({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    // The same four names as the slider's, but a separate enum type, so it needs a list of its
    // own.
    EnumNames<Scrollbar::Direction>({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    EnumNames<ScrollRect::MovementType>({"Unrestricted", "Elastic", "Clamped"});
    EnumNames<InputField::ContentType>({"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                                        "Alphanumeric", "Name", "EmailAddress", "Password", "Pin", "Custom"});
    EnumNames<InputField::CharacterValidation>(
        {"None", "Integer", "Decimal", "Alphanumeric", "Name", "EmailAddress"});
    EnumNames<InputField::LineType>({"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
    EnumNames<InputField::InputType>({"Standard", "AutoCorrect", "Password"});
    // The Outline component picks the second of these styles in its constructor.
    EnumNames<Shadow::Style>({"Shadow", "Outline", "Outline8"});
    EnumNames<ColorFillEffect::ColorMode>({"Multiply", "Fill", "Add", "Subtract"});

    // Assets.
    Class<Font>("Font");
    // Adds no entries of its own; the registration gives the type a name and ties it to Font.
    Class<TMP_FontAsset, Font>("TMP_FontAsset");
    Record<Sprite>("Sprite")
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
    // The loader is keyed by the C++ type and not by the string "Sprite", so a request for a
    // Sprite asset can find the function that builds one from raw bytes.
    Assets::RegisterLoader(typeid(Sprite), &Sprite::LoadFromBytes);

    // Canvases.
    Class<Canvas, Behaviour>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayerID", &Canvas::sortingLayerID);
    // This scaleFactor is a different member from the canvas's own. The screen geometry in
    // RectTransformUtility reads the one on Canvas, so a value written here does not affect layout
    // until something copies it across.
    Class<CanvasScaler, Behaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    // All four are plain members: writing them by name stores the value and runs no other code.
    Class<CanvasGroup, Behaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    Class<GraphicRaycaster, Behaviour>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    Class<Mask, Behaviour>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // The class has no settings, but it still needs a name here so that scene data can put it on
    // an object.
    Class<RectMask2D, Behaviour>("RectMask2D");

    // Graphics.
    Class<Graphic, Behaviour>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    Class<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("overrideSprite", &Image::overrideSprite)
        // "type" names the component in scene data, so the image type is written "imageType".
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Method("SetNativeSize", &Image::SetNativeSize);
    // The default uvRect (0, 0, 1, 1) covers the whole texture. The texture can come from scene
    // data or, while a video plays on the same object, from the hook at the top of this block,
    // which overwrites it.
    Class<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
    // Two pairs of names share a target. Both richText and supportRichText write the same member,
    // so if data gives both, the one applied last stands. Likewise set_text and SetText call the
    // same method, so either spelling works in a call by name.
    Class<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("supportRichText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("enableAutoSizing", &Text::enableAutoSizing)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Method("set_text", &Text::SetText)
        .Method("SetText", &Text::SetText);
    // This and the two types after it add no entries; their settings are those registered for
    // Text. A setting meant for all text components therefore belongs on Text.
    Class<TMP_Text, Text>("TMP_Text");
    Class<TextMeshProUGUI, TMP_Text>("TextMeshProUGUI");
    Class<TextMeshPro, TMP_Text>("TextMeshPro");
    // Derives straight from Text and not from TMP_Text, so an entry added to TMP_Text would not
    // reach it.
    Class<TextMesh, Text>("TextMesh")
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor);

    // Effects.
    Class<BaseMeshEffect, Behaviour>("BaseMeshEffect");
    // The style is open to scene data like the other fields, so a plain Shadow can be switched to
    // an outline by data alone.
    Class<Shadow, BaseMeshEffect>("Shadow")
        .Field("style", &Shadow::style)
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Differs from Shadow only in the style its constructor sets. Data that writes the style on an
    // Outline replaces that choice, since fields are written after the object is built.
    Class<Outline, Shadow>("Outline");
    // Its effectColor shares a name with Shadow's but is a separate member, because both classes
    // derive from BaseMeshEffect side by side.
    Class<ColorFillEffect, BaseMeshEffect>("ColorFillEffect")
        .Field("colorMode", &ColorFillEffect::colorMode)
        .Field("effectColor", &ColorFillEffect::effectColor)
        .Field("colorFactor", &ColorFillEffect::colorFactor);

    // Controls.
    Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    // Interactable can be reached in two ways: the field entry writes the member directly, while
    // the set_interactable call goes through the setter. The controls based on Selectable, from
    // Button to InputField, build on these entries.
    Class<Selectable, Behaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("set_interactable", &Selectable::set_interactable)
        .Method("Select", &Selectable::Select);
    Class<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
    // As a property, isOn is written through SetIsOnWithoutNotify, the quiet setter, so loading a
    // scene does not go through set_isOn. That one is offered as a separate call for events that
    // want an ordinary change.
    Class<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("group", &Toggle::group)
        .Field("graphic", &Toggle::graphic)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("set_isOn", &Toggle::set_isOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    Class<ToggleGroup, Behaviour>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    // The value goes through a setter, but minValue, maxValue and wholeNumbers are plain members,
    // so writing those by name does not pass the current value through its setter again. The two
    // value setters and set_normalizedValue can also be called by name.
    Class<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("set_value", &Slider::set_value)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("set_normalizedValue", &Slider::set_normalizedValue);
    Class<Joystick, Behaviour>("Joystick")
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone);
    // Here size is written straight to the member, whereas ScrollRect goes through set_size when
    // it updates its bars. Unlike on Slider, SetValueWithoutNotify serves only as the property's
    // setter and is not offered as a call by name.
    Class<Scrollbar, Selectable>("Scrollbar")
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("set_value", &Scrollbar::set_value);
    // The viewport may be left out: the scroll rect then uses its own box as the view. The two
    // scrollbars should be in place before Awake, which is where their listeners are attached. A
    // bar assigned later still gets its size and value updated, but moving it does not scroll the
    // content.
    Class<ScrollRect, Behaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Method("set_horizontalNormalizedPosition", &ScrollRect::set_horizontalNormalizedPosition)
        .Method("set_verticalNormalizedPosition", &ScrollRect::set_verticalNormalizedPosition);
    // Registered under its short name, without the enclosing Dropdown. The options list of
    // Dropdown is made of these records, so the record comes first.
    Record<Dropdown::OptionData>("OptionData")
        .Field("text", &Dropdown::OptionData::text)
        .Field("image", &Dropdown::OptionData::image);
    // The word template is reserved in C++, so the member carries a trailing underscore while
    // scene data uses the plain name. As with the other controls, the value property uses the
    // quiet setter and set_value is the separate call.
    Class<Dropdown, Selectable>("Dropdown")
        .Field("options", &Dropdown::options)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("template", &Dropdown::template_)
        .Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("set_value", &Dropdown::set_value)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
    Class<TMP_Dropdown, Dropdown>("TMP_Dropdown");
    // The text property is written through SetTextWithoutNotify, so initial text from a scene does
    // not take the set_text route. Code that calls set_text by name gets the ordinary setter
    // instead.
    Class<InputField, Selectable>("InputField")
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterValidation", &InputField::characterValidation)
        .Field("lineType", &InputField::lineType)
        .Field("inputType", &InputField::inputType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Field("caretColor", &InputField::caretColor)
        .Field("customCaretColor", &InputField::customCaretColor)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Field("onSelect", &InputField::onSelect)
        .Field("onDeselect", &InputField::onDeselect)
        .Method("set_text", &InputField::set_text)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    Class<TMP_InputField, InputField>("TMP_InputField");

    // Layout.
    Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    // The settings and ApplyLayout are registered once, on the shared base, so the horizontal and
    // vertical groups below need only their names. An entry for just one direction belongs on that
    // group's own line.
    Class<HorizontalOrVerticalLayoutGroup, Behaviour>("HorizontalOrVerticalLayoutGroup")
        .Field("padding", &HorizontalOrVerticalLayoutGroup::padding)
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement)
        .Method("ApplyLayout", &HorizontalOrVerticalLayoutGroup::ApplyLayout);
    Class<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    Class<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    Class<LayoutElement, Behaviour>("LayoutElement").Field("ignoreLayout", &LayoutElement::ignoreLayout);

    // Pointer events.
    Class<EventSystem, Behaviour>("EventSystem")
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    // The axis and button entries name inputs, so data can remap navigation without a code change.
    Class<StandaloneInputModule, Behaviour>("StandaloneInputModule")
        .Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay);

    // Each call builds a fresh UiInputSystem and hands its ownership to the caller, so worlds do
    // not share pointer state through this factory.
    World::RegisterSystemFactory([] { return std::make_unique<UiInputSystem>(); });
}

}  // namespace engine
