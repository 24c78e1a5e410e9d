/*
 * Checks, largely while compiling, how C++ reference types map to the kinds of control a view
 * holds, and which of those kinds the generic lookups accept. An unmapped type gives an empty
 * optional, so the equality checks fail for it. The one test that runs covers the exception raised
 * for refused types.
 */
#include "StatefulUI/StatefulUiManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Orvane::StatefulUI {
namespace {

static_assert(ReferenceKindOf<AnimatorReference>() == ReferenceKind::Animator);
static_assert(ReferenceKindOf<ButtonReference>() == ReferenceKind::Button);
static_assert(ReferenceKindOf<ContainerReference>() == ReferenceKind::Container);
static_assert(ReferenceKindOf<DropdownReference>() == ReferenceKind::Dropdown);
static_assert(ReferenceKindOf<ImageReference>() == ReferenceKind::Image);
static_assert(ReferenceKindOf<InnerComponentReference>() == ReferenceKind::InnerComponent);
static_assert(ReferenceKindOf<ObjectReference>() == ReferenceKind::Object);
static_assert(ReferenceKindOf<SliderReference>() == ReferenceKind::Slider);
static_assert(ReferenceKindOf<StateReference>() == ReferenceKind::State);
static_assert(ReferenceKindOf<TextInputReference>() == ReferenceKind::TextInput);
static_assert(ReferenceKindOf<TextReference>() == ReferenceKind::Text);
static_assert(ReferenceKindOf<ToggleReference>() == ReferenceKind::Toggle);
static_assert(ReferenceKindOf<VideoPlayerReference>() == ReferenceKind::VideoPlayer);
static_assert(ReferenceKindOf<SequenceReference>() == ReferenceKind::Sequencer);

// Exact types only.
static_assert(!ReferenceKindOf<int>().has_value());
// A const type and a pointer are different types to a template, so neither picks up the mapping of
// the plain reference.
static_assert(!ReferenceKindOf<const ButtonReference>().has_value());
static_assert(!ReferenceKindOf<ButtonReference*>().has_value());

// Having a kind is not enough: StateReference maps to State above, yet it does not count as a
// control.
static_assert(IsControlReference<ButtonReference> && IsControlReference<SequenceReference>);
static_assert(!IsControlReference<StateReference> && !IsControlReference<int>);

TEST(StatefulUiManager, AnUnsupportedTypeIsRefusedByItsQualifiedName) {
    try {
        ThrowUnsupportedType<StateReference>();
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without checking anything.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Type Orvane::StatefulUI::StateReference is not supported");
    }
}

}  // namespace
}  // namespace Orvane::StatefulUI
