#include "macros/call_check_report.h"

#include <string>

#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"
#include "macros/key_names.h"

namespace {

// Shows text after a line end, waits for a key, ends the line and empties the
// keyboard.
void report_and_wait(const std::string& text) {
  tell_and_wait({"\n", text}, KeysAhead::kKeep);
  screen().write("\n");
  flush_keyboard();
}

// Here the keyboard is emptied before the wait, not after it.
void report_circular(KeyCode key) {
  tell_and_wait({"\nCircular reference on key ", KeyCodeToName(key),
                 "\nThis is only the first one found, there may be more.\n", kHitAnyKey});
}

}  // namespace

void ShowCallCheck(const CallCheckResult& result) {
  switch (result.finding) {
    case CallFinding::kOk:
    case CallFinding::kListsExist: return;
    case CallFinding::kUnbalancedBraces:
      report_and_wait("Number of {s does not equal number of }s in macro " + KeyCodeToName(result.key) +
                      "   hit any key ..");
      return;
    case CallFinding::kNoMemory:
      report_and_wait("Cannot create memory to create CallList in CheckDuplicates().. hit any key");
      return;
    case CallFinding::kCircular: report_circular(result.key); return;
  }
}

bool CheckCircular(MacroTable& table) {
  const CallCheckResult result = CheckCalls(table);
  ShowCallCheck(result);
  return result.finding == CallFinding::kCircular;
}

bool CheckDuplicates(MacroTable& table) {
  const CallCheckResult result = BuildCallLists(table);
  ShowCallCheck(result);
  return result.finding == CallFinding::kOk;
}
