/*
 * Paints the character or the bike into one shared render texture, in answer to commands. Run sets
 * the open and mountOpen flags and, on opening a tab, points that window's raw image at the
 * texture; Draw then repaints the whole picture from the flags and the player's model. Open has to
 * come first, because Draw leaves the texture blank while open is false. Where a repository, a
 * window or the texture is missing, the step that needs it does nothing.
 */
#include "Features/Inventory/Private/InventoryViewSubsystem.h"

#include <algorithm>

#include <fmt/format.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RawImage.h"
#include "Features/GameData/SkinDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/RenderTextureProvider.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/IMountState.h"
#include "Game/EnemyCurrencyBarUpdateCommand.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::Inventory {

namespace {

using Layer = Engine::RenderTexture::Layer;

// Null both when the repository is not registered and when it holds no model yet, so callers check
// just once.
PlayerModel* Player(Core::GameContext& ctx) {
    auto* players = ctx.Find<PlayerRepository>();
    return players != nullptr ? players->model : nullptr;
}

// The first skin flagged as equipped, or null when none is. The pointer leads into
// player.skinModels, so it must not be kept across a change of that vector.
const SkinModel* EquippedSkin(const PlayerModel& player) {
    for (const SkinModel& skin : player.skinModels)
        if (skin.data->equipped->Value())
            return &skin;
    return nullptr;
}

}  // namespace

void InventoryViewSubsystem::Run(InventoryViewCommand command, Core::GameContext& ctx) {
    switch (command.type) {
        case InventoryCommandType::Open:
            // Open sets the flag that UpdateView tests, so swapping these two calls would leave
            // the new window without a picture.
            Open(ctx);
            UpdateView(ctx);
            break;
        case InventoryCommandType::Update:
            UpdateView(ctx);
            break;
        case InventoryCommandType::OpenMount:
            // Sets only the bike flag. If the rig itself is not open, Draw clears the texture and
            // stops there.
            mountOpen = true;
            ShowIn(ctx, "Mount");
            Draw(ctx);
            break;
        case InventoryCommandType::CloseMount:
            // The weapon fields were left alone while the bike was shown, so going back to the
            // character needs a redraw but no UpdateView.
            mountOpen = false;
            Draw(ctx);
            break;
        case InventoryCommandType::Close:
            Close();
            if (Engine::RenderTexture* texture = Texture(ctx))
                texture->Clear();
            // What was equipped may have changed the drop bonus the enemies' money rows show.
            Core::Execute(ctx, Game::EnemyCurrencyBarUpdateCommand{});
            break;
    }
}

void InventoryViewSubsystem::Close() {
    open = false;
    mountOpen = false;
    weaponType = 0;
    weaponIK = false;
}

Engine::RenderTexture* InventoryViewSubsystem::Texture(Core::GameContext& ctx) const {
    auto* textures = ctx.Find<RenderTextureProvider>();
    return textures != nullptr ? textures->renderTexture.get() : nullptr;
}

void InventoryViewSubsystem::Open(Core::GameContext& ctx) {
    open = true;
    mountOpen = false;
    ShowIn(ctx, "Inventory");
}

// Both windows show the same texture object, so one Draw serves whichever is visible. A window
// that has no view yet is skipped.
void InventoryViewSubsystem::ShowIn(Core::GameContext& ctx, const char* windowKey) {
    auto* module = ctx.Find<UI::UIModule>();
    UI::BasePresenter* presenter = module != nullptr ? module->Get(windowKey) : nullptr;
    if (presenter == nullptr || presenter->view == nullptr)
        return;
    if (auto* raw = presenter->view->gameObject().GetComponentInChildren<Engine::RawImage>(true))
        raw->texture = Texture(ctx);
}

void InventoryViewSubsystem::UpdateView(Core::GameContext& ctx) {
    // Asked only while the window is open; a stray update draws nothing rather than a rig that is gone.
    if (!open)
        return;
    // Reset first, so that a player with no weapon, or no player at all, ends up as unarmed
    // instead of keeping the last weapon's values.
    weaponType = 0;
    weaponIK = false;
    if (PlayerModel* player = Player(ctx)) {
        const std::string* uid = player->GetWeaponKey();
        if (uid != nullptr && !uid->empty()) {
            const Items::ItemModel& weapon = player->GetItem(*uid);
            weaponType = static_cast<int32_t>(weapon.staticData->weaponAnimation);
            weaponIK = weapon.staticData->useIK;
        }
    }
    Draw(ctx);
}

void InventoryViewSubsystem::Draw(Core::GameContext& ctx) {
    Engine::RenderTexture* texture = Texture(ctx);
    PlayerModel* player = Player(ctx);
    if (texture == nullptr || player == nullptr)
        return;
    // Clearing comes before the open test on purpose: a Draw with the rig closed still wipes the
    // old picture.
    texture->Clear();
    if (!open)
        return;
    // Tier 0 draws "Bike_1" and tier 5 draws "Bike_3", while the layer's name keeps the real
    // number, as in "Bike 0". The return keeps the figure and weapon out of the bike's picture.
    if (mountOpen) {
        const auto* bike = ctx.Find<Game::IMountState>();
        const int32_t tier = bike != nullptr ? bike->MountTier() : 0;
        // The bike as its tier draws it: the tier's own picture, the first tier's before any is reached.
        texture->Draw(Layer{"Bike " + std::to_string(tier), fmt::format("Bike_{}", std::clamp(tier, 1, 3)), 0.20f,
                            0.25f, 0.60f, 0.50f});
        return;
    }
    // A figure in the skin's colours: head, shirt, trousers.
    if (const SkinModel* skin = EquippedSkin(*player)) {
        const SkinStaticData& look = *skin->staticData;
        // Each part starts where the one above ends: 0.20 + 0.12 = 0.32 for the shirt, 0.32 + 0.28
        // = 0.60 for the trousers. All three are centred on 0.50, so a changed height or width
        // means moving its neighbours or its left edge.
        texture->Draw(Layer{"", "", 0.45f, 0.20f, 0.10f, 0.12f, look.skin});
        texture->Draw(Layer{"Skin " + look.key, "", 0.40f, 0.32f, 0.20f, 0.28f, look.shirt});
        texture->Draw(Layer{"", "", 0.41f, 0.60f, 0.18f, 0.30f, look.trousers});
    }
    const std::string* uid = player->GetWeaponKey();
    if (uid == nullptr || uid->empty())
        return;
    const Items::ItemModel& weapon = player->GetItem(*uid);
    const std::string& view = player->GetItemView(*uid);
    const bool inHand = weapon.staticData->melee || weapon.staticData->throwable;
    texture->Draw(
        Layer{"Weapon " + view, weapon.staticData->icon, inHand ? 0.58f : 0.55f, 0.38f, 0.18f, 0.12f});
    // The weapon's apparel hangs across the shirt, one band under another.
    float y = 0.33f;
    // Bands start at 0.33, 0.38, 0.43 and so on, each 0.04 high with a gap of 0.01. Five of them
    // end at 0.57, within the shirt; a sixth would reach 0.62, past its lower edge at 0.60.
    for (const auto& entry : weapon.staticData->apparels) {
        texture->Draw(Layer{"Apparel " + entry.first, "", 0.40f, y, 0.20f, 0.04f,
                            Engine::Color(0.2f, 0.2f, 0.2f, 1.0f)});
        y += 0.05f;
    }
}

}  // namespace Orvane::Features::Inventory
