// Turns a crash into a message and status 1.
#include "parser/load_pipeline.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t kSignalStackSize = 128 * 1024;

void onFatalSignal(int) {
    constexpr std::string_view kText = "Unexpected signal received!\n"
                                       "Do you have enough memory?\n"
                                       "Exiting...\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kText.data(), kText.size());
    _exit(EXIT_FAILURE);
}

} // namespace

void RvGdmoParserC::AvoidCore() {
    // A stack of its own lets the handler run after a stack overflow. It is never freed.
    static stack_t stack{};
    stack.ss_size = kSignalStackSize;
    stack.ss_sp = std::malloc(kSignalStackSize);
    if (!stack.ss_sp) {
        std::fputs("malloc() failed\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (sigaltstack(&stack, nullptr) != 0) {
        std::perror("sigaltstack()");
        std::exit(EXIT_FAILURE);
    }

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int fatal : {SIGILL, SIGFPE, SIGBUS, SIGSEGV, SIGABRT})
        sigaction(fatal, &action, nullptr);
}
