/*
 * Makes new item records: each gets a random id, its kind's key and level 1, and is owned by the
 * list it is added to.
 */
#include "Features/Items/ItemRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>

namespace Orvane::Features::Items {

std::string NewItemUid() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device entropy;
    std::array<uint8_t, 16> bytes{};
    // Each 32-bit draw gives four bytes, lowest first, so four draws fill the 16.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = entropy();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // The top two bits become 10, so the 17th digit is 8, 9, a or b: 0xff turns into 0xbf.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant
    std::string uid;
    uid.reserve(32);
    for (uint8_t byte : bytes) {
        uid.push_back(Digits[byte >> 4]);
        uid.push_back(Digits[byte & 0x0f]);
    }
    return uid;
}

Inventory::ItemDataModel& Create(Inventory::ItemsDataModel& items, std::string_view key) {
    Inventory::ItemDataModel& item = items.Add(std::make_unique<Inventory::ItemDataModel>());
    item.uid->Value(NewItemUid());
    item.key->Value(std::string(key));
    item.level->Value(1);
    return item;
}

}  // namespace Orvane::Features::Items
