// What the writer writes, the reader reads back: the same keys and bodies in
// the same order, in both forms, except where the file format cannot say it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/script_keyboard.h"
#include "macros/macro_file_reader.h"
#include "macros/macro_file_writer.h"
#include "scratch_dir.h"

namespace {

// One slot with its key and its body as stored, where a newline is Enter.
struct Slot {
  int key;
  std::string body;  // as stored
  bool operator==(const Slot&) const = default;
};

void PrintTo(const Slot& s, std::ostream* os) {
  *os << "{0x" << std::hex << s.key << ", " << ::testing::PrintToString(s.body) << "}";
}

// Places the bodies straight into the table, with no parsing, so they go in exactly as stored;
// count grows by one per slot.
void fill(MacroTable& table, const std::vector<Slot>& slots) {
  for (const Slot& s : slots) {
    const auto i = static_cast<std::size_t>(table.count++);
    table.macros[i] = std::make_unique<TMacro>();
    table.macros[i]->text = s.body;
    table.keys[i] = static_cast<KeyCode>(s.key);
  }
}

// Assumes every slot below count holds a macro.
std::vector<Slot> slots_of(const MacroTable& table) {
  std::vector<Slot> out;
  for (int i = 0; i < table.count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    out.push_back({table.keys[s], table.macros[s]->text});
  }
  return out;
}

// Saves in the form that the answer picks and loads the file again.
std::vector<Slot> round_trip(const std::vector<Slot>& slots, char form_answer) {
  // The first scripted key answers the form question ('y' readable, 'n' compact), and the blanks
  // answer any later message.
  use_keyboard(std::make_unique<ScriptKeyboard>(std::string(1, form_answer) + std::string(20, ' ')));
  MacroTable table;
  fill(table, slots);
  EXPECT_EQ(SaveMacroFile(table, "trip.mac"), true);
  MacroTable back;
  // The load's count is not checked; the slots it leaves are what the cases compare.
  LoadMacroFile(back, "trip.mac");
  return slots_of(back);
}

struct TripCase {
  const char* name;
  std::vector<Slot> written;
  std::vector<Slot> read;
};

// Key codes as in the key table, for example alt_k 0x25 is @k.
constexpr int f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, alt_k = 0x25, alt_n = 0x31, alt_d = 0x20, alt_f = 0x21;

TEST(MacroFileRoundTrip, GivesBackTheKeysAndBodies) {
  ScratchDir dir;
  const std::vector<Slot> example = {
      {f1, "{@n}{@d}{@f}<0\n<1\n/<2\n*"},
      {alt_n, "39\n1.2,-1.4*4d2.3*pi\n3/sin\n+>0\nclearstack\n"},
      {alt_d, "1000,4900\n4000r-.3_>1\nclearstack\n"},
      {alt_f, "2,-4\nexp\n>2\nclearstack\n"},
  };
  std::vector<Slot> many;
  // Keys cycle f1..f10, so the 128 macros include duplicates and fill the most slots a load keeps.
  for (int i = 0; i < 128; ++i) many.push_back({0x3B + i % 10, std::to_string(i) + "+"});
  const TripCase cases[] = {
      {"the worked example", example, example},
      {"comments with blanks and symbols",
       {{alt_k, "$Boltzman's constant$1.38066e-23"}, {f2, "$ a * b $}$x$"}},
       {{alt_k, "$Boltzman's constant$1.38066e-23"}, {f2, "$ a * b $}$x$"}}},
      {"bytes inside comments",
       {{f1, std::string("$\t\0\x7f\x80\xff$1", 8)}},
       {{f1, std::string("$\t\0\x7f\x80\xff$1", 8)}}},
      {"duplicate keys", {{f1, "1"}, {f1, "2"}}, {{f1, "1"}, {f1, "2"}}},
      {"128 macros", many, many},
      // The exceptions: what a macro file cannot hold.
      {"a line end inside a comment comes back as ;", {{f1, "$a\nb$1\n"}}, {{f1, "$a;b$1\n"}}},
      {"a comment open at the end takes the line end",
       {{f1, "1$ab"}, {f2, "2"}},
       {{f1, "1$ab\n"}, {f2, "2"}}},
      {"a later unnamed key is passed over",
       {{f1, "1"}, {0, "2"}, {0x0E, "3"}, {f3, "4"}},
       {{f1, "1"}, {f3, "4"}}},
      {"an empty body ends the load", {{f1, "1"}, {f2, ""}, {f3, "3"}}, {{f1, "1"}}},
  };
  // Each case must come back the same whether saved in the readable or the compact form.
  for (const TripCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(round_trip(c.written, 'y'), c.read) << "readable";
    EXPECT_EQ(round_trip(c.written, 'n'), c.read) << "compact";
  }
}

}  // namespace
