/*
 * Starts tools from CATALOGUE_TOOLS_DIR as child processes and hands back what they print. RunTool
 * covers a whole run: it spawns the tool, reads until the output closes, then collects the exit
 * status. ToolOnTerminal keeps the child between calls with a pseudo-terminal as its input, so
 * ReadUntil can follow the output step by step and Kill can end the tool midway. In both, standard
 * output and standard error share one pipe, which keeps their bytes in the order written. The
 * small helpers at the end handle files by name and build or match report texts.
 */
#include "run_tool.h"

#include "file_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace catalogue_test {

namespace {

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    // read returns 0 only once no process holds the writing end, so the caller must close its own
    // copy of that end first.
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

}  // namespace

ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments)
{
    const std::string path = std::string(CATALOGUE_TOOLS_DIR) + "/" + tool;
    std::vector<char*> argv;
    // The vector borrows the strings' own buffers, so they must stay alive and unchanged until the
    // spawn. argv[0] is the bare tool name, not the path.
    argv.push_back(const_cast<char*>(tool.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0)
        throw std::runtime_error("cannot make pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        throw std::runtime_error("cannot start " + path);
    }
    ToolRun run;
    // Reading comes before waitpid: a tool that prints more than the pipe holds would block on its
    // write and never exit.
    run.output = ReadAll(output[0]);
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    // A tool ended by a signal has no exit status and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ToolOnTerminal::ToolOnTerminal(const std::string& tool, const std::vector<std::string>& arguments)
{
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
        throw std::runtime_error("cannot make a terminal");
    // The side the tool reads as its keyboard; terminal_ remains open here as the other end.
    // O_NOCTTY keeps it from becoming the controlling terminal of the test process.
    const int keyboard = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY);
    int output[2];
    if (keyboard < 0 || ::pipe(output) != 0)
        throw std::runtime_error("cannot make the tool's input and output");
    const std::string path = std::string(CATALOGUE_TOOLS_DIR) + "/" + tool;
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, keyboard, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, terminal_);
    const int spawned = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(keyboard);
    ::close(output[1]);
    output_ = output[0];
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);
}

ToolOnTerminal::~ToolOnTerminal()
{
    Kill();
    ::close(output_);
    ::close(terminal_);
}

std::string ToolOnTerminal::ReadUntil(const std::string& text)
{
    std::string printed;
    char c = 0;
    // One byte at a time, so that what follows the text stays in the pipe for the next call. An
    // empty text is found at once and nothing is read.
    while (printed.find(text) == std::string::npos && ::read(output_, &c, 1) == 1)
        printed += c;
    return printed;
}

void ToolOnTerminal::Kill()
{
    // Makes a second call harmless, such as the destructor's after a test's own Kill: kill with a
    // pid of -1 would signal every process it may reach.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void Write(const char* name, const std::string& bytes)
{
    test_support::write_bytes(name, bytes);
}

bool Exists(const char* name)
{
    return std::filesystem::exists(name);
}

std::string Error(const std::string& text)
{
    return "\nError [!!!] " + text + "\n";
}

bool EndsWith(const std::string& output, const std::string& text)
{
    // The size test must come first: the subtraction is unsigned and would wrap for an output
    // shorter than the text.
    return output.size() >= text.size() && output.compare(output.size() - text.size(), text.size(), text) == 0;
}

}  // namespace catalogue_test
