/*
 * Fills and lays out the window that announces newly opened slots of one item type. Bind derives
 * everything it shows from itemType, so the type has to be set before the window is bound. The
 * builder creates images, texts and the button under the same roles that Bind later looks up, so a
 * role changed in one must change in the other. Pressing Continue closes this window and hands
 * over to the inventory through a command.
 */
#include "Features/Inventory/Private/ItemSlotUnlockPresenter.h"

#include <array>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/UI/Layout.h"
#include "Game/UI/OpenInventoryCommand.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Inventory {

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::LocalizationUtils;
using StatefulUI::StatefulComponent;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

// The example items' pictures, in the order the first three items of the type fill them.
constexpr std::array<ImageRole, 3> ExampleImages{ImageRole::Icon, ImageRole::Background, ImageRole::SlotIcon};

}  // namespace

void ItemSlotUnlockPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Core::GameContext* ctx = &context;

    Core::KeyBin<Items::ItemStaticData*>& items = context.GetKeyBin<Items::ItemStaticData*>();
    size_t shown = 0;
    // Items are taken in the key bin's order, and shown advances only on a match, so null entries
    // and other types use up no picture. The loop ends after the third match; with fewer, the
    // remaining images are left as the builder made them.
    for (int32_t i = 0; i < items.iteration.length && shown < ExampleImages.size(); ++i) {
        const Items::ItemStaticData* item = Core::GetByIndex(items, i);
        if (item == nullptr || item->type != itemType)
            continue;
        // The first match goes to Icon, the larger middle picture, the second to Background on the
        // left and the third to SlotIcon on the right.
        StatefulUISupport::SetImage(window, ExampleImages[shown++], item->icon, context);
    }

    const std::string name =
        LocalizationUtils::GetPhrase("SLOT_" + std::string(Game::GetItemTypeName(itemType)), "---");
    window.SetText(TextRole::Title, name + " " + LocalizationUtils::GetPhrase("SLOT_UNLOCKED_INFO_1", "---"));
    window.SetText(TextRole::Value, name);

    // The handler keeps this and the context pointer, so both must still exist when the button is
    // pressed. Closing comes before the inventory command; without a UIModule the close is skipped
    // and the command still runs.
    UI::UIExtensions::OnClick(window, ButtonRole::Continue, [this, ctx] {
        UI::UIExtensions::PlayCloseSound(*ctx);
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Close(*this, *ctx);
        Core::ExecuteImmediate(*ctx, UI::OpenInventoryCommand{});
    });
}

void BuildItemSlotUnlockWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 520.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, panel);
    Layout::TopBar(title.gameObject(), 60.0f, 30.0f, 40.0f);
    UI::Style(title, 36.0f, Looks::Accent, true);
    // Three example items of the type side by side, the middle one larger.
    Engine::GameObject* examples = Engine::GameObject::Create("Examples", panel);
    Layout::Pin(*examples, Layout::Centre, {560.0f, 200.0f}, {0.0f, 20.0f});
    // The side frames are shifted inward by 75, half their width of 150. The three widths add up
    // to 500 of the row's 560, which leaves room for gaps.
    const struct {
        ImageRole role;
        const char* name;
        Engine::Vector2 anchor;
        float size;
        float offset;
    } Places[] = {{ImageRole::Background, "Background", Layout::Left, 150.0f, 75.0f},
                  {ImageRole::Icon, "Icon", Layout::Centre, 200.0f, 0.0f},
                  {ImageRole::SlotIcon, "SlotIcon", Layout::Right, 150.0f, -75.0f}};
    for (const auto& place : Places) {
        Engine::GameObject* frame = Engine::GameObject::Create(place.name, &examples->transform());
        Layout::Pin(*frame, place.anchor, {place.size, place.size}, {place.offset, 0.0f});
        UI::Fill(*frame, Looks::Row);
        Engine::Image& image = view.Image(place.role, place.name, {}, &frame->transform());
        Layout::Stretch(image.gameObject(), 12.0f);
    }
    Engine::RichText& value = view.Text(TextRole::Value, "Value", {}, panel);
    Layout::Pin(value.gameObject(), Layout::Bottom, {600.0f, 44.0f}, {0.0f, 140.0f});
    UI::Style(value, 30.0f, Looks::Text, true);
    UI::WideButton(view, ButtonRole::Continue, "Continue", panel, "CONTINUE", {0.0f, 60.0f}, Looks::Accent);
}

}  // namespace Orvane::Features::Inventory
