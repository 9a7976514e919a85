#include "bench/table.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace bench {

namespace {

struct Line {
    std::string work, figure, reference, referenceFigure, ratio, target, verdict;
};

void print(const Line& line) {
    std::printf("%-45s %9s   %-19s %10s %7s %10s   %s\n", line.work.c_str(), line.figure.c_str(),
                line.reference.c_str(), line.referenceFigure.c_str(), line.ratio.c_str(),
                line.target.c_str(), line.verdict.c_str());
    std::fflush(stdout);
}

std::string decimal(double value, int places) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(places) << value;
    return text.str();
}

std::string quantity(double value, Unit unit) {
    const double units = value / unit.size;
    if (*unit.symbol == '\0') // A count.
        return decimal(units, 0);
    return decimal(units, units < 100 ? 1 : 0) + ' ' + unit.symbol;
}

const char* verdict(double value, double target) {
    return value <= target ? "reached" : "SHORT";
}

} // namespace

void printHeading() {
    print({"work", "", "reference", "", "ratio", "at most", "target"});
}

void printRow(const Figure& figure, const Figure& reference, Unit unit, double target) {
    const double ratio = figure.value / reference.value;
    print({std::string(figure.name), quantity(figure.value, unit), std::string(reference.name),
           quantity(reference.value, unit), decimal(ratio, 2), decimal(target, 2),
           verdict(ratio, target)});
}

void printRow(const Figure& figure, Unit unit, double target) {
    print({std::string(figure.name), quantity(figure.value, unit), "", "", "",
           quantity(target, unit), verdict(figure.value, target)});
}

void printRowWithin(const Figure& figure, const Figure& reference, Unit unit, double margin) {
    const double most = reference.value + margin;
    print({std::string(figure.name), quantity(figure.value, unit), std::string(reference.name),
           quantity(reference.value, unit), "", quantity(most, unit), verdict(figure.value, most)});
}

} // namespace bench
