/*
 * Gathers the macro facts a status display needs from the table and the speed settings; the key
 * name is looked up only while recording.
 */
#include "macros/macro_screen.h"

#include "macros/key_names.h"

MacroLines macro_lines(const MacroTable& table, const MacroSpeed& speed) {
  MacroLines lines;
  lines.file_line = table.count > 0;
  lines.file_name = table.file_name;
  lines.slow_play = speed.slow_macros;
  lines.recording = table.recording;
  if (lines.recording) lines.recording_key_name = KeyCodeToName(table.recording_key);
  return lines;
}
