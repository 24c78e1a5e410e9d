/*
 * Keeps the crew preview in step with the companions' crew and paints it into a shared render
 * texture. Run receives a view command: opening hooks the texture to the window's raw image and
 * then updates, updating rebuilds slotViews from the equipped crew slots, and closing empties
 * them. Draw works from slotViews, looking the companions and items up again by key to find their
 * sprites. The open flag gates both the rebuild and the drawing, so it has to be set before
 * UpdateView runs.
 */
#include "Features/Inventory/Private/CompanionsViewSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RawImage.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/UI/UIModule.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Features::Inventory {

using Companions::CompanionCrew;
using Companions::CompanionModel;
using Companions::CompanionSlotModel;
using Companions::CompanionsRenderTarget;

namespace {

using Layer = Engine::RenderTexture::Layer;

// Gives null when no render target is published, so callers that draw have to test the result
// first.
Engine::RenderTexture* Texture(Core::GameContext& ctx) {
    const auto* target = ctx.Find<CompanionsRenderTarget>();
    return target != nullptr ? target->texture : nullptr;
}

// The bin is searched by hash, and two different keys can share one. The found item's own key is
// therefore compared as well, and a mismatch counts as not found.
const Items::ItemStaticData* Item(Core::GameContext& ctx, const std::string& key) {
    Items::ItemStaticData* item = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(key), item) || item == nullptr ||
        item->key != key)
        return nullptr;
    return item;
}

// The sprite path of an icon key, as the layers draw sprites by path; empty for an unknown key.
std::string SpriteOf(Core::GameContext& ctx, const std::string& icon) {
    StatefulUISupport::IconData* data = nullptr;
    if (icon.empty() || !Core::TryGet(ctx.GetKeyBin<StatefulUISupport::IconData*>(), Core::StringHash(icon), data) ||
        data == nullptr)
        return {};
    return data->sprite;
}

}  // namespace

// Open is followed by UpdateView because Open itself only sets the flag and the image's texture;
// without the update the slots would stay as they were.
void CompanionsViewSubsystem::Run(CompanionsViewCommand command, Core::GameContext& ctx) {
    switch (command.type) {
        case CompanionViewCommandType::Open:
            Open(ctx);
            UpdateView(ctx);
            break;
        case CompanionViewCommandType::Update:
            UpdateView(ctx);
            break;
        case CompanionViewCommandType::Close:
            Close(ctx);
            break;
    }
}

void CompanionsViewSubsystem::Open(Core::GameContext& ctx) {
    // Set before the window is looked up, so the slots are still rebuilt and drawn when the early
    // return below is taken.
    open = true;
    auto* module = ctx.Find<UI::UIModule>();
    UI::BasePresenter* presenter = module != nullptr ? module->Get(WindowKey) : nullptr;
    if (presenter == nullptr || presenter->view == nullptr)
        return;
    if (auto* raw = presenter->view->gameObject().GetComponentInChildren<Engine::RawImage>(true))
        raw->texture = Texture(ctx);
}

void CompanionsViewSubsystem::UpdateView(Core::GameContext& ctx) {
    // Emptied first, so a slot that was unequipped since the last update, or whose companion is
    // unknown, leaves no figure behind.
    for (CompanionInventorySlot& slot : slotViews)
        slot = {};
    // Asked only while the window is open; a stray update leaves the stage empty.
    const CompanionCrew* crew = ctx.Find<CompanionCrew>();
    // The shorter of the two lists ends the loop: with five crew slots, those at index 3 and 4 are
    // not shown.
    if (open && crew != nullptr)
        for (std::size_t i = 0; i < crew->companionSlots.size() && i < slotViews.size(); ++i) {
            const CompanionSlotModel& slot = *crew->companionSlots[i];
            if (!slot.IsEquipped())
                continue;
            const CompanionModel* companion = crew->GetCompanion(slot.CompanionKey());
            if (companion == nullptr)
                continue;
            slotViews[i].companion = companion->Key();
            slotViews[i].view = companion->staticData->viewKey;
            // A companion whose weapon names no item stands unarmed.
            if (const Items::ItemStaticData* item = Item(ctx, companion->staticData->weaponViewKey))
                slotViews[i].weaponView = item->viewKey.empty() ? item->key : item->viewKey;
        }
    Draw(ctx);
}

void CompanionsViewSubsystem::Close(Core::GameContext& ctx) {
    open = false;
    for (CompanionInventorySlot& slot : slotViews)
        slot = {};
    if (Engine::RenderTexture* texture = Texture(ctx))
        texture->Clear();
}

void CompanionsViewSubsystem::Draw(Core::GameContext& ctx) {
    Engine::RenderTexture* texture = Texture(ctx);
    const CompanionCrew* crew = ctx.Find<CompanionCrew>();
    if (texture == nullptr)
        return;
    // Cleared before the checks below, so a closed window or a missing crew leaves a blank picture
    // instead of the previous one.
    texture->Clear();
    if (!open || crew == nullptr)
        return;
    // Three stand points side by side; each figure wears its portrait, its weapon at its right hand.
    for (std::size_t i = 0; i < slotViews.size(); ++i) {
        const CompanionInventorySlot& slot = slotViews[i];
        if (slot.companion.empty())
            continue;
        const CompanionModel* companion = crew->GetCompanion(slot.companion);
        // The stand points lie at x 0.08, 0.39 and 0.70 for slots 0, 1 and 2; the weapon is
        // shifted by 0.12, which gives 0.20, 0.51 and 0.82.
        const float x = 0.08f + 0.31f * static_cast<float>(i);
        texture->Draw(Layer{"Companion " + slot.companion + " " + slot.view,
                            companion != nullptr ? SpriteOf(ctx, companion->staticData->icon) : std::string(), x,
                            0.2f, 0.22f, 0.56f});
        if (slot.weaponView.empty())
            continue;
        // weaponView may hold the item's viewKey, which need not be its key in the bin, so the
        // item is found again through the companion's weaponViewKey.
        const Items::ItemStaticData* item = Item(ctx, companion != nullptr ? companion->staticData->weaponViewKey : "");
        texture->Draw(Layer{"Weapon " + slot.weaponView, item != nullptr ? SpriteOf(ctx, item->icon) : std::string(),
                            x + 0.12f, 0.5f, 0.14f, 0.2f});
    }
}

}  // namespace Orvane::Features::Inventory
