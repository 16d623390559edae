#pragma once
// What this run of a test binary runs, as GoogleTest has chosen it by the filter.
#include <gtest/gtest.h>

#include <string>

namespace korvanta::testing {

// The tests of `suite`, or none when the binary has no such suite.
inline const ::testing::TestSuite* SuiteNamed(const char* suite) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s)
        if (std::string(unit.GetTestSuite(s)->name()) == suite) return unit.GetTestSuite(s);
    return nullptr;
}

} // namespace korvanta::testing
