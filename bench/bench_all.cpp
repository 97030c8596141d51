// Every benchmark's figures in one list, each with its goal beside it: runs the benchmark
// programs beside this one with --figures, one after the other (they time whole frames and
// steps, so they share the machine with nothing of their own), and prints what they report.
//
//     build/bench/bench_all
//
// Times vary from run to run on a shared machine; the ratios (engine against bare SDL or bare
// Box2D, measured in the same run) and the medians hold better than single times.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

std::string folderOfThisProgram() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    self[n] = '\0';
    std::string path(self);
    return path.substr(0, path.rfind('/'));
}

}  // namespace

int main() {
    const std::string dir = folderOfThisProgram();
    const char* const programs[] = {"bench_render", "bench_physics", "bench_level_load",
                                    "bench_play"};
    int failed = 0;
    std::printf("%-64s %10s %-3s  %s\n", "figure", "value", "", "goal");
    for (const char* name : programs) {
        std::printf("%s\n", name);
        std::fflush(stdout);
        std::string command = "'" + dir + "/" + name + "' --figures 2>/dev/null";
        FILE* out = popen(command.c_str(), "r");
        if (!out) {
            std::printf("  (could not start %s)\n", name);
            ++failed;
            continue;
        }
        char line[1024];
        while (std::fgets(line, sizeof line, out)) std::fputs(line, stdout);
        int status = pclose(out);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("  (%s ended with status %d)\n", name,
                        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            ++failed;
        }
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
