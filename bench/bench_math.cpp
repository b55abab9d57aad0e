// Each math command through interpret_command, next to the bare std::complex
// operation it stands for, on a stack of 10 and of 4,095 entries. The
// difference is what finding the command word, the guard, the accurate
// algorithm and moving the stack cost together.
//
//   build/release/bench_math --benchmark_filter=pow
//   build/release/bench_math --benchmark_filter=long_power
//
// Every iteration puts the same operands back into x, y and z, so that no
// command drifts into infinities or subnormals; the bare operations read
// the same three values the same way.

#include <benchmark/benchmark.h>

#include <complex>
#include <memory>
#include <string>
#include <utility>

#include "app/interpreter.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macros/macro_table.h"
#include "math/complex_arith.h"
#include "math/complex_power.h"
#include "math/network_math.h"
#include "math/power_factor.h"

namespace {

const Complex kI{0.0, 1.0};

struct Operands {
  Complex x, y, z;
};

using BareOperation = Complex (*)(const Operands&);

struct MathBench {
  const char* word;
  Operands operands;
  BareOperation bare;
};

// Operands that every command accepts (no refusal, finite results).
constexpr Operands kUsual{{0.6, 0.3}, {2.5, -1.25}, {1.5, 0.75}};

const MathBench kBenches[] = {
    {"*", kUsual, [](const Operands& o) { return o.y * o.x; }},
    {"/", kUsual, [](const Operands& o) { return o.y / o.x; }},
    {"+", kUsual, [](const Operands& o) { return o.y + o.x; }},
    {"_", kUsual, [](const Operands& o) { return o.y - o.x; }},
    {"pow", kUsual, [](const Operands& o) { return std::pow(o.y, o.x); }},
    {"||", kUsual, [](const Operands& o) { return o.x * o.y / (o.x + o.y); }},
    {"ytodelta", kUsual,
     [](const Operands& o) {
       Complex s = o.x * o.y + o.y * o.z + o.z * o.x;
       return s / o.x + s / o.y + s / o.z;
     }},
    {"deltatoy", kUsual,
     [](const Operands& o) {
       Complex t = o.x + o.y + o.z;
       return o.y * o.z / t + o.z * o.x / t + o.x * o.y / t;
     }},
    {"dtoa", kUsual,
     [](const Operands& o) { return std::exp(kI * (o.x.real() * 3.141592653589793 / 180.0)); }},
    {"rtoa", kUsual, [](const Operands& o) { return std::exp(kI * o.x.real()); }},
    {"ptos", kUsual, [](const Operands& o) { return o.y * (1.0 + kI * std::tan(std::acos(o.x))); }},
    {"stos", kUsual, [](const Operands& o) { return o.y * (o.x + kI * std::sin(std::acos(o.x))); }},
    {"sin", kUsual, [](const Operands& o) { return std::sin(o.x); }},
    {"cos", kUsual, [](const Operands& o) { return std::cos(o.x); }},
    {"tan", kUsual, [](const Operands& o) { return std::tan(o.x); }},
    {"sinh", kUsual, [](const Operands& o) { return std::sinh(o.x); }},
    {"cosh", kUsual, [](const Operands& o) { return std::cosh(o.x); }},
    {"tanh", kUsual, [](const Operands& o) { return std::tanh(o.x); }},
    {"asin", kUsual, [](const Operands& o) { return std::asin(o.x); }},
    {"acos", kUsual, [](const Operands& o) { return std::acos(o.x); }},
    {"atan", kUsual, [](const Operands& o) { return std::atan(o.x); }},
    {"ln", kUsual, [](const Operands& o) { return std::log(o.x); }},
    {"log", kUsual, [](const Operands& o) { return std::log10(o.x); }},
    {"db", kUsual, [](const Operands& o) { return 20.0 * std::log10(o.x); }},
    {"exp", kUsual, [](const Operands& o) { return std::exp(o.x); }},
    {"sqr", kUsual, [](const Operands& o) { return o.x * o.x; }},
    {"sqrt", kUsual, [](const Operands& o) { return std::sqrt(o.x); }},
    {"inv", kUsual, [](const Operands& o) { return 1.0 / o.x; }},
};

void set_up_calculator(int stack_entries) {
  reset_calc_state();
  // No keys: a refused command would end the run at once instead of waiting.
  use_keyboard(std::make_unique<ScriptKeyboard>());
  allocate_arrays(stack_entries, 100);
}

void load_operands(const Operands& o) {
  calc.stack.set(0, o.x);
  calc.stack.set(1, o.y);
  calc.stack.set(2, o.z);
}

void through_interpreter(benchmark::State& state, const MathBench& b) {
  set_up_calculator(static_cast<int>(state.range(0)));
  MacroTable table;
  for (auto _ : state) {
    load_operands(b.operands);
    interpret_command(b.word, table);
    benchmark::DoNotOptimize(calc.stack[0]);
    benchmark::ClobberMemory();
  }
}

void bare_operation(benchmark::State& state, const MathBench& b) {
  Operands o = b.operands;
  for (auto _ : state) {
    benchmark::DoNotOptimize(o);
    Complex r = b.bare(o);
    benchmark::DoNotOptimize(r);
  }
}

// The routines behind the commands, without the interpreter or the stack.
void routine(benchmark::State& state, BareOperation f) {
  Operands o = kUsual;
  for (auto _ : state) {
    benchmark::DoNotOptimize(o);
    Complex r = f(o);
    benchmark::DoNotOptimize(r);
  }
}

const std::pair<const char*, BareOperation> kRoutines[] = {
    {"accurate_multiply", [](const Operands& o) { return accurate_multiply(o.y, o.x); }},
    {"accurate_divide", [](const Operands& o) { return accurate_divide(o.y, o.x); }},
    {"accurate_square", [](const Operands& o) { return accurate_square(o.x); }},
    {"complex_power", [](const Operands& o) { return complex_power(o.y, o.x); }},
    {"parallel_combination", [](const Operands& o) { return parallel_combination(o.x, o.y); }},
    {"star_to_delta", [](const Operands& o) { return star_to_delta(o.x, o.y, o.z).x; }},
    {"delta_to_star", [](const Operands& o) { return delta_to_star(o.x, o.y, o.z).x; }},
    {"power_from_real_power", [](const Operands& o) { return power_from_real_power(o.y, o.x); }},
};

// The longest integer powers: a short base whose exact integers would take
// 32,000 bits, a base close to an axis, and a base whose power keeps a part
// far below the other. Each is one pow at most.
struct LongPower {
  const char* name;
  Complex base;
  double n;
};

const LongPower kLongPowers[] = {
    {"(7+5i)^-10921", {7, 5}, -10921},           {"(1+i)^32767", {1, 1}, 32767},
    {"(0.6+0.3i)^-32768", {0.6, 0.3}, -32768},   {"(1.1+1.1i)^200", {1.1, 1.1}, 200},
    {"(3+1e-300i)^-32768", {3, 1e-300}, -32768}, {"(2+2^-1000i)^1100", {2, 0x1p-1000}, 1100},
};

void long_power(benchmark::State& state, LongPower p) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    Complex r = complex_power(p.base, {p.n, 0.0});
    benchmark::DoNotOptimize(r);
  }
}

// The cost of finding a word that is no command at all: the whole dispatch
// and nothing else.
void unknown_word(benchmark::State& state) {
  set_up_calculator(static_cast<int>(state.range(0)));
  MacroTable table;
  for (auto _ : state) {
    interpret_command("nosuchcommand", table);
    benchmark::ClobberMemory();
  }
}

int register_all() {
  for (const MathBench& b : kBenches) {
    std::string name = std::string("cmd[") + b.word + "]";
    benchmark::RegisterBenchmark(name.c_str(), through_interpreter, b)->Arg(10)->Arg(4095);
    benchmark::RegisterBenchmark((std::string("bare[") + b.word + "]").c_str(), bare_operation, b);
  }
  for (const auto& [name, f] : kRoutines)
    benchmark::RegisterBenchmark((std::string("routine[") + name + "]").c_str(), routine, f);
  for (const LongPower& p : kLongPowers)
    benchmark::RegisterBenchmark((std::string("long_power[") + p.name + "]").c_str(), long_power, p)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("dispatch[unknown word]", unknown_word)->Arg(10)->Arg(4095);
  return 0;
}

const int registered = register_all();

}  // namespace
