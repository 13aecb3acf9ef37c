/*
 * Evaluates hint conditions against a HintQuery and picks the first step that is still open. The
 * factories only fill a HintCondition with data; the query is not read until holds() runs, so the
 * answer reflects the game's state at that moment. No result is kept between calls: first_pending
 * starts from the top each time, so an earlier step that becomes pending again wins over later
 * ones.
 */
#include "framework/hint_system.h"

#include <utility>

namespace deguchi {

namespace {

// Has to stay equal to kItemUsedUp in item_config.h, because item states from there are compared
// with it.
constexpr std::int32_t kUsedUp = 3;

HintCondition make(HintCondition::Test test, std::string subject, std::int32_t limit = 1, std::string mirror = {}) {
    HintCondition c;
    c.test = test;
    c.subject = std::move(subject);
    c.limit = limit;
    c.mirror_key = std::move(mirror);
    return c;
}

}  // namespace

HintCondition HintCondition::item_not_obtained(std::string item) { return make(Test::ItemNotObtained, std::move(item)); }

HintCondition HintCondition::item_not_used_up(std::string item) { return make(Test::ItemNotUsedUp, std::move(item)); }

HintCondition HintCondition::stored_is_zero(std::string key) { return make(Test::StoredBelow, std::move(key), 1); }

HintCondition HintCondition::value_is_zero(std::string name, std::string mirror_key) {
    return make(Test::ValueBelow, std::move(name), 1, std::move(mirror_key));
}

HintCondition HintCondition::value_below(std::string name, std::int32_t limit, std::string mirror_key) {
    return make(Test::ValueBelow, std::move(name), limit, std::move(mirror_key));
}

HintCondition HintCondition::custom_test(std::function<bool(const HintQuery&)> pending) {
    HintCondition c;
    c.test = Test::Custom;
    c.custom = std::move(pending);
    return c;
}

bool HintCondition::holds(const HintQuery& query) const {
    switch (test) {
        case Test::ItemNotObtained: return !query.obtained(subject);
        case Test::ItemNotUsedUp: return query.item_state(subject) != kUsedUp;
        case Test::StoredBelow: return query.stored_int(subject) < limit;
        case Test::ValueBelow: {
            const std::optional<std::int32_t> v = query.value(subject);
            // A defined value wins even when it is 0; the mirror key is read only when there is
            // none. With limit 3, a value of 2 is pending and 3 is not.
            return (v ? *v : query.stored_int(mirror_key)) < limit;
        }
        // Calling an empty std::function would throw, so a custom condition without a function
        // counts as not pending.
        case Test::Custom: return custom ? custom(query) : false;
    }
    return false;
}

std::string HintCondition::describe() const {
    switch (test) {
        case Test::ItemNotObtained: return "\"" + subject + "\" not obtained";
        case Test::ItemNotUsedUp: return "\"" + subject + "\" not used up";
        case Test::StoredBelow: return "stored " + subject + " below " + std::to_string(limit);
        case Test::ValueBelow: return subject + " below " + std::to_string(limit) + " (stored as " + mirror_key + ")";
        case Test::Custom: return "the stage's own test";
    }
    return {};
}

bool is_pending(const HintEvent& event, const HintQuery& query) {
    // For an Item step only the name matters; a pending_while set on it is ignored.
    if (event.kind == HintKind::Item) return !query.obtained(event.name);
    return event.pending_while && event.pending_while->holds(query);
}

int first_pending(const HintTable& table, const HintQuery& query) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (is_pending(table[i], query)) return static_cast<int>(i);
    return -1;
}

const char* hint_kind_name(HintKind kind) { return kind == HintKind::Item ? "Item" : "Event"; }

}  // namespace deguchi
