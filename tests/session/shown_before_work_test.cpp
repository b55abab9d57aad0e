// What the screen says before work that may take long is on the terminal
// before the work starts: the program brings the terminal up to date first.
// The script keyboard's hook stands for the terminal; it notes the screen and
// how far the work had gone when the program showed it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace fs = std::filesystem;

namespace {

struct Shown {
  std::string screen;
  bool work_started;
};

struct WorkCase {
  const char* name;
  std::function<void(Session&)> prepare;
  std::string keys;
  std::string shown_first;                  // on the screen when it was shown
  std::function<bool(Session&)> work_done;  // true once the work has been done
};

std::string five_entry_stack_file() { return "5 1\nM0  7 0\nS0  1 0\nS1  2 0\nS2  3 0\nS3  4 0\nS4  5 0\n"; }

const WorkCase kCases[] = {
    {"amortization table", [](Session&) {}, "amort<enter>T40<enter><@f10>table.txt<enter>",
     "Writing amortization table, please wait..", [](Session&) { return fs::exists("table.txt"); }},
    {"saving the stack", [](Session&) {}, "5<enter>>>data<enter>", ">>data",
     [](Session&) { return fs::exists("data"); }},
    {"loading the stack", [](Session&) { write_bytes("data", five_entry_stack_file()); }, "<<data<enter>",
     "<<data", [](Session&) { return calc.stack_size() == 5; }},
    {"loading macros",
     [](Session& s) {
       write_bytes("m.mac", "f1 1;\n\nf2 2;\n");
       add_macro(s.table(), "@a", "9;");
     },
     "loadmacros<enter>m.mac<enter>", "Enter the Macro file to load: m.mac",
     [](Session& s) { return s.table().count == 2; }},
    {"saving macros", [](Session& s) { add_macro(s.table(), "f1", "1;"); }, "savemacros<enter>m.mac<enter>y",
     "Save in more readable form (Y/n)?", [](Session&) { return fs::exists("m.mac"); }},
};

TEST(ShownBeforeWork, TheTerminalIsUpToDateBeforeTheWorkStarts) {
  for (const WorkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Session s;
    c.prepare(s);
    std::vector<Shown> shown;
    static_cast<ScriptKeyboard&>(keyboard()).on_show_now([&] {
      shown.push_back({screen().text(), c.work_done(s)});
    });
    s.type(c.keys);
    s.run();
    ASSERT_TRUE(c.work_done(s)) << s.text();
    ASSERT_FALSE(shown.empty()) << "the terminal was not brought up to date";
    const Shown& before = shown.back();
    EXPECT_FALSE(before.work_started);
    EXPECT_NE(before.screen.find(c.shown_first), std::string::npos) << before.screen;
  }
}

}  // namespace
