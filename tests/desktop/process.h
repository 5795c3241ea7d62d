#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls until the condition holds. False only after far longer than a busy machine needs.
bool Eventually(const std::function<bool()>& condition);

// A child process, which outlives neither this object nor the test.
class Process {
public:
    // `command` may begin with NAME=value settings. Of our environment it inherits only PATH.
    Process(std::vector<std::string> command, const std::filesystem::path& folder,
            const std::filesystem::path& outputFile);
    Process(const Process&) = delete;
    ~Process();

    // Waits for the end. Nothing if it does not come, or comes by a signal.
    std::optional<int> ExitStatus();

    // Holds the process still while `action` runs, so that all its input arrives at once.
    void WhileFrozen(const std::function<void()>& action) const;

private:
    pid_t pid_;
    bool ended_ = false;
};

std::string ContentsOf(const std::filesystem::path& file);
