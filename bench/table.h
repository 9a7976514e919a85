// The table that the benchmarks fill, row by row.
#pragma once

#include <string_view>

namespace bench {

struct Unit {
    const char* symbol;
    double size; // In seconds, bytes or instructions.
};

inline constexpr Unit kNanoseconds{"ns", 1e-9}, kMicroseconds{"us", 1e-6},
    kMilliseconds{"ms", 1e-3}, kBytes{"B", 1}, kMegabytes{"MB", 1e6}, kInstructions{"instr", 1},
    kCount{"", 1};

struct Figure {
    std::string_view name;
    double value; // In seconds or bytes.
};

void printHeading();

// `target` is the greatest ratio of the figure to its reference that is good enough.
void printRow(const Figure& figure, const Figure& reference, Unit unit, double target);

// For a figure whose target is a value of its own.
void printRow(const Figure& figure, Unit unit, double target);

// For a figure that may pass its reference by `margin`, in seconds or bytes.
void printRowWithin(const Figure& figure, const Figure& reference, Unit unit, double margin);

} // namespace bench
