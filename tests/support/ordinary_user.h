#pragma once
// Runs a test's body as an ordinary user, whom the system holds to the permissions of files:
// what root may do anyway (read a file of mode 0200, make a folder in one of mode 0500) means
// something only then. The body runs in a forked child; when the tests run as root (as in CI)
// the child first hands the given folders to the unprivileged user "nobody" and becomes it. The
// child's failures are reported in its own output and fail the test through its exit status.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvanta::testing {

inline void RunAsOrdinaryUser(const std::vector<std::string>& folders,
                              const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            bool handed = true;
            for (const std::string& folder : folders) {
                handed = handed && ::chown(folder.c_str(), uid, gid) == 0;
                std::error_code ec;
                for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
                    handed = handed && ::lchown(e.path().c_str(), uid, gid) == 0;
            }
            if (!handed || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 ||
                ::setuid(uid) != 0 || ::geteuid() == 0) {
                std::fprintf(stderr, "could not become an ordinary user\n");
                std::fflush(nullptr);
                ::_exit(2);
            }
        }
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the body failed as an ordinary user (output above)";
}

} // namespace korvanta::testing
