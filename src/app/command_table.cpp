#include "app/command_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "amort/amort_command.h"
#include "app/copy_command.h"
#include "app/phasor_command.h"
#include "app/sweep_command.h"
#include "app/undo_steps.h"
#include "console/ascii.h"
#include "core/calc_state.h"
#include "display/number_format.h"
#include "files/stack_file.h"
#include "help/help_browser.h"
#include "macros/listing.h"
#include "macros/load_macros_command.h"
#include "macros/macro_file_writer.h"
#include "macros/recording.h"

namespace {

using Group = CommandGroup;

// A routine of the calculator, most often a lambda. The table is a constant,
// so a null routine would not compile.
constexpr Command act(std::string_view word, Group group, std::string_view description,
                      CommandAction::Routine run) {
  return {word, group, description, CommandAction(*run)};
}

// A routine that computes a new x from x.
constexpr Command on_x(std::string_view word, Group group, std::string_view description,
                       CommandAction::Routine run) {
  Command command{word, group, description, CommandAction(*run)};
  command.takes_x = true;
  return command;
}

// A computation on the stack that its guard may refuse.
constexpr Command math(std::string_view word, Group group, std::string_view description,
                       MathOutcome (&compute)()) {
  Command command{word, group, description, CommandAction(compute)};
  command.takes_x = true;
  return command;
}

// text, letters in any case, is the lower-case word.
bool equal_ignoring_case(std::string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char typed, char letter) { return to_lower_ascii(typed) == letter; });
}

void push_real(double v) { stack_push({v, 0.0}); }

void exchange_x_y() {
  if (calc.stack_size() < 2) return;  // no y to exchange with
  const Complex x = calc.stack[0];
  calc.stack.set(0, calc.stack[1]);
  calc.stack.set(1, x);
}

void set_stack_size_from_x() {
  int n = integer_from_x();
  if (n < 1) return;
  resize_stack(n);
  stack_drop_x();
}

void set_memory_size_from_x() {
  int n = integer_from_x();
  if (n < 1) return;
  resize_memory(n);
  stack_drop_x();
}

void set_stack_display_size_from_x() {
  int n = integer_from_x();
  if (n >= 1) calc.stack_display_size = n;
  stack_drop_x();
}

constexpr Command kCommands[] = {
    act("up", Group::kStack, "Push a copy of x; an empty Enter does the same",
        [](MacroTable&) { stack_push(stack_x()); })
        .run_by_empty_enter()
        .quiet(),
    act("down", Group::kStack, "Drop x: every entry moves down one place",
        [](MacroTable&) { stack_drop_x(); }),
    act("xy", Group::kStack, "Exchange x and y", [](MacroTable&) { exchange_x_y(); }),
    act("swap", Group::kStack, "Exchange the real and the imaginary part of x",
        [](MacroTable&) {
          set_stack_x({stack_x().imag(), stack_x().real()});
        }),
    act("clearstack", Group::kStack, "Set every stack entry to zero", [](MacroTable&) { clear_stack(); }),
    act("clearall", Group::kStack, "Set every memory register and every stack entry to zero",
        [](MacroTable&) {
          clear_memory();
          clear_stack();
        }),
    act("setstacksize", Group::kStack, "Make the stack as long as the real part of x says, then drop x",
        [](MacroTable&) { set_stack_size_from_x(); }),
    act("getstacksize", Group::kStack, "Push the number of stack entries",
        [](MacroTable&) { push_real(calc.stack_size()); }),
    act("undo", Group::kStack,
        "Put the stack and the memory back as they were before the last step that changed them",
        [](MacroTable&) { undo_step(); })
        .addition(),
    act("redo", Group::kStack, "Apply again the last step that undo took back",
        [](MacroTable&) { redo_step(); })
        .addition(),
    act("lastx", Group::kStack, "Push the x that the last math or network command took as its operand",
        [](MacroTable&) { push_last_x(); })
        .addition(),

    math("*", Group::kMath, "Multiplication: y times x", math_command::multiply).quiet(),
    math("/", Group::kMath, "Division: y divided by x", math_command::divide),
    math("+", Group::kMath, "Addition: y plus x", math_command::add).quiet(),
    math("_", Group::kMath, "Subtraction: y minus x", math_command::subtract).quiet(),
    math("pow", Group::kMath, "Power: y to the power x", math_command::power),
    math("sqr", Group::kMath, "The square of x", math_command::square),
    math("sqrt", Group::kMath, "The principal square root of x", math_command::square_root),
    math("inv", Group::kMath, "The inverse of x, 1/x", math_command::inverse),
    on_x("cs", Group::kMath, "Change the sign of x", [](MacroTable&) { set_stack_x(-stack_x()); }),
    on_x("conj", Group::kMath, "The complex conjugate of x",
         [](MacroTable&) { set_stack_x(std::conj(stack_x())); }),
    on_x("re", Group::kMath, "The real part of x",
         [](MacroTable&) {
           set_stack_x({stack_x().real(), 0.0});
         }),
    on_x("im", Group::kMath, "The imaginary part of x",
         [](MacroTable&) {
           set_stack_x({stack_x().imag(), 0.0});
         }),
    on_x("abs", Group::kMath, "The absolute value (modulus) of x",
         [](MacroTable&) {
           set_stack_x({std::hypot(stack_x().real(), stack_x().imag()), 0.0});
         }),
    on_x("arg", Group::kMath, "The phase angle of x in radians",
         [](MacroTable&) {
           set_stack_x({principal_argument(stack_x()), 0.0});
         }),
    on_x("argd", Group::kMath, "The phase angle of x in degrees",
         [](MacroTable&) {
           set_stack_x({180.0 * principal_argument(stack_x()) / kPi, 0.0});
         }),
    on_x("argp", Group::kMath, "The phase angle of x in units of pi",
         [](MacroTable&) {
           set_stack_x({principal_argument(stack_x()) / kPi, 0.0});
         }),
    act("pi", Group::kMath, "Push pi, 3.14159...", [](MacroTable&) { push_real(kPi); }),
    act("i", Group::kMath, "Push the square root of -1", [](MacroTable&) { stack_push(kImaginaryUnit); }),
    act("j", Group::kMath, "Push the square root of -1, as i does",
        [](MacroTable&) { stack_push(kImaginaryUnit); }),
    math("sin", Group::kMath, "Sine of x", math_command::sine),
    math("cos", Group::kMath, "Cosine of x", math_command::cosine),
    math("tan", Group::kMath, "Tangent of x", math_command::tangent),
    math("asin", Group::kMath, "Arc sine of x", math_command::arc_sine),
    math("acos", Group::kMath, "Arc cosine of x", math_command::arc_cosine),
    math("atan", Group::kMath, "Arc tangent of x", math_command::arc_tangent),
    math("sinh", Group::kMath, "Hyperbolic sine of x", math_command::hyperbolic_sine),
    math("cosh", Group::kMath, "Hyperbolic cosine of x", math_command::hyperbolic_cosine),
    math("tanh", Group::kMath, "Hyperbolic tangent of x", math_command::hyperbolic_tangent),
    math("exp", Group::kMath, "Exponential: e to the power x", math_command::exponential),
    math("ln", Group::kMath, "Natural logarithm of x", math_command::natural_log),
    math("log", Group::kMath, "Logarithm of x to base 10", math_command::common_log),
    math("db", Group::kMath, "Decibels: 20 log x", math_command::decibels),
    on_x("dr", Group::kMath, "Degrees to radians: x times pi/180",
         [](MacroTable&) {
           set_stack_x({stack_x().real() * kPi / 180.0, stack_x().imag() * kPi / 180.0});
         }),
    on_x("rd", Group::kMath, "Radians to degrees: x times 180/pi",
         [](MacroTable&) {
           set_stack_x({stack_x().real() * 180.0 / kPi, stack_x().imag() * 180.0 / kPi});
         }),

    math("||", Group::kNetwork, "Impedances x and y in parallel: xy/(x+y)", math_command::parallel),
    math("ytodelta", Group::kNetwork,
         "Y to delta transformation of x, y and z: x = (xy+yz+zx)/x and cyclic permutations",
         math_command::star_to_delta),
    math("deltatoy", Group::kNetwork,
         "Delta to Y transformation of x, y and z: x = yz/(x+y+z) and cyclic permutations",
         math_command::delta_to_star),
    math("ptos", Group::kNetwork, "Complex power from real power y and power factor x: y(1+j tan acos x)",
         math_command::real_power_to_complex),
    math("stos", Group::kNetwork, "Complex power from its magnitude y and power factor x: y(x+j sin acos x)",
         math_command::apparent_power_to_complex),
    math("dtoa", Group::kNetwork, "The unit phasor at the angle Re(x) in degrees: exp(i Re(x) pi/180)",
         math_command::degrees_to_phasor),
    math("rtoa", Group::kNetwork, "The unit phasor at the angle Re(x) in radians: exp(i Re(x))",
         math_command::radians_to_phasor),

    act("d", Group::kDisplay, "Show phase angles in degrees",
        [](MacroTable&) { calc.angle_mode = AngleMode::kDegrees; }),
    act("r", Group::kDisplay, "Show phase angles in radians",
        [](MacroTable&) { calc.angle_mode = AngleMode::kRadians; }),
    act("p", Group::kDisplay, "Show phase angles in units of pi",
        [](MacroTable&) { calc.angle_mode = AngleMode::kPiUnits; }),
    act("gen", Group::kDisplay, "General notation",
        [](MacroTable&) { calc.number_format = NumberFormat::kGeneral; }),
    act("fix", Group::kDisplay, "Fixed point notation",
        [](MacroTable&) { calc.number_format = NumberFormat::kFixed; }),
    act("sci", Group::kDisplay, "Scientific notation",
        [](MacroTable&) { calc.number_format = NumberFormat::kScientific; }),
    act("eng", Group::kDisplay, "Engineering notation: significant digits and an SI prefix (4.7k, 100u)",
        [](MacroTable&) { calc.number_format = NumberFormat::kEngineering; })
        .addition(),
    act("setprecision", Group::kDisplay,
        "Show the number of decimals that the real part of x says (1 to 13), then drop x",
        [](MacroTable&) {
          set_precision_from_x();
          stack_drop_x();
        }),
    act("getprecision", Group::kDisplay, "Push the number of decimals shown",
        [](MacroTable&) { push_real(calc.precision); }),
    act("comp", Group::kDisplay, "Show real and imaginary parts",
        [](MacroTable&) { calc.show_complex = true; }),
    act("real", Group::kDisplay, "Show real parts only", [](MacroTable&) { calc.show_complex = false; }),
    act("memp", Group::kDisplay, "Show the memory in polar form",
        [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kPolar; }),
    act("memc", Group::kDisplay, "Show the memory in cartesian form",
        [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kCartesian; }),
    act("memb", Group::kDisplay, "Show the memory in both forms, one register to a line",
        [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kBoth; }),
    act("memh", Group::kDisplay, "Hide the memory",
        [](MacroTable&) { calc.mem_display_mode = MemDisplayMode::kHidden; }),
    act("setstackdisplaysize", Group::kDisplay,
        "Show as many stack entries as the real part of x says, then drop x",
        [](MacroTable&) { set_stack_display_size_from_x(); }),
    act("getstackdisplaysize", Group::kDisplay, "Push the number of stack entries shown",
        [](MacroTable&) { push_real(calc.stack_display_size); }),
    act("h", Group::kDisplay, "Open the help browser",
        [](MacroTable&) { show_help_browser(calc.memory_size()); }),
    act("?", Group::kDisplay, "Open the help browser",
        [](MacroTable&) { show_help_browser(calc.memory_size()); }),
    act("phasor", Group::kDisplay,
        "Draw the stack entries shown as phasors from one origin, until a key is hit",
        [](MacroTable&) { show_phasor_diagram(shown_stack_entries(calc), number_style(calc)); })
        .addition(),
    act("copy", Group::kDisplay, "Put x on the terminal's clipboard as text the entry line reads back",
        [](MacroTable&) { copy_x_to_clipboard(stack_x()); })
        .addition(),
    act("q", Group::kDisplay, "Quit the program", [](MacroTable&) {}).ending_the_loop(),

    act("clearmemory", Group::kMemory, "Set every memory register to zero",
        [](MacroTable&) { clear_memory(); }),
    act("setmemorysize", Group::kMemory, "Make the memory as long as the real part of x says, then drop x",
        [](MacroTable&) { set_memory_size_from_x(); }),
    act("getmemorysize", Group::kMemory, "Push the number of memory registers",
        [](MacroTable&) { push_real(calc.memory_size()); }),

    act("fastmacro", Group::kMacros, "Play macros fast: the screen is drawn when they end",
        [](MacroTable&) { calc.slow_macros = false; }),
    act("slowmacro", Group::kMacros, "Play macros one key at a time",
        [](MacroTable&) { calc.slow_macros = true; }),
    act("loadmacros", Group::kMacros, "Load macros from a file (asks for its name)",
        [](MacroTable& t) { LoadMacrosCommand(t); }),
    act("savemacros", Group::kMacros, "Save the macros to a file (asks for its name)",
        [](MacroTable& t) { AskSaveMacroFile(t); }),
    act("showmacros", Group::kMacros, "List the macros", [](MacroTable& t) { ShowMacros(t); }),
    act("recordmacro", Group::kMacros, "Record a macro (asks for its key)",
        [](MacroTable& t) { RecordMacroCommand(t); }),
    act("sweep", Group::kMacros,
        "Run a macro for each frequency from y to x Hz and plot its x as a Bode plot (asks for the key)",
        [](MacroTable& t) { sweep_command(t); })
        .addition(),

    act("amort", Group::kLoan, "The loan amortization screen", [](MacroTable&) { run_amort_command(); }),
};

// Tried in this order: the file forms before the register forms.
constexpr PrefixForm kPrefixForms[] = {
    {">>", 3, [](std::string_view text) { save_stack_memory_file(calc.values(), text.substr(2)); }, "name",
     Group::kFiles, "Write the stack and the memory to the file name"},
    {"<<", 3, [](std::string_view text) { load_stack_memory_file(calc.values(), text.substr(2)); }, "name",
     Group::kFiles, "Read the stack and the memory from the file name"},
    {"<", 1, [](std::string_view text) { recall_memory(text); }, "n", Group::kMemory,
     "Push memory register n"},
    {">", 1, [](std::string_view text) { store_memory(text); }, "n", Group::kMemory,
     "Store x in memory register n"},
};

// The few words that carry a mark, looked at on every line of batch input:
// compared as typed, with no lower-case copy and no hashing.
std::vector<std::string_view> words_marked(bool Command::*mark) {
  std::vector<std::string_view> words;
  for (const Command& c : kCommands)
    if (c.*mark) words.push_back(c.word);
  return words;
}

bool is_one_of(std::string_view text, const std::vector<std::string_view>& words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view word) { return equal_ignoring_case(text, word); });
}

constexpr const PrefixForm* prefix_form_of(std::string_view text) {
  for (const PrefixForm& form : kPrefixForms)
    if (text.size() >= form.min_length && text.substr(0, form.prefix.size()) == form.prefix) return &form;
  return nullptr;
}

// The interpreter tries the prefix forms first: a word that one of them took
// could never run.
static_assert(std::none_of(std::begin(kCommands), std::end(kCommands),
                           [](const Command& c) { return prefix_form_of(c.word) != nullptr; }));

// No word is longer: a longer text is no command, and a word typed in any
// case is folded to lower case in a buffer of this size.
constexpr std::size_t kLongestWord = [] {
  std::size_t longest = 0;
  for (const Command& c : kCommands) longest = std::max(longest, c.word.size());
  return longest;
}();

// The words of one character (* / + _ ? d h i j p q r), the commonest in batch
// work as the command after a number, found without hashing.
const Command* command_of_character(char c) {
  static const std::array<const Command*, 256> by_character = [] {
    std::array<const Command*, 256> found{};
    for (const Command& command : kCommands)
      if (command.word.size() == 1) found[static_cast<unsigned char>(command.word.front())] = &command;
    return found;
  }();
  return by_character[static_cast<unsigned char>(to_lower_ascii(c))];
}

}  // namespace

MathOutcome CommandAction::run(MacroTable& table) const {
  if (computation_ != nullptr) return computation_();
  routine_(table);
  return MathOutcome::kDone;
}

std::span<const Command> command_table() { return kCommands; }

std::span<const PrefixForm> prefix_forms() { return kPrefixForms; }

// A lookup costs the same for every word.
const Command* find_command(std::string_view word) {
  static const std::unordered_map<std::string_view, const Command*> by_word = [] {
    std::unordered_map<std::string_view, const Command*> map;
    for (const Command& c : kCommands) map.emplace(c.word, &c);
    return map;
  }();
  auto found = by_word.find(word);
  return found == by_word.end() ? nullptr : found->second;
}

const Command* find_typed_command(std::string_view text) {
  if (text.size() == 1) return command_of_character(text.front());
  std::array<char, kLongestWord> word;
  if (text.size() > word.size()) return nullptr;
  std::transform(text.begin(), text.end(), word.begin(), [](char c) { return to_lower_ascii(c); });
  return find_command(std::string_view(word.data(), text.size()));
}

const PrefixForm* find_prefix_form(std::string_view text) { return prefix_form_of(text); }

std::string_view empty_enter_word() {
  static const std::string_view word = [] {
    for (const Command& c : kCommands)
      if (c.on_empty_enter) return c.word;
    return std::string_view();
  }();
  return word;
}

bool ends_command_loop(std::string_view text) {
  static const std::vector<std::string_view> words = words_marked(&Command::ends_loop);
  return is_one_of(text, words);
}

// A text that is a word of the table is no prefix form (see kCommands).
bool is_quiet_command(std::string_view text) {
  static const std::vector<std::string_view> words = words_marked(&Command::is_quiet);
  if (text.size() != 1) return is_one_of(text, words);
  const Command* command = command_of_character(text.front());
  return command != nullptr && command->is_quiet;
}

std::optional<MathOutcome> run_math_command(std::string_view word) {
  const Command* command = find_command(word);
  if (command == nullptr || command->action.computation() == nullptr) return std::nullopt;
  if (calc.stack_size() < 1) return MathOutcome::kDone;  // without a stack there is nothing to act on
  return command->action.computation()();
}

std::string_view group_name(CommandGroup group) {
  switch (group) {
    case Group::kStack: return "Stack";
    case Group::kMath: return "Math";
    case Group::kNetwork: return "Network";
    case Group::kDisplay: return "Display";
    case Group::kMemory: return "Memory";
    case Group::kFiles: return "Files";
    case Group::kMacros: return "Macros";
    case Group::kLoan: return "Loan";
  }
  return "";
}
