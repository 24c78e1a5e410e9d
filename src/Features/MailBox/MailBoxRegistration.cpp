/*
 * Registers the mail command's runner, the window with its builder and the row template, whose key
 * must match the one BuildMailBoxWindow gives its list.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/MailBox/Private/MailBoxCommandRunner.h"
#include "Features/MailBox/Private/MailBoxPresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::MailBox {

void RegisterMailBox() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<MailBoxCommandRunner>();
    UI::RegisterWindow<MailBoxPresenter>(&BuildMailBoxWindow);
    Engine::Templates::RegisterBuiltIn(MailBoxPresenter::ItemKey, &BuildMailBoxItem);
}

}  // namespace Orvane::Features::MailBox
