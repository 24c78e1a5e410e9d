#include "Features/AiBehaviour/Private/SpawnTimerBar.h"

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/Var.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::AiBehaviour {

namespace {
constexpr float ParkedAt = 9999.0f;

std::string Phrase(std::string_view key, std::string_view fallback) {
    return StatefulUI::LocalizationUtils::GetPhrase(key, fallback);
}

void ShowCountdown(Engine::TextLabel* label, int64_t seconds) {
    if (label != nullptr)
        label->SetText(std::string(Core::FloatExtension::TimeString(seconds)));
}
}  // namespace

void EnemySpawnTimerBar::Init(Core::Var<int64_t>& timer, Core::Var<int64_t>& resetTimer, bool hasResetTimer) {
    if (title != nullptr)
        title->SetText(Phrase("NEXT_SPAWN", "Next spawn in"));
    sub_.Dispose();
    resetSub_.Dispose();
    sub_ = timer.Subscribe([this](const int64_t&, const int64_t& value) { ShowCountdown(text, value); });
    if (resetTitle != nullptr) {
        resetTitle->SetText(Phrase("NEXT_RESET", "Next reset in"));
        resetTitle->gameObject().SetActive(hasResetTimer);
    }
    if (resetTimerText != nullptr)
        resetTimerText->gameObject().SetActive(hasResetTimer);
    if (hasResetTimer)
        resetSub_ = resetTimer.Subscribe(
            [this](const int64_t&, const int64_t& value) { ShowCountdown(resetTimerText, value); });
}

void EnemySpawnTimerBar::OnGet(Core::GameContext&) {
    Appear();
}

void EnemySpawnTimerBar::OnReclaim(Core::GameContext& ctx) {
    Disappear();
    sub_.Dispose();
    resetSub_.Dispose();
    sub_ = {};
    resetSub_ = {};
    Transform().SetPosition({ParkedAt, ParkedAt, ParkedAt});
    Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(), static_cast<Game::UI::IWorldCanvasElement*>(this));
}

void EnemySpawnTimerBar::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (title != nullptr)
        title->SetText(Phrase("NEXT_SPAWN", "Next spawn in"));
}

void BuildEnemySpawnTimerBar(Engine::GameObject& root) {
    root.SetName("EnemySpawnTimerBar");
    auto* bar = root.AddComponent<EnemySpawnTimerBar>();
    bar->rt = root.AddComponent<Engine::RectTransform>();
    bar->rt->SetSizeDelta({180.0f, 64.0f});
    Buildings::AddBarPanel(root, "Panel", {180.0f, 64.0f}, {0.0f, 0.0f});
    bar->title = Buildings::AddBarCaption(root, "Title", {170.0f, 16.0f}, {0.0f, 22.0f}, 14.0f);
    bar->text = Buildings::AddBarCaption(root, "Text", {170.0f, 18.0f}, {0.0f, 6.0f}, 18.0f);
    bar->resetTitle = Buildings::AddBarCaption(root, "ResetTitle", {170.0f, 14.0f}, {0.0f, -10.0f}, 12.0f);
    bar->resetTimerText = Buildings::AddBarCaption(root, "ResetText", {170.0f, 16.0f}, {0.0f, -24.0f}, 14.0f);
}

void UpdateTimerBar(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner) {
    if (spawner.shownTimer && (spawner.amount > 0 || !spawner.OnScreen())) {
        spawner.shownTimer = false;
        if (auto* bar = dynamic_cast<EnemySpawnTimerBar*>(spawner.timerView.Get()))
            Core::ReclaimPooled(ctx, bar, false);
        spawner.timerView.Reset();
    } else if (!spawner.shownTimer && spawner.amount <= 0 && spawner.OnScreen()) {
        spawner.shownTimer = true;
        if (ctx.Find<Core::ComponentPool<EnemySpawnTimerBar>>() == nullptr)
            return;
        auto* bar = Game::UI::WorldCanvas::Create<EnemySpawnTimerBar>(ctx, spawner.staticData->position,
                                                                     Engine::Vector3(0.0f));
        bar->Init(spawner.timer, spawner.resetTimer, spawner.staticData->cooldownDailyKillIncrement > 0);
        spawner.timerView = bar;
    }
}

}  // namespace Orvane::Features::AiBehaviour
