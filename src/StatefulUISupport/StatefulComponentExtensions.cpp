/*
 * Holds the role accessors that need more than a plain call to the view. The Require forms look a
 * reference up, take the control out of its handle and pass both kinds of miss to one helper that
 * throws. Container lookups go through the local GetContainer, so the container view is
 * initialised before a caller sees it. The plural forms scan the view's own lists, and the setters
 * for phrases and icons turn a key into text or a sprite before touching the view.
 */
#include "StatefulUISupport/StatefulComponentExtensions.h"

#include <cctype>
#include <string>

#include "Core/Context/GameContext.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::StatefulUISupport {

namespace {
// The pointers lead into the view's own vector, so they hold only while that vector neither grows
// nor shrinks. A role with no entry gives an empty result and no log.
template <class Reference>
std::vector<Reference*> AllOfRole(std::vector<Reference>& references, int32_t role) {
    std::vector<Reference*> found;
    for (Reference& reference : references)
        if (reference.Role == role)
            found.push_back(&reference);
    return found;
}
// Turns a null pointer into MissingRoleError and anything else into a reference, so the Require
// forms share one failure path.
template <class Control>
Control& Require(Control* control) {
    if (control == nullptr)
        throw MissingRoleError("The view has no control of the asked role");
    return *control;
}
}  // namespace

Engine::Button& RequireButton(StatefulComponent& c, RoleOf<StatefulUI::ButtonRole> role) {
    StatefulUI::ButtonReference* reference = c.GetButton(role);
    // Two misses end alike here: no reference for the role, or a reference whose handle leads to
    // no button. The reference is tested first because the handle lives inside it.
    return Require(reference != nullptr ? reference->Button.Get() : nullptr);
}
Engine::Toggle& RequireToggle(StatefulComponent& c, RoleOf<StatefulUI::ToggleRole> role) {
    StatefulUI::ToggleReference* reference = c.GetToggle(role);
    return Require(reference != nullptr ? reference->Toggle.Get() : nullptr);
}
Engine::Slider& RequireSlider(StatefulComponent& c, RoleOf<StatefulUI::SliderRole> role) {
    StatefulUI::SliderReference* reference = c.GetSlider(role);
    return Require(reference != nullptr ? reference->Slider.Get() : nullptr);
}
Engine::Image& RequireImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role) {
    StatefulUI::ImageReference* reference = c.GetImage(role);
    return Require(reference != nullptr ? reference->Image.Get() : nullptr);
}
Engine::GameObject& RequireObject(StatefulComponent& c, RoleOf<StatefulUI::ObjectRole> role) {
    StatefulUI::ObjectReference* reference = c.GetObject(role);
    return Require(reference != nullptr ? reference->Object.Get() : nullptr);
}
Engine::Animator& RequireAnimator(StatefulComponent& c, RoleOf<StatefulUI::AnimatorRole> role) {
    StatefulUI::AnimatorReference* reference = c.GetAnimator(role);
    return Require(reference != nullptr ? reference->Animator.Get() : nullptr);
}
Engine::Component& RequireVideoPlayer(StatefulComponent& c, RoleOf<StatefulUI::VideoPlayerRole> role) {
    StatefulUI::VideoPlayerReference* reference = c.GetVideoPlayer(role);
    return Require(reference != nullptr ? reference->VideoPlayer.Get() : nullptr);
}
Engine::AnimationSequence& RequireSequencer(StatefulComponent& c, RoleOf<StatefulUI::SequenceRole> role) {
    StatefulUI::SequenceReference* reference = c.GetSequencer(role);
    return Require(reference != nullptr ? reference->sequencer.Get() : nullptr);
}
StatefulComponent& RequireInnerComponent(StatefulComponent& c, RoleOf<StatefulUI::InnerComponentRole> role) {
    // The view's lookup already gives the component itself, so there is no handle to open.
    return Require(c.GetInnerComponent(role));
}
StatefulUI::BaseContainerView& RequireContainer(StatefulComponent& c,
                                                RoleOf<StatefulUI::ContainerRole> role) {
    // This calls the GetContainer of this namespace and not the view's method, which is what makes
    // sure that Init has run on the container handed out.
    StatefulUI::ContainerReference* reference = GetContainer(c, role);
    return Require(reference != nullptr ? reference->container : nullptr);
}

StatefulUI::ContainerReference* GetContainer(StatefulComponent& c, RoleOf<StatefulUI::ContainerRole> role) {
    StatefulUI::ContainerReference* reference = c.GetContainer(role);
    // A reference without a container view is still returned, only without Init, so callers must
    // test the container field themselves.
    if (reference != nullptr && reference->container != nullptr)
        reference->container->Init();
    return reference;
}

std::vector<StatefulUI::ButtonReference*> GetButtons(StatefulComponent& c,
                                                     RoleOf<StatefulUI::ButtonRole> role) {
    return AllOfRole(c.Buttons, role.value);
}

std::vector<StatefulUI::ImageReference*> GetImages(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role) {
    return AllOfRole(c.Images, role.value);
}

std::vector<StatefulUI::TextReference*> GetTexts(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role) {
    return AllOfRole(c.Texts, role.value);
}

std::vector<StatefulUI::ToggleReference*> GetToggles(StatefulComponent& c) {
    std::vector<StatefulUI::ToggleReference*> found;
    // The size is known because every toggle is taken, whatever its role.
    found.reserve(c.Toggles.size());
    for (StatefulUI::ToggleReference& toggle : c.Toggles)
        found.push_back(&toggle);
    return found;
}

void SetTextIdentifier(StatefulComponent& c, RoleOf<StatefulUI::TextRole> role, std::string_view identifier) {
    StatefulUI::TextReference* text = c.GetText(role);
    if (text == nullptr)
        return;
    // Only the one reference that GetText found is changed; further texts of the same role keep
    // their key and text. The key and the flag stay on the reference beside the phrase shown now.
    text->Identificator = std::string(identifier);
    text->Localize = true;
    text->SetText(StatefulUI::LocalizationUtils::GetPhrase(identifier));
}

void SetImage(StatefulComponent& c, RoleOf<StatefulUI::ImageRole> role, std::string_view iconKey,
              Core::GameContext& ctx) {
    // Tested before the registry is asked, so that a blank key does not end up in the log as a
    // missing icon.
    if (IsBlank(iconKey))
        return;
    // A null sprite has been logged by GetIcon already. Skipping the call leaves the image with
    // the sprite it had.
    if (const Engine::Sprite* sprite = GetIcon(ctx.GetKeyBin<IconData*>(), iconKey))
        c.SetImageByRawRole(role, sprite);
}

bool IsBlank(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative values, which a plain char
    // can hold for bytes above 127. An empty text never enters the loop and counts as blank.
    for (const char ch : text)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            return false;
    return true;
}

}  // namespace Orvane::StatefulUISupport
