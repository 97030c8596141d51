/*
 * Collects named measurements as rows, judges those that have an upper bound and prints them at
 * the end as a table. Whether a row met its goal is settled when it is stored; finish() only
 * prints, in the order added. Detail lines go out at once, so they come before the table. Free
 * helpers compute percentiles, make a fresh folder and read peak memory.
 */
#include "support/Figures.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace gunline::bench {

Figures::Figures(const char* program, int argc, char** argv) : program_(program) {
    for (int i = 1; i < argc; ++i)
        figuresOnly_ = figuresOnly_ || !std::strcmp(argv[i], "--figures");
}

void Figures::add(const std::string& name, double value, const char* unit, const char* goal,
                  double limit) {
    rows_.push_back({name, value, unit, goal, true, value <= limit});
}

void Figures::note(const std::string& name, double value, const char* unit) {
    rows_.push_back({name, value, unit, "", false, true});
}

void Figures::detail(const char* format, ...) {
    if (figuresOnly_) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
}

int Figures::finish() {
    if (!figuresOnly_) std::printf("\n%s figures:\n", program_.c_str());
    for (const Row& r : rows_) {
        std::printf("  %-62s %10.2f %-3s", r.name.c_str(), r.value, r.unit.c_str());
        if (r.hasGoal) std::printf("  goal %-9s %s", r.goal.c_str(), r.met ? "met" : "MISSED");
        std::printf("\n");
    }
    std::fflush(stdout);
    return 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Adding 0.5 before the cut rounds to the nearest rank: of 5 sorted values, p 0.5 gives 2.5,
    // cut to index 2, the median. v is a by-value copy, so sorting leaves the caller's order
    // alone.
    size_t i =
        std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

std::string freshFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    return made ? std::string(made) : pattern;
}

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace gunline::bench
