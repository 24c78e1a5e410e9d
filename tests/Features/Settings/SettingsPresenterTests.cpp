/*
 * Opens the settings window in the booted game and presses its real controls. A press goes from
 * the view through the presenter to the model, and the tests check both ends: the state the row
 * shows and the saved value. Sounds are observed as commands waiting in their bin, which is
 * emptied before a count matters. Besides the switches, the tests cover the language list, the
 * note shown after restoring, and the button that kills a stuck character.
 */
#include "Features/Settings/Private/SettingsPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/Bin.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Dropdown.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Settings/SettingsModel.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/UI/BootedUI.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"

namespace Orvane::Features::Settings {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;

class SettingsPresenterTest : public UI::Tests::BootedUI {
protected:
    void SetUp() override {
        BootedUI::SetUp();
        ui->Open(SettingsPresenter::WindowKey);
        ASSERT_TRUE(Opened(SettingsPresenter::WindowKey));
        model = ctx->GetBin<SettingsModel*>().elems.data[0];
        // Whatever opening the window queued is thrown away, so Sounds() starts at zero in each
        // test.
        Core::Clear(ctx->GetBin<Sounds::PlaySoundCommand>().elems);
    }
    bool Opened(const char* key) { return ui->Get(key)->Opened; }
    StatefulComponent& Window() { return *ui->Get(SettingsPresenter::WindowKey)->view->view; }
    static void Press(StatefulComponent& view, ButtonRole role) {
        ASSERT_TRUE(view.GetButton(role)->Button->Press());
    }
    int32_t Sounds() { return ctx->GetBin<Sounds::PlaySoundCommand>().elems.length; }

    SettingsModel* model = nullptr;
};

TEST_F(SettingsPresenterTest, EachSwitchShowsItsSavedValueAndFlipsIt) {
    // Pairs each row with the data field it should show, through a pointer to member, so one loop
    // covers all four switches.
    const struct {
        InnerComponentRole role;
        Core::DataVar<bool>* SettingsData::*value;
    } switches[] = {{InnerComponentRole::Sound, &SettingsData::sounds},
                    {InnerComponentRole::Music, &SettingsData::music},
                    {InnerComponentRole::Haptic, &SettingsData::haptic},
                    {InnerComponentRole::Quality, &SettingsData::quality}};
    for (const auto& entry : switches) {
        StatefulComponent& row = *Window().GetInnerComponent(entry.role);
        // First ->* picks the field out of the data, which yields a pointer; the outer * then
        // gives the saved variable itself.
        Core::DataVar<bool>& value = *(model->data->*entry.value);
        SCOPED_TRACE(row.gameObject().name());
        EXPECT_TRUE(value.Value()) << "a new game has every switch on";
        EXPECT_EQ(StatefulUI::CaptureView(row).state(), "Active");
        // The bin is not emptied inside the loop, so one press is measured as a difference of one.
        const int32_t sounds = Sounds();
        Press(row, ButtonRole::ItemAction);
        EXPECT_FALSE(value.Value());
        EXPECT_EQ(StatefulUI::CaptureView(row).state(), "Inactive");
        EXPECT_EQ(Sounds(), sounds + 1);
        Press(row, ButtonRole::ItemAction);
        EXPECT_TRUE(value.Value());
        EXPECT_EQ(StatefulUI::CaptureView(row).state(), "Active");
    }
    // The window follows the saved values only while it is open.
    ui->Close(SettingsPresenter::WindowKey, *ctx);
    // Turns music off in the model behind the closed window; the row still reads "Active" because
    // nothing updates it any more.
    model->SwitchMusic();
    EXPECT_EQ(StatefulUI::CaptureView(*Window().GetInnerComponent(InnerComponentRole::Music)).state(),
              "Active");
}

TEST_F(SettingsPresenterTest, TheLanguageListNamesEveryLocaleAndAChoiceSwitchesAndSavesItAtOnce) {
    StatefulUI::DropdownReference& reference = *Window().GetDropdown(StatefulUI::DropdownRole::Language);
    Engine::Dropdown& dropdown = *reference.DropdownFieldRich.Get();
    ASSERT_EQ(dropdown.options().size(), 2u);
    EXPECT_EQ(dropdown.options()[0].text, "English");
    EXPECT_EQ(dropdown.options()[1].text, "Deutsch");
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(Sounds(), 0) << "setting the current language tells nobody";

    // Unlike the silent setup on opening, this acts as the user's choice: index 1 is saved, the
    // locale becomes "de" and one sound is queued.
    dropdown.SetValue(1);
    EXPECT_EQ(model->data->localeIdx->Value(), 1);
    EXPECT_EQ(Engine::Services::Localization().SelectedLocale().code, "de");
    ASSERT_EQ(Sounds(), 1);
    EXPECT_EQ(ctx->GetBin<Sounds::PlaySoundCommand>().elems.data[0].key, "UI_Close");

    // Opened again, the list starts at the language now selected.
    ui->Close(SettingsPresenter::WindowKey, *ctx);
    ui->Open(SettingsPresenter::WindowKey);
    EXPECT_EQ(dropdown.value(), 1);
    // Closing has to drop the listener that opening adds. With two listeners, a single choice
    // would be handled twice.
    EXPECT_EQ(dropdown.onValueChanged.listenerCount(), 1u);
}

TEST_F(SettingsPresenterTest, RestoringOpensTheNoteWhichItsCloseButtonCloses) {
    Press(Window(), ButtonRole::Restore);
    EXPECT_TRUE(Opened(RestoredPresenter::WindowKey));
    EXPECT_EQ(Sounds(), 1);
    Press(*ui->Get(RestoredPresenter::WindowKey)->view->view, ButtonRole::Close);
    EXPECT_FALSE(Opened(RestoredPresenter::WindowKey));
    // The note lies over the settings window, so closing it leaves that window open.
    EXPECT_TRUE(Opened(SettingsPresenter::WindowKey));
}

TEST_F(SettingsPresenterTest, UnstickingKillsTheCharacterOnlyAfterThreeQuietSecondsAfterTheLastHit) {
    Core::Bin<Character::CharacterCore*>& characters = ctx->GetBin<Character::CharacterCore*>();
    ASSERT_EQ(characters.elems.length, 1) << "the booted game has its character";
    Character::CharacterCore* character = characters.elems.data[0];
    // Without a character there is nobody to unstick.
    Core::Remove(characters, character);
    Press(Window(), ButtonRole::Restock);
    EXPECT_TRUE(Opened(SettingsPresenter::WindowKey));
    Core::Add(characters, character);

    // Stamps a hit at the present moment. At 2.5 s the press is refused, and at 2.5 + 0.6 = 3.1 s
    // it is accepted.
    character->lastAttack = Engine::Time::time();
    game.AdvanceSeconds(2.5);
    Press(Window(), ButtonRole::Restock);
    EXPECT_TRUE(Opened(SettingsPresenter::WindowKey));
    // Covers both refused presses, the one without a character and the one too soon after the hit.
    EXPECT_EQ(Sounds(), 0);

    game.AdvanceSeconds(0.6);
    // Emptied after time has passed, so the count below belongs to the accepted press alone.
    Core::Clear(ctx->GetBin<Sounds::PlaySoundCommand>().elems);
    Press(Window(), ButtonRole::Restock);
    EXPECT_FALSE(Opened(SettingsPresenter::WindowKey));
    EXPECT_EQ(Sounds(), 1);
    // The character dies to be revived at a spawn point.
    game.RunFrames(2);
    EXPECT_EQ(characters.elems.length, 0);
    EXPECT_TRUE(ctx->Find<GameData::PlayerDataModel>()->dead->Value());
}

}  // namespace
}  // namespace Orvane::Features::Settings
