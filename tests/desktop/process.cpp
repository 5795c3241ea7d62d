/*
 * Runs a child process for a test and polls for conditions until a deadline. The constructor
 * forks: the child redirects its output, enters its folder and turns into the command by way of
 * env, while the parent only keeps the pid. ExitStatus reaps the child and sets ended_; the
 * destructor terminates and reaps a child that has not been reaped yet.
 */
#include "desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

[[noreturn]] void Become(std::vector<std::string>& command, const char* folder,
                         const char* output) {
    // The death signal survives exec, so the child gets SIGTERM even if the test dies without
    // running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (chdir(folder) == 0) execvp(arguments[0], arguments.data());
    // _exit skips the exit handlers and unflushed streams that fork copied from the parent.
    _exit(127);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& folder,
                 const std::filesystem::path& outputFile)
    : pid_(fork()) {
    if (pid_ < 0) throw std::runtime_error("cannot start a process");
    if (pid_ > 0) return;
    command.insert(command.begin(),
                   {"env", "-i", "LANG=C.UTF-8", std::string("PATH=") + std::getenv("PATH")});
    Become(command, folder.c_str(), outputFile.c_str());
}

Process::~Process() {
    if (ended_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::optional<int> Process::ExitStatus() {
    int status = 0;
    ended_ = Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended_ || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

void Process::WhileFrozen(const std::function<void()>& action) const {
    kill(pid_, SIGSTOP);
    // Returns once the child has really stopped; after the signal alone it might run on for a
    // moment.
    waitpid(pid_, nullptr, WUNTRACED);
    action();
    kill(pid_, SIGCONT);
}

std::string ContentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    return contents.str();
}
