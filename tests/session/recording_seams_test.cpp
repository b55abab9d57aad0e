// A recording that runs across other parts of the program: keys that those
// parts read straight from the keyboard are not recorded, and a macro file
// loaded during the recording ends it without storing anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/calc_state.h"
#include "macro_source.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

struct NotRecorded {
  const char* what;
  const char* keys;  // after "recordmacro<enter><@r>", ending with the ESC that stores
  const char* body;  // stored on @r
};

const NotRecorded kOtherReaders[] = {
    {"the key ending a refusal", "3<enter>0/k4<enter><esc>", "3\n0/4\n"},
    {"the keys of the help browser", "1<enter>?s<esc>2<enter><esc>", "1\n?2\n"},
    {"the keys and numbers of the loan screen", "amort<enter>L5000<enter>q2<enter><esc>", "amort\n2\n"},
    {"the key ending a listing", "showmacros<enter>k2<enter><esc>", "showmacros\n2\n"},
    {"the answers to a slow-play pause", "<@a>x <esc><esc>", "5\n6\n"},
    {"the name asked by loadmacros and the key after a missing file",
     "loadmacros<enter>none.mac<enter>k2<enter><esc>", "loadmacros\n2\n"},
};

class RecordingSeams : public ::testing::Test {
 protected:
  ScratchDir dir;
};

TEST_F(RecordingSeams, KeysReadByOtherPartsAreNotRecorded) {
  for (const NotRecorded& c : kOtherReaders) {
    SCOPED_TRACE(c.what);
    Session s;
    add_macro(s.table(), "@a", "5;6;");
    // Slow play is on for every case; only the one that plays a macro pauses.
    s.type(std::string("slowmacro<enter>recordmacro<enter><@r>") + c.keys);
    s.run();
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(s.table().recording, false);
    EXPECT_EQ(body_of(s.table(), "@r"), c.body);
  }
}

// loadmacros typed while a recording runs.

TEST_F(RecordingSeams, ALoadEndsTheRecordingWithoutStoringIt) {
  write_bytes("m.mac", "f1 6;\n\n@b 7;\n");
  Session s;
  add_macro(s.table(), "@x", "1;");
  // k answers the listing that follows the load. No ESC follows: the
  // recording must be over without one.
  s.type("recordmacro<enter><@r>12<enter>loadmacros<enter>m.mac<enter>k3<enter><f1><@b>");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  const MacroTable& t = s.table();
  EXPECT_EQ(t.recording, false);
  EXPECT_EQ(t.text, nullptr);
  EXPECT_EQ(t.count, 2);
  EXPECT_EQ(body_of(t, "@r"), "<none>");
  EXPECT_EQ(body_of(t, "@x"), "<none>");
  EXPECT_EQ(t.file_name, "m.mac");
  EXPECT_EQ(t.saved, true) << "nothing was recorded, nothing waits to be saved";
  EXPECT_NE(s.line(25).rfind("Recording key=", 0), 0u) << s.text();
  // The loaded macros played after the typed 3, on top of the recorded 12.
  EXPECT_EQ(calc.stack[0], Complex(7, 0));
  EXPECT_EQ(calc.stack[1], Complex(6, 0));
  EXPECT_EQ(calc.stack[2], Complex(3, 0));
  EXPECT_EQ(calc.stack[3], Complex(12, 0));
}

TEST_F(RecordingSeams, AFolderRefusedByLoadmacrosKeepsTheMacrosAndTheRecording) {
  // A folder is no macro file: it is refused, the old macros stay and the
  // recording goes on after the key that answers the message.
  std::filesystem::create_directory("folder.mac");
  Session s;
  add_macro(s.table(), "@x", "1;");
  s.type("recordmacro<enter><@r>12<enter>loadmacros<enter>folder.mac<enter>k3<enter><esc><@x>");
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.table().recording, false);
  EXPECT_EQ(s.table().text, nullptr);
  EXPECT_EQ(body_of(s.table(), "@x"), "1\n");
  EXPECT_EQ(body_of(s.table(), "@r"), "12\nloadmacros\n3\n");
  EXPECT_EQ(calc.stack[0], Complex(1, 0));
  EXPECT_EQ(calc.stack[1], Complex(3, 0));
  EXPECT_EQ(calc.stack[2], Complex(12, 0));
}

TEST_F(RecordingSeams, ALoadFromAMacroPlayedDuringARecordingStopsBoth) {
  write_bytes("m.mac", "f1 6;\n");
  Session s;
  // The macro's line ends the load; its remaining "8;" is not played.
  add_macro(s.table(), "@l", "loadmacros;8;");
  s.type("recordmacro<enter><@r>1<enter><@l>m.mac<enter>k2<enter><f1>");
  s.run();
  EXPECT_EQ(s.keys_left(), 0u);
  EXPECT_EQ(s.table().recording, false);
  EXPECT_EQ(body_of(s.table(), "@r"), "<none>");
  EXPECT_TRUE(s.table().call_stack.empty());
  EXPECT_EQ(calc.stack[0], Complex(6, 0));
  EXPECT_EQ(calc.stack[1], Complex(2, 0));
  EXPECT_EQ(calc.stack[2], Complex(1, 0));
}

}  // namespace
