/*
 * Builds the wallet window and its rows, and fills the window when it is bound. The build
 * functions lay out the templates and give the close button, the container, the icon and the
 * amount text their roles; Bind and its row callback find the container, icon and text again by
 * those roles, so both sides must change together. Bind gathers the discovered models in a pooled
 * list and writes one row for each. The amounts shown are those held at that moment, as nothing
 * here subscribes to later changes.
 */
#include "Features/GameResources/ResourcesPresenter.h"

#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/UI/UIExtensions.h"
#include "Features/UI/WindowTemplates.h"
#include "Features/Utils/SecretABMenu.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/StatefulUiUtils.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::GameResources {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

void ResourcesPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);

    StatefulUI::ContainerReference* items = nullptr;
    // Without an Items container the window keeps the close buttons bound above, but gets neither
    // rows nor the tap target set up at the end.
    if (!window.TryGetContainer(ContainerRole::Items, items) || items->container == nullptr)
        return;
    ResourcesRepository* resources = context.Find<ResourcesRepository>();
    // Rows are numbered over discovered resources alone, so the models are filtered into a list of
    // their own first: if the second of three is undiscovered, row 1 shows the third. Walking by
    // index keeps the order of the models.
    std::unique_ptr<Core::List<ResourceModel*>> discovered = Core::ListPool<ResourceModel*>::Rent();
    if (resources != nullptr && resources->models != nullptr)
        for (int32_t i = 0; i < resources->models->iteration.length; ++i)
            if (ResourceModel* model = Core::GetByIndex(*resources->models, i);
                model->data->discovered->Value())
                Core::Add(*discovered, model);
    // The callback refers to the local list, so it must have run for each row before the list goes
    // back to the pool below.
    items->container->SetData(
        context, discovered->length,
        [&discovered, &context](StatefulUI::StatefulComponent& item, int32_t index) {
            const ResourceModel& model = *discovered->data[index];
            // A model without designer data leaves the row's picture untouched and still shows its
            // amount.
            if (model.staticData != nullptr)
                StatefulUISupport::SetImage(item, ImageRole::Icon, model.staticData->icon, context);
            item.SetText(TextRole::Value, Core::FloatExtension::Format(model.Amount()));
        },
        true);
    Core::ListPool<ResourceModel*>::Release(std::move(discovered));
    // The hidden A/B debug tap target among the window's children.
    if (auto* secret = root.gameObject().GetComponentInChildren<Utils::SecretABMenu>(true))
        secret->Setup(context);
}

void BuildWalletWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);

    Engine::GameObject& panel = view.Panel("Panel");
    // Fixed at 900 by 640 in the middle of the root, while the dim behind it stretches with the
    // root. The header, the close button and the items are children of the panel and are placed
    // relative to it.
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 640.0f});
    Fill(panel, Looks::Panel);
    Engine::GameObject* header = Engine::GameObject::Create("Header", &panel.transform());
    auto* caption = header->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "WALLET");
    Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 110.0f}, {0.0f, -70.0f});
    Style(*caption, 56.0f, Looks::Accent, true);
    // Ten quick taps on the caption open the A/B test window, for testers.
    header->AddComponent<Utils::SecretABMenu>();

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", &panel.transform());
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {96.0f, 96.0f}, {-64.0f, -64.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    Engine::GameObject* cross = Engine::GameObject::Create("Label", &close.transform());
    auto* crossText = cross->AddComponent<Engine::RichText>();
    crossText->SetText("X");
    Place(*cross, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(*crossText, 48.0f, Looks::Text, true);

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", ResourcesPresenter::ItemKey, &panel.transform());
    // Stretched over the panel but 80 narrower and 200 lower, so 820 by 440. The shift of 60
    // downwards leaves 160 free above for the header and 40 below.
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -200.0f}, {0.0f, -60.0f});
    auto* grid = items.gameObject().AddComponent<Engine::GridLayoutGroup>();
    // The cell must match the size that BuildWalletItem gives its root. Three cells with two gaps
    // of 16 take 782 of the 820 across, and four rows with three gaps take 432 of the 440 down.
    grid->SetCellSize({250.0f, 96.0f});
    grid->SetSpacing({16.0f, 16.0f});
}

void BuildWalletItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 96.0f});
    Fill(root, Looks::Row);

    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {72.0f, 72.0f}, {48.0f, 0.0f});

    Engine::RichText& value = item.Text(TextRole::Value, "Value");
    // The text fills what the icon leaves of the 250: it is 146 wide and runs from 96 to 242,
    // while the icon ends at 84.
    Place(value.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-104.0f, 0.0f}, {44.0f, 0.0f});
    Style(value, 40.0f, Looks::Text, false);
}

}  // namespace Orvane::Features::GameResources
