#include "platform/windows/kernel.h"

#include <gtest/gtest.h>

TEST(Kernel, FreeMemoryIsAFigureOfThePeriodOrTheOneATestSets)
{
    platform::set_free_space(0);
    DWORD machine = GetFreeSpace(0);
    EXPECT_GT(machine, 0u);
    EXPECT_LE(machine, 16u * 1024 * 1024) << "never the 4 GB a 32-bit count saturates at";
    platform::set_free_space(3145728);
    EXPECT_EQ(GetFreeSpace(0), 3145728u);
    platform::set_free_space(0);
}
