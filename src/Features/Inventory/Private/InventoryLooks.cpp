/*
 * Builds the object trees of the inventory window, the item window and the cells, toggles,
 * counters and rows that their containers repeat. The builders fill in no player data: they
 * register texts, images, buttons, containers and nested components under roles, and describe
 * which objects or colours go with which state. InventoryPresenter later finds the inventory parts
 * by those roles and switches them by setting states. A role or state that is renamed here
 * therefore has to be renamed in the presenter too. Sizes and offsets are in the panel's own
 * units, before the whole panel is scaled down.
 */
#include <string>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Inventory/Private/InventoryPresenter.h"
#include "Features/Inventory/Private/ItemPresenter.h"
#include "Game/UI/Layout.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::Inventory {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

// Both this and Shade are partly transparent, so what lies under the trash mark or the lock stays
// visible.
const Engine::Color Marked{0.85f, 0.15f, 0.15f, 0.45f};
const Engine::Color Shade{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color Fresh{0.25f, 0.75f, 0.35f, 1.0f};

// Creates a text with no content under its role and styles it in the common text colour. The
// presenter writes the content later, so a caption that is never set stays blank.
Engine::RichText& Caption(StatefulUI::ViewBuilder& view, TextRole role, const char* name,
                          Engine::Transform* parent, float size, bool centred = true) {
    Engine::RichText& text = view.Text(role, name, {}, parent);
    UI::Style(text, size, Looks::Text, centred);
    return text;
}

// The filled background doubles as the button's target graphic, and the caption is a plain label
// without a role, so it cannot be changed through the view. A button whose text varies gets an
// empty caption and a text of its own, as Upgrade does in BuildItemWindow.
Engine::Button& LabelledButton(StatefulUI::ViewBuilder& view, ButtonRole role, const char* name,
                               const char* caption, Engine::Transform* parent,
                               const Engine::Color& color = Looks::Accent) {
    Engine::Button& button = view.Button(role, name, parent);
    button.targetGraphic = &UI::Fill(button.gameObject(), color);
    UI::Label(button.transform(), caption, 24.0f, Looks::TextDark);
    return button;
}

// A small nested view that is shown in Active and hidden in Inactive.
void Marker(StatefulUI::ViewBuilder& view, InnerComponentRole role, const char* name, Engine::Vector2 anchor,
            Engine::Vector2 size, Engine::Vector2 offset, const Engine::Color& color, const char* text) {
    // The marker is a component of its own because its host may use Active and Inactive for
    // something else. In an item cell those two states show or hide the whole content, while the
    // NEW badge has to switch separately.
    StatefulUI::StatefulComponent& inner = view.Inner(role, name);
    Layout::Pin(inner.gameObject(), anchor, size, offset);
    StatefulUI::ViewBuilder marker(inner);
    Engine::GameObject& mark = marker.Panel("Mark");
    Layout::Stretch(mark);
    UI::Fill(mark, color);
    // A null text leaves a plain coloured mark, as the Mention markers have it.
    if (text != nullptr)
        UI::Label(mark.transform(), text, 16.0f, Looks::Text);
    UI::ShowIn(marker, StateRole::Active, StateRole::Inactive, mark);
}

// The windows are laid out for a large screen and shown smaller, so they fit a 1280 x 800 one.
void FitSmallScreen(Engine::Transform& panel) {
    // The inventory panel of 1820 x 1000 comes out at about 1201 x 660, and the item panel of 1400
    // x 940 at 924 x 620. A panel wider than about 1939 or taller than about 1212 would no longer
    // fit.
    panel.SetLocalScale({0.66f, 0.66f, 1.0f});
}

// Shared by the grid cells and the equipment slots, so a change here shows in both. The parts are
// split by what hides them: picture and texts sit under Content and vanish with the item, while
// the trash mark, the tap button and the two badges are outside it. That is why the presenter has
// to switch the badges off itself for an empty cell.
void BuildCell(StatefulUI::ViewBuilder& cell, Engine::Vector2 size) {
    Engine::GameObject& root = cell.root();
    Layout::Pin(root, Layout::TopLeft, size);
    // This fill belongs to the root and not to Content, so an empty cell still shows as a box in
    // the grid.
    UI::Fill(root, Looks::Row);
    // The rarity's colour goes with the item: an empty cell hides it.
    Engine::GameObject& content = cell.Panel("Content");
    Layout::Stretch(content);
    Engine::Image& background = cell.Image(ImageRole::Background, "Background", {}, &content.transform());
    background.color = Looks::Row;
    Layout::Stretch(background.gameObject());
    Engine::Image& icon = cell.Image(ImageRole::Icon, "Icon", {}, &content.transform());
    Layout::Stretch(icon.gameObject(), 18.0f);
    Engine::RichText& tier = Caption(cell, TextRole::Tier, "Tier", &content.transform(), 22.0f, false);
    Layout::Pin(tier.gameObject(), Layout::TopLeft, {60.0f, 30.0f}, {36.0f, -18.0f});
    Engine::RichText& level = Caption(cell, TextRole::Level, "Level", &content.transform(), 22.0f);
    // The level text takes its width from the cell, so a longer caption has the full 150 units in
    // the present cells.
    Layout::Pin(level.gameObject(), Layout::Bottom, {size.x, 30.0f}, {0.0f, 18.0f});
    StatefulUI::StatefulComponent& stars =
        cell.Inner(InnerComponentRole::Stars, "Stars", &content.transform());
    Layout::Pin(stars.gameObject(), Layout::Top, {60.0f, 16.0f}, {0.0f, -10.0f});
    // Stars has no picture of its own here. The state is registered because the presenter sets
    // Inactive on this component whenever it fills a cell.
    StatefulUI::ViewBuilder(stars).State(StateRole::Inactive);
    Engine::GameObject& trash = cell.Panel("Trash");
    Layout::Stretch(trash);
    UI::Fill(trash, Marked);
    // The button covers the whole cell and has no caption or fill, so the item is tapped anywhere
    // on its box. It stays present in an empty cell too, where the presenter gives it a handler
    // that does nothing.
    Engine::Button& tap = cell.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(tap.gameObject());
    // Mention and NewItem share the top right corner, so only one should be lit at a time.
    // SetupItemView sees to that: an item with a level may show Mention, one without may show NEW,
    // and the other is set to Inactive.
    Marker(cell, InnerComponentRole::Mention, "Mention", Layout::TopRight, {22.0f, 22.0f}, {-14.0f, -14.0f},
           Looks::Accent, nullptr);
    Marker(cell, InnerComponentRole::NewItem, "NewItem", Layout::TopRight, {52.0f, 22.0f}, {-30.0f, -14.0f},
           Fresh, "NEW");
    // Active shows an item, Inactive an empty cell; Recycle marks it for the trash, Default clears that.
    UI::ShowIn(cell, StateRole::Active, StateRole::Inactive, content);
    UI::ShowIn(cell, StateRole::Recycle, StateRole::Default, trash);
}

}  // namespace

void BuildInventoryItemCell(Engine::GameObject& root) {
    StatefulUI::ViewBuilder cell(root);
    BuildCell(cell, {150.0f, 150.0f});
}

// Two independent pairs of states work on the toggle. Active and Inactive recolour the background
// to show which filter is chosen; Main and Default choose between the ALL caption and the category
// icon. The presenter sets one state of each pair, so the chosen category is in Active and Default
// at once.
void BuildInventoryFilterToggle(Engine::GameObject& root) {
    StatefulUI::ViewBuilder toggle(root);
    Layout::Pin(root, Layout::TopLeft, {100.0f, 70.0f});
    Engine::Image& background = UI::Fill(root, Looks::Row);
    Engine::Image& icon = toggle.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(icon.gameObject(), 10.0f);
    Engine::Button& tap = toggle.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(tap.gameObject());
    for (const auto& [role, color] :
         {std::pair{StateRole::Active, Looks::Accent}, std::pair{StateRole::Inactive, Looks::Row}}) {
        // Adds a description to the state that recolours the root's fill when the state is set.
        // Both states need one: with Active alone, a toggle would keep the accent colour after
        // another filter is chosen.
        StatefulUI::StateDescription& fill =
            toggle.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
    // "All" carries a caption instead of a category icon.
    Engine::GameObject& all = toggle.Panel("All");
    Layout::Stretch(all);
    UI::Label(all.transform(), "ALL", 24.0f, Looks::Text);
    UI::ShowIn(toggle, StateRole::Main, StateRole::Default, all);
    // The same two states as above with their order swapped, so exactly one of caption and icon is
    // shown after either is set.
    UI::ShowIn(toggle, StateRole::Default, StateRole::Main, icon.gameObject());
}

void BuildInventoryCounter(Engine::GameObject& root) {
    StatefulUI::ViewBuilder counter(root);
    Layout::Pin(root, Layout::TopLeft, {230.0f, 46.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = counter.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {36.0f, 36.0f}, {26.0f, 0.0f});
    Engine::RichText& value = Caption(counter, TextRole::Value, "Value", nullptr, 26.0f, false);
    // The icon, 36 wide and pinned at the left, keeps the first 54 units; 168 of the counter's 230
    // remain for the number.
    Layout::Stretch(value.gameObject(), {.left = 54.0f, .right = 8.0f});
}

// Lays out three areas on one panel: the preview between two columns of equipment slots, the stat
// boxes below it, and counters, filters and item grid on the right. The right part begins at 860,
// past the last slot column and the last stat box. The containers start empty and are filled when
// the presenter binds.
void BuildInventoryWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1820.0f, 1000.0f});
    FitSmallScreen(*panel);
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 60.0f, 10.0f, 90.0f);
    UI::Label(header->transform(), "INVENTORY", 44.0f, Looks::Accent);
    Engine::Button& close = LabelledButton(view, ButtonRole::Close, "Close", "X", panel, Looks::Close);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});

    // The character's preview between the equipment slots.
    Engine::GameObject& preview = view.Panel("Preview", panel);
    Layout::Pin(preview, Layout::TopLeft, {420.0f, 600.0f}, {390.0f, -400.0f});
    UI::Fill(preview, Looks::RowInactive);
    Engine::GameObject& picture = view.Panel("Picture", &preview.transform());
    Layout::Stretch(picture);
    // The raw image is created without a texture; nothing in this builder gives it a picture.
    picture.AddComponent<Engine::RawImage>();
    struct SlotPlace {
        InnerComponentRole role;
        const char* name;
        Engine::Vector2 at;
    };
    // The presenter finds a slot by the role name in its static data, matched against the names of
    // the roles. A slot whose role is missing from this list is silently left out of the window.
    // Within a column the places are 160 apart, which leaves 10 units between boxes of 150.
    for (const SlotPlace& place : {SlotPlace{InnerComponentRole::Weapon, "Weapon", {95.0f, -200.0f}},
                                   SlotPlace{InnerComponentRole::HeadSlot, "HeadSlot", {95.0f, -360.0f}},
                                   SlotPlace{InnerComponentRole::BodySlot, "BodySlot", {95.0f, -520.0f}},
                                   SlotPlace{InnerComponentRole::HandsSlot, "HandsSlot", {685.0f, -200.0f}},
                                   SlotPlace{InnerComponentRole::FootsSlot, "FootsSlot", {685.0f, -360.0f}},
                                   SlotPlace{InnerComponentRole::Armor, "Armor", {685.0f, -520.0f}}}) {
        StatefulUI::StatefulComponent& slot = view.Inner(place.role, place.name, panel);
        StatefulUI::ViewBuilder builder(slot);
        Layout::Pin(slot.gameObject(), Layout::TopLeft, {150.0f, 150.0f}, place.at);
        UI::Fill(slot.gameObject(), Looks::Row);
        // The slot's own picture lies outside the nested item, so it does not depend on whether an
        // item is worn.
        Engine::Image& icon = builder.Image(ImageRole::SlotIcon, "SlotIcon");
        Layout::Stretch(icon.gameObject(), 30.0f);
        StatefulUI::StatefulComponent& item = builder.Inner(InnerComponentRole::Item, "Item");
        StatefulUI::ViewBuilder cell(item);
        BuildCell(cell, {150.0f, 150.0f});
        // BuildCell pins its root to the top left corner with a fixed size, so the stretch has to
        // come after it; the other way round the pin would win.
        Layout::Stretch(item.gameObject());
        // Only the sequence's role is registered here. The presenter plays it when a slot is due
        // to present its item.
        builder.Sequence(StatefulUI::SequenceRole::ItemPopUp, "ItemPopUp");
        Engine::GameObject& lock = builder.Panel("Lock");
        Layout::Stretch(lock);
        UI::Fill(lock, Shade);
        UI::Label(lock.transform(), "LOCKED", 20.0f, Looks::Text);
        // Equipped and Default decide on the item, Locked and Unlocked on the shade above it. The
        // pairs are separate, so setting the lock state does not touch the worn item.
        UI::ShowIn(builder, StateRole::Equipped, StateRole::Default, item.gameObject());
        UI::ShowIn(builder, StateRole::Locked, StateRole::Unlocked, lock);
    }

    struct StatPlace {
        InnerComponentRole role;
        const char* name;
        float x;
    };
    // The boxes are 180 wide and 190 apart. Title and icon are not fixed here: the presenter
    // writes them from its own table, which is keyed by the same four roles.
    for (const StatPlace& place : {StatPlace{InnerComponentRole::FirstStat, "FirstStat", 110.0f},
                                   StatPlace{InnerComponentRole::SecondStat, "SecondStat", 300.0f},
                                   StatPlace{InnerComponentRole::ThirdStat, "ThirdStat", 490.0f},
                                   StatPlace{InnerComponentRole::FourthStat, "FourthStat", 680.0f}}) {
        StatefulUI::StatefulComponent& box = view.Inner(place.role, place.name, panel);
        StatefulUI::ViewBuilder builder(box);
        Layout::Pin(box.gameObject(), Layout::TopLeft, {180.0f, 90.0f}, {place.x, -770.0f});
        UI::Fill(box.gameObject(), Looks::Row);
        Engine::Image& icon = builder.Image(ImageRole::Icon, "Icon");
        Layout::Pin(icon.gameObject(), Layout::Left, {40.0f, 40.0f}, {28.0f, 0.0f});
        Engine::RichText& title = Caption(builder, TextRole::Title, "Title", nullptr, 20.0f, false);
        // Title and value share the box by their insets: of the 90 units of height the title takes
        // 8 to 40 and the value 40 to 84, so the two lines meet without overlapping.
        Layout::Stretch(title.gameObject(), {.left = 56.0f, .top = 8.0f, .bottom = 50.0f});
        Engine::RichText& value = Caption(builder, TextRole::Value, "Value", nullptr, 28.0f, false);
        Layout::Stretch(value.gameObject(), {.left = 56.0f, .top = 40.0f, .bottom = 6.0f});
    }
    Engine::Button& stats = LabelledButton(view, ButtonRole::Stats, "Stats", "STATS", panel);
    Layout::Pin(stats.gameObject(), Layout::TopLeft, {200.0f, 60.0f}, {390.0f, -880.0f});

    StatefulUI::ContainerView& counters =
        view.Container(ContainerRole::Resources, "Resources", InventoryPresenter::CounterKey, panel);
    // The insets leave 920 units of width and 50 of height on the panel of 1820 x 1000. Three
    // counters of 230 with gaps of 14 need 718, so they fit in one row; a fifth counter would not,
    // as five need 1206.
    Layout::Stretch(counters.gameObject(), {.left = 860.0f, .top = 80.0f, .right = 40.0f, .bottom = 870.0f});
    Layout::Grid(counters.gameObject(), {230.0f, 46.0f}, {14.0f, 0.0f});
    StatefulUI::ContainerView& filters =
        view.Container(ContainerRole::Filters, "Filters", InventoryPresenter::FilterKey, panel);
    // The height left is exactly the 70 of one row. Seven toggles of 100 with gaps of 12 need 772
    // of the 920 units, and an eighth would still fit at 884.
    Layout::Stretch(filters.gameObject(), {.left = 860.0f, .top = 140.0f, .right = 40.0f, .bottom = 790.0f});
    Layout::Grid(filters.gameObject(), {100.0f, 70.0f}, {12.0f, 0.0f});
    StatefulUI::ContainerView& grid =
        view.Container(ContainerRole::Inventory, "Inventory", InventoryPresenter::CellKey, panel);
    // An area of 920 x 660 is left. Five cells of 150 with gaps of 14 take 806 and a sixth would
    // need 970, so a row holds five; four rows take 642 in height.
    Layout::Stretch(grid.gameObject(), {.left = 860.0f, .top = 230.0f, .right = 40.0f, .bottom = 110.0f});
    Layout::Grid(grid.gameObject(), {150.0f, 150.0f}, {14.0f, 14.0f});

    // The role Recycle names two things: this button, which switches trash mode, and the window
    // state that mode sets. The button has no state of its own and stays visible in both modes, as
    // it is also the way out.
    Engine::Button& trash = LabelledButton(view, ButtonRole::Recycle, "Recycle", "TRASH", panel);
    Layout::Pin(trash.gameObject(), Layout::BottomRight, {200.0f, 60.0f}, {-140.0f, 60.0f});
    Engine::Button& select = LabelledButton(view, ButtonRole::Select, "Select", "SELECT ALL", panel);
    Layout::Pin(select.gameObject(), Layout::BottomRight, {220.0f, 60.0f}, {-370.0f, 60.0f});
    Engine::Button& disassemble =
        LabelledButton(view, ButtonRole::Disassemble, "Disassemble", "DISASSEMBLE", panel, Looks::Close);
    Layout::Pin(disassemble.gameObject(), Layout::BottomRight, {240.0f, 60.0f}, {-610.0f, 60.0f});
    // Unlike the two buttons before it, Mount is not tied to a state here. The presenter shows or
    // hides it directly, since that depends on more than trash mode.
    Engine::Button& mount = LabelledButton(view, ButtonRole::Mount, "Mount", "BIKE", panel);
    Layout::Pin(mount.gameObject(), Layout::BottomLeft, {200.0f, 60.0f}, {960.0f, 60.0f});
    // Select and Disassemble make sense only while items are being picked for the trash, so
    // Default hides them again.
    UI::ShowIn(view, StateRole::Recycle, StateRole::Default, select.gameObject());
    UI::ShowIn(view, StateRole::Recycle, StateRole::Default, disassemble.gameObject());
}

// Value and Description occupy the same place at the right of the row, and the states Unlocked and
// Locked decide which one is seen. The title ends at 290 of the 620 units, just before that place
// begins at 300.
void BuildItemStatRow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder row(root);
    Layout::Pin(root, Layout::TopLeft, {620.0f, 56.0f});
    Engine::Image& background = UI::Fill(root, Looks::Row);
    Engine::Image& icon = row.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {40.0f, 40.0f}, {28.0f, 0.0f});
    Engine::RichText& title = Caption(row, TextRole::Title, "Title", nullptr, 20.0f, false);
    Layout::Stretch(title.gameObject(), {.left = 56.0f, .right = 330.0f});
    Engine::RichText& value = Caption(row, TextRole::Value, "Value", nullptr, 20.0f, false);
    Layout::Stretch(value.gameObject(), {.left = 300.0f, .right = 10.0f});
    Engine::RichText& unlocks = Caption(row, TextRole::Description, "Description", nullptr, 18.0f, false);
    Layout::Stretch(unlocks.gameObject(), {.left = 300.0f, .right = 10.0f});
    for (const auto& [role, color] :
         {std::pair{StateRole::Unlocked, Looks::Row}, std::pair{StateRole::Locked, Looks::RowInactive}}) {
        // Each state carries the colour for the same background, so a reused row gets the right
        // one whichever state it had before.
        StatefulUI::StateDescription& fill =
            row.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
    // The pair is given in opposite order for the two texts. If one of the calls were dropped,
    // both texts could be drawn over each other.
    UI::ShowIn(row, StateRole::Locked, StateRole::Unlocked, unlocks.gameObject());
    UI::ShowIn(row, StateRole::Unlocked, StateRole::Locked, value.gameObject());
}

// Here the states change the background colour alone; icon and title stay visible in an inactive
// row.
void BuildItemPerkRow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder row(root);
    Layout::Pin(root, Layout::TopLeft, {620.0f, 44.0f});
    Engine::Image& background = UI::Fill(root, Looks::Row);
    Engine::Image& icon = row.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {24.0f, 24.0f}, {20.0f, 0.0f});
    Engine::RichText& title = Caption(row, TextRole::Title, "Title", nullptr, 18.0f, false);
    Layout::Stretch(title.gameObject(), {.left = 44.0f, .right = 10.0f});
    for (const auto& [role, color] :
         {std::pair{StateRole::Active, Looks::Row}, std::pair{StateRole::Inactive, Looks::RowInactive}}) {
        StatefulUI::StateDescription& fill =
            row.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
}

// The fitted mod is a smaller view than BuildCell makes: an icon and a level, without tier, stars
// or trash mark. Code that fills item cells by role cannot expect those parts here.
void BuildItemModSlot(Engine::GameObject& root) {
    StatefulUI::ViewBuilder slot(root);
    Layout::Pin(root, Layout::TopLeft, {120.0f, 120.0f});
    // Registered as an image with a role, unlike the plain fills of the rows, so it can be
    // recoloured through the view.
    Engine::Image& background = slot.Image(ImageRole::Background, "Background");
    background.color = Looks::Row;
    Layout::Stretch(background.gameObject());
    Engine::Image& icon = slot.Image(ImageRole::SlotIcon, "SlotIcon");
    Layout::Stretch(icon.gameObject(), 28.0f);
    StatefulUI::StatefulComponent& item = slot.Inner(InnerComponentRole::Item, "Item");
    Layout::Stretch(item.gameObject());
    StatefulUI::ViewBuilder fitted(item);
    Engine::Image& modIcon = fitted.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(modIcon.gameObject(), 14.0f);
    Engine::RichText& level = Caption(fitted, TextRole::Level, "Level", nullptr, 18.0f);
    Layout::Pin(level.gameObject(), Layout::Bottom, {120.0f, 26.0f}, {0.0f, 14.0f});
    Engine::Button& tap = slot.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(tap.gameObject());
    Marker(slot, InnerComponentRole::Mention, "Mention", Layout::TopRight, {22.0f, 22.0f}, {-12.0f, -12.0f},
           Looks::Accent, nullptr);
    // The slot icon is not bound to a state, so it stays in place behind or without a fitted mod.
    UI::ShowIn(slot, StateRole::Equipped, StateRole::Default, item.gameObject());
}

// Puts the item's card on the left, its stats and perks in the middle and the mod slots on the
// right, with the buttons along the bottom. The card's parts are placed one below another with
// fixed offsets, so making one taller means moving those beneath it.
void BuildItemWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1400.0f, 940.0f});
    FitSmallScreen(*panel);
    Engine::Button& close = LabelledButton(view, ButtonRole::Close, "Close", "X", panel, Looks::Close);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});

    // The item's card on the left.
    Engine::Image& background = view.Image(ImageRole::Background, "Background", {}, panel);
    background.color = Looks::Row;
    Layout::Pin(background.gameObject(), Layout::TopLeft, {300.0f, 300.0f}, {190.0f, -190.0f});
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, panel);
    Layout::Pin(icon.gameObject(), Layout::TopLeft, {240.0f, 240.0f}, {190.0f, -190.0f});
    Engine::RichText& tier = Caption(view, TextRole::Tier, "Tier", panel, 32.0f, false);
    Layout::Pin(tier.gameObject(), Layout::TopLeft, {100.0f, 40.0f}, {100.0f, -70.0f});
    StatefulUI::StatefulComponent& stars = view.Inner(InnerComponentRole::Stars, "Stars", panel);
    Layout::Pin(stars.gameObject(), Layout::TopLeft, {100.0f, 20.0f}, {190.0f, -60.0f});
    // As in the cells, the state is registered without any effect, so that it exists when it is
    // set.
    StatefulUI::ViewBuilder(stars).State(StateRole::Inactive);
    Marker(view, InnerComponentRole::Mention, "Mention", Layout::TopLeft, {26.0f, 26.0f}, {325.0f, -55.0f},
           Looks::Accent, nullptr);
    Engine::Image& detail = view.Image(ImageRole::Detail, "Detail", {}, panel);
    Layout::Pin(detail.gameObject(), Layout::TopLeft, {300.0f, 8.0f}, {190.0f, -348.0f});
    Engine::RichText& title = Caption(view, TextRole::Title, "Title", panel, 34.0f);
    Layout::Pin(title.gameObject(), Layout::TopLeft, {300.0f, 44.0f}, {190.0f, -385.0f});
    Engine::RichText& rarity = Caption(view, TextRole::Rarity, "Rarity", panel, 24.0f);
    Layout::Pin(rarity.gameObject(), Layout::TopLeft, {300.0f, 34.0f}, {190.0f, -425.0f});
    Engine::RichText& level = Caption(view, TextRole::Level, "Level", panel, 26.0f);
    Layout::Pin(level.gameObject(), Layout::TopLeft, {300.0f, 36.0f}, {190.0f, -465.0f});
    Engine::RichText& description = Caption(view, TextRole::Description, "Description", panel, 20.0f, false);
    // Description and ability text are the two captions with free wording. They wrap within the
    // card's width of 300 instead of running on into the stats column.
    description.SetWordWrapping(true);
    Layout::Pin(description.gameObject(), Layout::TopLeft, {300.0f, 110.0f}, {190.0f, -545.0f});
    Engine::RichText& ability =
        Caption(view, TextRole::AbilityDescription, "AbilityDescription", panel, 20.0f, false);
    ability.SetWordWrapping(true);
    Layout::Pin(ability.gameObject(), Layout::TopLeft, {300.0f, 90.0f}, {190.0f, -660.0f});

    // The numbers on the right.
    StatefulUI::ContainerView& stats =
        view.Container(ContainerRole::Stats, "Stats", ItemPresenter::StatRowKey, panel);
    // The area is 630 x 360. Rows of 620 x 56 with gaps of 6 fit five times in its height, taking
    // 304; a sixth would need 366.
    Layout::Stretch(stats.gameObject(), {.left = 400.0f, .top = 100.0f, .right = 370.0f, .bottom = 480.0f});
    Layout::Column(stats.gameObject(), 6.0f);
    StatefulUI::ContainerView& perks =
        view.Container(ContainerRole::Perks, "Perks", ItemPresenter::PerkRowKey, panel);
    // Of the panel's height 310 units remain. Six perk rows of 44 with gaps of 4 take 284 and a
    // seventh would need 332.
    Layout::Stretch(perks.gameObject(), {.left = 400.0f, .top = 480.0f, .right = 370.0f, .bottom = 150.0f});
    Layout::Column(perks.gameObject(), 4.0f);
    // The worn weapon's mod slots, in state Item.
    Engine::GameObject& mods = view.Panel("Mods", panel);
    Layout::Stretch(mods, {.left = 1060.0f, .top = 100.0f, .right = 40.0f, .bottom = 300.0f});
    StatefulUI::ContainerView& slots =
        view.Container(ContainerRole::Items, "Items", ItemPresenter::ModSlotKey, &mods.transform());
    // The container fills the Mods panel, which is 300 x 540. Slots of 120 with gaps of 16 go two
    // to a row, taking 256, and four rows take 528.
    Layout::Stretch(slots.gameObject());
    Layout::Grid(slots.gameObject(), {120.0f, 120.0f}, {16.0f, 16.0f});
    // Two calls are needed because the panel is hidden by two states: Item shows it, while both
    // Default and Equipped hide it.
    UI::ShowIn(view, StateRole::Item, StateRole::Default, mods);
    UI::ShowIn(view, StateRole::Item, StateRole::Equipped, mods);

    Engine::Button& equip = LabelledButton(view, ButtonRole::Equip, "Equip", "EQUIP", panel);
    Layout::Pin(equip.gameObject(), Layout::BottomLeft, {240.0f, 70.0f}, {190.0f, 70.0f});
    // Equip and unequip are one button under one role. In Equipped this panel covers the EQUIP
    // caption, so a click handler has to look at the item to know which of the two is meant.
    Engine::GameObject& unequip = view.Panel("Unequip", &equip.transform());
    Layout::Stretch(unequip);
    UI::Fill(unequip, Looks::Row);
    UI::Label(unequip.transform(), "UNEQUIP", 24.0f, Looks::Text);
    UI::ShowIn(view, StateRole::Equipped, StateRole::Default, unequip);
    Engine::Button& upgrade = LabelledButton(view, ButtonRole::Upgrade, "Upgrade", "", panel);
    Layout::Pin(upgrade.gameObject(), Layout::BottomLeft, {300.0f, 100.0f}, {560.0f, 80.0f});
    // The changing cost takes the place of the button's fixed caption. Caption styles it in the
    // common light text colour, so the dark one for the accent background has to be set
    // afterwards.
    Engine::RichText& cost = Caption(view, TextRole::UpgradeCost, "UpgradeCost", &upgrade.transform(), 22.0f);
    cost.color = Looks::TextDark;
    Layout::Stretch(cost.gameObject());
    Engine::Button& upgrades = LabelledButton(view, ButtonRole::Upgrades, "Upgrades", "UPGRADE MAX", panel);
    Layout::Pin(upgrades.gameObject(), Layout::BottomLeft, {240.0f, 70.0f}, {860.0f, 70.0f});
    // The caption says RESET but the role is Recycle, so that is the role to look it up by.
    Engine::Button& reset =
        LabelledButton(view, ButtonRole::Recycle, "Recycle", "RESET", panel, Looks::Close);
    Layout::Pin(reset.gameObject(), Layout::BottomRight, {200.0f, 70.0f}, {-140.0f, 70.0f});
    // Registers the four ability states even where nothing hangs on them: AbilityUnlocked and
    // AbilityLocked change nothing in this layout, HasAbility and NoAbility get the ability text
    // below.
    for (StateRole role :
         {StateRole::HasAbility, StateRole::NoAbility, StateRole::AbilityUnlocked, StateRole::AbilityLocked})
        view.State(role);
    UI::ShowIn(view, StateRole::HasAbility, StateRole::NoAbility, ability.gameObject());
}

}  // namespace Orvane::Features::Inventory
