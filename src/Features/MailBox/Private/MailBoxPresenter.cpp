/*
 * Builds the mailbox window in code and fills it from the mailbox model. The build functions lay
 * out the window and a single row and give their parts roles; Bind finds the parts by those same
 * roles, so the two sides must change together. Claims go to the model, and the screen follows
 * through subscriptions: a mail's read flag sets the state of its row, and the model's refresh
 * flag decides whether claim-all can be pressed.
 */
#include "Features/MailBox/Private/MailBoxPresenter.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/MailBox/MailBoxData.h"
#include "Features/MailBox/MailBoxModel.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::MailBox {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

// Makes the view's claim button play a sound and then run `claim`; a view without that button is
// left alone. Rows and the claim-all button both use it.
void OnClaim(StatefulComponent& view, Core::GameContext& ctx, std::function<void()> claim) {
    if (StatefulUI::ButtonReference* reference = view.GetButton(ButtonRole::Claim))
        if (Engine::Button* button = reference->Button.Get()) {
            // Old listeners go first, or a view bound twice would run two claims on one press.
            button->onClick.RemoveAllListeners();
            // The context is kept by pointer, so it must outlive this listener.
            button->onClick.AddListener([claim = std::move(claim), c = &ctx] {
                Game::PlaySoundCommand sound;
                sound.key = "UI_Close";
                Core::Execute(*c, sound);
                claim();
            });
        }
}

}  // namespace

void MailBoxPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* mailbox = context.Find<MailBoxModel>();
    // Without a view or a published mailbox nothing below is bound: no close buttons, rows or
    // listeners.
    if (root.view == nullptr || mailbox == nullptr)
        return;
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    // For the window, Active means an empty mailbox and brings up the NO MAIL panel; for a row it
    // means unread. Claiming does not change this, as claimed mails stay in mailModels until the
    // next Init.
    window.SetState(mailbox->mailModels.empty() ? StateRole::Active : StateRole::Inactive);
    Core::GameContext* ctx = &context;
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Items))
        list->container->SetData(
            context, static_cast<int32_t>(mailbox->mailModels.size()),
            [this, mailbox, ctx](StatefulComponent& element, int32_t index) {
                // The row index is the model index, so rows keep the order of mailModels. The
                // pointer can be captured below because the vector owns each model through its own
                // unique_ptr.
                MailModel* mail = mailbox->mailModels[static_cast<size_t>(index)].get();
                const auto& resources = mail->data->resources->values;
                if (StatefulComponent* item = element.GetInnerComponent(InnerComponentRole::Item)) {
                    item->SetState(StateRole::Default);
                    // A mail without resources shows no picture and no amount.
                    std::string icon;
                    std::string amount;
                    // Only the first resource is shown, while a claim pays all of them: a mail
                    // with three resources shows one and pays three.
                    if (resources.length > 0) {
                        const ResourceRewardData& first = *resources.data[0];
                        const auto& model = GameResources::ResourcesRepository::Of(*ctx).ModelOf(
                            first.key->Value().value_or(std::string()));
                        // A resource without static data loses its picture but still shows its
                        // amount.
                        if (model.staticData != nullptr)
                            icon = model.staticData->icon;
                        amount = "x" + Core::FloatExtension::Format(first.value->Value());
                    }
                    if (icon.empty())
                        StatefulUISupport::SetImage(*item, ImageRole::Icon, std::string_view());
                    else
                        StatefulUISupport::SetImage(*item, ImageRole::Icon, icon, *ctx);
                    item->SetText(TextRole::Amount, amount);
                }
                // The record holds a phrase key, so the text is looked up when the row is filled,
                // with "---" as the fallback.
                element.SetText(TextRole::Title,
                                StatefulUI::LocalizationUtils::GetPhrase(
                                    mail->data->title->Value().value_or(std::string()), "---"));
                element.SetText(TextRole::Description,
                                StatefulUI::LocalizationUtils::GetPhrase(
                                    mail->data->message->Value().value_or(std::string()), "---"));
                // Goes through the mailbox and not straight to MailModel::Claim, so that refresh
                // flips and the claim-all button is checked again.
                OnClaim(element, *ctx, [mailbox, mail, ctx] { mailbox->Claim(*ctx, *mail); });
                // Claim and claim-all both end in ClaimInto, which sets this flag, so the row
                // changes its look whichever button paid it.
                Subscribe<bool>(*mail->data->read, [view = &element](const bool&, const bool& read) {
                    view->SetState(read ? StateRole::Inactive : StateRole::Active);
                });
            },
            true);
    OnClaim(window, context, [mailbox, ctx] { mailbox->ClaimAll(*ctx); });
    // The flag's value means nothing, only its flip does; both arguments are ignored and the model
    // is asked afresh.
    Subscribe<bool>(mailbox->refresh, [view = &window, mailbox](const bool&, const bool&) {
        if (StatefulUI::ButtonReference* claim = view->GetButton(ButtonRole::Claim))
            if (Engine::Button* button = claim->Button.Get())
                button->interactable = mailbox->CanClaimAll();
    });
}

void BuildMailBoxWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {900.0f, 640.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 60.0f, 10.0f, 90.0f);
    UI::Label(header->transform(), "MAIL", 44.0f, Looks::Accent);
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
    StatefulUI::ContainerView& mails =
        view.Container(ContainerRole::Items, "Items", MailBoxPresenter::ItemKey, panel);
    // Leaves room for the header above and the claim-all button below. The list is 900 - 30 - 30 =
    // 840 wide, the width BuildMailBoxItem gives a row, so the two sizes must change together.
    Layout::Stretch(mails.gameObject(), {.left = 30.0f, .top = 90.0f, .right = 30.0f, .bottom = 130.0f});
    Layout::Column(mails.gameObject(), 8.0f);
    Engine::GameObject& empty = view.Panel("Empty", panel);
    // Same insets as the list, so the message takes exactly its place.
    Layout::Stretch(empty, {.left = 30.0f, .top = 90.0f, .right = 30.0f, .bottom = 130.0f});
    UI::Label(empty.transform(), "NO MAIL", 30.0f, Looks::Text);
    UI::ShowIn(view, StateRole::Active, StateRole::Inactive, empty);
    UI::WideButton(view, ButtonRole::Claim, "ClaimAll", panel, "CLAIM ALL", {0.0f, 70.0f}, Looks::Accent);
}

void BuildMailBoxItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder mail(root);
    Layout::Pin(root, Layout::TopLeft, {840.0f, 90.0f});
    Engine::Image& background = UI::Fill(root, Looks::Row);
    StatefulComponent& item = mail.Inner(InnerComponentRole::Item, "Item");
    Layout::Pin(item.gameObject(), Layout::Left, {80.0f, 80.0f}, {50.0f, 0.0f});
    // A second builder over the inner component: the icon and amount belong to `item` and not to
    // the row, which is why Bind reaches them through GetInnerComponent.
    StatefulUI::ViewBuilder reward(item);
    // Declared without entries; Bind puts the item in this state.
    reward.State(StateRole::Default);
    Engine::Image& icon = reward.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(icon.gameObject(), 8.0f);
    Engine::RichText& amount = reward.Text(TextRole::Amount, "Amount");
    Layout::Pin(amount.gameObject(), Layout::Bottom, {80.0f, 26.0f}, {0.0f, 10.0f});
    UI::Style(amount, 18.0f, Looks::Text, true);
    Engine::RichText& title = mail.Text(TextRole::Title, "Title");
    // The right inset of 200 keeps the text clear of the claim button, which is 170 wide.
    Layout::Stretch(title.gameObject(), {.left = 100.0f, .top = 8.0f, .right = 200.0f, .bottom = 48.0f});
    UI::Style(title, 24.0f, Looks::Accent, false);
    Engine::RichText& message = mail.Text(TextRole::Description, "Description");
    // In a row 90 high the title takes 8 to 42 from the top and the message 44 to 84, so they do
    // not overlap.
    Layout::Stretch(message.gameObject(), {.left = 100.0f, .top = 44.0f, .right = 200.0f, .bottom = 6.0f});
    UI::Style(message, 18.0f, Looks::Text, false);
    Engine::Button& claim = mail.Button(ButtonRole::Claim, "Claim");
    Layout::Pin(claim.gameObject(), Layout::Right, {170.0f, 60.0f}, {-95.0f, 0.0f});
    claim.targetGraphic = &UI::Fill(claim.gameObject(), Looks::Accent);
    UI::Label(claim.transform(), "CLAIM", 22.0f, Looks::TextDark);
    // Both states write the colour of the same background, so neither has to undo the other:
    // whichever is set last wins.
    for (const auto& [role, color] :
         {std::pair{StateRole::Active, Looks::Row}, std::pair{StateRole::Inactive, Looks::RowInactive}}) {
        StatefulUI::StateDescription& fill =
            mail.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
    // Tied to the same states as the colour, so a read row offers nothing to press.
    UI::ShowIn(mail, StateRole::Active, StateRole::Inactive, claim.gameObject());
}

}  // namespace Orvane::Features::MailBox
