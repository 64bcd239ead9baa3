// The program itself, started with its standard input, output and error
// closed (as `brivane <&- >&- 2>&-` starts it): once it runs its event loop,
// each of the three is open on /dev/null, and none has been taken by a file
// the program opened.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Where a descriptor of a running process leads; "" when it is closed.
std::string Target(pid_t pid, int fd) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char target[4096];
  const ssize_t n = readlink(link.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// True once the process holds the descriptor its event loop wakes on: the
// program is past its start, its application made.
bool HasEventLoop(pid_t pid) {
  DIR* fds = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (!fds) return false;
  bool found = false;
  while (const dirent* e = readdir(fds))
    if (e->d_name[0] != '.' && Target(pid, std::atoi(e->d_name)) == "anon_inode:[eventfd]")
      found = true;
  closedir(fds);
  return found;
}

// A child process ended, whatever the test's outcome.
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }
};

TEST(ProgramStart, StandardDescriptorsClosedAtStartAreOpenOnDevNull) {
  // The child's arguments and environment, made before the fork: between the
  // fork and the program only closes and the exec run.
  std::vector<std::string> environment;
  for (char** v = environ; *v; ++v)
    if (std::strncmp(*v, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*v);
  environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& v : environment) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string program = BRIVANE_PROGRAM;
  char* argv[] = {program.data(), nullptr};

  // Closed by the exec: its end tells that the child runs the program.
  int execed[2];
  ASSERT_EQ(pipe2(execed, O_CLOEXEC), 0);
  Child child;
  child.pid = fork();
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    close(0);
    close(1);
    close(2);
    execve(argv[0], argv, envp.data());
    const int failure = errno;
    (void)!write(execed[1], &failure, sizeof failure);
    _exit(127);
  }
  close(execed[1]);
  int failure = 0;
  ssize_t told;
  do told = read(execed[0], &failure, sizeof failure);
  while (told < 0 && errno == EINTR);
  close(execed[0]);
  ASSERT_EQ(told, 0) << "the program did not start: " << std::strerror(failure);
  QElapsedTimer clock;
  clock.start();
  while (!HasEventLoop(child.pid) && clock.elapsed() < 10000) QThread::msleep(10);
  int status = 0;
  ASSERT_EQ(waitpid(child.pid, &status, WNOHANG), 0) << "the program ended, status " << status;
  ASSERT_TRUE(HasEventLoop(child.pid)) << "no event loop after 10 s";
  for (int fd = 0; fd <= 2; ++fd)
    EXPECT_EQ(Target(child.pid, fd), "/dev/null") << "descriptor " << fd;
}

}  // namespace
