/*
 * Runs an agent with a tree of shelves and circuit packs in a process of its own, and times
 * requests to it. The constructor starts the agent, fills three shelves and then unlocks the log
 * and the discriminator; the measuring methods rely on that state. Packs fill the even slots,
 * which leaves the odd ones for creations that are removed again. Settings go through manager_ and
 * timed requests through client_, while worstWaitDuring forks a second manager to see how long
 * another one waits.
 */
#include "bench/shelf_agent.h"

#include "bench/measure.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

// Comes from a C file, as the generated header that declares the structure is no C++.
extern "C" const std::size_t kCircuitPackSize;

namespace bench {

using namespace test;

namespace {

const std::string kExample = "1.3.6.1.4.1.32473.1", kShelf = kExample + ".3.1",
                  kCircuitPack = kExample + ".3.2", kShelfId = kExample + ".7.1",
                  kSlot = kExample + ".7.3", kPackType = kExample + ".7.4",
                  kPortsInService = kExample + ".7.5";

// Of X.721
const std::string kDiscriminator = "2.9.3.2.3.4", kLog = "2.9.3.2.3.6", kSystem = "2.9.3.2.3.13",
                  kDiscriminatorId = "2.9.3.2.7.1", kLogId = "2.9.3.2.7.2",
                  kAdministrativeState = "2.9.3.2.7.31", kLogFullAction = "2.9.3.2.7.58";
const Value kObjectCreation = oid("2.9.3.2.10.6"), kObjectDeletion = oid("2.9.3.2.10.7"),
            kAttributeValueChange = oid("2.9.3.2.10.1");
constexpr OM_enumeration kLocked = 0, kUnlocked = 1, kWrap = 0;

const std::string kLineCard = "line card";
constexpr OM_value_position kAttributesOfPack = 7;
// Marks the place of the slot in an argument. Real slots are not negative, so the mark cannot be
// confused with one.
constexpr OM_integer kAnySlot = -1;
constexpr int kOtherObjects = 6; // The system, its discriminator, its log and the three shelves.

// How many requests are under way while the tree is filled.
constexpr int kWindow = 256;

// The descriptor that holds the integer, at any depth of a public object.
OM_descriptor* findInteger(OM_public_object object, OM_integer number) {
    // Goes depth first and stops at the first match, so the number must not stand earlier in the
    // object in another role.
    for (OM_descriptor* each = object; each->type != OM_NO_MORE_TYPES; ++each) {
        if (each->syntax == OM_S_INTEGER && each->value.integer == number)
            return each;
        if (each->syntax == OM_S_OBJECT)
            if (OM_descriptor* found = findInteger(each->value.object, number))
                return found;
    }
    return nullptr;
}

Selection anyPackOf(const Selection& shelf) {
    return {kCircuitPack, below(shelf.instance, kSlot, integer(kAnySlot))};
}

Value creationOn(const Selection& shelf) {
    return createArgument({.objectClass = kCircuitPack,
                           .instance = anyPackOf(shelf).instance,
                           .attributes = {{kPackType, graphic(kLineCard)}}});
}

void requireWholePack(OM_private_object result) {
    require(xom::count(xom::subobject(result, MP_ATTRIBUTE_LIST), MP_ATTRIBUTE) ==
                kAttributesOfPack,
            "a reply lacks attributes of the pack");
}

bool isReportOf(const Value& eventType, const Message& message) {
    if (message.kind != MP_INCOMING)
        return false;
    const xom::Values type(xom::subobject(message.content.get(), MP_EVENT_TYPE), MP_GLOBAL_FORM);
    return !type.empty() && xom::view(type[0].value.string) == eventType.octets;
}

} // namespace

// An argument that is built once, and then pointed at one slot after another.
class ShelfAgent::PackRequest {
public:
    // slot_ points into what argument_ owns, so argument_ has to be initialized first. The
    // argument must contain kAnySlot, for forSlot writes to the place found here.
    explicit PackRequest(Value argument)
        : argument_(std::move(argument)), slot_(findInteger(argument_.object(), kAnySlot)) {}

    // Returns the same object each time, changed in place: a request costs the bench one
    // assignment, and the object for an earlier slot is gone.
    OM_object forSlot(int slot) {
        slot_->value.integer = slot;
        return argument_.object();
    }

private:
    Public argument_;
    OM_descriptor* slot_;
};

// Splits the total into 1, 10 and 89 percent, and counts each shelf in its own share: 10,000 gives
// 99, 999 and 8,899 packs, which with the 3 shelves make 10,000 again.
ShelfAgent::ShelfAgent(int instances)
    : ShelfAgent({instances / 100 - 1, instances / 10 - 1, instances / 100 * 89 - 1}, {}) {}

ShelfAgent::ShelfAgent(const Packs& packs, const std::vector<std::string>& launcher)
    : process_(agentDirectory("shelf"),
               {{"-N", agentPort_.network()}, managerPort_.network(), launcher}),
      manager_({agentAddress(agentPort_.network()), managerAddress(managerPort_.network())}),
      client_(manager_.station(), agentAddress(agentPort_.network())), packs_(packs) {
    require(manager_.awaitAgent(), "the agent does not answer");
    // Asks the system for its own full name, on which the names of the shelves, the log and the
    // discriminator are built.
    system_ = manager_.get({kSystem, localName({})}).result[MP_MANAGED_OBJECT_INSTANCE];
    const Selection discriminator = {kDiscriminator,
                                     below(system_, kDiscriminatorId, graphic("efd"))};
    const Selection log = {kLog, below(system_, kLogId, graphic("log"))};
    // A log that wraps drops its oldest records when full, so logging does not halt in the middle
    // of the measurements.
    change(log, kLogFullAction, enumerated(kWrap));

    // Filling is faster without notifications.
    for (const Selection& each : {discriminator, log})
        change(each, kAdministrativeState, enumerated(kLocked));
    // Taken once the agent runs but before the first shelf, so that its fixed memory drops out of
    // the difference.
    const double before = residentBytes();
    for (const Shelf each : {Hundredth, Tenth, Remainder})
        fill(each);
    const int instances = packs_[Hundredth] + packs_[Tenth] + packs_[Remainder] + 3;
    // The growth for each object, less the C structure and the 9 octets of "line card", is what
    // the runtime adds. The 3 shelves are counted as if they were packs.
    runtimeBytesPerInstance_ =
        (residentBytes() - before) / instances - kCircuitPackSize - kLineCard.size();
    for (const Selection& each : {log, discriminator})
        change(each, kAdministrativeState, enumerated(kUnlocked));

    // Reports come in order: none of the earlier ones is still to come after this one.
    change(shelf(Remainder), kAdministrativeState, enumerated(kUnlocked));
    while (idOf(manager_.awaitEvent().object[MP_MANAGED_OBJECT_CLASS]) != kShelf)
        continue;
}

double ShelfAgent::timeGets(int count) {
    PackRequest get(getArgument(anyPackOf(shelf(Remainder))));
    int slot = 0;
    Message reply;
    const double time = secondsEach(count, [&] {
        // Twice the index of a pack is its slot, so each draw hits a pack that exists: with 999
        // packs, an even slot from 0 to 1996.
        slot = 2 * drawPack(Remainder);
        client_.send(mp_get_req, get.forSlot(slot));
        reply = client_.receive();
        requireWholePack(reply.content.get());
    });
    // Reading all the values would add to the time, so the loop only counts attributes, and the
    // values of the last reply are checked here, after the clock has stopped.
    const Value last = valueOf(reply.content.get());
    require(attributeOf(last, kSlot) == integer(slot) &&
                attributeOf(last, kPackType) == graphic(kLineCard),
            "a get gave wrong values");
    return time;
}

double ShelfAgent::timeGetsOfOne(int count) {
    PackRequest get(getArgument(anyPackOf(shelf(Remainder)), {kPackType}));
    Message reply;
    const double time = secondsEach(count, [&] {
        client_.send(mp_get_req, get.forSlot(2 * drawPack(Remainder)));
        reply = client_.receive();
    });
    const Avas attributes = attributesOf(valueOf(reply.content.get()));
    require(attributes.size() == 1 && attributes[0].second == graphic(kLineCard),
            "a get of one attribute gave wrong values");
    return time;
}

Value ShelfAgent::randomPackGet() {
    return getArgument(
        {kCircuitPack, below(shelf(Remainder).instance, kSlot, integer(2 * drawPack(Remainder)))});
}

double ShelfAgent::timeSets(int count) {
    PackRequest set(setArgument(anyPackOf(shelf(Remainder)),
                                {replace(kPortsInService, encoded("31 03 02 01 05"))}));
    // setPacks_ goes on from call to call. All sets carry the same value, so a pack set twice
    // would not change, and the wait below needs the report of a change. With 999 packs and 200
    // sets a call, the fifth call is refused, as 800 + 200 exceeds 999.
    require(setPacks_ + count <= packs_[Remainder], "too many sets: each pack changes once");
    return secondsEach(count, [&] {
        client_.send(mp_set_req, set.forSlot(2 * setPacks_++));
        awaitResultAndReport(kAttributeValueChange);
    });
}

double ShelfAgent::timeCreates(int count) {
    const std::vector<int> slots = freeSlots(count);
    const double time = timeCreates(slots);
    removePacks(slots);
    return time;
}

std::vector<int> ShelfAgent::freeSlots(int count) {
    // The set drops repeated draws. There are packs_[Remainder] odd slots to draw from, so `count`
    // must not exceed that, or the loop would not end. The agent is not asked: the slots are free
    // as long as removePacks has followed earlier creations.
    std::set<int> slots;
    while (std::ssize(slots) < count)
        slots.insert(2 * drawPack(Remainder) + 1);
    return {slots.begin(), slots.end()};
}

double ShelfAgent::timeCreates(const std::vector<int>& slots) {
    PackRequest create(creationOn(shelf(Remainder)));
    auto next = slots.begin();
    return secondsEach(static_cast<int>(slots.size()), [&] {
        client_.send(mp_create_req, create.forSlot(*next++));
        awaitResultAndReport(kObjectCreation);
    });
}

void ShelfAgent::removePacks(const std::vector<int>& slots) {
    PackRequest remove(deleteArgument(anyPackOf(shelf(Remainder))));
    for (const int slot : slots) {
        client_.send(mp_delete_req, remove.forSlot(slot));
        // Takes the report off as well, so that it is not left for a later wait to read.
        awaitResultAndReport(kObjectDeletion);
    }
}

int ShelfAgent::subtreeGet(Shelf number, int kept) {
    Selection whole = {kShelf, shelf(number).instance, wholeSubtree()};
    if (kept >= 0)
        whole.filter = keeping(kept);
    Public get(getArgument(whole));
    int results = 0;
    client_.send(mp_get_req, get.object());
    // The first message that is not a partial reply ends the answer, and the count below then
    // shows whether results are lacking.
    for (Message reply; (reply = client_.receive()).kind == MP_PARTIAL;)
        results += xom::count(reply.content.get(), MP_GET_RESULT);
    // Without a filter the shelf itself is a result too; with one it drops out, and only packs
    // count.
    require(results == (kept < 0 ? 1 + packs_[number] : std::min(kept, packs_[number])),
            "a subtree get missed objects");
    return results;
}

double ShelfAgent::timeSubtreeGet(Shelf number) {
    return secondsEach(1, [&] { subtreeGet(number); });
}

// Generated evaluators compare as X.710 has it: the asserted value is greater or equal.
Value ShelfAgent::keeping(int kept) {
    // Passes slots up to 2 * (kept - 1): 5 gives 8, which passes 0, 2, 4, 6 and 8, and 0 gives -2,
    // which passes none. The number is right only while the odd slots are empty.
    return item(MP_GREATER_OR_EQUAL, kSlot, integer(2 * (kept - 1)));
}

int ShelfAgent::scan(int kept) {
    Selection whole = {kSystem, system_, wholeSubtree()};
    int expected = packs_[Hundredth] + packs_[Tenth] + packs_[Remainder] + kOtherObjects;
    if (kept >= 0) {
        whole.filter = keeping(kept);
        expected = 0;
        // The filter meets each shelf separately: with 99, 999 and 8,899 packs and 100 kept, 99 +
        // 100 + 100 = 299.
        for (const int packs : packs_)
            expected += std::min(packs, kept);
    }
    Public get(getArgument(whole));
    int results = 0;
    client_.send(mp_get_req, get.object());
    for (Message reply; (reply = client_.receive()).kind == MP_PARTIAL;)
        results += xom::count(reply.content.get(), MP_GET_RESULT);
    require(results == expected, "a scan missed objects");
    return results;
}

double ShelfAgent::timeScan(int kept) {
    return secondsEach(1, [&] { scan(kept); });
}

namespace {

constexpr char kReady = 'r';

} // namespace

// In a process of its own, with a manager of its own, so that neither waits for the other.
double ShelfAgent::worstWaitDuring(const std::function<void()>& work) {
    Pipe stop;
    Pipe report;
    std::fflush(stdout);
    const pid_t prober = fork();
    require(prober >= 0, "no process can be made");
    if (prober == 0) {
        // Each process closes the ends it does not use. So if `work` throws, the parent's write
        // end of `stop` is the last one to close, poll reports the hangup, and the prober ends.
        stop.keepOnly(0);
        report.keepOnly(1);
        double worst = 0;
        // One octet of state goes out ahead of the final double: kReady after the first answered
        // get, or this value if it never came to that.
        char state = 'f';
        try {
            Station station;
            Client client(station, agentAddress(agentPort_.network()));
            PackRequest get(getArgument(anyPackOf(shelf(Remainder))));
            pollfd stopped = {stop.ends[0], POLLIN, 0};
            while (poll(&stopped, 1, 0) == 0) {
                const double wait = secondsEach(1, [&] {
                    client.send(mp_get_req, get.forSlot(2 * drawPack(Remainder)));
                    requireWholePack(client.receive().content.get());
                });
                // The first get only shows that the prober is being served, and its time is left
                // out.
                if (state == kReady)
                    worst = std::max(worst, wait);
                else if (write(report.ends[1], &(state = kReady), 1) != 1)
                    break;
            }
        } catch (const std::exception&) {
            // No time is negative, so the parent can tell a failure from a short wait.
            worst = -1;
        }
        if (state != kReady)
            (void)!write(report.ends[1], &state, 1);
        (void)!write(report.ends[1], &worst, sizeof worst);
        // Ends without running destructors on the child's copies of the parent's objects, such as
        // process_, whose agent the parent still needs.
        _exit(0);
    }
    stop.keepOnly(1);
    report.keepOnly(0);
    char state = 0;
    // Blocks until the prober is being served, so that `work` does not start unobserved. If the
    // prober dies first, the pipe closes, read returns 0, and `work` is not run.
    const bool ready = read(report.ends[0], &state, 1) == 1 && state == kReady;
    if (ready)
        work();
    (void)!write(stop.ends[1], &state, 1);
    double worst = -1;
    // The prober looks at `stop` only between gets, so this waits for the get under way, whose
    // time still counts.
    const bool reported = read(report.ends[0], &worst, sizeof worst) == sizeof worst;
    waitpid(prober, nullptr, 0);
    require(ready && reported && worst >= 0, "the other manager was not served");
    return worst;
}

void ShelfAgent::mark() {
    // The cancellation is expected to be refused. Waiting for that refusal keeps the next piece of
    // work from starting before the mark is made.
    Public cancel(cancelGetArgument(0));
    client_.send(mp_cancel_get_req, cancel.object());
    client_.awaitRefusal();
}

Selection ShelfAgent::shelf(int number) const {
    return {kShelf, below(system_, kShelfId, integer(number))};
}

void ShelfAgent::change(const Selection& object, const std::string& id, const Value& value) {
    require(manager_.set(object, {replace(id, value)}).ok(), "the agent refused a setting");
}

void ShelfAgent::fill(Shelf number) {
    require(manager_.create({kShelf, shelf(number).instance}).ok(), "no shelf was created");
    PackRequest create(creationOn(shelf(number)));
    for (int sent = 0, answered = 0; answered < packs_[number];) {
        // Keeps up to 256 creations unanswered, so that filling does not take a round trip for
        // each pack: the 257th goes out after the first answer.
        for (; sent < packs_[number] && sent < answered + kWindow; ++sent)
            client_.send(mp_create_req, create.forSlot(2 * sent));
        answered += client_.receive().kind == MP_COMPLETED;
    }
}

// The log's capacity alarms come in between.
void ShelfAgent::awaitResultAndReport(const Value& eventType) {
    // Result and report may come in either order, and other messages are passed over. Both must be
    // taken here, or the one left behind would end the next wait too soon.
    for (bool answered = false, reported = false; !answered || !reported;) {
        const Message message = client_.receive();
        answered = answered || message.kind == MP_COMPLETED;
        reported = reported || isReportOf(eventType, message);
    }
}

int ShelfAgent::drawPack(Shelf number) {
    // Both bounds are included, so the shelf must have at least one pack.
    return std::uniform_int_distribution(0, packs_[number] - 1)(random_);
}

double ShelfAgent::residentBytes() const {
    // Both start at 0, so a file that cannot be read fails the check below. The second field of
    // statm counts resident pages: 5,000 pages of 4,096 bytes are 20,480,000.
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process_.pid()) + "/statm") >> pages >> residentPages;
    require(residentPages > 0, "the agent's memory cannot be read");
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace bench
