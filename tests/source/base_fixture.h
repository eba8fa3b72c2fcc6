#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh Windows directory and current folder, and the switches of the
// base utilities as a program starts with them (tracing off).
class BaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The reports shown since the test started: box texts (Windows build) or
    // the console output (DOS build), one element per report.
    std::vector<std::string> reports();
    // The trace file's lines, without their CR LF.
    std::vector<std::string> trace_lines();

    test_support::TempFolder folder;
};

// How one report of the text looks in this build (box text, or console lines).
std::string report_of(const std::string& text, const std::string& header = "Error");

// Writes an INI fixture into the Windows directory.
void write_profile(const std::string& name, const std::string& bytes);
