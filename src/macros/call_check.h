#pragma once
// The check run after every macro file load and every stored recording: each
// body must hold as many '{' as '}', and no macro may reach itself through
// calls. It only finds; no macro is changed or removed and nothing is shown
// (call_check_report shows what was found).

#include "macros/key_names.h"
#include "macros/macro_table.h"

enum class CallFinding {
  kOk,
  // The call lists were built already; nothing was checked.
  kListsExist,
  // The macro of key holds more of one brace than of the other.
  kUnbalancedBraces,
  // No memory for the call lists.
  kNoMemory,
  // The macro of key reaches itself; the first one found, there may be more.
  kCircular,
};

struct CallCheckResult {
  CallFinding finding = CallFinding::kOk;
  // The key of the macro found, for kUnbalancedBraces and kCircular.
  KeyCode key = 0;

  bool operator==(const CallCheckResult&) const = default;
};

// The whole check: builds the call lists, looks for a macro that reaches
// itself and releases the lists. kOk when nothing was found.
CallCheckResult CheckCalls(MacroTable& table);
// Builds call_counts and call_lists; kOk when they were built. Any problem
// leaves no lists behind. Leaves every body at its end.
CallCheckResult BuildCallLists(MacroTable& table);
// Whether the macro in slot reaches target through one or more calls. Walks
// the call lists with its own stack, so any depth of calls is safe.
bool Reaches(const MacroTable& table, int slot, int target);
// Releases the call lists, if they exist.
void FreeCallLists(MacroTable& table);
