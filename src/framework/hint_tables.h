#pragma once
// Each stage's hint table: its steps in the order the game is meant to be played.
//
// The "Event" steps that wait on another controller's class-wide field name that field
// (value conditions, see hint_system.h). A stage's menu class makes them exact by
// defining each name in its constructor, for example in Stage 1's:
//
//     define_hint_value("EventClearFlg_Smartfon_NumPad",
//                       [] { return SolveManager_Stage1::EventClearFlg_Smartfon_NumPad; });
//
// Until it does, each is read from the stored key that mirrors the field. The names a
// table uses are listed by hint_value_names().

#include <string>
#include <vector>

#include "framework/hint_system.h"

namespace deguchi {

// Stage 1, 2 or 3; any other number is reported in the log and gets an empty table.
const HintTable& stage_hint_table(int stage_number);

// The value names a table's conditions read, in table order.
std::vector<std::string> hint_value_names(const HintTable& table);

}  // namespace deguchi
