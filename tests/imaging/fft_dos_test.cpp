#include "imaging/fft.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace {

TEST(FftDos, WorkArrayFailureEndsTheProgramWithItsMessage)
{
    std::vector<scomplex> in(8, scomplex{1, 0}), out(8);
    // The console message goes to standard output; the death test reads standard error.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            fft(6, in.data(), out.data());
        },
        ::testing::ExitedWithCode(1), "erreur d'allocation memoire sur x\\.");
    EXPECT_EQ(fft(8, in.data(), out.data()), 0);
    EXPECT_NEAR(out[0].re, 8.0f, 1e-5);
}

}  // namespace
