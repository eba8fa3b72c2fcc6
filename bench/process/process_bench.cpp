// Whole processes as a user starts them, headless, each in a scratch folder of its own that is
// also its Windows directory: the main job `wvorn IMAGE /cp=661,603 /dc+` on each bundled sample,
// and the start of every windowed program and of the station, ended as soon as it is idle.
// The time is the wall time from the start of the process to its end; `cpu_s` is the processor
// time it used (user and system). PROCESS_BENCH_PROGRAMS=folder runs the programs found in that
// folder instead of this build's, to compare two builds.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    const char* built;  // this build's executable
};

constexpr Program kWvorn{"wvorn", WVORN_PROGRAM};
constexpr Program kStarts[] = {
    {"wqubren", WQUBREN_PROGRAM}, kWvorn, {"keltivar", KELTIVAR_PROGRAM},
    {"wtalpon", WTALPON_PROGRAM}, {"qubdos", QUBDOS_PROGRAM},
};
constexpr const char* kSamples[] = {"a1n01d13", "a1n02t25", "a1n03p19", "a1n04s10", "a1n05g35", "a1n06c23"};

std::string Executable(const Program& p)
{
    if (const char* folder = std::getenv("PROCESS_BENCH_PROGRAMS"))
        return (fs::path(folder) / p.name).string();
    return p.built;
}

struct Run {
    int status = -1;
    double wall_s = 0;
    double cpu_s = 0;
};

double Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// The program in the current folder (the scratch folder), headless, with the given settings.
Run Launch(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> env)
{
    const std::string here = fs::current_path().string();
    env.insert(env.end(), {"WINDIR=" + here, "HOME=" + here, "SUITE_HEADLESS=1"});
    for (const char* keep : {"PATH", "SUITE_FONT_8X16", "SUITE_FONT_8X8"})
        if (const char* value = std::getenv(keep))
            env.push_back(std::string(keep) + "=" + value);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv, envp;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.cpu_s = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void Report(benchmark::State& state, const std::vector<double>& cpu)
{
    double sum = 0;
    for (double c : cpu)
        sum += c;
    state.counters["cpu_s"] = cpu.empty() ? 0 : sum / static_cast<double>(cpu.size());
}

// A program started with nothing to do, ended as soon as it is idle (the station, headless, ends
// when it waits for a key nobody types).
void BM_Start(benchmark::State& state, const Program& p)
{
    const std::string program = Executable(p);
    std::vector<double> cpu;
    for (auto _ : state) {
        const test_support::TempFolder scratch;
        const Run run = Launch(program, {}, {"SUITE_EXIT_WHEN_IDLE=1"});
        if (run.status != 0) {
            state.SkipWithError(("ended with status " + std::to_string(run.status)).c_str());
            return;
        }
        state.SetIterationTime(run.wall_s);
        cpu.push_back(run.cpu_s);
    }
    Report(state, cpu);
}

// The README's main job: the reader locates and reads the sample's symbol, compares it with the
// reference symbol file beside it, appends its line to the report and ends.
void BM_MainJob(benchmark::State& state, const char* sample)
{
    const std::string program = Executable(kWvorn);
    const std::string image = std::string(sample) + ".img";
    std::vector<double> cpu;
    for (auto _ : state) {
        const test_support::TempFolder scratch;
        for (const char* extension : {".img", ".smb"})
            fs::copy_file(fs::path(SAMPLES_DIR) / (std::string(sample) + extension), std::string(sample) + extension);
        std::ofstream("wvorn.ini", std::ios::binary)
            << "[options]\r\ntraçage=0\r\nruban=0\r\nsauvegarde automatique=0\r\n"
               "[localisations]\r\nrapports=report.txt\r\nsymboles=.\r\n";
        const Run run = Launch(program, {image, "/cp=661,603", "/dc+"}, {});
        std::ifstream report("report.txt", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(report), std::istreambuf_iterator<char>()};
        if (run.status != 0 || text.find("Symboles identiques") == std::string::npos) {
            state.SkipWithError("the symbol was not read as its reference");
            return;
        }
        state.SetIterationTime(run.wall_s);
        cpu.push_back(run.cpu_s);
    }
    Report(state, cpu);
}

const bool registered = [] {
    for (const char* sample : kSamples)
        benchmark::RegisterBenchmark((std::string("BM_MainJob/") + sample).c_str(), BM_MainJob, sample)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const Program& p : kStarts)
        benchmark::RegisterBenchmark((std::string("BM_Start/") + p.name).c_str(), BM_Start, p)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
