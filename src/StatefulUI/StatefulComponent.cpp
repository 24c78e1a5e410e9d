/*
 * Finds a view's controls by role with linear scans of its lists, writes texts, sprites and
 * phrases into them, and hands its states to a processor made on demand. Lookups stop at the first
 * match, while writers go through the whole list. Applying a state records its role and then runs
 * it through the processor, which Update steps until OnDestroy drops it. Localisation starts with
 * the view's own texts and captions and can go on to container items and nested views.
 */
#include "StatefulUI/StatefulComponent.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulUiUtils.h"

namespace Orvane::StatefulUI {

namespace {

// ContainerReference spells its field in lower case. Overload resolution prefers this plain
// function to the template below, which lets First and Contains work on container lists too.
int32_t RoleIn(const ContainerReference& reference) {
    return reference.role;
}
template <class Reference>
int32_t RoleIn(const Reference& reference) {
    return reference.Role;
}

// Where several entries share a role, the earliest in the list wins. The result points into the
// vector, so it is valid only until that list is reallocated or the entry is removed.
template <class Reference>
Reference* First(std::vector<Reference>& list, int32_t role) {
    for (Reference& reference : list)
        if (RoleIn(reference) == role)
            return &reference;
    return nullptr;
}

template <class Reference>
bool Contains(const std::vector<Reference>& list, int32_t role) {
    for (const Reference& reference : list)
        if (RoleIn(reference) == role)
            return true;
    return false;
}

// Each item view the containers hold, with its own containers' item views `depth` levels further down.
void LocalizeHeld(const std::vector<ContainerReference>& containers, int32_t depth) {
    for (const ContainerReference& reference : containers) {
        if (reference.container == nullptr)
            continue;
        // A baked container takes up its views on its first use, which may be this one.
        reference.container->Init();
        const auto& held = reference.container->instances;
        for (int32_t i = 0; i < held.length; ++i)
            if (StatefulComponent* item = held.data[i].Get()) {
                item->Localize();
                // LocalizeRecursively passes 1: the items of the view's containers are localised,
                // their containers are entered with 0, and the descent stops there, giving two
                // levels of item views.
                if (depth > 0)
                    LocalizeHeld(item->Containers, depth - 1);
            }
    }
}

// Shared by Localize and CopyLocalization, so the view's own exported lines cover exactly the
// texts that Localize writes.
bool IsLocalized(const TextReference& text) {
    return !text.Identificator.empty() && !text.IsEmpty() && text.Localize;
}

// Key ok with text Yes gives "ok", a tab, "Yes" and a line feed, both parts in double quotes.
void AppendPhraseLine(std::string& out, std::string_view key, std::string_view text) {
    out += '"';
    out += key;
    out += "\"\t\"";
    out += text;
    out += "\"\n";
}

}  // namespace

// InnerComponentReference is only forward declared where the class is defined. Here it is
// complete, as the vector of them requires for construction and destruction.
StatefulComponent::StatefulComponent() = default;
StatefulComponent::~StatefulComponent() = default;

void StatefulComponent::LogMissingRole(std::string_view kindWord, RoleKind kind, int32_t role) const {
    std::string message = "View ";
    message += gameObject().name();
    message += " does not contain ";
    message += kindWord;
    message += " with role ";
    message += RoleUtils::GetName(kind, role);
    message += ", scene path: ";
    message += StatefulUiUtils::GetScenePath(gameObject());
    Engine::Log::Error(message);
}

// The logging lookups differ only in their list, their kind word and their role kind.
#define ORVANE_LOGGING_LOOKUP(Reference, Name, RoleEnum, List, Word, Kind) \
    Reference* StatefulComponent::Name(RoleOf<RoleEnum> role) {            \
        if (Reference* found = First(List, role.value)) [[likely]]         \
            return found;                                                  \
        LogMissingRole(Word, RoleUtils::Kind(), role.value);               \
        return nullptr;                                                    \
    }
// Each line needs a matching declaration in the header. The last argument is pasted after
// RoleUtils:: and called, so it must name a function there; the word goes into the log as written.
ORVANE_LOGGING_LOOKUP(ButtonReference, GetButton, ButtonRole, Buttons, "button", ButtonRoleType)
ORVANE_LOGGING_LOOKUP(ObjectReference, GetObject, ObjectRole, Objects, "object", ObjectRoleType)
ORVANE_LOGGING_LOOKUP(ImageReference, GetImage, ImageRole, Images, "image", ImageRoleType)
ORVANE_LOGGING_LOOKUP(AnimatorReference, GetAnimator, AnimatorRole, Animators, "animator", AnimatorRoleType)
ORVANE_LOGGING_LOOKUP(SequenceReference, GetSequencer, SequenceRole, Sequencers, "sequencer",
                      SequencerRoleType)
ORVANE_LOGGING_LOOKUP(SliderReference, GetSlider, SliderRole, Sliders, "slider", SliderRoleType)
ORVANE_LOGGING_LOOKUP(ToggleReference, GetToggle, ToggleRole, Toggles, "toggle", ToggleRoleType)
ORVANE_LOGGING_LOOKUP(TextReference, GetText, TextRole, Texts, "text", TextRoleType)
ORVANE_LOGGING_LOOKUP(VideoPlayerReference, GetVideoPlayer, VideoPlayerRole, VideoPlayers, "video player",
                      VideoPlayerRoleType)
ORVANE_LOGGING_LOOKUP(InnerComponentReference, GetInnerComponentReference, InnerComponentRole,
                      InnerComponents, "inner reference view", InnerComponentRoleType)
ORVANE_LOGGING_LOOKUP(ContainerReference, GetContainer, ContainerRole, Containers, "container",
                      ContainerRoleType)
#undef ORVANE_LOGGING_LOOKUP

StatefulComponent* StatefulComponent::GetInnerComponent(RoleOf<InnerComponentRole> role) {
    // Null has two causes: no reference with the role, which the lookup has logged, or a reference
    // whose handle gives no view, which passes without a log.
    InnerComponentReference* reference = GetInnerComponentReference(role);
    return reference != nullptr ? reference->InnerComponent.Get() : nullptr;
}

// A miss overwrites the caller's pointer with null, so an earlier value does not survive a false
// result.
bool StatefulComponent::TryGetContainer(RoleOf<ContainerRole> role, ContainerReference*& reference) {
    reference = First(Containers, role.value);
    return reference != nullptr;
}

TextInputReference* StatefulComponent::GetTextInput(RoleOf<TextInputRole> role) {
    return First(TextsInputs, role.value);
}

DropdownReference* StatefulComponent::GetDropdown(RoleOf<DropdownRole> role) {
    return First(Dropdowns, role.value);
}

#define ORVANE_HAS(Name, RoleEnum, List)                        \
    bool StatefulComponent::Name(RoleOf<RoleEnum> role) const { \
        return Contains(List, role.value);                      \
    }
ORVANE_HAS(HasButton, ButtonRole, Buttons)
ORVANE_HAS(HasText, TextRole, Texts)
ORVANE_HAS(HasAnimator, AnimatorRole, Animators)
ORVANE_HAS(HasSequencer, SequenceRole, Sequencers)
ORVANE_HAS(HasContainer, ContainerRole, Containers)
ORVANE_HAS(HasSlider, SliderRole, Sliders)
ORVANE_HAS(HasToggle, ToggleRole, Toggles)
ORVANE_HAS(HasInnerComponent, InnerComponentRole, InnerComponents)
ORVANE_HAS(HasImage, ImageRole, Images)
ORVANE_HAS(HasVideoPlayer, VideoPlayerRole, VideoPlayers)
ORVANE_HAS(HasDropdown, DropdownRole, Dropdowns)
ORVANE_HAS(HasTextInput, TextInputRole, TextsInputs)
ORVANE_HAS(HasObject, ObjectRole, Objects)
ORVANE_HAS(HasState, StateRole, States)
#undef ORVANE_HAS

void StatefulComponent::SetText(RoleOf<TextRole> role, std::string_view value) {
    for (TextReference& text : Texts)
        if (text.Role == role.value)
            text.SetText(value);
}

void StatefulComponent::SetRawTextValuesByRole(RoleOf<TextRole> role,
                                               std::span<const Engine::FormatArg> arguments) {
    // The phrase is looked up for each text, since texts of one role may carry different keys.
    // Unlike in Localize, a text's Localize flag is not consulted here.
    for (TextReference& text : Texts)
        if (text.Role == role.value && !text.Identificator.empty())
            text.SetText(Engine::FormatText(LocalizationUtils::GetPhrase(text.Identificator), arguments));
}

void StatefulComponent::SetImageByRawRole(RoleOf<ImageRole> role, const Engine::Sprite* sprite) {
    // Checking first separates a missing role, which is logged, from a listed image whose handle
    // gives no control, which the loop skips silently.
    if (!HasImage(role)) {
        LogMissingRole("image", RoleUtils::ImageRoleType(), role.value);
        return;
    }
    for (ImageReference& image : Images)
        if (image.Role == role.value)
            if (Engine::Image* control = image.Image.Get())
                control->sprite = sprite != nullptr ? sprite->path : std::string();
}

void StatefulComponent::SetImageByRawRole(RoleOf<ImageRole> role, std::string_view spritePath) {
    // With the role checked before the load, a missing role costs no sprite load and logs only
    // itself, even if the path is bad as well.
    if (!HasImage(role)) {
        LogMissingRole("image", RoleUtils::ImageRoleType(), role.value);
        return;
    }
    const Engine::Sprite* sprite = nullptr;
    if (!Engine::SpriteResources::TryLoadSprite(spritePath, sprite)) {
        std::string message = "Can't load a sprite ";
        message += spritePath;
        message += " for an image with a role ";
        message += RoleUtils::GetName(RoleUtils::ImageRoleType(), role.value);
        message += ", scene path: ";
        message += StatefulUiUtils::GetScenePath(gameObject());
        Engine::Log::Error(message);
        return;
    }
    SetImageByRawRole(role, sprite);
}

float StatefulComponent::SetState(RoleOf<StateRole> role) {
    if (StateReference* state = First(States, role.value))
        return ApplyState(*state);
    LogMissingRole("state", RoleUtils::StateRoleType(), role.value);
    return 0.0f;
}

float StatefulComponent::ApplyState(StateReference& state) {
    // Covers a state applied before Awake or OnEnable has made the processor; the call below
    // dereferences it without a test.
    CreateStateProcessor();
    // Repeats are kept: applying roles 3, 3 and 5 leaves 3, 3, 5. The push comes before the
    // effects run, so the role is already the last entry while they do.
    StateHistory.push_back(state.Role);
    return stateProcessor_->Apply(state);
}

// Can be called any number of times. An existing processor is kept, because replacing it would
// lose the animations it is running.
void StatefulComponent::CreateStateProcessor() {
    if (stateProcessor_ == nullptr)
        stateProcessor_ = std::make_unique<StateProcessor>(*this);
}

Engine::RectTransform* StatefulComponent::RectLayout() const {
    return Engine::RectTransform::Of(gameObject());
}

void StatefulComponent::Localize() {
    for (TextReference& text : Texts)
        if (IsLocalized(text))
            text.SetText(LocalizationUtils::GetPhrase(text.Identificator));
    // Captions have no Localize flag to test, and their key doubles as the fallback phrase, so an
    // untranslated caption shows its key where a text would show the default.
    for (const StatePhraseReference& caption : Captions)
        if (Engine::RichText* label = caption.RichLabel.Get())
            label->SetText(LocalizationUtils::GetPhrase(caption.Identificator, caption.Identificator));
}

void LocalizeCaption(Engine::RichText& label, std::string key) {
    // A sign (the close cross, a plus, an info mark) reads the same in every language.
    if (key.size() < 2) {
        // Keys of size 0 or 1 end here and are not listed with a view, so a later Localize leaves
        // them alone. X is written as it is, while OK, of size 2, goes on to the phrase lookup.
        label.SetText(key);
        return;
    }
    label.SetText(LocalizationUtils::GetPhrase(key, key));
    // The climb starts at the label's own object, so a view on that object counts as the nearest.
    // With no view up to the root, the label keeps the phrase just written but is listed nowhere.
    for (Engine::Transform* at = &label.transform(); at != nullptr; at = at->parent())
        if (auto* view = at->gameObject().GetComponent<StatefulComponent>()) {
            // The key is moved into the list, so the loop must end here and the key must not be
            // read again.
            view->Captions.push_back({0, std::move(key), Engine::Handle<Engine::RichText>(&label)});
            return;
        }
}

void StatefulComponent::LocalizeRecursively() {
    Localize();
    LocalizeHeld(Containers, 1);
    for (InnerComponentReference& inner : InnerComponents)
        if (StatefulComponent* nested = inner.InnerComponent.Get())
            nested->Localize();
}

std::string StatefulComponent::CopyLocalization() const {
    std::string out;
    for (const TextReference& text : Texts)
        if (IsLocalized(text))
            AppendPhraseLine(out, text.Identificator, text.Value());
    // Nested views append their whole output, their own nested views included. The recursion ends
    // at views without any, so inner references must not form a loop.
    for (const InnerComponentReference& inner : InnerComponents)
        if (const StatefulComponent* nested = inner.InnerComponent.Get())
            out += nested->CopyLocalization();
    for (const StatePhraseReference& phrase : PhrasesFromStates) {
        const Engine::RichText* label = phrase.RichLabel.Get();
        // The line is written even without a label, with [empty] as its text, so the key still
        // appears in the output. Otherwise the text is whatever the label shows at the moment.
        AppendPhraseLine(out, phrase.Identificator,
                         label != nullptr ? std::string_view(label->text()) : "[empty]");
    }
    return out;
}

void StatefulComponent::OnAnimatorEvent(std::string_view eventName) {
    AnimationEvent.Invoke(eventName);
}

bool StatefulComponent::OnAnimationEvent(std::string_view function,
                                         const Engine::AnimationEventArgument& argument) {
    // The literal is matched against the function name the clip event carries, so it must stay as
    // it is even if the method is renamed. Any other name returns false and raises nothing.
    if (function != "OnAnimatorEvent")
        return false;
    OnAnimatorEvent(argument.text);
    return true;
}

void StatefulComponent::OnReclaim(Core::GameContext& gameContext) {
    // The base class does its part before the object is deactivated, so it still finds the object
    // in the active state it had on entry.
    BaseView::OnReclaim(gameContext);
    gameObject().SetActive(false);
}

void StatefulComponent::Awake() {
    if (tr == nullptr)
        tr = &transform();
    CreateStateProcessor();
}

void StatefulComponent::OnEnable() {
    CreateStateProcessor();
    // Phrases go in before the initial state, so a text that the state writes is not overwritten
    // by its phrase. Both steps repeat at every enable, and each initial state applied adds an
    // entry to StateHistory.
    if (LocalizeOnEnable)
        Localize();
    if (ApplyInitialStateOnEnable)
        ApplyState(initialState_);
}

void StatefulComponent::Update() {
    if (stateProcessor_ != nullptr)
        stateProcessor_->OnUpdate();
}

void StatefulComponent::OnDestroy() {
    // Running animations go with the processor. An Update after this finds null and does nothing,
    // while applying a state would make a new processor.
    stateProcessor_.reset();
}

}  // namespace Orvane::StatefulUI
