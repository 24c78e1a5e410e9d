// The phrase tables as shipped against what the shipped windows ask of them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/TextLabel.h"
#include "Game/UI/WindowRegistry.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/BootedGameWithHud.h"
#include "Support/SourceTree.h"

using namespace Orvane;

namespace {

nlohmann::json Read(const std::string& relative) {
    std::ifstream in(Tests::SourceTree() / relative);
    EXPECT_TRUE(in.good()) << relative;
    return nlohmann::json::parse(in, nullptr, false);
}

std::set<std::string> Keys(const nlohmann::json& table) {
    std::set<std::string> keys;
    if (table.is_object())
        for (const auto& [key, text] : table.items())
            if (text.is_string() && !text.get<std::string>().empty())
                keys.insert(key);
    return keys;
}

// Every phrase key of the views in a template's tree, and of the item templates its lists take.
void CollectPhraseKeys(const std::string& templateKey, std::set<std::string>& keys,
                       std::set<std::string>& seen) {
    if (!seen.insert(templateKey).second || !Engine::Templates::Contains(templateKey))
        return;
    Engine::GameObject* root = Engine::Templates::Instantiate(templateKey, nullptr);
    std::vector<StatefulUI::StatefulComponent*> views;
    root->GetComponentsInChildren(views, true);
    std::vector<std::string> items;
    for (const StatefulUI::StatefulComponent* view : views) {
        for (const StatefulUI::TextReference& text : view->Texts)
            if (!text.Identificator.empty() && text.Localize)
                keys.insert(text.Identificator);
        for (const auto* phrases : {&view->Captions, &view->PhrasesFromStates})
            for (const StatefulUI::StatePhraseReference& phrase : *phrases)
                keys.insert(phrase.Identificator);
        for (const StatefulUI::ContainerReference& list : view->Containers)
            if (list.container != nullptr)
                items.push_back(list.container->templateKey);
    }
    Engine::DestroyImmediate(root);
    for (const std::string& item : items)
        CollectPhraseKeys(item, keys, seen);
}

class ShippedPhrasesTest : public Tests::BootedGameWithHud {};

// A player who picks German reads every title and button of the windows in German (that every English
// phrase has its German text is checked with the tables themselves).
TEST_F(ShippedPhrasesTest, EveryPhraseTheWindowsUseHasAGermanText) {
    const std::set<std::string> english = Keys(Read("assets/Localization/UI/en.json"));
    const std::set<std::string> german = Keys(Read("assets/Localization/UI/de.json"));
    std::set<std::string> used;
    std::set<std::string> seen;
    for (const Game::UI::WindowRegistry::Entry& window : Game::UI::WindowRegistry::Windows())
        CollectPhraseKeys(window.window.templateKey, used, seen);
    EXPECT_GT(used.size(), 30u) << "the windows' titles and buttons are phrases";
    std::string missing;
    for (const std::string& key : used) {
        if (!german.contains(key))
            missing += "\n  de: " + key;
        if (!english.contains(key))
            missing += "\n  en: " + key;
    }
    EXPECT_TRUE(missing.empty()) << "phrases without a text:" << missing;
}

// A window's title and its button caption follow the language, whether it opens after the change or is
// open while it happens.
TEST_F(ShippedPhrasesTest, CaptionsFollowTheLanguage) {
    const auto captions = [&] {
        std::vector<Engine::RichText*> labels;
        ui->Get("Quests")->view->gameObject().GetComponentsInChildren(labels, true);
        std::string text;
        for (const Engine::RichText* label : labels)
            if (label->text() != "-")
                text += (text.empty() ? "" : "|") + label->text();
        return text;
    };
    ASSERT_TRUE(Engine::Services::Localization().SelectLocale("de"));
    ui->Open("Quests", *ctx);
    game.RunFrames(1);
    EXPECT_EQ(captions(), "AUFTR\u00c4GE|SCHLIESSEN");
    ASSERT_TRUE(Engine::Services::Localization().SelectLocale("en"));
    game.RunFrames(1);
    EXPECT_EQ(captions(), "QUESTS|CLOSE");
    ui->Close("Quests", *ctx);
}

}  // namespace
