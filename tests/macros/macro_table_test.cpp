/*
 * Tests MacroTable's start values, its lookup of a slot by key, clearing, file naming and release.
 * FindMacro returns the lowest slot index below count whose key matches, or -1. ClearMacros drops
 * the bodies, stops play and ends a running recording, but keeps the file name, the keys array and
 * the saved flag. Session-based tests use StartMacro and StartRecording so that real play and
 * recording state is cleared.
 */
#include "macros/macro_table.h"

#include <gtest/gtest.h>

#include "macro_source.h"
#include "macros/playback.h"
#include "macros/recording.h"
#include "session.h"

namespace {

TEST(MacroTable, StartValues) {
  MacroTable t;
  EXPECT_EQ(t.text_length, 0);
  EXPECT_EQ(t.text, nullptr);
  EXPECT_EQ(t.count, 0);
  EXPECT_TRUE(t.call_stack.empty());
  EXPECT_EQ(t.recording, false);
  EXPECT_EQ(t.recording_key, 0);
  EXPECT_EQ(t.recorded_count, 0);
  EXPECT_EQ(t.file_name, "");
  EXPECT_EQ(t.saved, true);
  EXPECT_EQ(t.current, -1);
  EXPECT_EQ(t.in_comment, false);
  EXPECT_EQ(t.lists_built, false);
}

TEST(MacroTable, FindMacroTakesTheLowerOfTwoSlotsWithTheSameKey) {
  MacroTable t;
  add_macro(t, "f2", "1");
  add_macro(t, "@a", "2");
  add_macro(t, "@a", "3");
  EXPECT_EQ(t.FindMacro(KeyNameToCode("@a")), 1);
  EXPECT_EQ(t.FindMacro(KeyNameToCode("f2")), 0);
  EXPECT_EQ(t.FindMacro(KeyNameToCode("f3")), -1);
  // With no slot keyed 0, looking up 0 gives -1.
  EXPECT_EQ(t.FindMacro(0), -1);
}

TEST(MacroTable, FindMacroLooksOnlyBelowCount) {
  MacroTable t;
  add_macro(t, "f2", "1");
  t.keys[1] = KeyNameToCode("f5");  // a key left behind in an unused slot
  EXPECT_EQ(t.FindMacro(KeyNameToCode("f5")), -1);
}

TEST(MacroTable, ClearMacrosReleasesBodiesAndKeepsNameKeysAndSavedFlag) {
  MacroTable t;
  add_macro(t, "f1", "1");
  add_macro(t, "f2", "2");
  t.file_name = "my.mac";
  t.saved = false;
  t.ClearMacros();
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.macros[0], nullptr);
  EXPECT_EQ(t.macros[1], nullptr);
  EXPECT_EQ(t.keys[1], KeyNameToCode("f2"));
  EXPECT_EQ(t.file_name, "my.mac");
  EXPECT_EQ(t.saved, false);
}

TEST(MacroTable, ClearMacrosStopsPlay) {
  Session s;
  MacroTable& t = s.table();
  add_macro(t, "f1", "1;2;");
  ASSERT_EQ(StartMacro(t, KeyNameToCode("f1")), true);
  t.ClearMacros();
  EXPECT_EQ(t.current, -1);
  EXPECT_TRUE(t.call_stack.empty());
  EXPECT_FALSE(MacroRunning(t));
}

// A macro file loaded while a recording runs takes over the text buffer: the
// recording ends unsaved, and later keys are not written anywhere.
TEST(MacroTable, ClearMacrosAbandonsARunningRecording) {
  Session s;
  MacroTable& t = s.table();
  add_macro(t, "f1", "1");
  ASSERT_EQ(StartRecording(t, KeyNameToCode("@r")), true);
  // One key goes into the recording before the clear.
  RecordKey(t, '5');
  t.ClearMacros();
  EXPECT_EQ(t.recording, false);
  EXPECT_EQ(t.text, nullptr);
  RecordKey(t, '6');
  RecordKey(t, 27);
  // Keys recorded after the clear make no macro and leave saved true.
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.saved, true);
  EXPECT_EQ(t.text, nullptr);
}

TEST(MacroTable, FileNameIsCutTo59Characters) {
  MacroTable t;
  t.SetFileName(std::string(70, 'x'));
  EXPECT_EQ(t.file_name, std::string(59, 'x'));
  t.SetFileName("short.mac");
  EXPECT_EQ(t.file_name, "short.mac");
}

TEST(MacroTable, ReleaseLeavesNothingBehind) {
  Session s;
  MacroTable& t = s.table();
  add_macro(t, "f1", "1;2;");
  StartMacro(t, KeyNameToCode("f1"));
  t.text = std::make_unique<ChunkBuffer>(ChunkBuffer::kFileCapacity);
  // The length is set by hand so the test can show that Release resets it along with the buffer,
  // the macros and play.
  t.text_length = 5;
  t.Release();
  EXPECT_EQ(t.count, 0);
  EXPECT_TRUE(t.call_stack.empty());
  EXPECT_EQ(t.text, nullptr);
  EXPECT_EQ(t.text_length, 0);
}

}  // namespace
