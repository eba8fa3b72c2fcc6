#pragma once

#include <string>
#include <vector>

namespace catalogue_test {

struct ToolRun {
    int status = -1;     // exit status; -1 when the tool did not exit normally
    std::string output;  // everything the tool printed, stdout and stderr together
};

// Runs one of the built DOS tools in the current folder with an argument
// vector. Its standard input is a pipe that stays open and empty, so a tool
// that waited for a key there would never end.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments);

// A tool started with a terminal as its standard input, so that each error
// it reports waits for a key: a test can stop it there, in the middle of its
// work. It is killed when the object goes.
class ToolOnTerminal {
public:
    ToolOnTerminal(const std::string& tool, const std::vector<std::string>& arguments);
    ~ToolOnTerminal();
    ToolOnTerminal(const ToolOnTerminal&) = delete;
    ToolOnTerminal& operator=(const ToolOnTerminal&) = delete;

    // What the tool printed up to `text` (all of it when the tool ended first).
    std::string ReadUntil(const std::string& text);
    // Kills the tool, as a power cut or "kill -9" would.
    void Kill();

private:
    int pid_ = -1;
    int output_ = -1;
    int terminal_ = -1;
};

// Files of the current folder, by name.
void Write(const char* name, const std::string& bytes);
bool Exists(const char* name);

// An error report as the tools print it on the console.
std::string Error(const std::string& text);
// Whether the output ends with the text (a report printed after the progress tape).
bool EndsWith(const std::string& output, const std::string& text);

}  // namespace catalogue_test
