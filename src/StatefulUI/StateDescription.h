#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Engine {
class AnimationClip;
class Animator;
class Button;
class CanvasGroup;
class Component;
class Font;
class GameObject;
class Graphic;
class HorizontalOrVerticalLayoutGroup;
class Image;
class LayoutElement;
class Material;
class RectTransform;
class RichInputField;
class RichText;
struct Sprite;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {

class StatefulComponent;

// A handle to a nested view, usable where the view's class is not yet complete.
class StatefulComponentHandle {
public:
    StatefulComponentHandle() = default;
    StatefulComponentHandle(StatefulComponent* view);
    StatefulComponent* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    StatefulComponent* operator->() const { return Get(); }

private:
    Engine::Handle<Engine::Component> view_;
};

enum class StateDescriptionTargetType : int32_t {
    SceneObject = 0,
    Animator = 1,
    Image = 2,
    RichText = 3,
    RectLayout = 4,
    Button = 5,
    FadeGroup = 6,
    Animation = 7,
    LayoutGroup = 8,
    State = 9,
    LayoutElement = 10,
    Component = 11,
    Graphic = 12,
    RichTextInputField = 13,
};

enum class AnimatorImpactType : int32_t {
    SetBoolTrue = 0,
    SetBoolFalse = 1,
    SetTrigger = 2,
    ResetTrigger = 3,
    SetInteger = 4,
    SetFloat = 5,
};

enum class ImageImpactType : int32_t {
    SetEnabled = 0,
    SetSprite = 1,
    SetColor = 2,
    SetMaterialFloatValue = 3,
    SetMaterialColorValue = 4,
};

enum class RichTextImpactType : int32_t {
    SetColor = 0,
    SetPhrase = 1,
    SetFontSize = 2,
    SetHorizontalAlignment = 3,
    SetFont = 4,
    SetMaxFontSize = 5,
    SetMaterial = 6,
};

enum class RectLayoutImpactType : int32_t {
    Undefined = -1,
    SetPosition = 0,
    SetSize = 1,
    SetRotation = 2,
    SetScale = 3,
    SetWidth = 4,
    SetHeight = 5,
    SetTop = 6,
    SetBottom = 7,
    SetLeft = 8,
    SetRight = 9,
    SetAnchors = 10,
    SetPivot = 11,
    ForceRebuildLayout = 12,
};

enum class AnimationImpactType : int32_t { StartAnimation = 0, StopAnimation = 1 };

enum class FadeGroupImpactType : int32_t { SetAlpha = 0, SetInteractable = 1, SetBlocksRaycasts = 2 };

enum class LayoutGroupImpactType : int32_t { SetReverseArrangement = 0, BottomPadding = 1 };

enum class LayoutElementImpactType : int32_t {
    LayoutElementPreferredWidth = 0,
    LayoutElementPreferredHeight = 1,
    LayoutElementMinWidth = 2,
    LayoutElementMinHeight = 3,
    LayoutElementFlexibleWidth = 4,
    LayoutElementFlexibleHeight = 5,
};

// The run-time material copy of one description. Copying a description copies its designer data only:
// the copy makes a clone of its own when it needs one.
class MaterialClone {
public:
    MaterialClone() = default;
    MaterialClone(const MaterialClone&) {}
    MaterialClone& operator=(const MaterialClone&) {
        material = nullptr;
        owned.reset();
        return *this;
    }
    MaterialClone(MaterialClone&&) noexcept = default;
    MaterialClone& operator=(MaterialClone&&) noexcept = default;

    Engine::Material* material = nullptr;
    std::unique_ptr<Engine::Material> owned;  // when the copy was made here, not adopted
};

// One effect of a state on a control of its view. `Type` selects the kind; only the fields of that kind
// are read. Targets are held by handle (a destroyed target makes the effect empty); clips, sprites,
// fonts and materials are designer assets that outlive the view.
class StateDescription {
public:
    StateDescriptionTargetType Type = StateDescriptionTargetType::SceneObject;

    Engine::Handle<Engine::GameObject> SceneObject;
    bool SceneObjectIsActive = false;

    Engine::Handle<Engine::RectTransform> RectLayout;
    StatefulUI::RectLayoutImpactType RectLayoutImpactType = StatefulUI::RectLayoutImpactType::Undefined;
    Engine::Vector2 RectLayoutPosition{0.0f, 0.0f};
    Engine::Vector2 RectLayoutSize{0.0f, 0.0f};
    Engine::Vector3 RectLayoutRotation{0.0f, 0.0f, 0.0f};  // Euler angles in degrees
    Engine::Vector3 RectLayoutScale{0.0f, 0.0f, 0.0f};
    float RectLayoutWidth = 0.0f;
    float RectLayoutHeight = 0.0f;
    float RectLayoutTop = 0.0f;
    float RectLayoutBottom = 0.0f;
    float RectLayoutLeft = 0.0f;
    float RectLayoutRight = 0.0f;
    Engine::Vector2 RectLayoutAnchorMin{0.0f, 0.0f};
    Engine::Vector2 RectLayoutAnchorMax{0.0f, 0.0f};
    Engine::Vector2 RectLayoutPivot{0.0f, 0.0f};

    Engine::Handle<Engine::LayoutElement> LayoutElement;
    StatefulUI::LayoutElementImpactType LayoutElementImpactType =
        StatefulUI::LayoutElementImpactType::LayoutElementPreferredWidth;
    float LayoutElementPreferredWidth = 0.0f;
    float LayoutElementPreferredHeight = 0.0f;
    float LayoutElementMinWidth = 0.0f;
    float LayoutElementMinHeight = 0.0f;
    float LayoutElementFlexibleWidth = 0.0f;
    float LayoutElementFlexibleHeight = 0.0f;

    Engine::Handle<Engine::CanvasGroup> FadeGroup;
    StatefulUI::FadeGroupImpactType FadeGroupImpactType = StatefulUI::FadeGroupImpactType::SetAlpha;
    float FadeGroupAlpha = 1.0f;
    bool FadeGroupInteractable = true;
    bool FadeGroupBlocksRaycasts = true;

    Engine::Handle<Engine::Image> Image;
    ImageImpactType ImageImpact = ImageImpactType::SetEnabled;
    bool ImageEnabled = false;
    const Engine::Sprite* ImageSetSprite = nullptr;
    Engine::Color ImageSetColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string ImageSetMaterialFloatParam;
    float ImageSetMaterialFloatValue = 0.0f;
    // The image's private material copy, made or adopted by the first material effect.
    MaterialClone ImageMaterialClone;

    Engine::Handle<Engine::RichText> RichText;
    RichTextImpactType RichTextImpact = RichTextImpactType::SetColor;
    Engine::Color RichTextColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string RichTextPhraseCode;
    float RichTextFontSize = 0.0f;
    float RichTextMaxFontSize = 0.0f;
    const Engine::Font* RichTextFont = nullptr;
    Engine::HorizontalAlignment RichTextTextHorizontalAlignment = Engine::HorizontalAlignment::Left;
    Engine::Material* fontMaterial = nullptr;

    Engine::Handle<Engine::Button> Button;
    bool ButtonInteractable = false;

    Engine::Handle<Engine::Animator> Animator;
    AnimatorImpactType AnimImpact = AnimatorImpactType::SetBoolTrue;
    std::string AnimParamSetBoolTrue;
    std::string AnimParamSetBoolFalse;
    std::string AnimParamSetTrigger;
    std::string AnimParamResetTrigger;
    std::string AnimParamSetInteger;
    std::string AnimParamSetFloat;
    int32_t AnimParamSetIntegerValue = 0;
    int32_t AnimParamSetFloatValue = 0;  // a whole number, set as a float

    StatefulUI::AnimationImpactType AnimationImpactType = StatefulUI::AnimationImpactType::StartAnimation;
    const Engine::AnimationClip* AnimationClip = nullptr;
    Engine::Handle<Engine::GameObject> AnimationTarget;
    bool IsStartTimeRandomized = false;

    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> LayoutGroup;
    StatefulUI::LayoutGroupImpactType LayoutGroupImpactType =
        StatefulUI::LayoutGroupImpactType::SetReverseArrangement;
    bool IsLayoutGroupReversed = false;
    int32_t PaddingValue = 0;

    StatefulComponentHandle InnerStatefulComponent;
    int32_t StateRole = 0;

    Engine::Handle<Engine::Component> Component;
    bool ComponentIsEnabled = false;

    Engine::Handle<Engine::Graphic> Graphic;
    Engine::Material* GraphicMaterial = nullptr;

    Engine::Handle<Engine::RichInputField> RichTextInputField;
    bool RichTextInputFieldInteractable = false;

    // Whether the target of the kind is unset (or gone); throws std::out_of_range for a Type outside
    // the kinds.
    bool IsEmpty() const;
    // What the effect does, for the inspector and logs.
    std::string ReadableDescription() const;
    // The type's name, " - ", the readable form.
    std::string ToString() const;

    // Inspector helpers, called when a target is assigned: each fills the fields still unset (a vector
    // below 1e-10 squared length, a float of 0, no asset) from the target's current values.
    void OnRectLayoutChanged();
    void OnRichTextChanged();
    void OnImageChanged();
    // Copies the element's preferred width and height.
    void OnLayoutElementChanged();

    // The private material copy of the image, made on first use; the shared material is never changed.
    Engine::Material& CloneMaterialOf(Engine::Image& image);
};

}  // namespace Orvane::StatefulUI
