#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/Subscription.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/References.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Hud {

// What the heads-up display's quest widget reads of a quest. The quest feature specialises it for its
// model:
//   static Core::ISubscribable<double>& Progress(Quest&);
//   static Core::ISubscribable<int32_t>& Step(Quest&);
//   static std::string Icon(const Quest&);         icon key
//   static std::string Name(const Quest&);         phrase key
//   static std::string Description(Quest&);        phrase key of the current step
template <class Quest>
struct QuestWidgetSource;

// The widget's face, whatever the quest type behind it.
class IHUDQuestWidget {
public:
    virtual ~IHUDQuestWidget() = default;
    // Listens to the context's quest bin and fills the display's nested view QuestWidget.
    virtual void Bind(Core::GameContext& ctx, StatefulUI::StatefulComponent& display) = 0;
    virtual void Unbind() = 0;
    // Fills the widget again from the bin.
    virtual void Refill() = 0;
};

// The quest widget: one toggle per quest of the bin in its container Items, the first quest shown and
// followed through its progress and step. Each refill ends the previous refill's two subscriptions, so a
// quest that was first earlier no longer redraws the widget.
template <class Quest>
class HUDQuestWidget final : public IHUDQuestWidget,
                             public Core::IOnBinAddElem<Quest*>,
                             public Core::IOnBinRemoveElem<Quest*> {
    using Source = QuestWidgetSource<Quest>;

public:
    HUDQuestWidget() { questSub.reserve(3); }
    HUDQuestWidget(const HUDQuestWidget&) = delete;
    HUDQuestWidget& operator=(const HUDQuestWidget&) = delete;
    ~HUDQuestWidget() override { Unbind(); }

    void Bind(Core::GameContext& ctx, StatefulUI::StatefulComponent& display) override {
        Unbind();
        ctx_ = &ctx;
        widget_ = display.GetInnerComponent(StatefulUI::InnerComponentRole::QuestWidget);
        Core::Bin<Quest*>& bin = ctx.GetBin<Quest*>();
        Core::SubOnAdd(bin, static_cast<Core::IOnBinAddElem<Quest*>*>(this));
        Core::SubOnRemove(bin, static_cast<Core::IOnBinRemoveElem<Quest*>*>(this));
        Refill();
    }

    void Unbind() override {
        EndQuestSubscriptions();
        if (ctx_ == nullptr)
            return;
        Core::Bin<Quest*>& bin = ctx_->GetBin<Quest*>();
        Core::UnSubOnAdd(bin, static_cast<Core::IOnBinAddElem<Quest*>*>(this));
        Core::UnSubOnRemove(bin, static_cast<Core::IOnBinRemoveElem<Quest*>*>(this));
        ctx_ = nullptr;
    }

    void OnBinAddElem(Quest* const&) override { Refill(); }
    void OnBinRemoveElem(Quest* const&, int32_t) override { Refill(); }

    void Refill() override {
        EndQuestSubscriptions();
        StatefulUI::StatefulComponent* widget = widget_.Get();
        if (ctx_ == nullptr || widget == nullptr)
            return;
        Core::Bin<Quest*>& bin = ctx_->GetBin<Quest*>();
        // With no quest the widget keeps what it showed.
        if (bin.elems.length == 0)
            return;
        if (StatefulUI::ContainerReference* items =
                StatefulUISupport::GetContainer(*widget, StatefulUI::ContainerRole::Items);
            items != nullptr && items->container != nullptr) {
            StatefulUI::BaseContainerView& container = *items->container;
            container.SetData(
                *ctx_, bin.elems.length,
                [this, &bin, &container](StatefulUI::StatefulComponent& item, int32_t i) {
                    Quest* quest = bin.elems.data[i];
                    item.SetState(i == 0 ? StatefulUI::StateRole::Active : StatefulUI::StateRole::Inactive);
                    if (StatefulUI::ButtonReference* toggle =
                            item.GetButton(StatefulUI::ButtonRole::ItemAction))
                        if (Engine::Button* button = toggle->Button.Get()) {
                            button->onClick.RemoveAllListeners();
                            button->onClick.AddListener([this, &container, quest, pressed = i] {
                                for (int32_t k = 0; k < container.instances.length; ++k)
                                    if (StatefulUI::StatefulComponent* other =
                                            container.instances.data[k].Get())
                                        other->SetState(k == pressed ? StatefulUI::StateRole::Active
                                                                     : StatefulUI::StateRole::Inactive);
                                Show(*quest);
                            });
                        }
                },
                true);
        }
        Quest* first = bin.elems.data[0];
        questSub.emplace_back(Follow(Source::Progress(*first), *first));
        questSub.emplace_back(Follow(Source::Step(*first), *first));
    }

    // The quest on the widget: its icon, name and current description, localised.
    void Show(Quest& quest) {
        StatefulUI::StatefulComponent* widget = widget_.Get();
        if (ctx_ == nullptr || widget == nullptr)
            return;
        const std::string icon = Source::Icon(quest);
        StatefulUISupport::SetImage(*widget, StatefulUI::ImageRole::Icon, icon, *ctx_);
        // A quest that names no icon shows none, rather than an empty image's plain square.
        if (StatefulUI::ImageReference* image = widget->GetImage(StatefulUI::ImageRole::Icon))
            if (Engine::Image* shown = image->Image.Get())
                shown->gameObject().SetActive(!StatefulUISupport::IsBlank(icon));
        StatefulUISupport::SetTextIdentifier(*widget, StatefulUI::TextRole::Title, Source::Name(quest));
        StatefulUISupport::SetTextIdentifier(*widget, StatefulUI::TextRole::Description,
                                             Source::Description(quest));
    }

    // The widget's subscriptions to the first quest, two per refill; the refill before ended its own.
    std::vector<std::function<void()>> questSub;

private:
    template <class T>
    std::function<void()> Follow(Core::ISubscribable<T>& value, Quest& quest) {
        // Shows the quest at once and on every change.
        Core::Subscription<T> subscription =
            value.Subscribe([this, &quest](const T&, const T&) { Show(quest); });
        return [subscription] { subscription.Dispose(); };
    }

    void EndQuestSubscriptions() {
        for (auto& end : questSub)
            end();
        questSub.clear();
    }

    Core::GameContext* ctx_ = nullptr;
    Engine::Handle<StatefulUI::StatefulComponent> widget_;
};

// The widget the heads-up display makes when it binds; none until a quest feature registers its type.
using QuestWidgetMaker = std::unique_ptr<IHUDQuestWidget> (*)();
void SetQuestWidgetMaker(QuestWidgetMaker make);
std::unique_ptr<IHUDQuestWidget> MakeQuestWidget();

// Registered once for the program by the feature that owns the quest model.
template <class Quest>
void RegisterQuestWidget() {
    SetQuestWidgetMaker(
        []() -> std::unique_ptr<IHUDQuestWidget> { return std::make_unique<HUDQuestWidget<Quest>>(); });
}

}  // namespace Orvane::Features::Hud
