#pragma once

#include <gtest/gtest.h>

#include "symbol/report.h"

// Forgets earlier reports, so each test sees only its own.
class SymbolReports : public ::testing::Test {
protected:
    void SetUp() override { symbol_report::OublieSignalements(); }

    static unsigned Count() { return symbol_report::NombreSignalements(); }
    static const symbol_report::TSignalement& Last() { return symbol_report::DernierSignalement(); }
};
