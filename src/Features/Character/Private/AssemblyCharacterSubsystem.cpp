#include "Features/Character/Private/AssemblyCharacterSubsystem.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatType.h"
#include "Engine/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/IRespawn.h"
#include "Features/Character/UnitFigure.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Character {

namespace {

Inventory::PlayerModel& Player(Core::GameContext& ctx) {
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    if (player == nullptr || player->data == nullptr)
        throw std::logic_error("The character is assembled from the player model, and there is none");
    return *player;
}

// The first open spawn point, or among them the nearest to `from`; nullptr when the location has none.
const IRespawn* PickRespawn(Core::GameContext& ctx, const Engine::Vector3* from) {
    const Core::Bin<IRespawn*>& respawns = ctx.GetBin<IRespawn*>();
    const IRespawn* best = nullptr;
    float bestDistance = 0.0f;
    for (int32_t i = 0; i < respawns.elems.length; ++i) {
        const IRespawn* respawn = respawns.elems.data[i];
        if (respawn->IsLocked())
            continue;
        const float distance = from != nullptr ? glm::distance(respawn->Position(), *from) : 0.0f;
        if (best == nullptr || distance < bestDistance) {
            best = respawn;
            bestDistance = distance;
        }
        if (from == nullptr)
            break;
    }
    return best;
}

// The saved last position; after a death the spawn point nearest to it; the location's first spawn
// point while nothing was saved (a new record holds the origin).
Engine::Vector3 SavedPosition(Core::GameContext& ctx, const GameData::PlayerDataModel& data) {
    Engine::Vector3 saved = data.lastPosition->GetValue();
    // A position off every map (written by hand, or by a fault) is as good as none.
    if (!std::isfinite(saved.x) || !std::isfinite(saved.y) || !std::isfinite(saved.z)) {
        Engine::Log::Warning(
            fmt::format("The saved last position ({}, {}, {}) is not finite: the character "
                        "starts at the first spawn point",
                        saved.x, saved.y, saved.z));
        saved = Engine::Vector3{0.0f};
    }
    const bool neverSaved = saved == Engine::Vector3{0.0f};
    const IRespawn* respawn = data.dead->Value() ? PickRespawn(ctx, &saved)
                              : neverSaved       ? PickRespawn(ctx, nullptr)
                                                 : nullptr;
    return respawn != nullptr ? respawn->Position() : saved;
}

// A saved health that is not a number or infinite, or that is used up, is made whole again; a death in the
// city costs nine tenths of it, a death inside a run nothing.
void RestoreHealth(Inventory::PlayerModel& player) {
    Core::Stat* maximum = nullptr;
    if (!Core::TryGetValue(player.stats, static_cast<int32_t>(Core::StatType::Health), maximum) ||
        maximum == nullptr)
        return;
    GameData::PlayerDataModel& data = *player.data;
    const double health = data.health->Value();
    if (std::isnan(health) || health > std::numeric_limits<double>::max())
        data.health->Value(maximum->Value());
    else if (health <= 0.0)
        data.health->Value(data.dead->Value() && !data.inDungeon->Value() ? maximum->Value() * 0.1
                                                                          : maximum->Value());
}

}  // namespace

CharacterCore* CharacterRunner::Current() const {
    Engine::GameObject* object = object_.Get();
    return object != nullptr ? object->GetComponent<CharacterCore>() : nullptr;
}

CharacterCore& CharacterRunner::Assemble(Core::GameContext& ctx, const Engine::Vector3& position) {
    Inventory::PlayerModel& player = Player(ctx);
    if (CharacterCore* previous = Current())
        previous->published.Withdraw();
    Engine::Destroy(object_.Get());
    Engine::GameObject* object = Engine::GameObject::Create(std::string(CharacterObjectName));
    object->transform().SetPosition(position);
    object_ = object;
    // What the zones of buildings and quest points notice: the player's tag on a solid body.
    object->SetTag("Player");
    auto* body = object->AddComponent<Engine::SphereCollider>();
    body->center = {0.0f, UpdateCharacterViewSubsystem::BodyHeight / 2.0f, 0.0f};
    body->radius = UpdateCharacterViewSubsystem::ZoneRadius;
    auto* core = object->AddComponent<CharacterCore>();
    core->root = &object->transform();
    core->stats = &player.stats;
    core->model = &player;
    core->published.ToBin(ctx.GetBin<CharacterCore*>(), core);
    core->published.ToBin(ctx.GetBin<::Orvane::Camera::ICameraTarget*>(), core);
    return *core;
}

void CharacterRunner::Dispose() {
    if (CharacterCore* character = Current())
        character->published.Withdraw();
    Engine::Destroy(object_.Get());
    object_.Reset();
    CommandRunnerSubsystem::Dispose();
}

void AssemblyCharacterSubsystem::Run(AssemblyCharacterCommand command, Core::GameContext& ctx) {
    Inventory::PlayerModel& player = Player(ctx);
    GameData::PlayerDataModel& data = *player.data;
    Assemble(ctx, SavedPosition(ctx, data));
    RestoreHealth(player);
    data.dead->Value(false);
    if (!command.inDungeon)
        data.inDungeon->Value(false);
}

void ReviveCharacterSubsystem::Run(AssemblyCharacterCommand, Core::GameContext& ctx) {
    Assemble(ctx, SavedPosition(ctx, *Player(ctx).data));
}

void UpdateCharacterViewSubsystem::Run(UpdateCharacterViewCommand, Core::GameContext& ctx) {
    Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    if (characters.elems.length == 0)
        throw std::logic_error("The character's body is put on before the character is assembled");
    CharacterCore& character = *characters.elems.data[0];
    Engine::Destroy(character.view.Get());
    Engine::GameObject* body = Engine::GameObject::Create("Body", &character.gameObject().transform());
    body->transform().SetLocalPosition({0.0f, BodyHeight / 2.0f, 0.0f});
    BuildFigure(*body, CharacterColors, BodyHeight).unit = &character;
    character.view = body;
    character.hasView = true;
}

}  // namespace Orvane::Features::Character
