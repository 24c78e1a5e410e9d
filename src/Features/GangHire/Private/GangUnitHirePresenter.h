#pragma once

#include "Core/Context/BaseBin.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GangHire {

class GangHireQueueModel;

// The hire window: every unit with its price, time and numbers, each hired with its Add button, and
// the queue below, each queued hire cancelled with its Cancel button. Nothing in the game opens it.
class GangUnitHirePresenter final : public UI::BasePresenter,
                                    public Core::IOnBinAddElem<GangHireQueueModel*>,
                                    public Core::IOnBinRemoveElem<GangHireQueueModel*> {
public:
    static constexpr const char* WindowKey = "GangUnitHire";
    static constexpr const char* WindowTemplate = "GangHire/GangUnitHireView";
    static constexpr const char* UnitItemKey = "GangHire/GangUnitItem";
    static constexpr const char* QueueItemKey = "GangHire/GangQueueItem";

    Core::Bin<GangHireQueueModel*>* bin = nullptr;

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    void Refresh();
    void UpdateQueue();
    void OnBinAddElem(GangHireQueueModel* const& model) override;
    void OnBinRemoveElem(GangHireQueueModel* const& model, int32_t index) override;

private:
    void SetUpQueueItem(StatefulUI::StatefulComponent& item, GangHireQueueModel& model);
    void Leave();
};

// The window: a Close button, the Items container of units and the Queue container of hires.
void BuildGangUnitHireWindow(Engine::GameObject& root);
// A unit: image Icon, texts Value, Timer and UpgradeCost, button Add.
void BuildGangUnitItem(Engine::GameObject& root);
// A queued hire: image Icon, text Value, button Cancel; states Active and Inactive.
void BuildGangQueueItem(Engine::GameObject& root);

}  // namespace Orvane::Features::GangHire
