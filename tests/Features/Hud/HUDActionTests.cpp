/*
 * Checks the two action slots of the display and the registry that supplies their icons. The slot
 * tests bind a display built from its template to a context, add and remove action pointers in the
 * context's bin, and then read the slot's state, icon and the effect of a tap. A tap reaches a
 * Target, which writes its name and the number of queued sounds into a shared journal. The
 * remaining tests load icon assets through IconsDataProvider, look keys up by their hash, and
 * check disposal, repeated keys and assets that must be refused.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Log.h"
#include "Engine/Rendering/SpriteResources.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Sounds/SoundCommands.h"
#include "Game/Keys/IconKeys.h"
#include "Game/UI/IconsDataProvider.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UiConstants.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/AssetFolder.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Hud {

// The display is built of the window kit throughout.
using namespace UI;
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StateRole;
using StatefulUISupport::IconData;

// Writes down which action the player tapped and what was queued before it.
class Target final : public IOnHudAction {
public:
    explicit Target(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(name) {}
    void OnHudAction(Core::GameContext& ctx) override {
        // The count is read at the moment the action runs. No test empties the sound bin, so the
        // first tap gives "after 1 sounds" and each later one adds one, which shows that the click
        // sound is queued before the action is called.
        journal_.push_back(name_ + " after " +
                           std::to_string(ctx.GetBin<Sounds::PlaySoundCommand>().elems.length) + " sounds");
    }

private:
    // A reference to the fixture's journal, so all targets write into the same list and Tap can
    // see every one that answered.
    std::vector<std::string>& journal_;
    std::string name_;
};

// Holds everything the slots point at: the icons, the action configuration, the targets and the
// context. Members are destroyed in reverse order, so slots goes first and ctx outlives all the
// other members declared here.
class HUDActionSlotsTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::AssetDatabase::InitShipped();
        // The bin keeps the addresses of the vector's elements, so icons must not grow or be
        // reassigned once this loop has run.
        for (IconData& icon : icons)
            Core::Add(ctx.GetKeyBin<IconData*>(), Core::StringHash(icon.key), &icon);
        // Only these three types get an icon. Heist is left out on purpose, because a later test
        // relies on its missing entry.
        actions[HUDActionType::Business].icon = "Bank_Icon";
        actions[HUDActionType::Dialogue].icon = "Backpack_icon";
        actions[HUDActionType::Drive].icon = "Gem_icon";
        ctx.Set<ActionsConfig>(&actions);
        // The template has to be registered under its name before Instantiate can build the
        // display from it.
        Engine::Templates::Register(HUDActionSlotsTemplate, BuildHUDActionSlots);
        Engine::GameObject* root = Engine::Templates::Instantiate(HUDActionSlotsTemplate);
        display = root->GetComponent<StatefulUI::StatefulComponent>();
        drive = display->GetInnerComponent(InnerComponentRole::Mount);
        action = display->GetInnerComponent(InnerComponentRole::Action);
        // Bound last, when the icons, the configuration and the display are all in place.
        slots.Bind(ctx, *display);
    }
    void TearDown() override {
        // Unbinding comes before the base class's teardown, so the slots let go of the context and
        // the display first.
        slots.Unbind();
        Core::AssetObjects::Clear();
        SceneTest::TearDown();
    }

    // An empty icon, the default, leaves the action with the icon of its type; any key that is not
    // blank replaces it. The action holds a raw pointer to its target, which the fixture owns.
    HUDAction Make(HUDActionType type, const std::string& name, std::string icon = {}) {
        // Each target sits behind its own unique_ptr, so its address stays the same when the
        // vector grows.
        targets.push_back(std::make_unique<Target>(journal, name));
        return HUDAction(type, targets.back().get(), ctx, std::move(icon));
    }
    // The bin stores the address of the caller's action and no copy, so Withdraw must be given the
    // same object.
    void Offer(HUDAction& a) { Core::Add(ctx.GetBin<HUDAction*>(), &a); }
    void Withdraw(HUDAction& a) { Core::Remove(ctx.GetBin<HUDAction*>(), &a); }
    // What one tap of the slot's button did.
    std::string Tap(StatefulUI::StatefulComponent* slot) {
        // Emptied first, so the journal holds the answers to this tap alone.
        journal.clear();
        // Invokes the listeners directly instead of pressing the button, which is why a tap also
        // works on a hidden slot.
        slot->GetButton(ButtonRole::ItemAction)->Button->onClick.Invoke();
        // Exactly one answer returns its text. Otherwise the count comes back, so a slot that kept
        // an old listener beside the new one would read "taps: 2" and one with no listener "taps:
        // 0".
        return journal.size() == 1 ? journal[0] : "taps: " + std::to_string(journal.size());
    }
    static std::string State(StatefulUI::StatefulComponent* slot) {
        // An empty history means that no state was ever set on the slot, which is not the same as
        // being set to Inactive.
        if (slot->StateHistory.empty())
            return "template";
        return slot->StateHistory.back() == static_cast<int32_t>(StateRole::Active) ? "Active" : "Inactive";
    }
    static std::string Icon(StatefulUI::StatefulComponent* slot) {
        return slot->GetImage(ImageRole::Icon)->Image->sprite;
    }
    // Asks for activity in the whole hierarchy, so a button under a switched-off parent counts as
    // not shown.
    static bool Shown(StatefulUI::StatefulComponent* slot) {
        return slot->GetButton(ButtonRole::ItemAction)->Button->gameObject().activeInHierarchy();
    }

    Core::GameContext ctx;
    ActionsConfig actions;
    // The first three are the icons of the configured types. Lab_Icon belongs to none of them, so
    // seeing it proves that an action's own key was used.
    std::vector<IconData> icons{{"Bank_Icon", "UI/Icons/All/Bank_Icon"},
                                {"Backpack_icon", "UI/Icons/All/Backpack_icon"},
                                {"Gem_icon", "UI/Icons/All/Gem_icon"},
                                {"Lab_Icon", "UI/Icons/All/Lab_Icon"}};
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Target>> targets;
    StatefulUI::StatefulComponent* display = nullptr;
    StatefulUI::StatefulComponent* drive = nullptr;
    StatefulUI::StatefulComponent* action = nullptr;
    HUDActionSlots slots;
};

TEST_F(HUDActionSlotsTest, TheActionSlotShowsTheLongestOfferedActionUntilNoneIsLeft) {
    // Binding to an empty bin has already set the action slot to Inactive, while the drive slot
    // has had no state set at all.
    EXPECT_EQ(State(action), "Inactive");
    EXPECT_FALSE(Shown(action));
    EXPECT_EQ(State(drive), "template");
    EXPECT_FALSE(Shown(drive)) << "the template shows no drive slot before a drive action";

    HUDAction business = Make(HUDActionType::Business, "business");
    HUDAction dialogue = Make(HUDActionType::Dialogue, "dialogue");
    Offer(business);
    Offer(dialogue);
    EXPECT_EQ(State(action), "Active");
    EXPECT_TRUE(Shown(action));
    EXPECT_EQ(Tap(action), "business after 1 sounds") << "the new one waits behind the older one";
    EXPECT_EQ(Icon(action), "UI/Icons/All/Bank_Icon");

    // Removing the action in front moves the slot on to the next oldest one, with both its icon
    // and its target.
    Withdraw(business);
    EXPECT_EQ(State(action), "Active");
    EXPECT_EQ(Tap(action), "dialogue after 2 sounds");
    EXPECT_EQ(Icon(action), "UI/Icons/All/Backpack_icon");

    // This action has the type of the withdrawn one but stands behind dialogue, so neither its
    // coming nor its going may change the slot.
    HUDAction second = Make(HUDActionType::Business, "second");
    Offer(second);
    Withdraw(second);
    EXPECT_EQ(Tap(action), "dialogue after 3 sounds") << "removing the second keeps the first";

    Withdraw(dialogue);
    EXPECT_EQ(State(action), "Inactive");
    EXPECT_FALSE(Shown(action));
    EXPECT_EQ(Tap(action), "dialogue after 4 sounds") << "the hidden slot keeps its listener";
    EXPECT_EQ(State(drive), "template") << "other actions never touch the drive slot";
}

TEST_F(HUDActionSlotsTest, TheDriveSlotBindsTheNewestDriveActionAndStaysShownWhenItGoes) {
    HUDAction ride = Make(HUDActionType::Drive, "ride");
    // Both actions are of type Drive, so leave brings its own icon key to make the change visible
    // in the image as well as in the tap.
    HUDAction leave = Make(HUDActionType::Drive, "leave", "Lab_Icon");
    Offer(ride);
    EXPECT_EQ(State(drive), "Active");
    EXPECT_EQ(Tap(drive), "ride after 1 sounds");
    EXPECT_EQ(Icon(drive), "UI/Icons/All/Gem_icon");

    // Riding offers the leave action before it takes the ride action away.
    Offer(leave);
    // The ride action is no longer the one bound, so taking it away must leave the slot on leave.
    Withdraw(ride);
    EXPECT_EQ(Tap(drive), "leave after 2 sounds");
    EXPECT_EQ(Icon(drive), "UI/Icons/All/Lab_Icon");
    Withdraw(leave);
    EXPECT_EQ(State(drive), "Active");
    EXPECT_TRUE(Shown(drive));
    EXPECT_EQ(Tap(drive), "leave after 3 sounds") << "bound to the removed one until the next drive action";
    EXPECT_EQ(State(action), "Inactive") << "drive actions never touch the action slot";
    EXPECT_EQ(ctx.GetBin<Sounds::PlaySoundCommand>().elems.data[0].key, "UI_Close");
}

TEST_F(HUDActionSlotsTest, ABlankIconKeyTakesTheIconOfTheActionsType) {
    // An empty string, a space and a tab with a space all count as no key.
    for (const char* blank : {"", " ", "\t "}) {
        HUDAction business = Make(HUDActionType::Business, "business", blank);
        EXPECT_FALSE(business.overrideIcon);
        Offer(business);
        EXPECT_EQ(Icon(action), "UI/Icons/All/Bank_Icon");
        // Withdrawn before the loop body ends, because the bin holds the address of this local
        // action.
        Withdraw(business);
    }
    HUDAction own = Make(HUDActionType::Business, "own", "Lab_Icon");
    EXPECT_TRUE(own.overrideIcon);
    Offer(own);
    EXPECT_EQ(Icon(action), "UI/Icons/All/Lab_Icon");
    Withdraw(own);

    HUDAction heist = Make(HUDActionType::Heist, "heist");
    // The bin is empty before this, so heist would be the action to show. The icon lookup happens
    // inside the add, which is why the exception comes out of Offer itself.
    EXPECT_THROW(Offer(heist), std::out_of_range) << "a type without an icon entry is a configuration fault";
}

TEST_F(HUDActionSlotsTest, ActionsInTheBinBeforeBindingShowFromTheNextChange) {
    slots.Unbind();
    HUDAction dialogue = Make(HUDActionType::Dialogue, "dialogue");
    Offer(dialogue);
    slots.Bind(ctx, *display);
    // Bind does not look at what the bin already holds, so the waiting dialogue stays unseen for
    // now.
    EXPECT_EQ(State(action), "Inactive");
    HUDAction business = Make(HUDActionType::Business, "business");
    Offer(business);
    // The new action triggers a look at the whole bin, and dialogue wins because it was offered
    // first.
    EXPECT_EQ(Tap(action), "dialogue after 1 sounds");
}

TEST(IconsDataProvider, TheShippedRegistryHoldsEveryIconKeyWithASpriteThatLoads) {
    Engine::AssetDatabase::InitShipped();
    Core::GameContext ctx;
    IconsDataProvider provider;
    // Hands the provider its data directly; the other tests name an asset and leave the loading to
    // Provide.
    provider.ReadData(Engine::AssetDatabase::Main().Root("UI/IconsDataProvider"));
    provider.Provide(ctx).GetResult();
    EXPECT_EQ(ctx.Find<IconsDataProvider>(), &provider);
    const StatefulUISupport::IconRegistry& registry = ctx.GetKeyBin<IconData*>();
    // Capturing starts before the lookups, so the error count below covers every key of the loop.
    Tests::LogCapture log;
    for (const std::string& key : Keys::IconKeys::GetNames()) {
        const Engine::Sprite* sprite = StatefulUISupport::GetIcon(registry, key);
        ASSERT_NE(sprite, nullptr) << key;
        // Comparing the name catches a key that is registered with another key's sprite, which a
        // null check would let through.
        EXPECT_EQ(sprite->name, key);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // Dispose has to undo all of Provide: the data, the registered keys and the provider's own
    // entry in the context.
    provider.Dispose(ctx);
    EXPECT_EQ(provider.data, nullptr);
    EXPECT_EQ(StatefulUISupport::GetIcon(ctx.GetKeyBin<IconData*>(), "Bucks_icon"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).back(), "No icon is registered under the key Bucks_icon");
    EXPECT_EQ(ctx.Find<IconsDataProvider>(), nullptr);
    Core::AssetObjects::Clear();
}

// Every string under a field whose name speaks of an icon ("icon", "Icon", "bigIcon", "iconKey"), at
// any depth, with the file that names it.
void CollectIconKeys(const Engine::AssetNode& node, const std::string& file,
                     std::vector<std::string>& found) {
    if (node.IsArray()) {
        for (const Engine::AssetNode& element : node.Elements())
            CollectIconKeys(element, file, found);
        return;
    }
    if (!node.IsObject())
        return;
    for (const auto& [name, value] : node.Members()) {
        // Lower-casing a copy lets one search match "icon", "bigIcon" and "iconKey" alike.
        std::string lower = name;
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower.find("icon") != std::string::npos && value.IsString()) {
            if (!value.AsString().empty())
                found.push_back(file + ": " + value.AsString());
        } else {
            // An icon field that holds an object or an array instead of a string is searched like
            // any other field.
            CollectIconKeys(value, file, found);
        }
    }
}

TEST(IconsDataProvider, EveryIconKeyTheShippedAssetsNameIsRegistered) {
    const std::filesystem::path folder = Engine::AssetDatabase::DefaultDirectory();
    Engine::AssetDatabase::InitMain(folder.string());
    Core::GameContext ctx;
    IconsDataProvider provider;
    provider.asset = "UI/IconsData";
    provider.Provide(ctx).GetResult();
    std::vector<std::string> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
        // The first part of the relative path decides, so everything below the Sprites folder is
        // left out along with files that are not JSON.
        if (entry.path().extension() != ".json" || *relative.begin() == "Sprites")
            continue;
        std::string key = relative.string();
        // Cuts the five characters of ".json", so "UI/IconsData.json" becomes the key
        // "UI/IconsData".
        key.resize(key.size() - 5);
        // The registry is the list the others are checked against, so it is not searched itself.
        if (key == "UI/IconsData")
            continue;
        CollectIconKeys(Engine::AssetDatabase::Main().Root(key), key, named);
    }
    for (const std::string& line : named) {
        // Takes the key back out of the entry: "A/B: Gem_icon" splits after the first ": " and
        // gives "Gem_icon". The whole entry is still printed on failure, to name the asset.
        const std::string key = line.substr(line.find(": ") + 2);
        EXPECT_TRUE(Core::Has(ctx.GetKeyBin<IconData*>(), Core::StringHash(key))) << line;
    }
    provider.Dispose(ctx);
    Core::AssetObjects::Clear();
}

TEST(IconsDataProvider, AKeyGivenTwiceKeepsItsFirstSpriteAndABadAssetFailsTheStartUp) {
    Tests::AssetFolder assets;
    // One asset repeats a key, one is a sprite description with no icon list, and one has an icon
    // without a sprite path. The key "Missing" used below is never written.
    assets
        .Write("Icons",
               R"({"data": [{"key": "Gem", "sprite": "UI/A/Gem"}, {"key": "Gem", "sprite": "UI/B/Gem"}]})")
        .Write("NotIcons",
               R"({"kind": "sprite", "texture": "x.png", "rect": {"x": 0, "y": 0, "width": 1, "height": 1}})")
        .Write("NoSprite", R"({"data": [{"key": "Gem", "sprite": ""}]})")
        .Open();
    Core::GameContext ctx;
    IconsDataProvider provider;
    provider.asset = "Icons";
    provider.Provide(ctx).GetResult();
    IconData* gem = nullptr;
    ASSERT_TRUE(Core::TryGet(ctx.GetKeyBin<IconData*>(), Core::StringHash("Gem"), gem));
    EXPECT_EQ(gem->sprite, "UI/A/Gem");
    provider.Dispose(ctx);

    for (const char* bad : {"NotIcons", "NoSprite", "Missing"}) {
        IconsDataProvider failing;
        failing.asset = bad;
        // The exception may come from Provide or be handed on by GetResult, so both calls stand
        // inside the check.
        EXPECT_THROW(failing.Provide(ctx).GetResult(), std::exception) << bad;
    }
}

}  // namespace
}  // namespace Orvane::Features::Hud
