/*
 * Places weapon pick-ups in the world and turns the player's touch into an inventory item.
 * PlaceWeaponDrop builds the object and calls Register, which either removes a drop the save
 * already knows or publishes it and shapes its look. A trigger contact then leads to PickUp, which
 * records the drop, grants the weapon and runs the save command. Register and PickUp both go by
 * Key(), so the keys must be set before Register and stay unchanged afterwards.
 */
#include "Features/Location/WeaponDrop.h"

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Location/LocationDataModel.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"
#include "Features/Views/WeaponModels.h"

namespace Orvane::Features::Location {

void WeaponDrop::Register(Core::GameContext& ctx) {
    ctx_ = &ctx;
    playerRepository = ctx.Find<Inventory::PlayerRepository>();
    const TemporaryLocationRepository* locations = ctx.Find<TemporaryLocationRepository>();
    location_ = locations != nullptr ? locations->locationDataModel : nullptr;
    if (location_ != nullptr && location_->weaponDrops->ContainsKey(Key())) {
        // Destruction is deferred, so the flag keeps a touch in the meantime from granting the
        // weapon again.
        picked_ = true;
        Engine::Destroy(&gameObject());
        return;
    }
    published_.ToBin(ctx.GetBin<WeaponDrop*>(), this);
    Items::ItemStaticData* data = nullptr;
    // An unknown weapon key costs the drop only its look: it is already published, keeps the shape
    // it was created with and still reacts to the player.
    if (!Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(weaponKey), data) ||
        data == nullptr) {
        Engine::Log::Warning(fmt::format("The weapon pick-up {} names no weapon \"{}\"", Key(), weaponKey));
        return;
    }
    if (sr != nullptr) {
        const Views::WeaponShape shape = Views::WeaponShapeOf(data->weaponType);
        sr->size = {shape.thickness * 1.4f, shape.thickness * 1.4f, shape.length};
        sr->color = shape.color;
        sr->shape = shape.round ? Engine::ShapeRenderer::Shape::Capsule : Engine::ShapeRenderer::Shape::Box;
    }
}

void WeaponDrop::PickUp() {
    // Before Register, or without a player repository, the drop stays where it is and unspent,
    // since nothing has been marked yet.
    if (picked_ || ctx_ == nullptr || playerRepository == nullptr)
        return;
    // Set before anything else so that a second contact during the steps below returns at once.
    picked_ = true;
    published_.Withdraw();
    // Remembered before the grant, and saved with it: no start after this one finds it again.
    if (location_ != nullptr)
        location_->weaponDrops->GetOrCreate(Key());
    Engine::Destroy(&gameObject());
    playerRepository->CreateItem(weaponKey, Inventory::Rarity::Common, GrantedLevel, GrantedDistrict, false);
    Core::Execute(*ctx_, Core::SaveDataCommand{});
}

void WeaponDrop::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject().CompareTag("Player"))
        PickUp();
}

WeaponDrop* PlaceWeaponDrop(Core::GameContext& ctx, std::string weaponKey, std::string dropKey,
                            const Engine::Vector3& position) {
    Engine::GameObject* object = Engine::GameObject::Create("WeaponDrop");
    object->transform().SetPosition(position);
    auto* zone = object->AddComponent<Engine::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 1.0f;
    auto* drop = object->AddComponent<WeaponDrop>();
    // Keys and look go in before Register, which searches the save by Key() and resizes `sr`.
    drop->weaponKey = std::move(weaponKey);
    drop->dropKey = std::move(dropKey);
    drop->sr = &Engine::ShapeRenderer::CreatePart(*object, "Look", Engine::ShapeRenderer::Shape::Box,
                                                  {0.0f, 0.3f, 0.0f}, Engine::Vector3(0.3f),
                                                  {0.2f, 0.2f, 0.23f, 1.0f});
    drop->Register(ctx);
    // Register has marked an already collected drop for destruction; null keeps callers from
    // holding it.
    return object->isPendingDestroy() ? nullptr : drop;
}

}  // namespace Orvane::Features::Location
