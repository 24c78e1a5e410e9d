/*
 * Answers questions about one state effect and prepares its data; the effect itself is applied
 * elsewhere. IsEmpty looks at the target that Type selects, and ReadableDescription calls it
 * before the text helpers dereference that target, so those helpers can assume it is there. The
 * On...Changed methods work in the opposite direction and copy a control's present values into the
 * description. CloneMaterialOf keeps an image's private material in ImageMaterialClone, so
 * repeated material effects write to one copy.
 */
#include "StatefulUI/StateDescription.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::StatefulUI {

namespace {

using Engine::FormatText;
using Kind = StateDescriptionTargetType;

std::string Vector(const Engine::Vector2& v) {
    return FormatText("({0}, {1})", v.x, v.y);
}

std::string Vector(const Engine::Vector3& v) {
    return FormatText("({0}, {1}, {2})", v.x, v.y, v.z);
}

// RRGGBBAA, upper case.
std::string Hex(const Engine::Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // Clamping first keeps the rounded value within 0 to 255, so both halves of the byte index
        // inside the digit table. A channel of 0.5 gives 127.5, which lround takes to 128, written
        // 80; 1.7 is clamped to 1 and gives FF.
        const int byte = static_cast<int>(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// Turns the ABI's mangled name into the source-level one and falls back to the mangled text when
// demangling fails. The result is copied into a string before the free, because __cxa_demangle
// returns a malloc'd buffer that the caller must release; freeing null after a failure does
// nothing.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// A game object carries its own name, so it gets this overload; as a non-template exact match it
// is chosen over the template below, which asks a component for its game object. Neither tests for
// a missing target: the caller must have ruled that out with IsEmpty.
std::string NameOf(const Engine::Handle<Engine::GameObject>& target) {
    return target->name();
}

template <class Target>
std::string NameOf(const Target& target) {
    return target->gameObject().name();
}

const char* EnableWord(bool on) {
    return on ? "enable" : "disable";
}

const char* BoolWord(bool on) {
    return on ? "True" : "False";
}

// Each impact has its own parameter-name field, so changing AnimImpact leaves the names entered
// for the others in place. The enum is an int32_t underneath and can hold a number outside the
// listed ones; that matches no case and reaches the final return. The other text helpers end in
// the same way.
std::string AnimatorText(const StateDescription& d) {
    const std::string n = NameOf(d.Animator);
    switch (d.AnimImpact) {
        case AnimatorImpactType::SetBoolTrue:
            return n + " set bool '" + d.AnimParamSetBoolTrue + "' to True";
        case AnimatorImpactType::SetBoolFalse:
            return n + " set bool '" + d.AnimParamSetBoolFalse + "' to False";
        case AnimatorImpactType::SetTrigger:
            return n + " set trigger '" + d.AnimParamSetTrigger + "'";
        case AnimatorImpactType::ResetTrigger:
            return n + " reset trigger '" + d.AnimParamResetTrigger + "'";
        case AnimatorImpactType::SetInteger:
            return FormatText("{0} set integer '{1}' to {2}", n, d.AnimParamSetInteger,
                              d.AnimParamSetIntegerValue);
        case AnimatorImpactType::SetFloat:
            return FormatText("{0} set float '{1}' to {2}", n, d.AnimParamSetFloat, d.AnimParamSetFloatValue);
    }
    return "undefined";
}

std::string ImageText(const StateDescription& d) {
    const std::string n = NameOf(d.Image);
    switch (d.ImageImpact) {
        case ImageImpactType::SetEnabled:
            return n + " set " + (d.ImageEnabled ? "enabled" : "disabled");
        case ImageImpactType::SetSprite:
            return d.ImageSetSprite != nullptr ? n + " set sprite " + d.ImageSetSprite->name : std::string();
        case ImageImpactType::SetColor:
            return n + " set color #" + Hex(d.ImageSetColor);
        case ImageImpactType::SetMaterialFloatValue:
            return FormatText("{0} set material float {1} to {2}", n, d.ImageSetMaterialFloatParam,
                              d.ImageSetMaterialFloatValue);
        // The colour effect borrows both inputs: the property name from
        // ImageSetMaterialFloatParam, as for the float effect, and the colour from ImageSetColor,
        // as for SetColor. ApplyImage reads the same pair, so the two must change together.
        case ImageImpactType::SetMaterialColorValue:
            return FormatText("{0} set material color {1} to #{2}", n, d.ImageSetMaterialFloatParam,
                              Hex(d.ImageSetColor));
    }
    return "undefined";
}

std::string RichTextText(const StateDescription& d) {
    const std::string n = NameOf(d.RichText);
    switch (d.RichTextImpact) {
        case RichTextImpactType::SetColor:
            return n + " set color #" + Hex(d.RichTextColor);
        case RichTextImpactType::SetPhrase:
            return n + " set phrase " + d.RichTextPhraseCode;
        case RichTextImpactType::SetFontSize:
            return FormatText("{0} set font size {1}", n, d.RichTextFontSize);
        case RichTextImpactType::SetHorizontalAlignment:
            // The alignment appears as its number, because the enum is cast and not named.
            return FormatText("{0} set h.align {1}", n,
                              static_cast<int32_t>(d.RichTextTextHorizontalAlignment));
        case RichTextImpactType::SetFont:
            return n + " set font " +
                   (d.RichTextFont != nullptr ? d.RichTextFont->name() : std::string("null"));
        case RichTextImpactType::SetMaxFontSize:
            return FormatText("{0} set max font size {1}", n, d.RichTextMaxFontSize);
        case RichTextImpactType::SetMaterial:
            return "undefined";
    }
    return "undefined";
}

// Shows the values stored in the description, not the control's current ones. The impact decides
// which field is read: a width effect prints RectLayoutWidth and ignores RectLayoutSize, although
// both act on the size delta when applied.
std::string RectLayoutText(const StateDescription& d) {
    const std::string n = NameOf(d.RectLayout);
    switch (d.RectLayoutImpactType) {
        case RectLayoutImpactType::Undefined:
            return "undefined";
        case RectLayoutImpactType::SetPosition:
            return FormatText("{0} set position {1}", n, Vector(d.RectLayoutPosition));
        case RectLayoutImpactType::SetSize:
            return FormatText("{0} set size {1}", n, Vector(d.RectLayoutSize));
        case RectLayoutImpactType::SetRotation:
            return FormatText("{0} set rotation {1}", n, Vector(d.RectLayoutRotation));
        case RectLayoutImpactType::SetScale:
            return FormatText("{0} set scale {1}", n, Vector(d.RectLayoutScale));
        case RectLayoutImpactType::SetWidth:
            return FormatText("{0} set width {1}", n, d.RectLayoutWidth);
        case RectLayoutImpactType::SetHeight:
            return FormatText("{0} set height {1}", n, d.RectLayoutHeight);
        case RectLayoutImpactType::SetTop:
            return FormatText("{0} set top {1}", n, d.RectLayoutTop);
        case RectLayoutImpactType::SetBottom:
            return FormatText("{0} set bottom {1}", n, d.RectLayoutBottom);
        case RectLayoutImpactType::SetLeft:
            return FormatText("{0} set left {1}", n, d.RectLayoutLeft);
        case RectLayoutImpactType::SetRight:
            return FormatText("{0} set right {1}", n, d.RectLayoutRight);
        case RectLayoutImpactType::SetAnchors:
            return FormatText("{0} set anchors {1} {2}", n, Vector(d.RectLayoutAnchorMin),
                              Vector(d.RectLayoutAnchorMax));
        case RectLayoutImpactType::SetPivot:
            return FormatText("{0} set pivot {1}", n, Vector(d.RectLayoutPivot));
        case RectLayoutImpactType::ForceRebuildLayout:
            return n + " Force Rebuild Layout";
    }
    return "undefined";
}

std::string FadeGroupText(const StateDescription& d) {
    const std::string n = NameOf(d.FadeGroup);
    switch (d.FadeGroupImpactType) {
        case FadeGroupImpactType::SetAlpha:
            return FormatText("{0} set alpha {1}", n, d.FadeGroupAlpha);
        case FadeGroupImpactType::SetInteractable:
            return FormatText("{0} set interactible {1}", n, BoolWord(d.FadeGroupInteractable));
        case FadeGroupImpactType::SetBlocksRaycasts:
            return "undefined";
    }
    return "undefined";
}

// Both names are read ahead of the switch, which works because IsEmpty reports an animation as
// empty unless clip and target are both present.
std::string AnimationText(const StateDescription& d) {
    const std::string clip = d.AnimationClip->name();
    const std::string target = d.AnimationTarget->name();
    switch (d.AnimationImpactType) {
        case AnimationImpactType::StartAnimation:
            return "start animation " + clip + " on " + target;
        case AnimationImpactType::StopAnimation:
            return "stop animation " + clip + " on " + target;
    }
    return "undefined";
}

std::string LayoutGroupText(const StateDescription& d) {
    const std::string n = NameOf(d.LayoutGroup);
    switch (d.LayoutGroupImpactType) {
        case LayoutGroupImpactType::SetReverseArrangement:
            return FormatText("{0} set reverse arrangement {1}", n, BoolWord(d.IsLayoutGroupReversed));
        case LayoutGroupImpactType::BottomPadding:
            return FormatText("{0} set bottom padding {1}", n, d.PaddingValue);
    }
    return "undefined";
}

// One effect sets one of the six sizes, so a state that changes both preferred width and preferred
// height needs two descriptions and gives two texts.
std::string LayoutElementText(const StateDescription& d) {
    const std::string n = NameOf(d.LayoutElement);
    switch (d.LayoutElementImpactType) {
        case LayoutElementImpactType::LayoutElementPreferredWidth:
            return FormatText("{0} set preferred width {1}", n, d.LayoutElementPreferredWidth);
        case LayoutElementImpactType::LayoutElementPreferredHeight:
            return FormatText("{0} set preferred height {1}", n, d.LayoutElementPreferredHeight);
        case LayoutElementImpactType::LayoutElementMinWidth:
            return FormatText("{0} set min width {1}", n, d.LayoutElementMinWidth);
        case LayoutElementImpactType::LayoutElementMinHeight:
            return FormatText("{0} set min height {1}", n, d.LayoutElementMinHeight);
        case LayoutElementImpactType::LayoutElementFlexibleWidth:
            return FormatText("{0} set flexible width {1}", n, d.LayoutElementFlexibleWidth);
        case LayoutElementImpactType::LayoutElementFlexibleHeight:
            return FormatText("{0} set flexible height {1}", n, d.LayoutElementFlexibleHeight);
    }
    return "undefined";
}

}  // namespace

// The constructor and Get are defined here because they convert between StatefulComponent and its
// base, which needs the full class; the header has just a forward declaration.
StatefulComponentHandle::StatefulComponentHandle(StatefulComponent* view) : view_(view) {}

// A view that is gone comes back as null, since static_cast keeps a null pointer null. The
// handle's bool test, and through it IsEmpty, rests on that.
StatefulComponent* StatefulComponentHandle::Get() const {
    // Only ever made from a view.
    return static_cast<StatefulComponent*>(view_.Get());
}

// Guards the dereferences in ReadableDescription and in StateProcessor::ApplyDescription. A new
// kind therefore needs a case here before it can be described or applied; without one its Type
// drops out of the switch and throws.
bool StateDescription::IsEmpty() const {
    switch (Type) {
        case Kind::SceneObject:
            return !SceneObject;
        case Kind::Animator:
            return !Animator;
        case Kind::Image:
            return !Image;
        case Kind::RichText:
            return !RichText;
        case Kind::RectLayout:
            return !RectLayout;
        case Kind::Button:
            return !Button;
        case Kind::FadeGroup:
            return !FadeGroup;
        case Kind::Animation:
            // Two things are needed at once: a clip without a target, or a target without a clip,
            // counts as empty. The clip is a plain asset pointer and is compared with null, while
            // the target is tested through its handle.
            return AnimationClip == nullptr || !AnimationTarget;
        case Kind::LayoutGroup:
            return !LayoutGroup;
        case Kind::State:
            return !InnerStatefulComponent;
        case Kind::LayoutElement:
            return !LayoutElement;
        case Kind::Component:
            return !Component;
        case Kind::Graphic:
            return !Graphic;
        case Kind::RichTextInputField:
            return !RichTextInputField;
    }
    throw std::out_of_range("StateDescription type " + std::to_string(static_cast<int32_t>(Type)) +
                            " is not a target type");
}

// Chooses the text for the kind once the target is known to be there. A Type outside the kinds
// does not reach the switch: IsEmpty throws first, and the exception passes on through here and
// ToString.
std::string StateDescription::ReadableDescription() const {
    if (IsEmpty())
        return "empty";
    switch (Type) {
        case Kind::SceneObject:
            return NameOf(SceneObject) + " " + EnableWord(SceneObjectIsActive);
        case Kind::Animator:
            return AnimatorText(*this);
        case Kind::Image:
            return ImageText(*this);
        case Kind::RichText:
            return RichTextText(*this);
        case Kind::RectLayout:
            return RectLayoutText(*this);
        case Kind::Button:
            return FormatText("{0} set intaractible {1}", NameOf(Button), BoolWord(ButtonInteractable));
        case Kind::FadeGroup:
            return FadeGroupText(*this);
        case Kind::Animation:
            return AnimationText(*this);
        case Kind::LayoutGroup:
            return LayoutGroupText(*this);
        case Kind::State:
            return NameOf(InnerStatefulComponent) + " set state " +
                   std::string(RoleUtils::GetName(RoleUtils::StateRoleType(), StateRole));
        case Kind::LayoutElement:
            return LayoutElementText(*this);
        case Kind::Component: {
            // Applied to a reference to a polymorphic object, typeid gives the run-time class, so
            // the text can name the concrete component instead of the declared base.
            const auto& component = *Component;
            return NameOf(Component) + " component " + TypeName(typeid(component)) + " " +
                   EnableWord(ComponentIsEnabled);
        }
        case Kind::Graphic:
            return NameOf(Graphic) + " set material " +
                   (GraphicMaterial != nullptr ? GraphicMaterial->name() : std::string("null"));
        case Kind::RichTextInputField:
            return FormatText("{0} set interactible {1}", NameOf(RichTextInputField),
                              BoolWord(RichTextInputFieldInteractable));
    }
    return "undefined";
}

// With no target set, the text is the prefix followed by "empty".
std::string StateDescription::ToString() const {
    return "Orvane::StatefulUI::StateDescription - " + ReadableDescription();
}

namespace {

// Compares squared lengths, so no root is taken; the limit equals a length of 1e-5. A field of
// (0.001, 0) squares to 1e-6 and is kept, while (0.000001, 0) squares to 1e-12 and is replaced.
// For a colour the alpha counts too: opaque black has squared length 1 and stays, but fully
// transparent black is taken as unset.
template <class V>
void FillVector(V& field, const V& value) {
    if (glm::dot(field, field) < 1e-10f)
        field = value;
}

// The comparison with zero is exact, so a tiny value such as 0.0001 counts as entered and is kept.
void FillFloat(float& field, float value) {
    if (field == 0.0f)
        field = value;
}

}  // namespace

void StateDescription::OnRectLayoutChanged() {
    if (!RectLayout)
        return;
    const Engine::RectTransform& rect = *RectLayout;
    // The fields are filled whatever RectLayoutImpactType says, so picking another impact later
    // finds starting values in place. Size, width and height come from the same size delta but are
    // stored separately, and editing one does not move the others.
    FillVector(RectLayoutSize, rect.sizeDelta());
    FillVector(RectLayoutPosition, rect.anchoredPosition());
    FillVector(RectLayoutRotation, rect.transform().eulerAngles());
    FillVector(RectLayoutScale, rect.transform().localScale());
    FillVector(RectLayoutAnchorMax, rect.anchorMax());
    FillVector(RectLayoutAnchorMin, rect.anchorMin());
    FillFloat(RectLayoutWidth, rect.sizeDelta().x);
    FillFloat(RectLayoutHeight, rect.sizeDelta().y);
    // Top and right insets are counted inwards, against the axes, hence the minus signs. An
    // offsetMax of (-10, -20) gives Right 10 and Top 20, while an offsetMin of (5, 8) is taken as
    // it is, Left 5 and Bottom 8.
    FillFloat(RectLayoutTop, -rect.offsetMax().y);
    FillFloat(RectLayoutBottom, rect.offsetMin().y);
    FillFloat(RectLayoutRight, -rect.offsetMax().x);
    FillFloat(RectLayoutLeft, rect.offsetMin().x);
}

// Takes over colour and font; the phrase code, font sizes and alignment stay as they are. Calling
// it again for another label keeps a colour or font that is already set.
void StateDescription::OnRichTextChanged() {
    if (!RichText)
        return;
    FillVector(RichTextColor, RichText->color);
    if (RichTextFont == nullptr)
        RichTextFont = RichText->font();
}

void StateDescription::OnImageChanged() {
    if (!Image)
        return;
    // The image stores its sprite as a path and the description as an asset pointer, so the path
    // has to be resolved here; ApplyImage goes back from asset to path. An image with an empty
    // path causes no lookup.
    if (ImageSetSprite == nullptr && !Image->sprite.empty())
        Engine::SpriteResources::TryLoadSprite(Image->sprite, ImageSetSprite);
    FillVector(ImageSetColor, Image->color);
}

void StateDescription::OnLayoutElementChanged() {
    if (!LayoutElement)
        return;
    // Unlike the other helpers, these two assignments are unconditional: a second call replaces
    // values edited in between. The minimum and flexible sizes are not touched.
    LayoutElementPreferredWidth = LayoutElement->preferredWidth();
    LayoutElementPreferredHeight = LayoutElement->preferredHeight();
}

// The first call needs image.material to be set, which ApplyImage checks beforehand. Later calls
// return the stored pointer without consulting the image, so the float and colour effects of this
// description reach one material.
Engine::Material& StateDescription::CloneMaterialOf(Engine::Image& image) {
    MaterialClone& clone = ImageMaterialClone;
    if (clone.material == nullptr) {
        // A material that is already a clone is adopted, so descriptions acting on the same image
        // change one copy and keep each other's values. In that case owned stays empty and this
        // description does not free the material.
        if (image.material->IsClone()) {
            clone.material = image.material;
        } else {
            // This description owns the copy and the image gets a bare pointer to it, so the copy
            // must stay alive while the image uses it. The image is switched over before the
            // caller writes a value, or the change would not show on it.
            clone.owned = image.material->Clone();
            clone.material = clone.owned.get();
            image.material = clone.material;
        }
    }
    return *clone.material;
}

}  // namespace Orvane::StatefulUI
