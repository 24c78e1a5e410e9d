#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Features/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Quests {

// The dialogue window: a speaker's portrait and name over phrases typed out one after another. The
// action button moves on; past the last phrase the window closes and the caller's callback runs.
class DialoguePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Dialogue";
    static constexpr const char* WindowTemplate = "UI/Dialogue";
    // Seconds of game time before the next letter shows; longer before punctuation.
    static constexpr double LetterSeconds = 0.025;
    static constexpr double PauseSeconds = 0.125;

    using Data = std::tuple<std::vector<std::string>, std::function<void()>, std::string, std::string>;

    std::vector<std::string> dialogue;
    std::function<void()> callback;
    int32_t dialoguesIdx = 0;
    std::string npcIcon;
    std::string npcName;
    bool skipRequested = false;

    // (phrase keys, callback, portrait icon key, speaker name shown as given); before opening.
    void SetData(Data data);
    void Bind(Core::GameContext& context, UI::UIView& root) override;
    void Close(Core::GameContext& context) override;
    // The action button: the next phrase, or past the last one the window closes and the callback runs.
    void Next();

private:
    void StartTyping();
    Engine::Task<void> Type(std::string phrase, uint64_t run);

    // Each typing run and each close starts a new one, so an older run stops at its next step.
    uint64_t typingRun_ = 0;
};

// "Dialogue": a band at the bottom with the portrait (image Icon), the name (text Title), the phrase
// (text Description), and in one corner the Skip button while a phrase types, the ItemAction button after.
void BuildDialogueWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Quests
