/*
 * Starts and ends the services that a whole program shares. The one application object opens the
 * message catalogue, then sets up the parameters, the message sink, the memory reserve and the
 * trace manager in static pointers. It also registers exitProgram with atexit, so that std::exit
 * destroys whatever object gblPtr holds, and with it the sink and the parameters. std::abort skips
 * all of that.
 */
#include "kordelix/application.h"

#include "kordelix/framework_messages.h"
#include "kordelix/message_sinks.h"
#include "kordelix/trace_manager.h"

#include <cstdio>
#include <cstdlib>

KD_TRACE_UNIT("cae");

namespace {

constexpr const char* kDefaultCatalogue = "kordelix";
constexpr std::size_t kReserveSize = 16000;

// For mistakes in start-up itself, when there is no application object to turn to.
void require(bool holds, const char* condition, int line = __builtin_LINE()) {
    if (holds)
        return;
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition,
                 kTraceUnit.fileName(), line);
    std::abort();
}

// Built in static storage, on which no destructor is run, so that tracing still works late in the
// exit, as in the last line of ~KdAppBaseC.
KdTraceMgrC* makeLastingTraceManager() {
    alignas(KdTraceMgrC) static std::byte storage[sizeof(KdTraceMgrC)];
    return std::construct_at(reinterpret_cast<KdTraceMgrC*>(storage));
}

} // namespace

std::unique_ptr<KdAppBaseC> KdAppBaseC::gblPtr;
bool KdAppBaseC::instantiatedYet = false;
std::unique_ptr<char[]> KdAppBaseC::lastResortMem;
std::new_handler KdAppBaseC::oldNewHandler = nullptr;

KdAppBaseC::KdAppBaseC(int argc, char** argv, const char* catalogue,
                       std::unique_ptr<KdParamC> parameters, std::unique_ptr<KdUsrMsgC> sink)
    : argc_(argc), argv_(argv) {
    // The destructor doesn't clear this flag, so a second object fails here even after the first
    // is gone.
    require(!instantiatedYet, "!instantiatedYet");
    instantiatedYet = true;

    require(KdMsgCatC::gblPtr != nullptr, "KdCat != KD_NIL");
    KdMsgCatC::gblPtr->openFile(catalogue ? catalogue : kDefaultCatalogue);

    // Parameters already in place win, and those passed in are then dropped.
    if (!KdParamC::gblPtr)
        KdParamC::gblPtr =
            parameters ? std::move(parameters) : std::make_unique<KdParamC>(argc, argv);
    progName_ = KdParamC::gblPtr->progName();

    if (!KdUsrMsgC::gblPtr) {
        if (!sink) {
            sink = std::make_unique<KdUsrTtyC>();
            sink->setProgName(progName_);
        }
        KdUsrMsgC::gblPtr = std::move(sink);
    }

    // The reserve must exist before the handler is installed, since memoryExhausted aborts at once
    // without it.
    lastResortMem = std::make_unique<char[]>(kReserveSize);
    oldNewHandler = std::set_new_handler(memoryExhausted);

    require(KdTraceMgrC::gblPtr == nullptr, "KdTrc == KD_NIL");
    KdTraceMgrC::gblPtr = makeLastingTraceManager();

    std::atexit(exitProgram);
}

KdAppBaseC::~KdAppBaseC() {
    KdUsrMsgC::gblPtr.reset();
    KdParamC::gblPtr.reset();
    KD_TRACE(class_dtor, "destroy KdAppBaseC");
}

void KdAppBaseC::abort() {
    std::abort();
}

void KdAppBaseC::assertFail(const char*, int, const char*) {
    abort();
    std::abort(); // An override must not return either.
}

void KdAppBaseC::softErr(const char*, int) {
    abort();
    std::abort();
}

void KdAppBaseC::exitOk() {
    KD_TRACE(class_lev1, "successful program exit");
    std::exit(EXIT_SUCCESS);
}

void KdAppBaseC::exitFail() {
    KD_TRACE(class_lev1, "unsuccessful program exit");
    std::exit(EXIT_FAILURE);
}

void KdAppBaseC::exit(int status) {
    KD_TRACE(class_lev1, "unsuccessful program exit: status " << status);
    std::exit(status);
}

void KdAppBaseC::exitProgram() {
    // reset() clears gblPtr before it runs the destructor, so a failure in there is reported by
    // kdAssertFail itself.
    gblPtr.reset();
}

void KdAppBaseC::memoryExhausted() {
    // Without a reserve, memory has run out again while the first shortage was being reported.
    if (!lastResortMem)
        std::abort();
    // Gives the message below some memory to work with.
    lastResortMem.reset();
    if (KdUsrMsgC::gblPtr) {
        kdMsg().setAutoPrint(true); // The abort would lose a queued message.
        kdMsg().msg(cae::kOutOfMemory);
    }
    KD_SOFT_ERROR();
}

KdAppCmdLineC::KdAppCmdLineC(int argc, char** argv, const char* catalogue)
    : KdAppBaseC(argc, argv, catalogue) {
    KD_TRACE(class_ctor, "construct KdAppCmdLineC");
}

KdAppCmdLineC::~KdAppCmdLineC() {
    KD_TRACE(class_dtor, "destroy KdAppCmdLineC");
}
