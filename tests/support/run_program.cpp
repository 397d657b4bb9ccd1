/*
 * Starts the program in a forked child with three pipes in place of its standard streams, then
 * feeds its input and drains both outputs in one poll loop until both outputs end. Serving all
 * three together keeps either process from blocking on a full pipe. The child is reaped only after
 * the loop, so output written before a kill still reaches the result. The rest gives tests a
 * scratch directory and whole-file reads and writes.
 */
#include "support/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

void set_nonblocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

RunResult run_zodivane(const std::vector<std::string>& words, const RunOptions& options) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) || pipe(out_pipe) || pipe(err_pipe)) throw std::runtime_error("pipe failed");

  std::vector<std::string> argv_store;
  argv_store.push_back(ZODIVANE_BINARY);
  argv_store.insert(argv_store.end(), words.begin(), words.end());

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    // Besides the duplicates, the child must drop its own copy of the input pipe's write end, or
    // its standard input would not end when the parent closes the other copy.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
    unsetenv("ZDVN5.40");
    unsetenv("ZODIVANE");
    unsetenv("ZDVN");
    setenv("HOME", "/nonexistent-zodivane-home", 1);
    // Applied after the removals above, so a test can set one of those variables or HOME again.
    for (const auto& [name, value] : options.env) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (auto& word : argv_store) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // A blocking write of input larger than the pipe's free space would stop the loop from draining
  // the outputs.
  set_nonblocking(in_pipe[1]);
  set_nonblocking(out_pipe[0]);
  set_nonblocking(err_pipe[0]);

  RunResult result;
  size_t written = 0;
  int in_fd = in_pipe[1];
  // Once all of the input is written, standard input is closed, or held
  // open until the kill.
  int held_in_fd = -1;
  const auto input_written = [&] {
    if (!options.kill_at_output.empty())
      held_in_fd = in_fd;
    else
      close(in_fd);
    // A value of -1 takes the descriptor out of the next poll set.
    in_fd = -1;
  };
  if (options.input.empty()) input_written();
  int out_fd = out_pipe[0], err_fd = err_pipe[0];
  const time_t deadline = time(nullptr) + options.timeout_seconds;
  bool killed = false;
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    if (out_fd >= 0) fds[n++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
    // Waking at least every 200 ms lets the deadline be checked even when the child is silent.
    int ready = poll(fds, n, 200);
    if (time(nullptr) > deadline && !killed) {
      kill(pid, SIGKILL);
      killed = true;
    }
    if (ready <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      int fd = fds[i].fd;
      if (fd == in_fd) {
        ssize_t w = write(in_fd, options.input.data() + written, options.input.size() - written);
        if (w > 0) written += static_cast<size_t>(w);
        if (w < 0 && errno != EAGAIN) written = options.input.size();
        if (written >= options.input.size()) input_written();
      } else {
        char buffer[65536];
        ssize_t r = read(fd, buffer, sizeof buffer);
        if (r > 0) {
          (fd == out_fd ? result.out : result.err).append(buffer, static_cast<size_t>(r));
          // The whole output so far is searched, so a text split between two reads is still found.
          if (fd == out_fd && !killed && !options.kill_at_output.empty() &&
              result.out.find(options.kill_at_output) != std::string::npos) {
            kill(pid, SIGKILL);
            killed = true;
          }
        } else if (r == 0 || errno != EAGAIN) {
          close(fd);
          (fd == out_fd ? out_fd : err_fd) = -1;
        }
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  if (held_in_fd >= 0) close(held_in_fd);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by SIGKILL (9) gives 137.
  if (WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.status = 128 + WTERMSIG(status);
  return result;
}

TempDir::TempDir() {
  char pattern[] = "/tmp/zdvn-test-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& content) const {
  std::ofstream out(file(name), std::ios::binary);
  out << content;
}

std::string TempDir::read(const std::string& name) const {
  return read_file(file(name));
}

std::string read_file(const std::string& path) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace testsupport
