// The call check over whole tables: brace balance, circular calls and the
// messages that report them.

#include "macros/call_check.h"
#include "macros/call_check_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

struct Macro {
  std::string key;
  std::string source;
};

struct CheckCase {
  const char* what;
  std::vector<Macro> macros;
  bool result;
  // The report as it stands on the screen, or empty for none.
  std::vector<std::string> report;
  // What the check itself finds, before anything is shown.
  CallCheckResult found;
};

const std::vector<std::string> circular(const std::string& key) {
  return {"Circular reference on key " + key, "This is only the first one found, there may be more.",
          "Hit any key to continue.."};
}

const std::vector<std::string> unbalanced(const std::string& key) {
  return {"Number of {s does not equal number of }s in macro " + key + "   hit any key .."};
}

const std::string x19(19, 'x');

const CallCheckResult kNothing{CallFinding::kOk, 0};

CallCheckResult cycle_on(const std::string& key) { return {CallFinding::kCircular, KeyNameToCode(key)}; }

CallCheckResult braces_in(const std::string& key) {
  return {CallFinding::kUnbalancedBraces, KeyNameToCode(key)};
}

const CheckCase kCases[] = {
    {"two-macro cycle", {{"@a", "{@b}"}, {"@b", "{@a}"}}, 1, circular("@a"), cycle_on("@a")},
    {"macro calling itself", {{"f3", "1;"}, {"f1", "1;{f1}"}}, 1, circular("f1"), cycle_on("f1")},
    {"cycle reached from outside",
     {{"f1", "{@a}"}, {"@a", "{@b}"}, {"@b", "{@a}"}},
     1,
     circular("@a"),
     cycle_on("@a")},
    {"diamond without cycle",
     {{"f1", "{@a}{@b}"}, {"@a", "{@c}"}, {"@b", "{@c}"}, {"@c", "1"}},
     0,
     {},
     kNothing},
    {"call of a key without macro", {{"f1", "{f2}{f2}"}}, 0, {}, kNothing},
    {"unnamed call links to the first macro with key 0",
     {{"f1", "{zz}"}, {"", "{f1}"}},
     1,
     circular("f1"),
     cycle_on("f1")},
    {"first slot on a cycle has key 0", {{"", "{f1}"}, {"f1", "{nokey}"}}, 0, {}, kNothing},
    {"no closing brace", {{"f1", "1;"}, {"@k", "{@a"}}, 0, unbalanced("@k"), braces_in("@k")},
    {"brace inside a comment counts", {{"f2", "$ { $1"}}, 0, unbalanced("f2"), braces_in("f2")},
    {"unbalanced body stops the cycle search",
     {{"@a", "{@a}"}, {"f1", "}"}},
     0,
     unbalanced("f1"),
     braces_in("f1")},
    {"inner brace belongs to the call name", {{"@a", "{{@a}}"}}, 0, {}, kNothing},
    {"the brace after a full call name is dropped", {{"@a", "{" + x19 + "{@a}}"}}, 0, {}, kNothing},
    {"a brace that is the 19th character ends the name",
     {{"@a", "{" + x19.substr(1) + "{@a}}"}},
     0,
     {},
     kNothing},
    {"a character after a full name starts nothing",
     {{"@a", "{" + x19 + "x{@a}}"}},
     1,
     circular("@a"),
     cycle_on("@a")},
    {"call in a comment is a call", {{"@a", "$ {@a} $"}}, 1, circular("@a"), cycle_on("@a")},
    {"empty table", {}, 0, {}, kNothing},
};

class CallCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CallCheck, ReportsTheFirstProblemAndChangesNothing) {
  const CheckCase& c = GetParam();
  Session s;
  s.type("kz");
  MacroTable& t = s.table();
  for (const Macro& m : c.macros) ASSERT_GE(add_macro(t, m.key, m.source), 0);

  EXPECT_EQ(CheckCircular(t), c.result);

  std::string shown;
  for (int row = 1; row <= 25; ++row)
    if (!s.line(row).empty()) shown += s.line(row) + "\n";
  std::string expected;
  for (const std::string& line : c.report) expected += line + "\n";
  EXPECT_EQ(shown, expected);
  // A report waits for exactly one key; no report waits for none.
  EXPECT_EQ(s.keys_left(), c.report.empty() ? 2u : 1u);

  EXPECT_EQ(t.count, static_cast<int>(c.macros.size()));
  EXPECT_EQ(t.lists_built, false);
  EXPECT_TRUE(t.call_lists.empty());
  for (int i = 0; i < t.count; ++i) EXPECT_EQ(t.macros[static_cast<std::size_t>(i)]->at_end, true);
}

// The check alone: what it finds, with no key to wait for and nothing shown.
TEST_P(CallCheck, FindsTheFirstProblemWithoutShowingIt) {
  const CheckCase& c = GetParam();
  Session s;
  MacroTable& t = s.table();
  for (const Macro& m : c.macros) ASSERT_GE(add_macro(t, m.key, m.source), 0);

  EXPECT_EQ(CheckCalls(t), c.found);

  EXPECT_EQ(s.text(), "");
  EXPECT_EQ(t.count, static_cast<int>(c.macros.size()));
  EXPECT_EQ(t.lists_built, false);
  EXPECT_TRUE(t.call_lists.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, CallCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Running out of memory cannot be brought about here; its report is shown
// from the finding alone. Lists that exist already are no problem to tell.
TEST(CallCheck, ShowsALackOfMemoryAndNothingForListsThatExist) {
  const std::pair<CallFinding, std::string> cases[] = {
      {CallFinding::kNoMemory,
       "\nCannot create memory to create CallList in CheckDuplicates().. hit any key"},
      {CallFinding::kListsExist, ""},
  };
  for (const auto& [finding, shown] : cases) {
    Session s;
    s.type("kz");
    ShowCallCheck({finding, 0});
    EXPECT_EQ(s.text(), shown);
    EXPECT_EQ(s.keys_left(), shown.empty() ? 2u : 1u);
  }
}

// The same bodies read from a macro file: the '{' after a name cut at 19
// characters is dropped, so only 20 x reach the call of @a.
TEST(CallCheck, LongCallNamesInAMacroFile) {
  for (const auto& [xs, reported] : {std::pair{18, false}, std::pair{19, false}, std::pair{20, true}}) {
    ScratchDir dir;
    write_bytes("long.mac", "@a {" + std::string(static_cast<std::size_t>(xs), 'x') + "{@a}}\n");
    Session s({"-mlong.mac"});
    EXPECT_FALSE(s.run());  // the keys run out at the report's wait or at the first line
    EXPECT_EQ(s.text().find("Circular reference on key @a") != std::string::npos, reported) << xs << " x:\n"
                                                                                            << s.text();
    EXPECT_EQ(s.table().count, 1);
  }
}

TEST(CallCheck, AnExtendedKeyAnswersAMessageAsOneKey) {
  Session s;
  s.type("<f1>z");
  add_macro(s.table(), "@a", "{@a}");
  EXPECT_EQ(CheckCircular(s.table()), true);
  EXPECT_EQ(s.keys_left(), 1u);
}

TEST(CallCheck, ListsAreBuiltOnceUntilFreed) {
  Session s;
  MacroTable& t = s.table();
  add_macro(t, "f1", "{@a}{@b}{f1}");
  add_macro(t, "@a", "1");
  ASSERT_EQ(CheckDuplicates(t), true);
  EXPECT_EQ(t.lists_built, true);
  EXPECT_EQ(t.call_counts, (std::vector<int>{3, 0}));
  EXPECT_EQ(t.call_lists[0], (CallList{1, -1, 0}));
  EXPECT_EQ(CheckDuplicates(t), false);
  FreeCallLists(t);
  EXPECT_EQ(t.lists_built, false);
  EXPECT_EQ(CheckDuplicates(t), true);
  FreeCallLists(t);
}

// Every named key but "@;", whose ';' stands for Enter in a body and so can
// never be written inside a call.
std::vector<KeyCode> callable_keys() {
  std::vector<KeyCode> named;
  for (int code = 1; code < 256; ++code) {
    const std::string name = KeyCodeToName(static_cast<KeyCode>(code));
    if (!name.empty() && name != "@;") named.push_back(static_cast<KeyCode>(code));
  }
  return named;
}

// Every named key calls the next one; the last one calls back to the first
// only when closed.
void fill_chain(MacroTable& t, bool closed) {
  const std::vector<KeyCode> keys = callable_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string body = "1;";
    if (i + 1 < keys.size())
      body = "{" + KeyCodeToName(keys[i + 1]) + "}";
    else if (closed)
      body = "{" + KeyCodeToName(keys[0]) + "}";
    add_macro(t, KeyCodeToName(keys[i]), body);
  }
}

TEST(CallCheck, LongestChainOfCallsEndsAndIsReportedOnlyWhenClosed) {
  for (bool closed : {false, true}) {
    Session s;
    s.type("k");
    fill_chain(s.table(), closed);
    ASSERT_EQ(s.table().count, 120);
    EXPECT_EQ(CheckCircular(s.table()), closed);
    EXPECT_EQ(s.text().find("Circular reference on key @q") != std::string::npos, closed) << s.text();
  }
}

// Reaches walks with its own stack: a chain far longer than any table stays
// off the C++ stack.
TEST(Reaches, FollowsLongChainsWithoutRecursion) {
  MacroTable t;
  const int n = 300000;
  t.call_lists.resize(n);
  for (int i = 0; i + 1 < n; ++i) t.call_lists[static_cast<std::size_t>(i)] = {i + 1};
  EXPECT_EQ(Reaches(t, 0, n - 1), true);
  EXPECT_EQ(Reaches(t, 0, 0), false);
  t.call_lists[n - 1] = {-1, 0};
  EXPECT_EQ(Reaches(t, 0, 0), true);
  EXPECT_EQ(Reaches(t, n / 2, 3), true);
}

TEST(Reaches, SkipsCallsOfKeysWithoutMacroAndEndsOnCycles) {
  MacroTable t;
  t.call_lists = {{1, -1}, {2}, {1}, {-1}};
  EXPECT_EQ(Reaches(t, 0, 2), true);
  EXPECT_EQ(Reaches(t, 0, 0), false);
  EXPECT_EQ(Reaches(t, 1, 1), true);
  EXPECT_EQ(Reaches(t, 0, 3), false);
  EXPECT_EQ(Reaches(t, 3, 3), false);
}

}  // namespace
