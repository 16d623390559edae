// Window tests run in Qt's offscreen platform unless a platform is chosen.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "support/test_runs.h"

namespace {

// How many tests of `suite` ran to their end (skipped ones did not).
int Ran(const char* suite) {
    const testing::TestSuite* ts = korvanta::testing::SuiteNamed(suite);
    int ran = 0;
    for (int t = 0; ts && t < ts->total_test_count(); ++t) {
        const testing::TestInfo& test = *ts->GetTestInfo(t);
        if (test.should_run() && !test.result()->Skipped()) ++ran;
    }
    return ran;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The run made to check the windows' places under a window manager fails rather than pass
    // with none of them run: a filter that no longer names their suite selects nothing.
    if (const char* required = std::getenv("KORVANTA_WINDOW_MANAGER_TESTS");
        required != nullptr && std::string(required) == "required" && !GTEST_FLAG_GET(list_tests) &&
        Ran("UnderAWindowManager") == 0) {
        std::cerr << "KORVANTA_WINDOW_MANAGER_TESTS=required, and no test of UnderAWindowManager "
                     "ran\n";
        return 1;
    }
    return result;
}
