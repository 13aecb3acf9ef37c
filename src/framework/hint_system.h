#pragma once
// The hint system's data: a stage's hint table lists its steps in the order the game
// is meant to be played, and each step says how to tell whether it is still pending.
// The menu offers the hint (and then the answer) of the first pending step.
//
// An "Item" step is pending while its item has never been obtained. An "Event" step is
// pending while its condition holds; an "Event" without a condition never counts as
// pending. Conditions are data, so a table can be read, printed and tested:
//
//     {"Smartfon_PassCode", HintKind::Event,
//      HintCondition::value_is_zero("EventClearFlg_Smartfon_NumPad", "Save_Stage1_EventClearFlg_Smartfon_NumPad")}
//
// A value condition reads a class-wide field of another controller through a lookup
// the stage's menu class defines (MenuManager::define_hint_value). Every such field
// mirrors a stored key that is written the moment the field changes, so until the
// stage defines the lookup the condition reads that key instead.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace deguchi {

// What a condition may read.
class HintQuery {
public:
    virtual ~HintQuery() = default;
    virtual bool obtained(const std::string& item) const = 0;  // the name occurs in arrayItem
    virtual std::int32_t item_state(const std::string& item) const = 0;  // 0 when never obtained
    virtual std::int32_t stored_int(const std::string& key) const = 0;   // missing reads 0
    // A class-wide value by the name the stage defined it under; nullopt when undefined.
    virtual std::optional<std::int32_t> value(const std::string& name) const = 0;
};

struct HintCondition {
    enum class Test {
        ItemNotObtained,  // subject: an item id
        ItemNotUsedUp,    // subject: an item id; its state is not 3 (never obtained counts as not used up)
        StoredBelow,      // subject: a store key; its integer is below `limit`
        ValueBelow,       // subject: a value name; it is below `limit` (read from `mirror_key` while undefined)
        Custom,
    };
    Test test = Test::ItemNotObtained;
    std::string subject;
    std::int32_t limit = 1;
    std::string mirror_key;
    std::function<bool(const HintQuery&)> custom;

    static HintCondition item_not_obtained(std::string item);
    static HintCondition item_not_used_up(std::string item);
    // The stored integer is 0 (flags only ever hold 0 or more).
    static HintCondition stored_is_zero(std::string key);
    static HintCondition value_is_zero(std::string name, std::string mirror_key);
    static HintCondition value_below(std::string name, std::int32_t limit, std::string mirror_key);
    static HintCondition custom_test(std::function<bool(const HintQuery&)> pending);

    bool holds(const HintQuery& query) const;
    // "EventClearFlg_Smartfon_NumPad is below 1", for logs and test messages.
    std::string describe() const;
};

enum class HintKind { Item, Event };

struct HintEvent {
    std::string name;  // also the suffix of its pages, "Page_Hint_" + name and "Page_Answer_" + name
    HintKind kind = HintKind::Item;
    std::optional<HintCondition> pending_while;  // Event steps only
};

using HintTable = std::vector<HintEvent>;

bool is_pending(const HintEvent& event, const HintQuery& query);
// The index of the first pending step in table order, or -1 when none is pending.
int first_pending(const HintTable& table, const HintQuery& query);
// "Item" or "Event", as the table's type column reads.
const char* hint_kind_name(HintKind kind);

}  // namespace deguchi
