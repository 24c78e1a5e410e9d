/*
 * Fills the quest list window with one line for each quest in the running bin, and builds the
 * window's layout. The text is put together once, in Bind, so progress made while the window is
 * open doesn't show until it is bound again.
 */
#include "Features/Quests/Private/QuestsPresenter.h"

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Quests/QuestModel.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::Quests {

using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

void QuestsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Bound before the view is tested, so this step doesn't depend on there being a view.
    UI::UIExtensions::BindCloseButtons(*this, context);
    if (root.view == nullptr)
        return;
    const Core::Bin<QuestModel*>& running = context.GetBin<QuestModel*>();
    std::string list;
    for (int32_t i = 0; i < running.elems.length; ++i) {
        const QuestModel& quest = *running.elems.data[i];
        const std::string description = quest.GetDescription();
        if (i > 0)
            list += '\n';
        // Each text serves as both the phrase key and the fallback, so one without a phrase is
        // shown as it stands. Two quests give "name: description" twice, with a line break between
        // them and none at the end.
        list += StatefulUI::LocalizationUtils::GetPhrase(quest.questName(), quest.questName());
        list += ": ";
        list += StatefulUI::LocalizationUtils::GetPhrase(description, description);
    }
    root.view->SetText(TextRole::Description, list.empty() ? std::string("-") : list);
}

void BuildQuestsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);
    Engine::GameObject& panel = view.Panel("Panel");
    // Laid out to fit the window's 1280 x 720 with room around it.
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 600.0f});
    Fill(panel, Looks::Panel);
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, &panel.transform());
    StatefulUI::LocalizeCaption(title, "QUESTS");
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 80.0f}, {0.0f, -60.0f});
    Style(title, 52.0f, Looks::Accent, true);
    // The role is the only link to Bind, which writes the list to the Description text; changing
    // it here means changing it there.
    Engine::RichText& list = view.Text(TextRole::Description, "List", {}, &panel.transform());
    Place(list.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -260.0f}, {0.0f, 10.0f});
    Style(list, 32.0f, Looks::Text, false);
    UI::CloseButton(view, &panel.transform(), "CLOSE", 80.0f);
}

}  // namespace Orvane::Features::Quests
