/*
 * Runs the shell as a child process and waits for it to end.
 */
#include "platform/common/PosixShell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace toka {

int PosixShell::run() {
  const char* env = std::getenv("SHELL");
  std::string shell = env && *env ? env : "/bin/sh";
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit keeps the child from flushing stdio buffers copied from
    // the parent.
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A shell killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace toka
