// Sends a series of APDUs through the stack to a generated agent with its discriminator and log.
// Each must get what it is owed. Every input meets a new tree, and a new association.
#include "platform/ber/reader.h"
#include "tests/e2e/traffic/alteration.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/manager/station.h"
#include "usr_caCtrl.h"
#include "usr_caDmi.h"
#include "usr_caEfd.h"
#include "usr_caTree.h"

#include <poll.h>
#include <sys/utsname.h>

#include <filesystem>

extern "C" {
// Of the generated code
extern ca_class_t* listOfClass[];
extern ca_class_t system__def;
OM_return_code general_init(ca_context_t* context);

void freeSystem(void* usrRef);

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);
}

using namespace test;
namespace fs = std::filesystem;

namespace {

// The work of one request grows with the square of the discriminators and logs that others made.
constexpr int kMaxApdus = 16;

// One input in so many runs with every trace on.
constexpr std::size_t kTracedOneIn = 16;

void require(bool condition) {
    if (!condition)
        std::abort();
}

class Agent {
public:
    Agent() {
        directory_.write("config.ns", readFile(NAME_SERVER_FILE));
        context_.wks = mp_initialize();
        unbound_ = makePrivate(context_.wks, sessionAt(agentAddress()));
        context_.session = unbound_.get();
        context_.traceFile = stdout;
        context_.checkClass = OM_TRUE;
        context_.maxOutstanding = 10;
        ca_dmi_init(&context_);
        require(ca_init(listOfClass, &context_) == OM_SUCCESS);
        ca_addMocAndMoi(&context_, OM_TRUE);
        descriptors_[0].fd = valueOf(context_.session)[MP_FILE_DESCRIPTOR].number;
        descriptors_[1].fd = valueOf(listener_.session())[MP_FILE_DESCRIPTOR].number;
    }

    void take(ber::Bytes apdus) {
        const fs::path home = fs::current_path();
        fs::current_path(directory_.path());
        require(general_init(&context_) == OM_SUCCESS);
        context_.trace = apdus.size() % kTracedOneIn == 0 ? ~0u : CA_L_NO_TRACE;
        WireManager manager(agentAddress());
        for (int i = 0; i < kMaxApdus; ++i) {
            const auto apdu = ber::takeElement(apdus);
            if (!apdu)
                break;
            manager.send(apdu->whole);
            runUntilIdle(manager);
            require(manager.owed() == 0);
        }
        context_.trace = CA_L_NO_TRACE;
        deleteTree();
        deleteSaves();
        fs::current_path(home);
    }

private:
    // On local sockets, what has been written can be read at once.
    void runUntilIdle(WireManager& manager) {
        do {
            manager.write();
            ca_callback(&context_);
            ca_dmi_tick(&context_);
            while (const auto event = listener_.receive(0)) {
                if (event->mode == MP_T_CONFIRMED)
                    listener_.respond(*event);
            }
        } while (manager.read() || !manager.output().empty() || poll(descriptors_, 2, 0) > 0);
    }

    void deleteTree() {
        ca_list_t* systems = nullptr;
        OM_uint count = 0;
        ca_findInstWithClassAsDesc(&context_, &system__def.classId, &systems, &count);
        require(count == 1);
        void* const system = ca_getUsrRef(systems->caRef);
        for (const auto remove : {ca_delAllSubNodesInTree, ca_delFinalNodeInTree})
            require(remove(&context_, nullptr, nullptr, nullptr, systems->caRef) == OM_SUCCESS);
        ca_freeListOfInst(systems);
        freeSystem(system);
    }

    void deleteSaves() const {
        for (const fs::path& file : fs::directory_iterator(directory_.path())) {
            require(file.filename() == "config.ns" || file.extension() == ".sav");
            if (file.extension() == ".sav")
                fs::remove(file);
        }
    }

    PrivateAddresses addresses_;
    Scratch directory_;
    Station listener_{managerAddress()};
    xom::Handle unbound_;
    ca_context_t context_{};
    pollfd descriptors_[2] = {{-1, POLLIN, 0}, {-1, POLLIN, 0}};
};

std::size_t give(const std::string& input, char* to, std::size_t maxSize) {
    return input.copy(to, maxSize);
}

} // namespace

// The system is named after the host.
extern "C" int uname(utsname* host) noexcept {
    *host = {};
    std::strcpy(host->nodename, kFixedHostName);
    return 0;
}

// A fault is found in the agent's directory, but its input belongs where the run began.
// With this many features, the entropic schedule would take half of the time.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::string prefix = "-artifact_prefix=" + fs::current_path().string() + "/";
    static char schedule[] = "-entropic=0";
    static std::vector<char*> arguments(*argv, *argv + *argc + 1);
    arguments.insert(arguments.begin() + 1, {prefix.data(), schedule});
    *argc += 2;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Agent agent;
    agent.take({data, size});
    return 0;
}

// Most changes to bare octets spoil a length, and get no further than the stack.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    if (random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    return give(altered({data, size}, {data, size}, random), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size,
                                                 const char* other, std::size_t otherSize,
                                                 char* out, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    const ber::Bytes first(data, size), second(other, otherSize);
    if (random() % 2 == 0)
        return give(altered(first, second, random), out, maxSize);

    // The beginning of one dialogue, and all of the other.
    ber::Bytes rest = first;
    for (auto kept = random() % (kMaxApdus / 2); kept > 0; --kept)
        ber::takeElement(rest);
    return give(std::string(first, 0, size - rest.size()).append(second), out, maxSize);
}
