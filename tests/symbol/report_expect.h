#pragma once

#include <gtest/gtest.h>

#include "symbol/report.h"
#include "tests/support/temp_folder.h"

// Forgets earlier reports, so each test sees only its own; the trace file and any file a
// test writes land in a fresh folder.
class SymbolReports : public ::testing::Test {
protected:
    test_support::TempFolder dossier;

    void SetUp() override { symbol_report::OublieSignalements(); }

    static unsigned Count() { return symbol_report::NombreSignalements(); }
    static const symbol_report::TSignalement& Last() { return symbol_report::DernierSignalement(); }
};
