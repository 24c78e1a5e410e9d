#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "Core/Utils/TypeName.h"

namespace Orvane::StatefulUI {

// The reference records of a stateful view, one per kind of control (StatefulUI/References.h, the state
// in StatefulUI/StateReference.h, the inner component with StatefulUI/StatefulComponent.h).
class AnimatorReference;
class ButtonReference;
class ContainerReference;
class DropdownReference;
class ImageReference;
class InnerComponentReference;
class ObjectReference;
class SliderReference;
class StateReference;
class TextInputReference;
class TextReference;
class ToggleReference;
class VideoPlayerReference;
class SequenceReference;

enum class ReferenceKind : uint8_t {
    Animator,
    Button,
    Container,
    Dropdown,
    Image,
    InnerComponent,
    Object,
    Slider,
    State,
    TextInput,
    Text,
    Toggle,
    VideoPlayer,
    Sequencer,
};

// The table of reference types that the generic role lookups dispatch on. It is fixed at compile time:
// a lookup can only hand back the type it was asked for, so an entry could not be swapped for another
// type at run time anyway.
struct StatefulUiManager {
    using AnimatorReferenceType = AnimatorReference;
    using ButtonReferenceType = ButtonReference;
    using ContainerReferenceType = ContainerReference;
    using DropdownReferenceType = DropdownReference;
    using ImageReferenceType = ImageReference;
    using InnerComponentReferenceType = InnerComponentReference;
    using ObjectReferenceType = ObjectReference;
    using SliderReferenceType = SliderReference;
    using StateReferenceType = StateReference;
    using TextInputReferenceType = TextInputReference;
    using TextReferenceType = TextReference;
    using ToggleReferenceType = ToggleReference;
    using VideoPlayerReferenceType = VideoPlayerReference;
    using SequencerReferenceType = SequenceReference;
};

// The kind of a type that is exactly one of the table's entries; none for any other type.
template <class T>
constexpr std::optional<ReferenceKind> ReferenceKindOf() {
    using M = StatefulUiManager;
    if constexpr (std::is_same_v<T, M::AnimatorReferenceType>)
        return ReferenceKind::Animator;
    else if constexpr (std::is_same_v<T, M::ButtonReferenceType>)
        return ReferenceKind::Button;
    else if constexpr (std::is_same_v<T, M::ContainerReferenceType>)
        return ReferenceKind::Container;
    else if constexpr (std::is_same_v<T, M::DropdownReferenceType>)
        return ReferenceKind::Dropdown;
    else if constexpr (std::is_same_v<T, M::ImageReferenceType>)
        return ReferenceKind::Image;
    else if constexpr (std::is_same_v<T, M::InnerComponentReferenceType>)
        return ReferenceKind::InnerComponent;
    else if constexpr (std::is_same_v<T, M::ObjectReferenceType>)
        return ReferenceKind::Object;
    else if constexpr (std::is_same_v<T, M::SliderReferenceType>)
        return ReferenceKind::Slider;
    else if constexpr (std::is_same_v<T, M::StateReferenceType>)
        return ReferenceKind::State;
    else if constexpr (std::is_same_v<T, M::TextInputReferenceType>)
        return ReferenceKind::TextInput;
    else if constexpr (std::is_same_v<T, M::TextReferenceType>)
        return ReferenceKind::Text;
    else if constexpr (std::is_same_v<T, M::ToggleReferenceType>)
        return ReferenceKind::Toggle;
    else if constexpr (std::is_same_v<T, M::VideoPlayerReferenceType>)
        return ReferenceKind::VideoPlayer;
    else if constexpr (std::is_same_v<T, M::SequencerReferenceType>)
        return ReferenceKind::Sequencer;
    else
        return std::nullopt;
}

// The generic item lookups take the references of the control lists: every kind but the state.
template <class T>
constexpr bool IsControlReference = ReferenceKindOf<T>().has_value() &&
                                    *ReferenceKindOf<T>() != ReferenceKind::State;

// The error of a generic item lookup asked for any other type: std::invalid_argument
// "Type {0} is not supported", {0} the type's qualified name.
[[noreturn]] void ThrowUnsupportedType(std::string_view typeName);

template <class T>
[[noreturn]] void ThrowUnsupportedType() {
    ThrowUnsupportedType(Core::TypeName<T>());
}

}  // namespace Orvane::StatefulUI
