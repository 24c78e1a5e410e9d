/*
 * Pins down the saved game's format under "main" from two sides. The first test boots a new game,
 * saves it, and turns each expected node of the file into a short shape text that is compared with
 * a table. The second goes the other way: it packs bytes from such a shape text, loads them
 * through one repository and expects the same bytes back. Both use one notation, which Shape
 * writes and ShapePacker reads, so a new kind of leaf has to be added to both. The long expected
 * texts are built before the tests run, and the table keeps pointers to them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Features/Ads/AdsRepository.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/Heist/HeistRepository.h"
#include "Features/House/HouseRepository.h"
#include "Features/Inventory/InventoryRepository.h"
#include "Features/ItemDrop/ItemDropRepository.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonRepository.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Features/MailBox/MailBoxRepository.h"
#include "Features/Mansion/MansionRepository.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/Store/StoreRepository.h"
#include "Features/Training/TrainingRepository.h"
#include "Support/GameHarness.h"
#include "Support/MainSaveTree.h"
#include "Support/MsgPack.h"

using namespace Orvane;
using namespace Orvane::Tests;

namespace {

// A written node as text: maps as {key:shape,...} in file order, arrays as [...], and the leaves by
// their encoded kind, so a wrong key, a moved child or a float saved as a double all show.
std::string Shape(const msgpack::object& node) {
    // Recurses through maps and arrays and stops at the leaves, so values never appear, only keys
    // and kinds. A map holding level 3 and opened true gives {level:i,opened:b}. Keys are expected
    // to be strings; msgpack throws a type error on a key of another type.
    switch (node.type) {
        case msgpack::type::MAP: {
            std::string text = "{";
            for (uint32_t i = 0; i < node.via.map.size; ++i) {
                if (i > 0)
                    text += ",";
                text += node.via.map.ptr[i].key.as<std::string>() + ":" + Shape(node.via.map.ptr[i].val);
            }
            return text + "}";
        }
        case msgpack::type::ARRAY: {
            std::string text = "[";
            for (uint32_t i = 0; i < node.via.array.size; ++i)
                text += (i > 0 ? "," : "") + Shape(node.via.array.ptr[i]);
            return text + "]";
        }
        case msgpack::type::BOOLEAN:
            return "b";
        // MessagePack gives 3 and -3 different types, although one integer field can hold either,
        // so both signs share a letter.
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            return "i";
        case msgpack::type::FLOAT32:
            return "f32";
        case msgpack::type::FLOAT64:
            return "f64";
        // A null counts as a string here, so a string field matches its shape whether it was saved
        // as text or as nil.
        case msgpack::type::STR:
        case msgpack::type::NIL:
            return "s";
        // Binary and extension values end up here. No expected shape contains a question mark, so
        // such a node fails the comparison.
        default:
            return "?";
    }
}

// One row of the new-game table. Both members are plain pointers, so the text behind them must
// live as long as the table does.
struct SavedNode {
    const char* key;
    const char* shape;  // on a new game
};

// Also used for the mount's rotation, which is saved as three floats under the same keys.
constexpr const char* Position = "{x:f32,y:f32,z:f32}";

// Shared by the workshop and crew coins rooms of the mansion, in the new-game table and in the
// filled one. Changing a field here changes what both tests expect.
const std::string TimedRoom =
    "{level:i,building_time:i,is_building:b,ready:b,last_resource:i,can_claim:b,elapsed_path:f64,unlocked:b,"
    "started:b,production_time:i}";

// The recruitment room has the same ten fields as TimedRoom but with can_claim and unlocked in
// each other's place. It is therefore written out, since Shape keeps the file order and the shared
// text would not match.
const std::string Mansion =
    "{amount:i,office_data:{upgrades_data:[],level:i,unlocked:b},workshop_data:" + TimedRoom +
    ",recruitment_data:{level:i,building_time:i,is_building:b,ready:b,last_resource:i,unlocked:b,"
    "elapsed_path:f64,can_claim:b,started:b,production_time:i},crewCoins_data:" +
    TimedRoom +
    ",companions_data:[],parts_data:[],decors_data:[],is_unlocked:b,available:b,rest_data:{level:i,"
    "is_building:b,building:b,ready:b,can_claim:b,elapsed_path:f64,building_time:i,unlocked:b,"
    "last_resource_produced:i,started:b,production_time:i},main_data:{level:i,is_building:b,ready:b,"
    "unlocked:b,can_claim:b,elapsed_path:f64,building_path:i},state:i,first:b,quester_data:{unlocked:b,"
    "completed:b},completed:b,tutorial_step:i}";

// The first piece is made a std::string because Position is a plain pointer, and two C strings
// cannot be joined with +. The lambda writes the eight upgrade levels, with a comma before each
// one but the first.
const std::string Mount = std::string("{last_position:") + Position + ",mounted:b,last_rotation:" + Position +
                          ",unlocked:b,is_building_unlocked:b,available:b,mount_upgrades_data:[" +
                          [] {
                              std::string levels;
                              for (int n = 0; n < 8; ++n)
                                  levels += (n > 0 ? ",{level:i}" : "{level:i}");
                              return levels;
                          }() +
                          "],got_from_offer:b,tier:i}";

const std::string SpecialOffers = [] {
    std::string offers = "{special_offers:{";
    // The offers run in number order, so SpecialOffer10 follows SpecialOffer9 and not
    // SpecialOffer1 as it would in an alphabetical map.
    for (int n = 1; n <= 19; ++n)
        offers += (n > 1 ? ",SpecialOffer" : "SpecialOffer") + std::to_string(n) +
                  ":{active:b,start_time:i,expired:b,bought:b}";
    return offers + "},active:b,offerIdx:i}";
}();

// The city's two timed businesses get their records when they are placed.
const std::string Business =
    "{key:s,automated:b,equipped:b,companion:s,opened:b,level:i,lastProduction:i,canCollect:b,inUse:b,"
    "remainingTime:i}";
const std::string Businesses = [] {
    std::string shape = "{PawnShop:";
    shape += Business;
    shape += ",Bar:";
    shape += Business;
    shape += "}";
    return shape;
}();

// The twenty production businesses, each with its exact keys in their order and its three upgrade lines.
const std::string FreshBusinesses = [] {
    const std::string business =
        ":{level:i,queueSize:i,inQueue:i,queue_data:[],last_resource:i,is_unlocked:b,uncollected:[],inited:b,"
        "weight:f64,inStock:f64,upgrades_data:[{level:i},{level:i},{level:i}],processed:f64}";
    // The text starts as the opening brace alone, so a size above 1 means that a business has
    // already been added and a comma is due.
    std::string shape = "{";
    for (const char* key : {"Woodmill",
                            "Apples",
                            "Garage",
                            "Tools",
                            "Plant",
                            "Chemicals",
                            "Meds",
                            "Windmill",
                            "Pizza",
                            "Bakery",
                            "Suburb_Woodmill",
                            "Suburb_Apple_Juice",
                            "Suburb_Junkyard",
                            "Suburb_Brick_Factory",
                            "Suburb_Concrete_Factory",
                            "Suburb_Powder_Lab",
                            "Suburb_Clothes_Shop",
                            "Suburb_Grain_Farm",
                            "Suburb_Fuel_Factory",
                            "Suburb_Jewelry"})
        shape += (shape.size() > 1 ? "," : "") + std::string(key) + business;
    return shape + "}";
}();

// Every coffee shop upgrade gets its level entry, in the table's order.
const std::string EliteTraining = [] {
    std::string shape = "{unlocked:b,upgrades:{";
    // The keys come from the game's own configuration and not from a list kept here. An upgrade
    // added to that table is expected in the save without a change to this test.
    const Features::EliteTraining::EliteTrainingConfig table =
        Features::EliteTraining::BuildEliteTrainingConfig();
    for (size_t i = 0; i < table.upgradeConfigs.size(); ++i)
        shape += (i > 0 ? "," : "") + table.upgradeConfigs[i].key + ":{level:i}";
    return shape + "},available:b}";
}();

// The store's packs: four of money and of each token, two of each ticket.
const std::string Store = [] {
    const std::string pack = "{last_purchase:i,ready:b,amount:i,purchases:i}";
    // Returns the whole list with its brackets, so packs(2) is [pack,pack] and can follow a key
    // directly.
    auto packs = [&pack](int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + pack;
        return "[" + list + "]";
    };
    return "{tab:s,crystal_data:[{amount:i},{amount:i},{amount:i},{amount:i},{amount:i},{amount:i}],bucks_"
           "data:" +
           packs(4) + ",item_tokens_data:" + packs(4) + ",companion_tokens_data:" + packs(4) +
           ",heist_tickets_data:" + packs(2) + ",lab_tickets_data:" + packs(2) +
           ",loot_cases_offers:[{},{}],last_refresh:i,granted_purchases:{}}";
}();

// A new game holds one unbeaten entry for each of the city's twenty bosses.
const std::string Bosses = [] {
    std::string list;
    for (int i = 0; i < 20; ++i)
        list +=
            std::string(i ? "," : "") +
            "{killed:b,claimed:b,animated:b,unlocked:b,last_try:i,last_start_date:i,day_battles:i,can_try:b}";
    return "{bosses_data:[" + list + "]}";
}();

// The order of the rows matters, because the test searches forward only. The table must also stay
// below the strings it points to: objects at namespace scope in one source file are initialized
// from top to bottom, and c_str() on a string that is not yet built would give no usable pointer.
const std::vector<SavedNode> NewGameNodes = {
    {"businesses", Businesses.c_str()},
    {"CompanionDataModel", "{}"},
    {"gates", "{Gates_0:{opened:b},Gates_1:{opened:b},Gates_2:{opened:b}}"},
    // The city's gym, offered later, and the advanced training, offered from the start.
    {"trainings",
     "{gym_0:{key:s,unlocked:b,upgrades:[{level:i},{level:i},{level:i},{level:i},{level:i},{level:i}],"
     "available:b}}"},
    {"EliteTrainingData", EliteTraining.c_str()},
    {"expensive_trainings",
     "{expensive_training:{tier:i,available:b,unlocked:b,Upgrades:[{lvl:i},{lvl:i},{lvl:i},{lvl:i},{lvl:i},{"
     "lvl:i},{lvl:i}]}}"},
    // One record per designer drop source.
    {"itemDrops",
     "{world_items:{amount:i,lastRefresh:i,lastDrop:i,charges:i,isUnlocked:b},kill_tokens:{amount:i,"
     "lastRefresh:i,"
     "lastDrop:i,charges:i,isUnlocked:b},boss_tokens:{amount:i,lastRefresh:i,lastDrop:i,charges:i,isUnlocked:"
     "b}}"},
    {"InventoryData", "{filter:i,recycle:b,inited:b,unique_items:[]}"},
    {"BusinessDataModel", FreshBusinesses.c_str()},
    {"GunSmithData",
     "{level:i,is_unlocked:b,roll_level:i,roll_exp:i,roll_total_exp:i,inited:b,roll_count:i,"
     "roll_count_per_day:i,available:b,last_start_date:i}"},
    // One record per level reward, made when the house model starts.
    {"house_data",
     "{level:i,isUnlocked:b,roll_level:i,roll_exp:i,inited:b,roll_count:i,rewards_data:[{rewarded:b},{"
     "rewarded:b},"
     "{rewarded:b},{rewarded:b},{rewarded:b},{rewarded:b},{rewarded:b},{rewarded:b},{rewarded:b},{rewarded:b}"
     "],"
     "available:b}"},
    // One weight per possible ad reward, and one record per district offer, made at start-up.
    {"AdsData", "{watched_rewards:i,weight_data:[{weight:f32,count:i},{weight:f32,count:i}]}"},
    {"SpecialOffersData", SpecialOffers.c_str()},
    // One record per gem pack, loot-case offer and store pack, made with their models.
    {"StoreData", Store.c_str()},
    {"mount_data", Mount.c_str()},
    {"RateUsData", "{rated:b}"},
    {"MailBoxData", "{mails:[]}"},
    {"HeistData", "{stages_data:[],unlocked:b,last_refresh:i,state:i,progress:i,level:i}"},
    {"WorkshopData", "{is_unlocked:b}"},
    {"LaboratoryData", "{is_unlocked:b,upgrade_data:[],scientists:i,state:i,progress:i,research:i,level:i}"},
    {"LaboratoryDungeonData", "{is_unlocked:b,stages_data:[],last_refresh:i}"},
    {"MansionData", Mansion.c_str()},
    {"BossesMapData", Bosses.c_str()},
    {"ItemsMergeData", "{is_unlocked:b,available:b}"},
    // The nine weapons of the store, opened or not.
    {"GunStoreData",
     "{isUnlocked:b,rolls:i,refresh:i,totalRolls:i,available:b,items:[{opened:b},{opened:b},"
     "{opened:b},{opened:b},{opened:b},{opened:b},{opened:b},{opened:b},{opened:b}]}"},
    {"loot_cases", "{}"},
};

TEST(MainNodeTest, ANewGameSavesTheNodesOfTheFeaturesStillToComeInTheirFinalShape) {
    GameHarness game;
    game.Boot();
    // Some records are made only when their models start, so the game gets a few frames before it
    // is saved.
    game.RunFrames(10);
    ASSERT_TRUE(game.SaveAndWait());
    // Binary mode matters: on platforms that translate line endings, text mode could change bytes
    // of the packed data.
    std::ifstream file(game.DataFile("data"), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The handle owns the memory of the unpacked tree, and main below is a reference into it, so
    // root has to stay alive until the last comparison.
    const msgpack::object_handle root = msgpack::unpack(bytes.data(), bytes.size());
    const msgpack::object& main = root.get().via.map.ptr[0].val;
    ASSERT_EQ(main.type, msgpack::type::MAP);

    // In the order of the table, which is the order of their places under "main".
    uint32_t next = 0;
    // Each search starts just after the previous match, so the test checks relative order and lets
    // nodes that are not in the table stand in between. If gates came before CompanionDataModel in
    // the file, the search for gates would begin past it, run to the end of the map and fail. A
    // missing node ends the test at once, while a wrong shape is reported and the loop goes on.
    for (const SavedNode& expected : NewGameNodes) {
        SCOPED_TRACE(expected.key);
        uint32_t at = next;
        while (at < main.via.map.size && main.via.map.ptr[at].key.as<std::string>() != expected.key)
            ++at;
        ASSERT_LT(at, main.via.map.size) << "missing, or before the node it should follow";
        EXPECT_EQ(Shape(main.via.map.ptr[at].val), expected.shape);
        next = at + 1;
    }
}

// Packs a value of the shape text above, each leaf with a sample value of its kind.
class ShapePacker {
public:
    // Keeps only a view of the text, so the string passed in must outlive the packer. The text
    // must be well formed and without spaces, since nothing here skips or checks them.
    explicit ShapePacker(std::string_view shape) : shape_(shape) {}

    // Writes the whole value in one pass. The cursor is not put back to the start afterwards, so
    // each object can pack its text only once.
    std::vector<uint8_t> Pack() {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        Value(packer);
        return {buffer.data(), buffer.data() + buffer.size()};
    }

private:
    // Reads a key or a leaf and leaves the cursor on the delimiter behind it. In level:i} the
    // first call returns level and stops at the colon; once the caller has stepped over that, the
    // next call returns i and stops at the brace.
    std::string Token() {
        const size_t end = shape_.find_first_of(":,}]", at_);
        std::string token(shape_.substr(at_, end - at_));
        at_ = end;
        return token;
    }

    // Expects the cursor on the first character of a value and leaves it just behind the last one.
    // In {a:i,b:[]} the map has two elements. After a, its colon and i the cursor is at 4, on the
    // comma; after b and its colon it is at 7, on the empty array, which moves it to 9. The final
    // step over the closing brace gives 10, the length of the text.
    void Value(msgpack::packer<msgpack::sbuffer>& packer) {
        const char open = shape_[at_];
        if (open == '{' || open == '[') {
            const bool empty = shape_[at_ + 1] == (open == '{' ? '}' : ']');
            // MessagePack writes the element count before the elements, so it has to be known
            // before the first of them is read. Elements is called only for a non-empty container
            // because its count starts at one.
            const uint32_t count = empty ? 0 : Elements();
            if (open == '{')
                packer.pack_map(count);
            else
                packer.pack_array(count);
            // Steps over the opening bracket. With elements, the last step in the loop passes the
            // closing bracket; an empty container never enters the loop, so it needs the extra
            // step below.
            ++at_;
            for (uint32_t i = 0; i < count; ++i) {
                if (open == '{') {
                    packer.pack(Token());
                    ++at_;  // ':'
                }
                Value(packer);
                ++at_;  // ',' or the closing bracket
            }
            if (count == 0)
                ++at_;
            return;
        }
        // The samples differ from false and zero, so a field that is lost on reading and written
        // back as false or zero changes the bytes. The fractions 0.5 and 0.25 are exact in binary
        // and lose nothing on the way. A leaf that matches none of the four names is packed as a
        // string, which covers s but also any misspelled kind.
        const std::string leaf = Token();
        if (leaf == "b")
            packer.pack_true();
        else if (leaf == "i")
            packer.pack_int32(3);
        else if (leaf == "f32")
            packer.pack_float(0.5f);
        else if (leaf == "f64")
            packer.pack_double(0.25);
        else
            packer.pack(std::string("k"));
    }

    // The top-level elements of the non-empty map or array at the cursor.
    uint32_t Elements() const {
        // Counts the commas that belong to this container and adds one. For {a:[i,i],b:i} the
        // comma inside the array is at depth 1 and is skipped, the one before b counts, and the
        // result is 2.
        uint32_t count = 1;
        int depth = 0;
        for (size_t i = at_ + 1; i < shape_.size(); ++i) {
            const char c = shape_[i];
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']') {
                // The depth is compared before it is lowered. It is 0 only at the bracket that
                // closes the container itself; a nested bracket just brings the depth back down.
                if (depth-- == 0)
                    return count;
            } else if (c == ',' && depth == 0)
                ++count;
        }
        return count;
    }

    std::string_view shape_;
    size_t at_ = 0;
};

// One case of the round trip. It holds a function that makes the repository instead of a finished
// one, so the object is created only when its turn comes.
struct FilledNode {
    const char* key;
    std::function<std::unique_ptr<Core::IModelRepository<>>()> create;
    const char* shape;  // with an element in every list and dictionary
};

template <class T>
std::unique_ptr<Core::IModelRepository<>> Make() {
    // Gives every repository type the same signature, so that Make<T> fits the create field. T
    // needs a default constructor and must convert to the common base.
    return std::make_unique<T>();
}

TEST(MainNodeTest, SavedNodesWithElementsInEveryListAndDictionaryReadBackAndWriteTheSameBytes) {
    // Unlike the new-game text, the four lists of the mansion hold one element each. With empty
    // lists, an element field that is lost or renamed would go unnoticed.
    const std::string filledMansion =
        "{amount:i,office_data:{upgrades_data:[{level:i}],level:i,unlocked:b},workshop_data:" + TimedRoom +
        ",recruitment_data:{level:i,building_time:i,is_building:b,ready:b,last_resource:i,unlocked:b,"
        "elapsed_path:f64,can_claim:b,started:b,production_time:i},crewCoins_data:" +
        TimedRoom +
        ",companions_data:[{level:i,building_time:i,is_building:b,ready:b,unlocked:b}],parts_data:[{level:i,"
        "building_time:i,is_building:b,ready:b}],decors_data:[{level:i,is_building:b,ready:b,building_time:i,"
        "unlocked:b}],is_unlocked:b,available:b,rest_data:{level:i,is_building:b,building:b,ready:b,"
        "can_claim:b,elapsed_path:f64,building_time:i,unlocked:b,last_resource_produced:i,started:b,"
        "production_time:i},main_data:{level:i,is_building:b,ready:b,unlocked:b,can_claim:b,elapsed_path:f64,"
        "building_path:i},state:i,first:b,quester_data:{unlocked:b,completed:b},completed:b,tutorial_step:i}";
    const std::string resource = "{last_purchase:i,ready:b,amount:i,purchases:i}";
    const std::string store =
        "{tab:s,crystal_data:[{amount:i}],bucks_data:[" + resource + "],item_tokens_data:[" + resource +
        "],companion_tokens_data:[" + resource + "],heist_tickets_data:[" + resource +
        "],lab_tickets_data:[" + resource +
        "],loot_cases_offers:[{}],last_refresh:i,granted_purchases:{local-1:{product_id:s}}}";
    // The mansion and store rows point into the two local strings above, which must therefore stay
    // unchanged and alive until the loop has ended.
    const std::vector<FilledNode> nodes = {
        {"gates", Make<Features::Gates::GatesRepository>, "{Gates_2:{opened:b}}"},
        {"trainings", Make<Features::Training::TrainingRepository>,
         "{training:{key:s,unlocked:b,upgrades:[{level:i},{level:i}],available:b}}"},
        {"EliteTrainingData", Make<Features::EliteTraining::EliteTrainingRepository>,
         "{unlocked:b,upgrades:{coffee:{level:i}},available:b}"},
        {"expensive_trainings", Make<Features::ExpensiveTraining::ExpensiveTrainingRepository>,
         "{expensive_training:{tier:i,available:b,unlocked:b,Upgrades:[{lvl:i}]}}"},
        {"itemDrops", Make<Features::ItemDrop::ItemDropRepository>,
         "{boss:{amount:i,lastRefresh:i,lastDrop:i,charges:i,isUnlocked:b}}"},
        {"InventoryData", Make<Features::Inventory::InventoryRepository>,
         "{filter:i,recycle:b,inited:b,unique_items:[{item_val:i,item_key:s}]}"},
        {"BusinessDataModel", Make<Features::FreshBusiness::FreshBusinessRepository>,
         "{Woodmill:{level:i,queueSize:i,inQueue:i,queue_data:[{key:s}],last_resource:i,is_unlocked:b,"
         "uncollected:[{key:s,value:f64}],inited:b,weight:f64,inStock:f64,upgrades_data:[{level:i}],"
         "processed:f64}}"},
        {"house_data", Make<Features::House::HouseRepository>,
         "{level:i,isUnlocked:b,roll_level:i,roll_exp:i,inited:b,roll_count:i,rewards_data:[{rewarded:b}],"
         "available:b}"},
        {"AdsData", Make<Features::Ads::AdsRepository>,
         "{watched_rewards:i,weight_data:[{weight:f32,count:i}]}"},
        {"SpecialOffersData", Make<Features::SpecialOffers::SpecialOffersRepository>,
         "{special_offers:{SpecialOffer1:{active:b,start_time:i,expired:b,bought:b}},active:b,offerIdx:i}"},
        {"StoreData", Make<Features::Store::StoreRepository>, store.c_str()},
        {"mount_data", Make<Features::Mounts::MountRepository>,
         "{last_position:{x:f32,y:f32,z:f32},mounted:b,last_rotation:{x:f32,y:f32,z:f32},unlocked:b,"
         "is_building_unlocked:b,available:b,mount_upgrades_data:[{level:i}],got_from_offer:b,tier:i}"},
        {"MailBoxData", Make<Features::MailBox::MailBoxRepository>,
         "{mails:[{title:s,message:s,date:s,read:b,resources:[{key:s,value:f64}]}]}"},
        {"HeistData", Make<Features::Heist::HeistRepository>,
         "{stages_data:[{completed:b}],unlocked:b,last_refresh:i,state:i,progress:i,level:i}"},
        {"LaboratoryData", Make<Features::Laboratory::LaboratoryRepository>,
         "{is_unlocked:b,upgrade_data:[{level:i,last_refresh:i,invested_time:f64,researching:b,ready:b}],"
         "scientists:i,state:i,progress:i,research:i,level:i}"},
        {"LaboratoryDungeonData", Make<Features::LaboratoryDungeon::LaboratoryDungeonRepository>,
         "{is_unlocked:b,stages_data:[{completed:b}],last_refresh:i}"},
        {"MansionData", Make<Features::Mansion::MansionRepository>, filledMansion.c_str()},
        {"BossesMapData", Make<Features::BossesMap::BossesMapRepository>,
         "{bosses_data:[{killed:b,claimed:b,animated:b,unlocked:b,last_try:i,last_start_date:i,day_battles:i,"
         "can_try:b}]}"},
        {"GunStoreData", Make<Features::GunStore::GunStoreRepository>,
         "{isUnlocked:b,rolls:i,refresh:i,totalRolls:i,available:b,items:[{opened:b}]}"},
        {"loot_cases", Make<Features::LootCase::LootCaseRepository>, "{golden_loot_case:{}}"},
    };
    for (const FilledNode& node : nodes) {
        SCOPED_TRACE(node.key);
        // The node is wrapped in a main map of its own, so each repository is tested alone. The
        // joined text is a temporary, and the packer only views it; that works because Pack runs
        // within the same expression, before the temporary is destroyed.
        const std::vector<uint8_t> bytes =
            ShapePacker(std::string("{main:{") + node.key + ":" + node.shape + "}}").Pack();
        std::unique_ptr<Core::IModelRepository<>> repository = node.create();
        MainSaveTree tree;
        tree.Build(*repository, bytes);
        // Comparing bytes is stricter than comparing values: the order of keys, the width of
        // floats and the encoding of integers must all match as well.
        EXPECT_EQ(tree.Save(), bytes);
    }
}

}  // namespace
