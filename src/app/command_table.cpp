/*
 * Keeps every command word and prefix form in constant tables, and builds a 256-slot index while
 * compiling that maps each word's case-folded hash to its row. Static assertions check the tables'
 * rules before anything runs: no word may be taken by a prefix form, the --help notes must fill
 * places 1 to n, and some row must answer an empty Enter. Both word lookups use the same probe
 * loop, look_up, and differ only in how they compare a candidate's word with the text. Prefix
 * forms are matched by a plain scan in table order. run dispatches a row's action by its kind, and
 * run_math_command runs a computation without telling the user.
 */
#include "app/command_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>

#include "amort/amort_command.h"
#include "app/copy_command.h"
#include "app/help_command.h"
#include "app/phasor_command.h"
#include "app/sweep_command.h"
#include "app/undo_steps.h"
#include "console/ascii.h"
#include "core/calc_state.h"
#include "files/stack_file.h"
#include "macros/listing.h"
#include "macros/load_macros_command.h"
#include "macros/macro_file_writer.h"
#include "macros/recording.h"

namespace {

using enum CommandGroup;
using enum CommandMark;
using enum AngleMode;
using enum NumberFormat;
using enum MemDisplayMode;
using math_command::push_imaginary_unit;
using math_command::push_pi;

// The words that put a setting to a value name both in their row.
template <auto setting, auto value>
void set() {
  // setting is a pointer to a CalcState member, and value is written to it on the shared calc.
  // Each row's pair makes its own parameterless function, which is what CommandAction's routine
  // constructor takes.
  calc.*setting = value;
}

// The file forms hand the values to the stack and memory file.
template <auto file_command>
void with_values(std::string_view name) {
  // Each instantiation matches PrefixForm::run's signature: the text after the prefix arrives as
  // name, and the file function also receives calc's values.
  file_command(calc.values(), name);
}

// q's work is the command loop's: a line of the word alone ends it.
void end_the_loop() {}

// One row a word. A new word is a new row here and a new entry in the manual
// (doc/pelmora.1.in); a word beyond the classic set also carries its note for
// --help, at the next free place, and stays off the help's Commands pages.
// clang-format off
constexpr Command kCommands[] = {
  // word                   group     runs                                           line for the manual[, marks][, what --help says of a word beyond the classic set]
    {"up",                  kStack,   push_copy_of_x,                                "Push a copy of x; an empty Enter does the same", kQuiet | kOnEmptyEnter},
    {"down",                kStack,   stack_drop_x,                                  "Drop x: every entry moves down one place"},
    {"xy",                  kStack,   exchange_x_y,                                  "Exchange x and y"},
    {"swap",                kStack,   exchange_parts_of_x,                           "Exchange the real and the imaginary part of x"},
    {"clearstack",          kStack,   clear_stack,                                   "Set every stack entry to zero"},
    {"clearall",            kStack,   clear_stack_and_memory,                        "Set every memory register and every stack entry to zero"},
    {"setstacksize",        kStack,   set_stack_size_from_x,                         "Make the stack as long as the real part of x says, then drop x"},
    {"getstacksize",        kStack,   push_stack_size,                               "Push the number of stack entries"},
    {"undo",                kStack,   undo_step,                                     "Put the stack and the memory back as they were before the last step that changed them", addition(4, "the stack and memory as before the last step that changed them")},
    {"redo",                kStack,   redo_step,                                     "Apply again the last step that undo took back", addition(5, "the last step undone, again")},
    {"lastx",               kStack,   push_last_x,                                   "Push the x that the last math or network command took as its operand", addition(6, "push x as it was before the last command that took it")},

    {"*",                   kMath,    math_command::multiply,                        "Multiplication: y times x", kQuiet},
    {"/",                   kMath,    math_command::divide,                          "Division: y divided by x"},
    {"+",                   kMath,    math_command::add,                             "Addition: y plus x", kQuiet},
    {"_",                   kMath,    math_command::subtract,                        "Subtraction: y minus x", kQuiet},
    {"pow",                 kMath,    math_command::power,                           "Power: y to the power x"},
    {"sqr",                 kMath,    math_command::square,                          "The square of x"},
    {"sqrt",                kMath,    math_command::square_root,                     "The principal square root of x"},
    {"inv",                 kMath,    math_command::inverse,                         "The inverse of x, 1/x"},
    {"cs",                  kMath,    math_command::change_sign,                     "Change the sign of x"},
    {"conj",                kMath,    math_command::conjugate,                       "The complex conjugate of x"},
    {"re",                  kMath,    math_command::real_part,                       "The real part of x"},
    {"im",                  kMath,    math_command::imaginary_part,                  "The imaginary part of x"},
    {"abs",                 kMath,    math_command::absolute_value,                  "The absolute value (modulus) of x"},
    {"arg",                 kMath,    math_command::argument,                        "The phase angle of x in radians"},
    {"argd",                kMath,    math_command::argument_in_degrees,             "The phase angle of x in degrees"},
    {"argp",                kMath,    math_command::argument_in_pi_units,            "The phase angle of x in units of pi"},
    {"pi",                  kMath,    push_pi,                                       "Push pi, 3.14159..."},
    {"i",                   kMath,    push_imaginary_unit,                           "Push the square root of -1"},
    {"j",                   kMath,    push_imaginary_unit,                           "Push the square root of -1, as i does"},
    {"sin",                 kMath,    math_command::sine,                            "Sine of x"},
    {"cos",                 kMath,    math_command::cosine,                          "Cosine of x"},
    {"tan",                 kMath,    math_command::tangent,                         "Tangent of x"},
    {"asin",                kMath,    math_command::arc_sine,                        "Arc sine of x"},
    {"acos",                kMath,    math_command::arc_cosine,                      "Arc cosine of x"},
    {"atan",                kMath,    math_command::arc_tangent,                     "Arc tangent of x"},
    {"sinh",                kMath,    math_command::hyperbolic_sine,                 "Hyperbolic sine of x"},
    {"cosh",                kMath,    math_command::hyperbolic_cosine,               "Hyperbolic cosine of x"},
    {"tanh",                kMath,    math_command::hyperbolic_tangent,              "Hyperbolic tangent of x"},
    {"exp",                 kMath,    math_command::exponential,                     "Exponential: e to the power x"},
    {"ln",                  kMath,    math_command::natural_log,                     "Natural logarithm of x"},
    {"log",                 kMath,    math_command::common_log,                      "Logarithm of x to base 10"},
    {"db",                  kMath,    math_command::decibels,                        "Decibels: 20 log x"},
    {"dr",                  kMath,    math_command::degrees_to_radians,              "Degrees to radians: x times pi/180"},
    {"rd",                  kMath,    math_command::radians_to_degrees,              "Radians to degrees: x times 180/pi"},

    {"||",                  kNetwork, math_command::parallel,                        "Impedances x and y in parallel: xy/(x+y)"},
    {"ytodelta",            kNetwork, math_command::star_to_delta,                   "Y to delta transformation of x, y and z: x = (xy+yz+zx)/x and cyclic permutations"},
    {"deltatoy",            kNetwork, math_command::delta_to_star,                   "Delta to Y transformation of x, y and z: x = yz/(x+y+z) and cyclic permutations"},
    {"ptos",                kNetwork, math_command::real_power_to_complex,           "Complex power from real power y and power factor x: y(1+j tan acos x)"},
    {"stos",                kNetwork, math_command::apparent_power_to_complex,       "Complex power from its magnitude y and power factor x: y(x+j sin acos x)"},
    {"dtoa",                kNetwork, math_command::degrees_to_phasor,               "The unit phasor at the angle Re(x) in degrees: exp(i Re(x) pi/180)"},
    {"rtoa",                kNetwork, math_command::radians_to_phasor,               "The unit phasor at the angle Re(x) in radians: exp(i Re(x))"},

    {"d",                   kDisplay, set<&CalcState::angle_mode, kDegrees>,         "Show phase angles in degrees"},
    {"r",                   kDisplay, set<&CalcState::angle_mode, kRadians>,         "Show phase angles in radians"},
    {"p",                   kDisplay, set<&CalcState::angle_mode, kPiUnits>,         "Show phase angles in units of pi"},
    {"gen",                 kDisplay, set<&CalcState::number_format, kGeneral>,      "General notation"},
    {"fix",                 kDisplay, set<&CalcState::number_format, kFixed>,        "Fixed point notation"},
    {"sci",                 kDisplay, set<&CalcState::number_format, kScientific>,   "Scientific notation"},
    {"eng",                 kDisplay, set<&CalcState::number_format, kEngineering>,  "Engineering notation: significant digits and an SI prefix (4.7k, 100u)", addition(1, "engineering notation: significant digits, SI prefixes (4.7k)\nthat numbers typed in eng may carry too: 4.7k or 4k7 is 4700")},
    {"setprecision",        kDisplay, set_precision_from_x,                          "Show the number of decimals that the real part of x says (1 to 13), then drop x"},
    {"getprecision",        kDisplay, push_precision,                                "Push the number of decimals shown"},
    {"comp",                kDisplay, set<&CalcState::show_complex, true>,           "Show real and imaginary parts"},
    {"real",                kDisplay, set<&CalcState::show_complex, false>,          "Show real parts only"},
    {"memp",                kDisplay, set<&CalcState::mem_display_mode, kPolar>,     "Show the memory in polar form"},
    {"memc",                kDisplay, set<&CalcState::mem_display_mode, kCartesian>, "Show the memory in cartesian form"},
    {"memb",                kDisplay, set<&CalcState::mem_display_mode, kBoth>,      "Show the memory in both forms, one register to a line"},
    {"memh",                kDisplay, set<&CalcState::mem_display_mode, kHidden>,    "Hide the memory"},
    {"setstackdisplaysize", kDisplay, set_stack_display_size_from_x,                 "Show as many stack entries as the real part of x says, then drop x"},
    {"getstackdisplaysize", kDisplay, push_stack_display_size,                       "Push the number of stack entries shown"},
    {"h",                   kDisplay, show_help,                                     "Open the help browser"},
    {"?",                   kDisplay, show_help,                                     "Open the help browser"},
    {"phasor",              kDisplay, show_phasor_diagram,                           "Draw the stack entries shown as phasors from one origin, until a key is hit", addition(2, "the stack entries shown, drawn as a phasor diagram")},
    {"copy",                kDisplay, copy_x_to_clipboard,                           "Put x on the terminal's clipboard as text the entry line reads back", addition(3, "x onto the terminal's clipboard, as text the entry line reads")},
    {"q",                   kDisplay, end_the_loop,                                  "Quit the program", kEndsLoop},

    {"clearmemory",         kMemory,  clear_memory,                                  "Set every memory register to zero"},
    {"setmemorysize",       kMemory,  set_memory_size_from_x,                        "Make the memory as long as the real part of x says, then drop x"},
    {"getmemorysize",       kMemory,  push_memory_size,                              "Push the number of memory registers"},

    {"fastmacro",           kMacros,  set<&CalcState::slow_macros, false>,           "Play macros fast: the screen is drawn when they end"},
    {"slowmacro",           kMacros,  set<&CalcState::slow_macros, true>,            "Play macros one key at a time"},
    {"loadmacros",          kMacros,  LoadMacrosCommand,                             "Load macros from a file (asks for its name)"},
    {"savemacros",          kMacros,  AskSaveMacroFile,                              "Save the macros to a file (asks for its name)"},
    {"showmacros",          kMacros,  ShowMacros,                                    "List the macros"},
    {"recordmacro",         kMacros,  RecordMacroCommand,                            "Record a macro (asks for its key)"},
    {"sweep",               kMacros,  sweep_command,                                 "Run a macro for each frequency from y to x Hz and plot its x as a Bode plot (asks for the key)", addition(7, "a macro as a function of frequency: y is the start, x the stop\nin Hz; it asks for the macro key, plays the macro at each\npoint of a logarithmic grid with f pushed, and draws its x\nas |H| in dB and phase (a Bode plot) with a marker: arrows,\nPgUp/PgDn a decade, Home/End, m max, n min, 3 -3 dB, 0 0 dB,\np phase margin, w writes the points, Enter pushes f and H\nRC low-pass, R = 4.7k, C = 33n, on F1: 2*pi;*i*4700*33e-9*1+inv;\n10 Enter 1e6 Enter sweep Enter F1, then 3: the marker reads\nf 1025.505 Hz  H (0.5, -0.5) = 0.707 @ -44.982 degrees\n-3.01 dB  -45 deg (the corner 1/(2 pi R C) is 1026 Hz)\nseries RLC on F2 (100 ohm, 10 mH, 100 nF), 100 Enter 100e3\nEnter sweep Enter F2, then m: 0 dB at 5036 Hz (5033 exact);\nboth macros are in examples/bode.mac")},

    {"amort",               kLoan,    run_amort_command,                             "The loan amortization screen"},
};

// Tried in this order: the file forms before the register forms.
constexpr PrefixForm kPrefixForms[] = {
  // prefix   shortest runs                                   argument group    line for the manual
    {">>",    3,       with_values<save_stack_memory_file>,   "name",  kFiles,  "Write the stack and the memory to the file name"},
    {"<<",    3,       with_values<load_stack_memory_file>,   "name",  kFiles,  "Read the stack and the memory from the file name"},
    {"<",     1,       recall_memory,                         "n",     kMemory, "Push memory register n"},
    {">",     1,       store_memory,                          "n",     kMemory, "Store x in memory register n"},
};
// clang-format on

constexpr const PrefixForm* prefix_form_of(std::string_view text) {
  // The first form whose prefix starts text and whose shortest length text reaches wins, so ">>"
  // must come before ">", or ">>out" would go to the register form. ">>" alone is shorter than 3,
  // so both file forms skip it and the ">" form takes it.
  for (const PrefixForm& form : kPrefixForms)
    if (text.size() >= form.min_length && text.substr(0, form.prefix.size()) == form.prefix) return &form;
  return nullptr;
}

// The interpreter tries the prefix forms first: a word that one of them took
// could never run.
static_assert(std::none_of(std::begin(kCommands), std::end(kCommands),
                           [](const Command& c) { return prefix_form_of(c.word) != nullptr; }));

// The words beyond the classic set take the places 1 to n in --help, one
// each, and each says something there.
constexpr bool additions_in_places_one_to_n() {
  // in_place(p) counts the rows whose note sits at place p; place 0 counts the words of the
  // classic set.
  auto in_place = [](int place) {
    return std::count_if(std::begin(kCommands), std::end(kCommands),
                         [&](const Command& c) { return c.addition.place == place; });
  };
  // Seven rows carry a note here (eng, phasor, copy, undo, redo, lastx, sweep), so places 1 to 7
  // must each hold exactly one. A gap, a repeat, or a place beyond 7 leaves some place in that
  // range with a count other than 1, and the check fails.
  const auto additions = std::size(kCommands) - in_place(0);
  for (int place = 1; place <= static_cast<int>(additions); ++place)
    if (in_place(place) != 1) return false;
  // A row that takes a place must also carry text for it.
  return std::none_of(std::begin(kCommands), std::end(kCommands),
                      [](const Command& c) { return c.addition.place != 0 && c.addition.text.empty(); });
}
// The check runs while compiling, so a table with a bad note numbering does not build.
static_assert(additions_in_places_one_to_n());

// No word is longer: a longer text is no command.
constexpr std::size_t kLongestWord = [] {
  // The longest words here, setstackdisplaysize and getstackdisplaysize, have 19 letters; look_up
  // refuses any longer text before hashing it.
  std::size_t longest = 0;
  for (const Command& c : kCommands) longest = std::max(longest, c.word.size());
  return longest;
}();

// The one index of the table: each row's number (from 1) in the slot its
// word hashes to, or in the next free slot after it. Built while compiling.
// The hash folds letters to lower case, so a word typed in any case finds
// its row without a copy, and every lookup costs about the same.
constexpr std::size_t kSlots = 256;
// The index stores row + 1 in a std::uint8_t, and each probe needs an empty slot to stop at. With
// fewer than 128 rows both hold: row numbers stay below 256, and every probe chain meets an empty
// slot.
static_assert(std::size(kCommands) < kSlots / 2, "the index keeps at least half its slots free");

// Each character is lowered before it enters the hash, so "SIN", "Sin" and "sin" all reach the
// same slot. That lets find_typed_command probe without making a lower-case copy first.
constexpr std::size_t home_slot(std::string_view text) {
  // The hash starts from a fixed value; each character is xored in and the result multiplied, all
  // in 32 unsigned bits where overflow wraps.
  std::uint32_t hash = 2166136261u;
  for (char c : text) {
    // Casting to unsigned char keeps a byte above 127 in the range 128 to 255 instead of
    // sign-extending it into the hash.
    hash ^= static_cast<unsigned char>(to_lower_ascii(c));
    hash *= 16777619u;
  }
  // The upper 16 bits are folded into the lower ones before masking to 0 to 255. The mask relies
  // on kSlots being a power of two.
  return (hash ^ (hash >> 16)) & (kSlots - 1);
}

// Wraps from the last slot to the first: next_slot(255) is 0, so a probe that starts near the end
// continues at the start.
constexpr std::size_t next_slot(std::size_t slot) { return (slot + 1) & (kSlots - 1); }

// Linear probing in table order: a row whose home slot is taken moves to the next empty one. If
// two rows had the same word, the earlier one would sit earlier in the chain and always be found
// first.
constexpr std::array<std::uint8_t, kSlots> kIndex = [] {
  // Value-initialised, so every slot starts at 0, which marks it empty; that is why rows are
  // stored from 1.
  std::array<std::uint8_t, kSlots> index{};
  for (std::size_t row = 0; row < std::size(kCommands); ++row) {
    std::size_t slot = home_slot(kCommands[row].word);
    while (index[slot] != 0) slot = next_slot(slot);
    index[slot] = static_cast<std::uint8_t>(row + 1);
  }
  return index;
}();

// The row of text in the index, compared with each candidate's word by same.
template <typename Same>
const Command* look_up(std::string_view text, Same same) {
  // Text longer than every word is refused at once, without hashing.
  if (text.size() > kLongestWord) return nullptr;
  // The probe walks the same chain the build made from text's home slot, so a word reaches its row
  // before the first empty slot. The loop has no other exit; the half-empty index keeps an empty
  // slot always within reach.
  for (std::size_t slot = home_slot(text);; slot = next_slot(slot)) {
    const std::uint8_t row = kIndex[slot];
    if (row == 0) return nullptr;
    // row - 1 undoes the +1 that the build stored.
    const Command& command = kCommands[row - 1];
    if (same(text, command.word)) return &command;
  }
}

// text, letters in any case, is the lower-case word.
constexpr bool equal_ignoring_case(std::string_view text, std::string_view word) {
  // Only the typed side is lowered, so the table's words must be in lower case. The four-iterator
  // std::equal also demands equal lengths, so "sinh" does not match "sin".
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char typed, char letter) { return to_lower_ascii(typed) == letter; });
}

// The first row marked kOnEmptyEnter gives the word, up in this table, and a later row with the
// same mark would be ignored. If no row has the mark, the result is empty and the assertion below
// stops the build.
constexpr std::string_view kEmptyEnterWord = [] {
  for (const Command& c : kCommands)
    if (c.on_empty_enter) return c.word;
  return std::string_view();
}();
static_assert(!kEmptyEnterWord.empty(), "a row says what an empty Enter runs");

}  // namespace

// The kind set by the constructor says which union member holds the pointer, and only that member
// is called. Both routine kinds fall through to kDone, while a computation's outcome, refusal
// included, is returned unchanged.
MathOutcome CommandAction::run(MacroTable& table) const {
  switch (kind_) {
    case Kind::kRoutine: routine_(); break;
    case Kind::kMacroRoutine: macro_routine_(table); break;
    case Kind::kComputation: return computation_();
  }
  return MathOutcome::kDone;
}

// Both spans cover constant tables and stay valid for the whole run.
std::span<const Command> command_table() { return kCommands; }

std::span<const PrefixForm> prefix_forms() { return kPrefixForms; }

// The comparison is exact: a word with any capital letter hashes to the right slot but finds no
// row.
const Command* find_command(std::string_view word) { return look_up(word, std::equal_to<>()); }

// Same chain as find_command, but each candidate is compared without regard to case.
const Command* find_typed_command(std::string_view text) { return look_up(text, equal_ignoring_case); }

const PrefixForm* find_prefix_form(std::string_view text) { return prefix_form_of(text); }

std::string_view empty_enter_word() { return kEmptyEnterWord; }

std::optional<MathOutcome> run_math_command(std::string_view word) {
  const Command* command = find_command(word);
  // A routine row such as up has no computation, so it gives nullopt just as an unknown word does.
  if (command == nullptr || command->action.computation() == nullptr) return std::nullopt;
  if (calc.stack_size() < 1) return MathOutcome::kDone;  // without a stack there is nothing to act on
  // The computation's outcome, refusal included, goes back to the caller; nothing is shown here.
  return command->action.computation()();
}

std::string_view group_name(CommandGroup group) {
  switch (group) {
    case kStack: return "Stack";
    case kMath: return "Math";
    case kNetwork: return "Network";
    case kDisplay: return "Display";
    case kMemory: return "Memory";
    case kFiles: return "Files";
    case kMacros: return "Macros";
    case kLoan: return "Loan";
  }
  // Reached only for a value outside the enumerators, which only a cast could produce; the heading
  // is then empty.
  return "";
}
