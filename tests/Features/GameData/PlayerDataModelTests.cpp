/*
 * Pins the MessagePack form of the player record and how it is read back. The expected bytes are
 * spelt as hex text by small helpers and compared with what Serialize writes for a new record; the
 * other tests load written bytes into a second record, once whole and once with the last entries
 * cut off. Order, key names and defaults are all part of the comparison, so adding, moving or
 * renaming a child means changing the expected layout too.
 */
#include "Features/GameData/PlayerDataModel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/SaveTree/SaveTree.h"
#include "Engine/Clock.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Features;
using namespace Orvane::Features::GameData;
using Orvane::Engine::DateTime;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::ToHex;

// The bytes are copied out because the writer ends with this function.
std::vector<uint8_t> Written(const PlayerDataModel& record) {
    Writer writer;
    record.Serialize(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

// Spells a key as a MessagePack short string: one byte holding 0xa0 and the length, then the text,
// so "exp" gives a3 65 78 70. This form holds at most 31 bytes; a key of 32 would lose its length,
// since 0xa0 | 32 is still 0xa0.
std::string KeyHex(std::string_view key) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(0xa0 | key.size())};
    bytes.insert(bytes.end(), key.begin(), key.end());
    return ToHex(bytes);
}

// Hex pieces joined by spaces (appended one by one: GCC misreads chains of string + at O3).
std::string Hex(std::initializer_list<std::string_view> pieces) {
    std::string hex;
    for (const std::string_view piece : pieces) {
        // Looks at the text so far instead of counting pieces, so an empty first piece leaves no
        // leading space that would spoil the comparison.
        if (!hex.empty())
            hex.append(" ");
        hex.append(piece);
    }
    return hex;
}

// MessagePack writes a 32-bit float as ca and four bytes. The health entry below is a double, so
// it has cb and eight bytes.
constexpr std::string_view kFloatZero = "ca 00 00 00 00";

TEST(PlayerDataModel, ANewGameWritesAllTwentySevenChildrenInOrderWithTheirDefaults) {
    const std::string position =
        Hex({"83", KeyHex("x"), kFloatZero, KeyHex("y"), kFloatZero, KeyHex("z"), kFloatZero});
    const std::string skin = Hex({"82", KeyHex("level"), "00", KeyHex("equipped"), "c2"});
    // The order of the rows is the order in the file. An empty list is 90 and an empty map 80, so
    // a child that changes from one to the other fails here even while it is empty; c2 is false.
    const std::vector<std::pair<std::string_view, std::string>> layout = {
        {"level", "00"},
        {"exp", "00"},
        {"health", "cb 00 00 00 00 00 00 00 00"},
        {"lastPosition", position},
        {"weaponsData", "90"},
        {"skinsData", "90"},
        {"currentSkin", skin},
        {"itemSlots", "80"},
        {"firstSession", "c2"},
        {"companions", "80"},
        {"companionSlots", "80"},
        {"playTime", std::string(kFloatZero)},
        {"impressions", "00"},
        {"ecpm", std::string(kFloatZero)},
        {"adRevenue", std::string(kFloatZero)},
        // An unset text is null, written as nil.
        {"fbAchievements", "c0"},
        {"inDungeon", "c2"},
        {"district", "00"},
        {"dead", "c2"},
        {"playTimeAfk", std::string(kFloatZero)},
        {"mounted", "c2"},
        {"installTime", "00"},
        {"modsData", "90"},
        {"modSlots", "80"},
        {"deaths", "00"},
        {"item_drop_groups", "80"},
        {"last_item_send_time", "00"},
    };
    ASSERT_EQ(layout.size(), 27u);
    // A map of more than 15 entries no longer fits the one-byte header used for the small maps
    // above, so it starts with de and a two-byte count: 0x001b is 27.
    std::string expected = "de 00 1b";
    for (const auto& [key, value] : layout)
        expected = Hex({expected, KeyHex(key), value});

    const PlayerDataModel record;
    EXPECT_EQ(ToHex(Written(record)), expected);
}

TEST(PlayerDataModel, AFilledRecordComesBackWhole) {
    PlayerDataModel saved;
    saved.health->Value(87.5);
    saved.lastPosition->SetValue({1.5f, 0.0f, -3.25f});
    Inventory::ItemDataModel& pistol = saved.itemsData->GetOrCreate(0);
    pistol.uid->Value("0123456789abcdef0123456789abcdef");
    pistol.key->Value("Pistol");
    pistol.level->Value(4);
    pistol.tier->Value(2);
    pistol.randomStats->GetOrCreate(0).value->Value(0.25);
    saved.skinsData->GetOrCreate(0).equipped->Value(true);
    // Value() is dereferenced here, so the uid has to be set first, as it is above.
    saved.itemsSlots->GetOrCreate("Weapon").itemId->Value(*pistol.uid->Value());
    saved.companions->GetOrCreate("Rex").level->Value(3);
    saved.companionSlots->GetOrCreate("Slot0").companionKey->Value("Rex");
    saved.fbAchievements->Value("level_5;");
    saved.modsData->GetOrCreate(0).key->Value("Barrel_3");
    saved.modSlots->GetOrCreate("Attachment1").equipped->Value(true);
    saved.itemDropGroups->GetOrCreate("Boss").commonCount->Value(12);
    // Ticks are Engine::DateTime's: 100 ns since 0001-01-01 00:00 UTC.
    const int64_t granted = DateTime::FromCivil(2024, 3, 1, 12, 30).ticks;
    saved.lastItemSendTime->Value(granted);
    const std::vector<uint8_t> bytes = Written(saved);

    PlayerDataModel loaded;
    Orvane::Core::ReadSaveTree(loaded, bytes);
    // Writing the loaded record again compares everything it saves in one go. The checks after it
    // read a few values through the models, as the game would.
    EXPECT_EQ(ToHex(Written(loaded)), ToHex(bytes));
    EXPECT_EQ(loaded.itemsData->values.length, 1);
    EXPECT_EQ(loaded.itemsData->values.data[0]->key->Value(), "Pistol");
    EXPECT_EQ(loaded.lastPosition->GetValue().z, -3.25f);
    EXPECT_EQ(DateTime{loaded.lastItemSendTime->Value()}.Year(), 2024);
}

TEST(PlayerDataModel, ARecordOfAnEarlierBuildWithoutTheNewestChildrenLoadsWithTheirDefaults) {
    PlayerDataModel older;
    older.district->Value(4);
    std::vector<uint8_t> bytes = Written(older);
    // Cut the last two entries ("item_drop_groups" and "last_item_send_time") and fix the count.
    std::string tail = " ";
    tail.append(Hex({KeyHex("item_drop_groups"), "80", KeyHex("last_item_send_time"), "00"}));
    std::string hex = ToHex(bytes);
    // Makes sure the two entries really stand last before they are cut. A child added after them
    // fails here with a clear message instead of leaving broken bytes for the reader.
    ASSERT_EQ(hex.substr(hex.size() - tail.size()), tail);
    // The old header "de 00 1b" and the space after it take 9 characters, which are skipped. The
    // new count is 0x19, or 25, two fewer than 27; a count that did not match the entries would
    // make the bytes malformed.
    hex = Hex({"de 00 19", std::string_view(hex).substr(9, hex.size() - tail.size() - 9)});

    PlayerDataModel loaded;
    loaded.lastItemSendTime->Value(1);  // a value the file does not mention stays as built
    Orvane::Core::ReadSaveTree(loaded, Orvane::Tests::HexBytes(hex));
    // The entries before the cut are still read, so the missing ones do not make the load give up
    // on the rest.
    EXPECT_EQ(loaded.district->Value(), 4);
    EXPECT_EQ(loaded.itemDropGroups->values().Count(), 0);
    EXPECT_EQ(loaded.lastItemSendTime->Value(), 1);
}

}  // namespace
