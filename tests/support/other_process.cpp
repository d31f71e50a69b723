/*
 * Runs checks in forked children and reads each verdict from an exit status. The two narrower
 * functions build on the first: one gives up root before its check, the other also takes write
 * permission off a folder and puts the old permissions back.
 */
#include "support/other_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace support {

bool in_other_processes(const std::vector<std::function<bool()>>& checks) {
  std::vector<pid_t> children;
  for (const auto& check : checks) {
    const pid_t child = ::fork();
    // _exit() keeps the child from running the test program's exit handlers and static
    // destructors.
    if (child == 0) ::_exit(check() ? EXIT_SUCCESS : EXIT_FAILURE);
    children.push_back(child);
  }
  bool passed = true;
  for (const pid_t child : children) {
    int status = 0;
    // &= does not short-circuit, so the remaining children are still reaped after one has failed.
    // A failed fork or a death by signal counts as not passed.
    passed &=
        child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  }
  return passed;
}

bool as_another_user(const std::function<bool()>& check) {
  return in_other_processes({[&] {
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the user is no longer root, setgid() would be refused.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return false;
    return check();
  }});
}

bool without_writing_to(const std::filesystem::path& folder, const std::function<bool()>& check) {
  using std::filesystem::perms;
  const perms before = std::filesystem::status(folder).permissions();
  // The parent of a temporary folder lets others pass; the folder is opened to them only for reading.
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec |
                                           perms::group_read | perms::group_exec);
  const bool passed = as_another_user(check);
  std::filesystem::permissions(folder, before);
  return passed;
}

}  // namespace support
