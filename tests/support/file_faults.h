#pragma once

#include <functional>
#include <optional>

namespace test_support {

// What happens to a job at the chosen call that changes files: the process
// is killed before the call (as by a kill or a power cut), the call fails (as
// on a full disk), or it and every later one fail (as a disk that stops).
enum class FileFault { Kill, Fail, Break };

struct FaultOutcome {
    bool reached;   // the chosen call came, so the fault was applied
    bool returned;  // the job ran to its end and returned true
    long call;      // the system call number of the chosen call, when reached
};

// Runs `job` in a forked child that this process traces, as the ordinary user
// when `unprivileged` (become_unprivileged), and applies `fault` at the
// `step`-th call (from 1) that creates, writes, truncates, syncs, renames,
// links or removes a file or changes its mode or owner; a failed call fails with
// `error`. Stepping `step` up from 1 until the fault is no longer reached
// visits every point of the job. Nothing when this machine cannot trace a
// child or change a call (an architecture other than x86-64).
std::optional<FaultOutcome> run_with_file_fault(int step, FileFault fault, int error, bool unprivileged,
                                                const std::function<bool()>& job);

}  // namespace test_support
