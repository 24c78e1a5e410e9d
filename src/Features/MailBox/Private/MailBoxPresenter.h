#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::MailBox {

// The mailbox window: one row a mail with its first resource, each claimed alone or all at once.
class MailBoxPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "MailboxView";
    static constexpr const char* WindowTemplate = "MailBox/MailboxView";
    static constexpr const char* ItemKey = "MailBox/MailItem";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

void BuildMailBoxWindow(Engine::GameObject& root);
// A mail: texts Title, Description; button Claim; inner Item (image Icon, text Amount); states Active
// (unread), Inactive (read).
void BuildMailBoxItem(Engine::GameObject& root);

}  // namespace Orvane::Features::MailBox
