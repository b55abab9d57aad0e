#pragma once
// How the values are shown: the settings of the calculator screen.

enum class AngleMode { kDegrees = 0, kRadians = 1, kPiUnits = 2 };
// kEngineering: significant digits, a mantissa from 1 to below 1000 and an SI
// prefix; the words gen, fix and sci never choose it.
enum class NumberFormat { kGeneral = 0, kFixed = 1, kScientific = 2, kEngineering = 3 };
enum class MemDisplayMode { kPolar = 0, kCartesian = 1, kBoth = 2, kHidden = 3 };

struct DisplaySettings {
  int stack_display_size = 4;
  AngleMode angle_mode = AngleMode::kDegrees;
  int precision = 3;  // 1 to 13
  NumberFormat number_format = NumberFormat::kGeneral;
  bool show_complex = true;  // false: the real part only
  MemDisplayMode mem_display_mode = MemDisplayMode::kPolar;

  friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};
