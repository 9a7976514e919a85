/*
 * Sets up an agent and a manager and gives tests short calls for what the manager says to it. The
 * agent runs either in the test's process, served by the manager's pump, or in a forked child with
 * its own loop. The calls that act on a running agent reach it by requests and through a shared
 * page with its clock, so they work alike in both cases. The constructor prepares clock, time zone
 * and name server file, one of the start methods must follow, and the destructor ends the child
 * and checks how it went.
 */
#include "tests/dmi/managed_agent.h"

#include "dmi/hl/src/support.h"
#include "dmi/scheduler/src/clock.h"
#include "usr_caCtrl.h"
#include "usr_caNs.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace test {
namespace {

struct Shared {
    std::atomic<std::time_t> now;
    std::atomic<bool> stop;
};

// The page is mapped at the first call, which has to happen before the fork or each process would
// get a page of its own. The constructor sees to that by setting the clock.
Shared& shared() {
    static auto* page = static_cast<Shared*>(
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    return *page;
}

// This table and the next are passed without a length, so the null pointer at the end has to stay
// last.
ca_generic_attribute_t* listOfGenericAtt[] = {att_g_sourceIndicator,
                                              att_g_notificationIdentifier,
                                              att_g_attrValChngDef,
                                              att_g_probableCause,
                                              att_g_perceivedSeverity,
                                              att_g_backUpObject,
                                              nullptr};
ca_gdmo_notif_t* listOfPseudoClass[] = {clas_p_attributeValueChange, clas_p_objectCreation,
                                        clas_p_objectDeletion,       clas_p_stateChange,
                                        clas_p_procErrAlarm,         nullptr};

std::string typeOf(const Received& event) {
    const std::map<std::string, std::string> names = {{"2.9.3.2.10.1", "valueChange"},
                                                      {"2.9.3.2.10.6", "creation"},
                                                      {"2.9.3.2.10.7", "deletion"},
                                                      {"2.9.3.2.10.10", "alarm"},
                                                      {"2.9.3.2.10.14", "stateChange"}};
    const std::string id = idOf(event.object[MP_EVENT_TYPE]);
    return names.contains(id) ? names.at(id) : id;
}

} // namespace

Selection efd(const Value& id) {
    return {kEfd, below(systemName(), kDiscriminatorId, id)};
}

Selection log(const Value& id) {
    return {kLog, below(systemName(), kLogId, id)};
}

Value construct(const Value& filter) {
    const Station station;
    // Declared after the station whose workspace it uses, and so released before it.
    const xom::Handle object = makePrivate(station.workspace(), filter);
    return text(OM_S_ENCODING_STRING, semtra::ObjectEncoding(object.get()).octets.value());
}

std::string describe(const Received& event) {
    return typeOf(event) + ' ' + toHex(event.object[MP_EVENT_INFO].octets);
}

// Reads in the byte order of the host, at any alignment. A position beyond the end throws
// std::out_of_range.
uint32_t wordAt(const std::string& bytes, std::size_t position) {
    uint32_t word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word, position);
    return word;
}

ManagedAgentTest::ManagedAgentTest() {
    // POSIX counts offsets westward, so AHEAD-2 is two hours ahead of UTC. Summer time adds an
    // hour from the last Sunday of March to the last Sunday of October, so the clock starts at
    // 14:00 local time.
    setenv("TZ", "AHEAD-2SUMMER,M3.5.0,M10.5.0", 1);
    tzset();
    shared().now = kMondayNoon;
    shared().stop = false;
    vendral::timeSource = [](std::time_t*) { return shared().now.load(); };
    addresses.directory().write("config.ns",
                                "ns.add 1.2.1 {{psel mgr} {ssel Prs} {tsel CMIP}}\n"
                                "ns.add 1.2.2 {{psel other} {ssel Prs} {tsel CMIP}}\n");
    std::filesystem::current_path(addresses.directory().path());
}

ManagedAgentTest::~ManagedAgentTest() {
    manager.reset();
    // Zero if the agent ran in this process or awaitAgentsDeath() has already collected the child.
    if (child_ > 0) {
        shared().stop = true;
        int status = -1;
        waitpid(child_, &status, 0);
        EXPECT_EQ(status, 0) << "the agent has crashed or leaked";
    }
    // The members are destroyed after this body, so the process has left the scratch directory by
    // then. The pool check of the base class comes last, when the agent is gone too.
    std::filesystem::current_path("/");
}

void ManagedAgentTest::startAgent(unsigned char packages) {
    // Classes that a test adds to furtherClasses count only if they are there before the start.
    furtherClasses.insert(furtherClasses.begin(), {efdClass, nsClass, nsEntryClass, logClass});
    agent.emplace(furtherClasses);
    EXPECT_EQ(ca_dmi_object_init(&agent->context, listOfGenericAtt, listOfPseudoClass, nullptr,
                                 &Agent::systemClass, packages),
              0u);
    EXPECT_EQ(ns_init(&agent->context, agent->system, "config.ns", nullptr), 0u);
}

void ManagedAgentTest::serve() {
    ca_callback(&agent->context);
    ca_dmi_tick(&agent->context);
}

void ManagedAgentTest::startInThisProcess(unsigned char packages) {
    startAgent(packages);
    // While the manager waits, it calls serve(), so both sides take turns in one thread.
    manager.emplace(Manager::Options{.pump = [this] { serve(); }});
}

void ManagedAgentTest::startInAnotherProcess() {
    // Output still buffered here would be copied by the fork and written twice.
    std::fflush(nullptr);
    child_ = fork();
    if (child_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Turns exceeding the file size limit into an immediate kill, with no cleanup, which
        // awaitAgentsDeath() then reports as SIGKILL.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        startAgent(CA_EFD_ALL_PACKAGES | CA_LOG_ALL_PACKAGES);
        agent->context.timeout = 1;
        while (!shared().stop)
            serve();
        // The agent has to go before the pools are counted. std::exit() does not destroy the
        // fixture, so its own pool check does not run in the child, and the exit status carries
        // the result to the parent's destructor.
        agent.reset();
        std::exit(HasFailure() || !poolsAreWhole());
    }
    manager.emplace();
    ASSERT_TRUE(manager->awaitAgent());
}

void ManagedAgentTest::killAgentAtFileSize(std::size_t size) {
    const rlimit limit{size, size};
    // Needs startInAnotherProcess() first: a process id of 0 would limit the test itself.
    ASSERT_EQ(prlimit(child_, RLIMIT_FSIZE, &limit, nullptr), 0);
}

int ManagedAgentTest::awaitAgentsDeath() {
    int status = 0;
    // Polls without blocking, so that the manager keeps running. Clearing child_ keeps the
    // destructor from waiting for it again; if the wait fails, the status stays 0 and so does the
    // result.
    if (manager->runUntil([&] { return waitpid(child_, &status, WNOHANG) == child_; }))
        child_ = 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The agent ticks after each answer, so a tick lies between these two.
void ManagedAgentTest::awaitTick() {
    for (int i = 0; i < 2; ++i)
        manager->get({kSystem, systemName()});
}

void ManagedAgentTest::setClock(std::time_t now) {
    shared().now = now;
    awaitTick();
}

void ManagedAgentTest::emit(OM_integer notificationId) {
    EXPECT_TRUE(manager->action({kSystem, systemName()}, kEmit, integer(notificationId)).ok());
    awaitTick();
}

void ManagedAgentTest::create(const Selection& instance, const Avas& attributes) {
    const Answer answer = manager->create({.objectClass = instance.objectClass,
                                           .instance = instance.instance,
                                           .attributes = attributes});
    EXPECT_TRUE(answer.ok()) << answer;
}

Value ManagedAgentTest::read(const Selection& instance, const std::string& id) {
    return attributeOf(manager->get(instance, {id}).result, id);
}

OM_integer ManagedAgentTest::modify(const Selection& instance, const Value& modification) {
    const Answer answer = manager->set(instance, {modification});
    // A set list error keeps the actual errors in the result, one for each refused attribute; with
    // a single modification the first is the one.
    return answer.error == MP_E_SET_LIST_ERROR ? errorsOf(answer.result).at(0).second
                                               : answer.error;
}

std::vector<std::string> ManagedAgentTest::events() {
    awaitTick();
    std::vector<std::string> all;
    for (const Received& event : manager->takeEvents())
        all.push_back(describe(event));
    return all;
}

std::vector<std::string> ManagedAgentTest::eventTypes() {
    std::vector<std::string> all = events();
    for (std::string& event : all)
        event.erase(event.find(' '));
    return all;
}

// Its first report opens the association, so that later ones come without delay.
void ManagedAgentTest::createListener(const Value& filter) {
    const Selection listener = efd(graphic("listener"));
    create(listener, {{kDestination, oid(kManagerTitle)}});
    manager->awaitEvent();
    // The filter is set only now because one such as present(kSeverity) would hold back the
    // creation report awaited above.
    EXPECT_EQ(modify(listener, replace(kConstruct, construct(filter))), kNoError);
    events();
}

// Call it after each save, since every unseen file is marked as seen but only one is returned.
std::vector<std::string> ManagedAgentTest::savedRecords() {
    std::string file;
    for (const auto& entry : std::filesystem::directory_iterator(addresses.directory().path())) {
        const std::string path = entry.path();
        if (path.ends_with(".sav") && !std::count(filesSeen_.begin(), filesSeen_.end(), path))
            file = readFile(filesSeen_.emplace_back(path));
    }
    constexpr std::size_t kHeader = 24;
    std::vector<std::string> records;
    // Two words precede each record, the second being its length. A single record of 154 octets
    // has its length at 28 and its octets at 32, and the next position, 24 + 8 + 154 = 186, is the
    // end of the file.
    for (std::size_t at = kHeader; at < file.size(); at += 8 + records.back().size())
        records.push_back(file.substr(at + 8, wordAt(file, at + 4)));
    // The last word of the header is the number of records.
    EXPECT_EQ(records.size(), wordAt(file, kHeader - 4));
    return records;
}

} // namespace test
