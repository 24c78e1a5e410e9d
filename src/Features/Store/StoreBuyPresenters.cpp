#include "Features/Store/StoreBuyPresenters.h"

#include <string>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/Layout.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Store {

namespace {

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::TextRole;
using UI::Style;
namespace Looks = UI::WindowLooks;

// What every buy window shows while the store's packs are not offered here: the currency and the
// amount the cost asks for.
void BindNeed(UI::BasePresenter& presenter, Core::GameContext& context, UI::UIView& root,
              std::string_view currency, double num) {
    UI::UIExtensions::BindCloseButtons(presenter, context);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent* item = root.view->GetInnerComponent(InnerComponentRole::Item);
    if (item == nullptr)
        return;
    GameResources::ResourceStaticData* resource = nullptr;
    if (Core::TryGet(context.GetKeyBin<GameResources::ResourceStaticData*>(), Core::StringHash(currency),
                     resource) &&
        resource != nullptr)
        StatefulUISupport::SetImage(*item, ImageRole::Icon, resource->icon, context);
    item->SetText(TextRole::Value, Core::FloatExtension::Format(num));
}

void BuildBuyWindow(Engine::GameObject& root, const char* caption) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {640.0f, 560.0f});
    Engine::TextLabel& title = UI::Label(*panel, caption, 52.0f, Looks::Accent);
    UI::Layout::TopBar(title.gameObject(), 80.0f, 20.0f, 30.0f);

    StatefulUI::StatefulComponent& item = view.Inner(InnerComponentRole::Item, "Item", panel);
    UI::Layout::CentredBox(item.gameObject(), {420.0f, 200.0f}, {0.0f, 20.0f});
    UI::Fill(item.gameObject(), Looks::Row);
    StatefulUI::ViewBuilder inside(item);
    Engine::Image& icon = inside.Image(ImageRole::Icon, "Icon");
    UI::Layout::Pin(icon.gameObject(), UI::Layout::Left, {140.0f, 140.0f}, {100.0f, 0.0f});
    Engine::RichText& value = inside.Text(TextRole::Value, "Value");
    UI::Layout::Stretch(value.gameObject(), {.left = 190.0f, .right = 10.0f});
    Style(value, 56.0f, Looks::Text, true);

    UI::CloseButton(view, panel, "CLOSE", 70.0f);
}

}  // namespace

void StoreCrystalBuyPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    BindNeed(*this, context, root, Keys::CurrencyKeys::HARD, num);
}

void StoreResourceBuyPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    BindNeed(*this, context, root, currency, num);
}

void BuildCrystalBuyWindow(Engine::GameObject& root) {
    BuildBuyWindow(root, "GEMS");
}

void BuildResourceBuyWindow(Engine::GameObject& root) {
    BuildBuyWindow(root, "RESOURCES");
}

}  // namespace Orvane::Features::Store
