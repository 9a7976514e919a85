// A generated agent as a child process, with a working directory of its own.
#pragma once

#include "tests/support/scratch.h"

#include <sys/types.h>

#include <vector>

namespace test {

// Where kit_agent(name ...) has made an agent.
std::string agentDirectory(const std::string& name);

class AgentProcess {
public:
    struct Options {
        std::vector<std::string> arguments = {};
        std::string managerNetwork = {};        // "host:port" for the default manager of config.ns.
        std::vector<std::string> launcher = {}; // A program and its words that run the agent.
        std::vector<std::pair<std::string, std::string>> files = {}; // Names and contents.
    };

    // Starts the agent that was made in the directory, without waiting for it to listen. Its
    // local addresses are this process's: see PrivateAddresses.
    explicit AgentProcess(const std::string& madeIn);
    AgentProcess(const std::string& madeIn, const Options& options);
    AgentProcess(const AgentProcess&) = delete;
    ~AgentProcess(); // Kills it if it still runs; so does the end of the thread that started it.

    pid_t pid() const { return pid_; }
    const Scratch& directory() const { return directory_; }

    // Sends SIGINT and waits for the end. A sanitizer's report, of leaks too, is in `err`.
    Outcome stop();

private:
    Scratch directory_;
    pid_t pid_;
};

} // namespace test
