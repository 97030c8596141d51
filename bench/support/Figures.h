#pragma once
// The figures a benchmark program reports, one line each with its goal beside it:
//
//     physics step, engine / bare Box2D (level 1)          1.08 x     goal <= 1.2     met
//
// `build/bench/bench_all` runs every program with --figures, which prints these lines alone.

#include <string>
#include <vector>

namespace gunline::bench {

class Figures {
  public:
    /// Reads --figures from the command line (and leaves it there for the caller to skip).
    Figures(const char* program, int argc, char** argv);

    /// A figure whose goal is an upper bound (`limit`); `goal` is how the goal reads.
    void add(const std::string& name, double value, const char* unit, const char* goal,
             double limit);
    /// A figure shown for reference, with no goal.
    void note(const std::string& name, double value, const char* unit);
    /// A line of detail, left out with --figures.
    void detail(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Prints the figures; the program's exit code (0: the goals are printed, met or not).
    int finish();

    bool figuresOnly() const { return figuresOnly_; }

  private:
    struct Row {
        std::string name;
        double value;
        std::string unit, goal;
        bool hasGoal, met;
    };
    std::string program_;
    bool figuresOnly_ = false;
    std::vector<Row> rows_;
};

/// The value below which a share `p` (0…1) of `values` lies (nearest rank).
double percentile(std::vector<double> values, double p);
/// A new empty folder under the temporary folder, for a run's preference store.
std::string freshFolder(const char* prefix);
/// This process's peak resident memory, MB.
double peakMegabytes();

}  // namespace gunline::bench
