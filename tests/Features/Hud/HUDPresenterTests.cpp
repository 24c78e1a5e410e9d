/*
 * Checks the main display in a booted game: currency row, badge markers, elements hidden until
 * they are unlocked, buttons, the ad offer and the special offer. Each test opens the display,
 * changes a model or saved data, and reads the live view to see that it followed. Some values are
 * set before opening instead, to check what the display takes over when it binds. Presses are
 * judged by the sounds and pop-ups they leave in the context's bins, so those are emptied before a
 * press whose results are counted.
 */
#include "Features/Hud/HUDPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/KeyBin.h"
#include "Engine/UI/Graphic.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/House/HouseRepository.h"
#include "Features/Notifications/ANotification.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/UI/BootedUI.h"
#include "Game/CheatVariables.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"

namespace Orvane::Features::Hud {

// The display is built of the window kit throughout.
using namespace UI;
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;

// The base fixture supplies the booted ui, ctx and game; the helpers here read the display and the
// badges.
class HUDPresenterTest : public Tests::BootedUI {
protected:
    // Returns void because ASSERT_TRUE leaves the function by a plain return.
    void OpenHUD() {
        ui->Open(HUDPresenter::WindowKey);
        ASSERT_TRUE(ui->Get(HUDPresenter::WindowKey)->Opened);
    }
    // Goes through the presenter's current view at each call, so the tests call OpenHUD before
    // using it.
    StatefulComponent& Display() { return *ui->Get(HUDPresenter::WindowKey)->view->view; }
    // With Unknown as the marker the result is the state of the element itself, otherwise that of
    // the marker inside it. A part that is not there gives "(missing)", so the comparison fails
    // with a readable text instead of following a null pointer.
    std::string StateOf(InnerComponentRole element, InnerComponentRole marker) {
        StatefulComponent* view = Display().GetInnerComponent(element);
        if (view != nullptr && marker != InnerComponentRole::Unknown)
            view = view->GetInnerComponent(marker);
        return view != nullptr ? StatefulUI::CaptureView(*view).state() : "(missing)";
    }
    // Dereferences the looked-up badge at once, so the key must already have one in the bin.
    Notifications::ANotification& Badge(int32_t key) {
        return *Core::Get(ctx->GetKeyBin<Notifications::ANotification*>(), key);
    }
    // Reads the row's live instance, so it sees changes made after an earlier capture was taken.
    // The index follows the order of the row: 0 money, 1 tokens, 2 gems.
    std::string Currency(int32_t index) {
        StatefulUI::ContainerReference* row = Display().GetContainer(StatefulUI::ContainerRole::Resources);
        return std::string(
            row->container->instances.data[index]->GetText(StatefulUI::TextRole::Value)->Value());
    }
};

TEST_F(HUDPresenterTest, TheCurrencyRowShowsMoneyTokensAndGemsInShortFormAndFollowsEveryChange) {
    auto& resources = GameResources::ResourcesRepository::Of(*ctx);
    // Added before the display opens, so the first text must come from binding and not from a
    // change.
    resources.ModelOf("Money").Add(1234.0);
    OpenHUD();
    const StatefulUI::ViewCapture capture = StatefulUI::CaptureView(Display());
    const auto& row = capture.containers.at("Resources");
    ASSERT_EQ(row.size(), 3u);
    // 1234 is shortened to thousands with two decimals.
    EXPECT_EQ(row[0].texts.at("Value"), "1.23K");
    EXPECT_EQ(row[1].texts.at("Value"), "0");
    EXPECT_EQ(row[2].texts.at("Value"), "0");
    EXPECT_EQ(row[0].images.at("Icon"), "UI/Icons/All/Bucks_icon");
    EXPECT_EQ(row[1].images.at("Icon"), "UI/Icons/All/GunToken");
    EXPECT_EQ(row[2].images.at("Icon"), "UI/Icons/All/Gem_icon");

    resources.ModelOf("Hard").Add(40.0);
    // Taking 1000 from 1234 leaves 234, which is below a thousand and is written without a suffix.
    resources.ModelOf("Money").Remove(1000.0);
    EXPECT_EQ(Currency(0), "234");
    EXPECT_EQ(Currency(2), "40");
}

TEST_F(HUDPresenterTest, EachBadgeLightsItsMarkerWhileItIsOn) {
    // The badges as the start-up command makes them, before the display opens.
    Notifications::CreateNotificationsCommandRunner badges;
    // The runner is driven by hand: OnAwake attaches it to the context, Execute issues the
    // command, and OnUpdate carries it out. All three come before OpenHUD, because the markers
    // bind to badges that must exist by then.
    badges.OnAwake(*ctx);
    Core::Execute(*ctx, Notifications::CreateGameNotificationsCommand{});
    badges.OnUpdate({});
    OpenHUD();
    namespace Keys = Notifications::Keys;
    // Pairs each badge with the element that carries its marker. The inventory appears twice,
    // since its Mention and NewItem markers follow separate badges.
    const struct {
        int32_t key;
        InnerComponentRole element;
        InnerComponentRole marker;
    } cases[] = {
        {Keys::INVENTORY, InnerComponentRole::Inventory, InnerComponentRole::Mention},
        {Keys::INVENTORY_NEW, InnerComponentRole::Inventory, InnerComponentRole::NewItem},
        {Keys::STORE, InnerComponentRole::Store, InnerComponentRole::Mention},
        {Keys::SPECIAL_OFFER, InnerComponentRole::SpecialOffer, InnerComponentRole::Mention},
        {Keys::MAIL_BOX, InnerComponentRole::MailBox, InnerComponentRole::Mention},
        {Keys::GYM, InnerComponentRole::Gym, InnerComponentRole::Mention},
        {Keys::BOSSES, InnerComponentRole::Bosses, InnerComponentRole::Mention},
        {Keys::QUEST_BOARD, InnerComponentRole::Missions, InnerComponentRole::Mention},
    };
    for (const auto& entry : cases) {
        // Adds the badge's name to any failure, as all rows run through the same checks.
        SCOPED_TRACE(Notifications::KeyName(entry.key));
        Notifications::ANotification& badge = Badge(entry.key);
        // The marker took the badge's value when the display bound.
        EXPECT_EQ(StateOf(entry.element, entry.marker), badge.showNotify.Value() ? "Active" : "Inactive");
        // Whatever value the badge started with, setting it on and then off includes at least one
        // real change that the marker has to follow.
        badge.showNotify.Value(true);
        EXPECT_EQ(StateOf(entry.element, entry.marker), "Active");
        badge.showNotify.Value(false);
        EXPECT_EQ(StateOf(entry.element, entry.marker), "Inactive");
        // The other marker of the inventory keeps its own badge's value.
        if (entry.key == Keys::INVENTORY_NEW) {
            EXPECT_EQ(StateOf(InnerComponentRole::Inventory, InnerComponentRole::Mention),
                      Badge(Keys::INVENTORY).showNotify.Value() ? "Active" : "Inactive");
        }
    }
}

TEST_F(HUDPresenterTest, ANewGameHidesTheLockedElementsAndItsButtonsOpenWindowsOrExplain) {
    OpenHUD();
    EXPECT_EQ(StateOf(InnerComponentRole::Action, InnerComponentRole::Unknown), "Inactive");
    EXPECT_EQ(StateOf(InnerComponentRole::Mansion, InnerComponentRole::Unknown), "Inactive");
    EXPECT_EQ(StateOf(InnerComponentRole::Bosses, InnerComponentRole::Unknown), "Active");
    // This element is shown from the start, unlike the others that wait for progress.
    EXPECT_EQ(StateOf(InnerComponentRole::Missions, InnerComponentRole::Unknown), "Active")
        << "WithQuestBoard is A";
    EXPECT_EQ(StateOf(InnerComponentRole::Inventory, InnerComponentRole::Unknown), "Inactive");
    EXPECT_EQ(StateOf(InnerComponentRole::Crew, InnerComponentRole::Unknown), "Inactive");
    EXPECT_EQ(StateOf(InnerComponentRole::SpecialOffer, InnerComponentRole::Unknown), "Inactive");

    // Hidden while locked, the inventory and crew buttons cannot be pressed; the inventory's refusal is
    // what other windows hear when they open it.
    EXPECT_FALSE(Display().GetButton(ButtonRole::Inventory)->Button->Press());
    EXPECT_FALSE(Display().GetButton(ButtonRole::Companions)->Button->Press());
    // In each row exactly one of opens and message is set, and that choice decides which half of
    // the loop does the checking. Unknown as the button stands for calling OpenInventory directly,
    // because the real button is hidden at this point.
    const struct {
        ButtonRole button;
        const char* opens;    // the window that opens, or null
        const char* message;  // the pop-up queued instead, or null
    } presses[] = {
        {ButtonRole::Settings, "SettingsView", nullptr},
        {ButtonRole::Wallet, "WalletView", nullptr},
        {ButtonRole::Unknown, nullptr, "INVENTORY_POP_UP"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.opens != nullptr ? press.opens : press.message);
        // Both bins are emptied before each press, so the lengths checked below count only what
        // this press queued.
        Core::Clear(ctx->GetBin<Sounds::PlaySoundCommand>().elems);
        Core::Clear(ctx->GetBin<MessagePopUpProcess>().elems);
        if (press.button == ButtonRole::Unknown)
            HUDPresenter::OpenInventory(*ctx);
        else
            ASSERT_TRUE(Display().GetButton(press.button)->Button->Press());
        if (press.opens != nullptr) {
            EXPECT_TRUE(ui->Get(press.opens)->Opened);
            const auto& sounds = ctx->GetBin<Sounds::PlaySoundCommand>().elems;
            // Exactly one sound: a press that queued its click twice would fail here.
            ASSERT_EQ(sounds.length, 1);
            EXPECT_EQ(sounds.data[0].key, "UI_Close");
            // Closed again, so the next row starts without this window.
            ui->Close(press.opens, *ctx);
        } else {
            const auto& popUps = ctx->GetBin<MessagePopUpProcess>().elems;
            ASSERT_EQ(popUps.length, 1);
            EXPECT_EQ(popUps.data[0].message, press.message);
            EXPECT_EQ(ctx->GetBin<Sounds::PlaySoundCommand>().elems.length, 0) << "a refusal plays nothing";
        }
    }
}

TEST_F(HUDPresenterTest, TheSavedLevelsShowTheirElementsAndOpenTheirWindows) {
    OpenHUD();
    // These are the saved data of the booted game. Writing to their values notifies the open
    // display, so no reopening is needed between the steps.
    House::HouseData& house = *ctx->Find<House::HouseRepository>()->data;
    GunSmith::GunSmithData& gunSmith = *ctx->Find<GunSmith::GunSmithRepository>()->data;
    SpecialOffers::SpecialOffersData& offers = *ctx->Find<SpecialOffers::SpecialOffersRepository>()->data;

    // Pins the threshold from both sides: level 1 still hides the crew and level 2 shows it.
    house.level->Value(1);
    EXPECT_EQ(StateOf(InnerComponentRole::Crew, InnerComponentRole::Unknown), "Inactive");
    house.level->Value(2);
    EXPECT_EQ(StateOf(InnerComponentRole::Crew, InnerComponentRole::Unknown), "Active");
    // A gunsmith level of 1 is enough to show the inventory element; isUnlocked is set only
    // further down, before the button is pressed.
    gunSmith.level->Value(1);
    EXPECT_EQ(StateOf(InnerComponentRole::Inventory, InnerComponentRole::Unknown), "Active");
    offers.active->Value(true);
    EXPECT_EQ(StateOf(InnerComponentRole::SpecialOffer, InnerComponentRole::Unknown), "Active");
    // Switched back off to show that the element follows the flag both ways and does not just
    // appear once.
    offers.active->Value(false);
    EXPECT_EQ(StateOf(InnerComponentRole::SpecialOffer, InnerComponentRole::Unknown), "Inactive");

    // Unlocked, the crew and the inventory open their windows with the click instead of explaining.
    gunSmith.isUnlocked->Value(true);
    // Both buttons can be pressed because the house is still at level 2 and the gunsmith at level
    // 1.
    for (ButtonRole button : {ButtonRole::Companions, ButtonRole::Inventory}) {
        Core::Clear(ctx->GetBin<Sounds::PlaySoundCommand>().elems);
        ASSERT_TRUE(Display().GetButton(button)->Button->Press());
        // The pop-up bin is not emptied in this loop, so a length of zero covers the presses made
        // so far and not just the last one.
        EXPECT_EQ(ctx->GetBin<MessagePopUpProcess>().elems.length, 0);
        EXPECT_EQ(ctx->GetBin<Sounds::PlaySoundCommand>().elems.length, 1);
    }
}

TEST_F(HUDPresenterTest, TheAdButtonShowsTheOfferAndTheOfferWidgetItsRewardsAndTimeLeft) {
    OpenHUD();
    Ads::AdsModel& ads = *Ads::AdsRepository::Find(*ctx);
    ads.reward = GameResources::ResourceData("Money", 1500.0);
    // The reward is constructed with the context before the offer is shown, so that its amount and
    // icon are there when the button draws them.
    ads.reward.Construct(*ctx);
    ads.remainingTime.Value(5.0f);
    // Set last, so the button appears with its reward and remaining time already in place.
    ads.show.Value(true);
    StatefulComponent& button = *Display().GetInnerComponent(InnerComponentRole::Reward);
    StatefulUI::ViewCapture shown = StatefulUI::CaptureView(button);
    EXPECT_EQ(shown.state(), "Active");
    EXPECT_EQ(shown.texts.at("Value"), "1.5K");
    EXPECT_EQ(shown.images.at("Icon"), "UI/Icons/All/Bucks_icon");
    // A remaining time of 5 fills half of the ring, which fits a full time of 10.
    EXPECT_FLOAT_EQ(button.GetImage(StatefulUI::ImageRole::Progress)->Image->fillAmount(), 0.5f);

    // A tap watches for the offer itself; with ads skipped it pays at once.
    Inventory::CheatVariables::Current().skipAds = true;
    auto& money = GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money");
    // The payment is compared with the amount held just before the tap, so the starting balance
    // does not matter.
    const double before = money.Amount();
    ASSERT_TRUE(button.GetButton(ButtonRole::ItemAction)->Button->Press());
    EXPECT_DOUBLE_EQ(money.Amount(), before + 1500.0);
    // Once paid, the offer is over and the button hides again without show being set here.
    EXPECT_EQ(StatefulUI::CaptureView(button).state(), "Inactive");
    // Current returns shared state that is not part of this fixture, so the cheat is switched off
    // again for whatever runs next.
    Inventory::CheatVariables::Current().skipAds = false;

    SpecialOffers::SpecialOffersModel& offers = *SpecialOffers::SpecialOffersRepository::Find(*ctx);
    offers.UpdateActiveSpecialOffer(1, 3, *ctx);
    // One frame passes between choosing the offer and reading the widget, so the timer text is
    // read after an update.
    game.RunFrames(1);
    StatefulComponent& widget = *Display().GetInnerComponent(InnerComponentRole::SpecialOffer);
    const StatefulUI::ViewCapture offer = StatefulUI::CaptureView(widget);
    EXPECT_EQ(offer.state(), "Active");
    EXPECT_EQ(offer.texts.at("Timer"), "2 d 0 h");
    // Captures the reward's inner component afresh at each call and returns its icon path, so both
    // rewards are read the same way.
    auto icon = [&widget](InnerComponentRole role) {
        return StatefulUI::CaptureView(*widget.GetInnerComponent(role)).images.at("Icon");
    };
    EXPECT_EQ(icon(InnerComponentRole::Weapon), "UI/Icons/All/Uzi");
    EXPECT_EQ(icon(InnerComponentRole::Armor), "UI/Icons/All/Hat");
    // An item takes the colour of its district.
    const Engine::Image* background = widget.GetInnerComponent(InnerComponentRole::Weapon)
                                          ->GetImage(StatefulUI::ImageRole::Background)
                                          ->Image.Get();
    // Checks only that the background differs from WindowLooks::Row; which colour the district
    // gives is left open.
    EXPECT_NE(background->color, UI::WindowLooks::Row);
}

}  // namespace
}  // namespace Orvane::Features::Hud
