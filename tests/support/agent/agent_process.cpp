/*
 * Starts an agent in a scratch directory, where its output goes to files, and ends it again. The
 * constructor fills the directory before it spawns the process, since the agent may read its files
 * at once. stop() asks for an orderly end and collects status and output; the destructor kills
 * whatever was not stopped. A `pid_` of 0 tells both that the process has been dealt with.
 */
#include "tests/support/agent/agent_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace test {

namespace {

constexpr int kPatienceInMilliseconds = 60'000;

// Does nothing without a config.ns; one that lacks the empty nsap makes replace() throw.
void copyNameServerFile(const std::string& madeIn, const Scratch& to, const std::string& network) {
    const std::string path = madeIn + "/config.ns";
    if (access(path.c_str(), F_OK) != 0)
        return;
    const std::string local = "{nsap \"\"}";
    std::string text = readFile(path);
    to.write("config.ns",
             text.replace(text.find(local), local.size(), "{nsap \"" + network + "\"}"));
}

bool redirect(int descriptor, const char* name) {
    // The duplicate stays open across exec, as dup2 does not pass on O_CLOEXEC.
    return dup2(open(name, O_WRONLY | O_CLOEXEC), descriptor) == descriptor;
}

pid_t spawn(std::vector<std::string> words, const Scratch& directory) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    directory.write("stdout", "");
    directory.write("stderr", "");

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + words[0]);
    if (pid > 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(directory.path().c_str()) == 0 && redirect(STDOUT_FILENO, "stdout") &&
        redirect(STDERR_FILENO, "stderr"))
        execvp(argv[0], argv.data());
    // Skips the exit handlers and stream buffers inherited from the parent, which belong to the
    // test.
    _exit(127);
}

} // namespace

std::string agentDirectory(const std::string& name) {
    return AGENTS_DIR "/" + name;
}

AgentProcess::AgentProcess(const std::string& madeIn) : AgentProcess(madeIn, Options()) {}

AgentProcess::AgentProcess(const std::string& madeIn, const Options& options) {
    copyNameServerFile(madeIn, directory_, options.managerNetwork);
    for (const auto& [name, contents] : options.files)
        directory_.write(name, contents);
    std::vector<std::string> words = options.arguments;
    words.insert(words.begin(), madeIn + "/agent");
    words.insert(words.begin(), options.launcher.begin(), options.launcher.end());
    pid_ = spawn(std::move(words), directory_);
}

AgentProcess::~AgentProcess() {
    if (pid_ > 0 && kill(pid_, SIGKILL) == 0)
        waitpid(pid_, nullptr, 0);
}

Outcome AgentProcess::stop() {
    if (pid_ <= 0)
        throw std::logic_error("the agent has been stopped");
    const pid_t pid = std::exchange(pid_, 0);
    kill(pid, SIGINT);
    int status = 0;
    // Each round sleeps a millisecond, so `waited` counts milliseconds. After SIGKILL the loop
    // goes on until the process is reaped, and the status becomes 128 + 9 = 137.
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == kPatienceInMilliseconds)
            kill(pid, SIGKILL);
        usleep(1000);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            directory_.read("stdout"), directory_.read("stderr")};
}

} // namespace test
