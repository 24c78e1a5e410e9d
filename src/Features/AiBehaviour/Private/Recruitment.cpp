/*
 * Turns a beaten enemy into a recruit who walks off. RecruitmentAction lets the unit fall, then
 * offers a button over it; a tap and the end of the countdown have the same effect: crew colours,
 * one more in the mansion's crew, a place freed at the spawner and an icon sent to the crew
 * counter. It then sets context.recruited, RecruitedSolver answers with 1000, and RecruitedAction
 * walks the unit to the teleport and has it destroyed. The buttons are borrowed from a pool and
 * kept per unit in bars_ until they are handed back.
 */
#include "Features/AiBehaviour/Private/Recruitment.h"

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Clock.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Enemies/EnemyCommands.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Mansion/MansionRepository.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"
#include "Features/Mansion/ScreenParticleCommand.h"
#include "Game/CheatVariables.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/UIModule.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUI/Roles.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Features::AiBehaviour {

namespace {

constexpr float BarHeight = 1.5f;
constexpr float TurnRate = 10.0f;
// The crew's colours: a recruit changes into them as it joins.
constexpr Character::FigureColors CrewColors{
    Character::FigureSkin, {0.2f, 0.62f, 0.3f, 1.0f}, {0.16f, 0.22f, 0.18f, 1.0f}};
constexpr Engine::Color TrailsColor{0xD2 / 255.0f, 0x04 / 255.0f, 0x7B / 255.0f, 1.0f};

void SetRecruitFlag(Character::UnitCore& unit, std::string_view name, bool value) {
    Engine::Animator* animator = unit.animator.Get();
    if (animator != nullptr && animator->HasParameter(Engine::Animator::StringToId(name)))
        animator->SetBool(name, value);
}

void DisableBody(AiUnitCore& unit) {
    if (unit.col != nullptr)
        unit.col->SetEnabled(false);
    if (Engine::NavMeshAgent* agent = unit.agent.Get()) {
        // The path is cleared before the agent is switched off, and only while it stands on the
        // mesh, where such a call is valid. RecruitedAction switches the agent on again.
        if (agent->isOnNavMesh())
            agent->ResetPath();
        agent->SetEnabled(false);
    }
}

void DressAsCrew(AiUnitCore& unit) {
    if (unit.viewRoot == nullptr)
        return;
    for (int32_t i = 0; i < unit.viewRoot->childCount(); ++i)
        Character::DressFigure(unit.viewRoot->GetChild(i)->gameObject(), CrewColors);
}

StatefulUI::StatefulComponent* HudCrewWidget(Core::GameContext& ctx) {
    auto* module = ctx.Find<Game::UI::UIModule>();
    Game::UI::BasePresenter* hud = module != nullptr ? module->Get("HUD") : nullptr;
    // The display may not be there, so each link is tested; callers take nullptr as having no
    // counter.
    if (hud == nullptr || hud->view == nullptr || hud->view->view == nullptr)
        return nullptr;
    return hud->view->view->GetInnerComponent(StatefulUI::InnerComponentRole::Resource);
}

// The display's crew counter shows the saved crew against the capacity once the recruit's icon lands.
void UpdateCrewCounter(Core::GameContext& ctx) {
    const Mansion::MansionModel* mansion = Mansion::MansionRepository::Find(ctx);
    StatefulUI::StatefulComponent* widget = HudCrewWidget(ctx);
    if (mansion == nullptr || widget == nullptr)
        return;
    widget->SetText(StatefulUI::TextRole::Value, fmt::format("{0}<size=80%><color=#85A4F3>/{1}",
                                                             mansion->Amount(), mansion->capacity.Value()));
}

// Where the crew counter sits on the display, or nullptr.
Engine::Transform* CrewCounterTarget(Core::GameContext& ctx) {
    StatefulUI::StatefulComponent* widget = HudCrewWidget(ctx);
    if (widget == nullptr)
        return nullptr;
    // A marked target inside the widget is preferred; without one, or with its object gone, the
    // widget itself serves.
    if (StatefulUI::ObjectReference* target = widget->GetObject(StatefulUI::ObjectRole::Target))
        if (Engine::GameObject* object = target->Object.Get())
            return &object->transform();
    return &widget->transform();
}

}  // namespace

void RecruitmentBar::Init(std::function<void()> action) {
    if (text != nullptr)
        text->SetText(Buildings::BarPhrase("RECRUIT"));
    if (btn == nullptr)
        return;
    // Bars are reused from a pool, so an earlier unit's action has to go, or one tap would serve
    // both.
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([act = std::move(action)] {
        if (act)
            act();
    });
}

void RecruitmentBar::OnGet(Core::GameContext&) {
    Appear();
}

void RecruitmentBar::OnReclaim(Core::GameContext& ctx) {
    Disappear();
    if (btn != nullptr)
        btn->onClick.RemoveAllListeners();
    target.Reset();
    // The cast matters: the bin holds interface pointers, whose address can differ from that of
    // the bar itself.
    Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(), static_cast<Game::UI::IWorldCanvasElement*>(this));
}

void RecruitmentBar::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (text != nullptr)
        text->SetText(Buildings::BarPhrase("RECRUIT"));
}

void BuildRecruitmentBar(Engine::GameObject& root) {
    root.SetName("RecruitmentBar");
    auto* bar = root.AddComponent<RecruitmentBar>();
    Buildings::AddBarPanel(root, "Panel", {150.0f, 48.0f}, {0.0f, 0.0f});
    bar->rt = root.GetComponent<Engine::RectTransform>();
    // The button comes before the caption, which is attached to the button's object. Centred in
    // the 150 by 48 panel, it leaves a rim of 4 on each side.
    bar->btn = Buildings::AddBarButton(root, "Button", {142.0f, 40.0f}, {0.0f, 0.0f});
    bar->text = Buildings::AddBarCaption(bar->btn->gameObject(), "Text", {134.0f, 36.0f}, {0.0f, 0.0f}, 22.0f);
}

float RecruitedSolver::Solve(AiUnitCore&, BrainContext& context, Core::GameContext&) {
    // One above StunSolver's 999, so being stunned doesn't hold a recruit back.
    return context.recruited ? 1000.0f : 0.0f;
}

RecruitmentBar* RecruitmentAction::BarOf(const AiUnitCore& unit) const {
    const auto it = bars_.find(&unit);
    return it != bars_.end() ? it->second : nullptr;
}

void RecruitmentAction::ReturnBar(const AiUnitCore& unit) {
    const auto it = bars_.find(&unit);
    if (it == bars_.end())
        return;
    RecruitmentBar* bar = it->second;
    // Taken out of the map first, so a second call for the same unit finds nothing and can't
    // reclaim the bar twice.
    bars_.erase(it);
    if (ctx_ != nullptr && bar != nullptr)
        Core::ReclaimPooled(*ctx_, bar, false);
}

void RecruitmentAction::OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) {
    ctx_ = &ctx;
    // A unit already down keeps its running countdown; starting again would reset both timers.
    if (unit.inDeath)
        return;
    context.idleTime = RecruitFallSeconds;
    context.animated = false;
    context.dead = false;
    context.recruited = false;
    // The timer is set now but doesn't run until Run has used up idleTime, the length of the fall.
    unit.timer = RecruitOfferSeconds;
    unit.inDeath = true;
    if (Engine::HandIK* ik = unit.weaponIK.Get())
        ik->useIK = false;
    SetRecruitFlag(unit, "dead", true);
    DisableBody(unit);
}

bool RecruitmentAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    ctx_ = &ctx;
    context.idleTime -= dt;
    if (context.idleTime > 0.0f)
        return false;
    if (!context.animated) {
        context.animated = true;
        // Without a pool there is no button, yet the countdown below still runs out and recruits
        // the unit.
        if (BarOf(unit) == nullptr && ctx.Find<Core::ComponentPool<RecruitmentBar>>() != nullptr) {
            auto* bar = Game::UI::WorldCanvas::Create<RecruitmentBar>(ctx, unit.root != nullptr ? unit.root : &unit.transform(),
                                                                      Engine::Vector3(0.0f, BarHeight, 0.0f));
            // A tap recruits at once: the countdown below sees no time left.
            Engine::Handle<Character::UnitCore> recruit(&unit);
            // The handle is checked at the moment of the tap, as the unit may be gone by then.
            bar->Init([recruit] {
                if (Character::UnitCore* tapped = recruit.Get())
                    tapped->timer = 0.0f;
            });
            bars_[&unit] = bar;
        }
    }
    unit.timer -= dt;
    // Here dead means the offer is settled, so later calls can't recruit the unit a second time.
    if (unit.timer > 0.0f || context.dead)
        return false;
    context.dead = true;
    DressAsCrew(unit);
    SetRecruitFlag(unit, "dead", false);
    if (Mansion::MansionModel* mansion = Mansion::MansionRepository::Find(ctx))
        mansion->Recruit();
    // The recruit leaves its group now, without a kill's pay or count, so its spawner refills by its
    // cooldown instead of counting it alive until the group is cleared.
    if (auto* enemy = dynamic_cast<Enemies::EnemyCore*>(&unit))
        if (auto* spawner = dynamic_cast<Enemies::EnemySpawnModel*>(enemy->spawn)) {
            const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
            spawner->RemoveUnit(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds,
                                                                   cheats.addDays));
        }
    Mansion::ScreenParticleCommand particle;
    particle.amount = 1;
    particle.sprite = "crew";
    particle.target = CrewCounterTarget(ctx);
    RecruitmentBar* bar = BarOf(unit);
    // Read before ReturnBar below, as the bar goes back to the pool there; without a bar the
    // effect has no source.
    particle.source = bar != nullptr ? bar->rt : nullptr;
    Core::GameContext* c = &ctx;
    // This may run after the method has returned, so it holds the context's address, which has to
    // stay valid until then.
    particle.onFinish = [c] { UpdateCrewCounter(*c); };
    particle.trailsColor = TrailsColor;
    particle.onUi = true;
    Core::ExecuteImmediate(ctx, std::move(particle));
    ReturnBar(unit);
    context.recruited = true;
    return true;
}

void RecruitmentAction::OnActionEnd(AiUnitCore& unit, BrainContext&) {
    // Covers an action that ends before the offer is settled; after a finished Run the bar is
    // already back and this does nothing.
    ReturnBar(unit);
}

Engine::Vector3 RecruitDestination(Core::GameContext& ctx, const AiUnitCore& unit) {
    if (const Mansion::MansionTeleportCore* teleport = Mansion::MansionTeleportCore::Find(ctx))
        return teleport->Position();
    // With no teleport the recruit's goal is where it stands.
    return unit.Position();
}

void RecruitedAction::OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) {
    // DisableBody switched the agent off; it has to be on before PathTo can use it.
    if (Engine::NavMeshAgent* agent = unit.agent.Get())
        agent->SetEnabled(true);
    context.targetPos = RecruitDestination(ctx, unit);
    PathTo(unit, context.targetPos);
    SetRunning(unit, true);
}

bool RecruitedAction::Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) {
    // Squared, and the largest float when ClosestEnemySensor finds no character, in which case the
    // recruit is removed at once.
    const float fromPlayer = context.closestEnemyDistance;
    Engine::NavMeshAgent* agent = unit.agent.Get();
    const bool onMesh = agent != nullptr && agent->isOnNavMesh();
    // While a path is still being computed no new one is asked for, or the request could start
    // over every tick and never finish.
    if (onMesh && !agent->pathPending()) {
        context.targetPos = RecruitDestination(ctx, unit);
        if (agent->SetDestination(context.targetPos))
            SetRunning(unit, true);
    }
    auto* enemy = dynamic_cast<Enemies::EnemyCore*>(&unit);
    // A path just asked for has no length yet: only a path that is there tells of the arrival.
    const bool arrived = onMesh && !agent->pathPending() && agent->hasPath() &&
                         agent->remainingDistance() <= agent->stoppingDistance;
    if (fromPlayer > RecruitLeaveDistanceSqr || arrived) {
        if (enemy != nullptr)
            Core::ExecuteImmediate(ctx, Enemies::DestroyEnemyCommand{{}, enemy});
        return true;
    }
    TurnToward(unit, context.targetPos, dt * TurnRate, true);
    return false;
}

void RecruitedAction::OnActionEnd(AiUnitCore& unit, BrainContext&) {
    SetRunning(unit, false);
}

}  // namespace Orvane::Features::AiBehaviour
