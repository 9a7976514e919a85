// Fifty managers at once, over TCP. ENDURANCE_REQUESTS sets the length of the run.
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/alteration.h"
#include "tests/e2e/traffic/attacks.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/value_check.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <chrono>
#include <iostream>
#include <set>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kShortRun = 1500;
constexpr auto kPatience = std::chrono::seconds(120); // For one round.

// After each round all answers are awaited, and what altered requests have left is cleared away.
constexpr std::size_t kRound = 2000;

// The rack that is always there. Its cards make a long linked reply.
constexpr int kStock = 0, kCards = 24;
constexpr std::size_t kLabelSize = 4000;

constexpr int kLogSize = 64'000; // That of the default log.

enum class Role {
    Steady,    // Keeps its association, and must get all that it is owed.
    Vanishing, // Goes in the middle of a linked reply, and comes back.
    Garbling,  // Spoils the octets of any layer, and comes back when it is dropped.
    Deaf,      // Asks for megabytes and reads nothing.
    // The hostile ones, which come back a while after the agent has let them go:
    Idle,       // Connects and says nothing.
    Trickling,  // Sends its handshake an octet at a time.
    Amplifying, // Asks for more attributes than an answer can hold.
    Unfinished, // Sends a unit of megabytes that it never ends.
    Costly,     // Asks for work that costs much for each object of the stock, or more.
    // Fills the agent's store with large values and logs, and sends filters that are large once
    // decoded; when it is refused, it deletes what it has made and begins again.
    Hoarding,
    Attacking, // Sends, now and then, one of the requests that cost the agent much: see kAttacks.
    // And those that stay:
    Discriminating, // Makes discriminators that send every report to the operator too.
    Flooding,       // Calls again and again from a host of its own, and says nothing.
    Reporting,      // Keeps sets of a rack of its own under way, each of which the agent reports.
    Holding,        // Asks for a scoped get once in each round, and reads nothing.
};

// Together more than the agent has places for.
constexpr std::pair<Role, int> kCast[] = {
    {Role::Steady, 40},    {Role::Vanishing, 4}, {Role::Garbling, 4},       {Role::Deaf, 2},
    {Role::Unfinished, 8}, {Role::Idle, 150},    {Role::Trickling, 150},    {Role::Amplifying, 2},
    {Role::Costly, 2},     {Role::Hoarding, 2},  {Role::Discriminating, 1}, {Role::Flooding, 1},
    {Role::Attacking, 6},  {Role::Reporting, 2}, {Role::Holding, 10}};

// What the attacking managers send, each one of them; a batch at a time, once a second.
enum class Attack { NamingIds, LongReplies, Segments, DeepFilters, Pass, FindingCards };
constexpr Attack kAttacks[] = {Attack::NamingIds,   Attack::LongReplies, Attack::Segments,
                               Attack::DeepFilters, Attack::Pass,        Attack::FindingCards};
constexpr auto kAttackEvery = std::chrono::seconds(1);
constexpr int kNamedIds = 100'000;
constexpr std::size_t kSegments = 20'000;
constexpr int kDeepGets = 64, kFilterDepth = 253;
constexpr int kGetsInPass = 1024;
constexpr int kSetsAtOnce = 16;
constexpr int kCreateIds = 1'000'000; // The reporting managers' creates have the identifiers above.
constexpr int kFirstOwnRack = 100'000; // Of the racks that the reporting and attacking ones make.

// The unfinished units hold twice the agent's budget of memory, in megabytes, together.
constexpr int kBudget = 32;
constexpr std::size_t kUnfinishedUnit = 8 * 1024 * 1024 - 64 * 1024;
constexpr int kPiecesAtOnce = 4;
constexpr int kOwnDiscriminators = 20;
constexpr auto kFloodHost = "127.0.0.2";
constexpr std::size_t kFloodAtOnce = 16, kFloodHeld = 400;

// They come once the steady managers have associated, and back at times of their own.
// Far more in a burst would push out of their places the managers that have just called.
constexpr auto kComeBackAfter = std::chrono::seconds(1);
constexpr std::size_t kArrivalsInTurn = 8;
constexpr auto kTrickle = std::chrono::milliseconds(100);
constexpr auto kAmplifyEvery = std::chrono::seconds(1);
constexpr int kAmplifyingAttributes = 550'000;

// Two hoarders fill the store in a few requests each, within a short run.
constexpr int kStoreMegabytes = 8;
constexpr std::size_t kHoardedLabel = 1024 * 1024;
constexpr int kHoardedAtOnce = 4;
constexpr int kHoardedItems = 12'000;

bool isHostile(Role role) {
    return role == Role::Idle || role == Role::Trickling || role == Role::Amplifying ||
           role == Role::Unfinished || role == Role::Costly || role == Role::Attacking;
}

constexpr std::size_t kWindow = 3; // The answers that a steady manager lets stand open.
constexpr unsigned kAlteredOneIn = 4;
constexpr int kGetsOfDeaf = 80;

// Every log alarms every other log and discriminator, so the work grows with their square.
constexpr int kTakesEventsOneIn = 8;

struct Player {
    Role role;
    int number;
    std::vector<std::string> script = {};
    std::size_t next = 0;
    std::optional<WireManager> manager = {};
    std::size_t sentOfUnit = 0;
    bool hasAsked = false;
    bool associated = false;
    Clock::time_point nextMove = {}; // When a hostile one may come back, or send again.
    // What a hoarder has asked to make and not yet deleted, and how its last batch went.
    std::vector<Selection> made = {};
    bool deleting = false;
    std::size_t errorsBefore = 0;
};

// Whether the agent has closed the socket. What came is thrown away.
bool isClosedByAgent(int socket) {
    char buffer[4096];
    for (;;) {
        const ssize_t size = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (size <= 0)
            return size == 0 || (errno != EAGAIN && errno != EINTR);
    }
}

class Load {
public:
    explicit Load(const std::string& agentName)
        : agent_(agentDirectory(agentName), {{"-N", port_.network(), "-m", std::to_string(kBudget),
                                              "-s", std::to_string(kStoreMegabytes)}}),
          system_(awaitSystem()) {
        for (const auto& [role, count] : kCast) {
            for (int i = 0; i < count; ++i)
                players_.push_back({role, static_cast<int>(players_.size()) + 1});
        }
        for (Player& player : players_) {
            if (player.role != Role::Steady && player.role != Role::Garbling)
                continue;
            auto scenarios = scenariosOf(system_, player.number);
            if (player.number % kTakesEventsOneIn != 0)
                std::erase_if(scenarios, [](const Scenario& each) { return each.takesEvents; });
            std::shuffle(scenarios.begin(), scenarios.end(), random_);
            for (const Scenario& each : scenarios)
                player.script.insert(player.script.end(), each.apdus.begin(), each.apdus.end());
        }
    }
    ~Load() { expectCleanStop(agent_); }

    std::size_t sent() const { return sent_; }

    // Deletes all but the stock and the default discriminator and log, and restores those.
    void tidyUp() {
        for (Player& player : players_)
            player.made.clear();
        // The last requests of a garbling manager may still come in between.
        for (int pass = 0; deleteLitter(); ++pass)
            ASSERT_LT(pass, 10) << "an object cannot be deleted";
        // These two fail unless an altered request has deleted the object.
        operator_.create({kLogClass, log_.instance, {}, {}, {{kMaxLogSize, integer(kLogSize)}}});
        operator_.create(
            {kDiscriminatorClass, discriminator_, {}, {}, {{kDestination, oid(kDefaultManager)}}});
        // A log that wraps goes on working, and keeps no more than its size.
        const Value wrap = replace(kLogFullAction, enumerated(0));
        const Value unlock = replace(kAdministrativeState, enumerated(1));
        ASSERT_TRUE(operator_.set(log_, {wrap, unlock}).ok());
        ASSERT_TRUE(operator_.create({kRack, stock_}).ok());
        const Avas label = {{kLabel, graphic(std::string(kLabelSize, 'x'))}};
        for (int i = 0; i < kCards; ++i) {
            const Value card = below(stock_, kCardId, integer(i));
            ASSERT_TRUE(operator_.create({kCard, card, {}, {}, label}).ok());
        }
        for (const Received& event : operator_.takeEvents())
            note(event);
    }

    // Until so many requests have been sent in all, and the steady managers have their answers.
    void runUntil(std::size_t requests) {
        const auto deadline = Clock::now() + kPatience;
        for (Player& player : players_) {
            if (player.role == Role::Deaf || player.role == Role::Holding)
                player.manager.reset();
            // The operator has deleted its discriminators, and the racks of the others.
            if (player.role == Role::Discriminating || player.role == Role::Reporting ||
                player.role == Role::Attacking)
                player.hasAsked = false;
        }
        for (bool busy = true; busy;) {
            ASSERT_LT(Clock::now(), deadline) << "answers are missing";
            letHostileComeOnceSteadyAreOpen();
            arrivals_ = 0;
            std::vector<pollfd> awaited;
            // A short run goes on until the amplifying, costly, hoarding and unfinished managers
            // have had their say. Those that are owed it go on coming back: an unfinished manager
            // that was let go before its association opened has sent nothing, and those that stay
            // may not hold enough together to pass the budget.
            const bool amplifyingOwed = requests > 0 && (amplified_ == 0 || costlySent_ == 0);
            const bool hoardingOwed = requests > 0 && hoardingRefused_ == 0;
            const bool cutOffOwed = requests > 0 && unitsCutOff_ == 0;
            const bool attacksOwed = requests > 0 && attacks_ == 0;
            busy = sent_ < requests || amplifyingOwed || hoardingOwed || cutOffOwed || attacksOwed;
            for (Player& player : players_) {
                play(player, sent_ < requests ||
                                 (amplifyingOwed && (player.role == Role::Amplifying ||
                                                     player.role == Role::Costly)) ||
                                 (hoardingOwed && player.role == Role::Hoarding) ||
                                 (attacksOwed && player.role == Role::Attacking) ||
                                 (cutOffOwed && player.role == Role::Unfinished));
                if (!player.manager ||
                    ((player.role == Role::Deaf || player.role == Role::Holding) &&
                     player.hasAsked) ||
                    player.role == Role::Idle || player.role == Role::Trickling ||
                    player.role == Role::Unfinished || player.role == Role::Flooding)
                    continue;
                awaited.push_back({player.manager->socket(), POLLIN, 0});
                busy |= player.role != Role::Garbling && player.manager->owed() != 0;
            }
            if (!check_) // A caller that is slow to associate is dropped.
                check_.emplace(address_, system_);
            check_->step();
            awaited.push_back({check_->socket(), POLLIN, 0});
            takeEvents();
            poll(awaited.data(), awaited.size(), 5);
        }
    }

    // The agent's resident memory in kilobytes.
    long memory() const {
        const std::string status = readFile("/proc/" + std::to_string(agent_.pid()) + "/status");
        return std::stol(status.substr(status.find("VmRSS:") + sizeof "VmRSS"));
    }

    // An answer that came twice would be read before that to one more request.
    void expectNoMoreAnswers() {
        for (Player& player : players_) {
            if (player.role == Role::Steady)
                player.manager->send(player.script.front());
        }
        runUntil(0);
    }

    void expectNewcomerServed() {
        Manager newcomer({.agent = address_, .own = {}});
        EXPECT_EQ(newcomer.get({kRack, stock_, firstLevelOnly()}).linked.size(), kCards);
        EXPECT_GT(attributeOf(newcomer.get(log_).result, kNumberOfRecords).number, 0);
    }

    // Prints the counts. None may be nil, or the run has missed its point.
    void report() {
        WireManager::Tally all;
        for (const Player& player : players_) {
            if (player.role != Role::Steady)
                continue;
            all.results += player.manager->tally().results;
            all.errors += player.manager->tally().errors;
            all.rejects += player.manager->tally().rejects;
            all.linkedReplies += player.manager->tally().linkedReplies;
        }
        const std::pair<const char*, std::size_t> counts[] = {
            {"requests", sent_},
            {"altered", altered_},
            {"results", all.results},
            {"errors", all.errors},
            {"rejects", all.rejects},
            {"linked replies", all.linkedReplies},
            {"event reports", events_},
            {"managers vanished", vanished_},
            {"values checked", check_ ? check_->checked() : 0},
            {"calls of the flood", flooded_}};
        for (const auto& [what, count] : counts) {
            std::cout << what << ": " << count << '\n';
            EXPECT_GT(count, 0) << what;
        }
        EXPECT_THAT(check_ ? check_->mismatches() : std::vector<std::string>(), testing::IsEmpty());
        // The operator reads all that it is owed: the agent has lost none of it.
        EXPECT_THAT(agent_.directory().read("stdout"), testing::Not(testing::HasSubstr("is lost")));
        reportReported();
        reportHostility(all);
    }

    // Each set of a reporting manager that the agent answered has been reported to the operator, at
    // least once: by the default discriminator, and by those of the discriminating manager.
    void reportReported() {
        for (const Received& event : operator_.takeEvents())
            note(event);
        std::cout << "sets of the reporting managers: " << setsAnswered_
                  << ", their reports: " << reported_ << "\nattacks: " << attacks_ << '\n';
        EXPECT_GT(setsAnswered_, 0u);
        EXPECT_GE(reported_, setsAnswered_);
        EXPECT_GT(attacks_, 0u);
    }

    // What the hostile managers came to, and what the agent held meanwhile.
    void reportHostility(const WireManager::Tally& steady) const {
        std::size_t refused = 0;
        for (const Player& player : players_) {
            if ((player.role == Role::Amplifying || player.role == Role::Costly) && player.manager)
                refused += player.manager->tally().errors;
        }
        const std::pair<const char*, std::size_t> counts[] = {
            {"requests answered", steady.results + steady.errors + refused},
            {"amplifying requests", amplified_},
            {"costly requests", costlySent_},
            {"hoarding requests refused", hoardingRefused_},
            {"managers dropped", dropped_},
            {"unfinished units cut off", unitsCutOff_}};
        for (const auto& [what, count] : counts) {
            std::cout << what << ": " << count << '\n';
            EXPECT_GT(count, 0) << what;
        }
        const std::string status = readFile("/proc/" + std::to_string(agent_.pid()) + "/status");
        std::cout << "resident kB at the end: " << memory()
                  << ", at the most: " << std::stol(status.substr(status.find("VmHWM:") + 6))
                  << '\n';
    }

private:
    Value awaitSystem() {
        awaitAnswer(operator_, agent_);
        return systemOf(operator_);
    }

    // False when there is none.
    bool deleteLitter() {
        operator_.remove({kSystemClass, system_, individualLevel(2)});
        const Selection all{kSystemClass, system_, firstLevelOnly()};
        bool found = false;
        for (const Value& each : operator_.get(all, {kObjectClass}).linked) {
            const Value& name = each[MP_MANAGED_OBJECT_INSTANCE];
            if (name != log_.instance && name != discriminator_) {
                operator_.remove({idOf(each[MP_MANAGED_OBJECT_CLASS]), name});
                found = true;
            }
        }
        return found;
    }

    void play(Player& player, bool mayAsk) {
        if (player.role == Role::Flooding)
            return flood(mayAsk);
        if (!player.manager) {
            if (!mayAsk ||
                (isHostile(player.role) &&
                 (!hostileLet_ || arrivals_ >= kArrivalsInTurn || Clock::now() < player.nextMove)))
                return;
            player.manager.emplace(address_);
            arrivals_ += isHostile(player.role);
            player.hasAsked = false;
            player.associated = false;
            player.sentOfUnit = 0;
        }
        switch (player.role) {
        case Role::Steady: return playSteady(player, mayAsk);
        case Role::Vanishing: return playVanishing(player);
        case Role::Garbling: return playGarbling(player, mayAsk);
        case Role::Deaf: return playDeaf(player);
        case Role::Discriminating: return discriminate(player);
        case Role::Reporting: return report(player, mayAsk);
        case Role::Holding: return hold(player);
        case Role::Idle:
        case Role::Trickling:
        case Role::Amplifying:
        case Role::Unfinished:
        case Role::Costly:
        case Role::Attacking: return playHostile(player, mayAsk);
        case Role::Hoarding: return playHoarding(player, mayAsk);
        case Role::Flooding: return;
        }
    }

    void playSteady(Player& player, bool mayAsk) {
        player.manager->read();
        if (mayAsk && player.manager->owed() < kWindow)
            sendNext(player);
        player.manager->write();
    }

    // Until it has associated it is one handshake among the hostile ones, and the agent may let it
    // go for newer ones (the oldest go first); it then calls again.
    void playVanishing(Player& player) try {
        askForStock(player, 2);
        player.manager->write();
        player.manager->read();
        player.associated |= player.manager->isOpen();
        if (player.manager->tally().linkedReplies == 0)
            return;
        const linger reset{.l_onoff = static_cast<int>(++vanished_ % 2), .l_linger = 0};
        setsockopt(player.manager->socket(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        player.manager.reset();
    } catch (const std::runtime_error&) {
        if (player.associated || player.manager->isOpen())
            throw;
        ++dropped_;
        player.manager.reset();
    }

    // Its accounts mean nothing, and it may have left the agent waiting for the rest of a packet.
    void playGarbling(Player& player, bool mayAsk) try {
        WireManager& manager = *player.manager;
        manager.read();
        if (mayAsk && manager.isOpen() && manager.owed() < kWindow)
            sendNext(player);
        std::string octets(manager.output().bytes());
        if (!octets.empty() && random_() % kAlteredOneIn == 0) {
            octets[random_() % octets.size()] = static_cast<char>(random_());
            manager.output().clear();
            manager.output().append(octets);
        }
        manager.write();
        if (random_() % 64 == 0)
            player.manager.reset();
    } catch (const std::runtime_error&) {
        player.manager.reset();
    }

    void playDeaf(Player& player) {
        if (player.hasAsked)
            return;
        player.manager->read();
        if (player.manager->isOpen())
            askForStock(player, kGetsOfDeaf);
        player.manager->write();
    }

    void letHostileComeOnceSteadyAreOpen() {
        if (hostileLet_ || std::any_of(players_.begin(), players_.end(), [](const Player& each) {
                return each.role == Role::Steady && (!each.manager || !each.manager->isOpen());
            }))
            return;
        hostileLet_ = true;
        for (Player& player : players_)
            player.nextMove = Clock::now() + std::chrono::milliseconds(random_() % 100);
    }

    // A hostile manager that the agent lets go counts as dropped, and comes back a while later.
    void playHostile(Player& player, bool mayAsk) try {
        switch (player.role) {
        case Role::Idle:
            if (isClosedByAgent(player.manager->socket()))
                throw std::runtime_error("dropped");
            return;
        case Role::Trickling: return trickle(player);
        case Role::Unfinished: return sendUnfinished(player);
        case Role::Attacking: return attack(player, mayAsk);
        default: return amplify(player, mayAsk);
        }
    } catch (const std::runtime_error&) {
        ++dropped_;
        unitsCutOff_ += player.role == Role::Unfinished && player.sentOfUnit != 0;
        player.manager.reset();
        player.nextMove = Clock::now() + kComeBackAfter + jitter();
    }

    Clock::duration jitter() { return std::chrono::milliseconds(random_() % 1000); }

    void trickle(Player& player) {
        WireManager& manager = *player.manager;
        if (isClosedByAgent(manager.socket()))
            throw std::runtime_error("dropped");
        if (manager.output().empty() || Clock::now() < player.nextMove)
            return;
        if (send(manager.socket(), manager.output().bytes().data(), 1, MSG_NOSIGNAL) == 1)
            manager.output().consume(1);
        player.nextMove = Clock::now() + kTrickle;
    }

    // Until the budget drops it. One whose unit is full while the budget holds goes a while later,
    // and comes back: held on, the units of a few would keep the budget all but spent for good.
    void sendUnfinished(Player& player) {
        WireManager& manager = *player.manager;
        manager.read();
        for (int i = 0; i < kPiecesAtOnce && manager.isOpen() && manager.output().empty() &&
                        player.sentOfUnit < kUnfinishedUnit;
             ++i) {
            manager.output().append(unfinishedPiece_);
            player.sentOfUnit += unfinishedPiece_.size();
            manager.write();
            if (player.sentOfUnit >= kUnfinishedUnit)
                player.nextMove = Clock::now() + kComeBackAfter;
        }
        manager.write();
        if (player.sentOfUnit >= kUnfinishedUnit && manager.output().empty() &&
            Clock::now() >= player.nextMove) {
            player.manager.reset();
            player.nextMove = Clock::now() + kComeBackAfter + jitter();
        }
    }

    // Its discriminators stay until the operator tidies up.
    void discriminate(Player& player) {
        WireManager& manager = *player.manager;
        manager.read();
        if (manager.isOpen() && !std::exchange(player.hasAsked, true)) {
            for (int i = 0; i < kOwnDiscriminators; ++i) {
                const Creation efd{kDiscriminatorClass,
                                   below(system_, kDiscriminatorId, integer(10'000 + i)),
                                   {},
                                   {},
                                   {{kDestination, oid(kDefaultManager)}}};
                manager.send(invocation(MP_CREATE_IND, MP_T_CONFIRMED, createArgument(efd),
                                        static_cast<int>(++sent_)));
            }
        }
        manager.write();
    }

    // The places of those who have not associated yet are shared by host: this one turns over
    // its own, and the others from the managers' host still associate.
    void flood(bool mayAsk) {
        if (!mayAsk || !hostileLet_)
            return;
        for (std::size_t i = 0; i < kFloodAtOnce; ++i, ++flooded_) {
            flood_.emplace_back(connectFrom(kFloodHost, port_.number()));
            if (flood_.size() > kFloodHeld)
                flood_.pop_front();
        }
    }

    void amplify(Player& player, bool mayAsk) {
        WireManager& manager = *player.manager;
        manager.read();
        if (mayAsk && manager.isOpen() && manager.owed() == 0 && Clock::now() >= player.nextMove) {
            const bool costly = player.role == Role::Costly;
            manager.send(costly ? costly_[costlySent_ % costly_.size()] : amplifying_);
            player.nextMove = Clock::now() + kAmplifyEvery;
            ++sent_;
            ++(costly ? costlySent_ : amplified_);
        }
        manager.write();
    }

    // Its sets wait while their reports do; the others do not wait for them. Its creates have
    // invoke identifiers of their own.
    void report(Player& player, bool mayAsk) {
        WireManager& manager = *player.manager;
        if (!manager.onAnswer) {
            reportingRacks_.insert(kFirstOwnRack + player.number);
            manager.onAnswer = [this](ber::Bytes apdu) {
                const xmp::rose::Apdu answer = xmp::rose::parse(apdu);
                setsAnswered_ += answer.kind == xmp::rose::Kind::Result &&
                                 answer.invokeId.value_or(kCreateIds) < kCreateIds;
            };
        }
        manager.read();
        const Value rack = ownRack(player);
        if (manager.isOpen() && !std::exchange(player.hasAsked, true)) {
            // A new round: the rack has gone with the others' litter.
            manager.send(invocation(MP_CREATE_IND, MP_T_CONFIRMED, createArgument({kRack, rack}),
                                    kCreateIds + static_cast<int>(++player.next % kCreateIds)));
            ++sent_;
        }
        if (mayAsk && manager.isOpen() && manager.owed() == 0) {
            for (int i = 0; i < kSetsAtOnce; ++i, ++sent_) {
                const int id = 1 + static_cast<int>(++player.next % (kCreateIds - 1));
                manager.send(setLabel(rack, id % 2 ? "odd" : "even", id));
            }
        }
        manager.write();
    }

    Value ownRack(const Player& player) const {
        return below(system_, kRackId, integer(kFirstOwnRack + player.number));
    }

    void hold(Player& player) {
        if (player.hasAsked)
            return;
        player.manager->read();
        if (player.manager->isOpen()) {
            player.hasAsked = true;
            player.manager->send(getWholeRack(system_, kStock, 1));
            ++sent_;
        }
        player.manager->write();
    }

    // Each attacking manager has an attack of its own.
    void attack(Player& player, bool mayAsk) {
        WireManager& manager = *player.manager;
        manager.read();
        if (mayAsk && manager.isOpen() && manager.owed() == 0 && Clock::now() >= player.nextMove) {
            // A batch counts as one request, so that the steady managers' part of the run stays.
            for (const std::string& apdu : attackOf(player))
                manager.send(apdu);
            ++sent_;
            ++attacks_;
            player.nextMove = Clock::now() + kAttackEvery;
        }
        manager.write();
    }

    std::vector<std::string> attackOf(Player& player) {
        const int id = static_cast<int>(++player.next);
        switch (kAttacks[player.number % std::size(kAttacks)]) {
        case Attack::NamingIds: return {getNamingIds(system_, kNamedIds, id)};
        case Attack::LongReplies: return {getLabelsOfRacks(system_, id)};
        case Attack::Segments: {
            if (std::exchange(player.hasAsked, true))
                return {setLabelInSegments(ownRack(player), kSegments, id)};
            return {invocation(MP_CREATE_IND, MP_T_CONFIRMED,
                               createArgument({kRack, ownRack(player)}), id)};
        }
        case Attack::DeepFilters: return deepFilters_;
        case Attack::Pass: return pass_;
        case Attack::FindingCards: return {createFuseAnywhere(id, id)};
        }
        return {};
    }

    std::vector<std::string> passOfGets() const {
        std::vector<std::string> gets;
        for (int id = 1; id <= kGetsInPass; ++id)
            gets.push_back(
                invocation(MP_GET_IND, MP_T_CONFIRMED,
                           getArgument({kCard, below(stock_, kCardId, integer(id % kCards))}), id));
        return gets;
    }

    // It asks in batches. Once a batch of creates has had a refusal, it deletes all that it has
    // asked to make, whether made or not, before it makes more.
    void playHoarding(Player& player, bool mayAsk) {
        WireManager& manager = *player.manager;
        manager.read();
        if (mayAsk && manager.isOpen() && manager.owed() == 0) {
            const std::size_t errors = manager.tally().errors - player.errorsBefore;
            if (!player.deleting && errors != 0) {
                hoardingRefused_ += errors;
                player.deleting = true;
            }
            player.errorsBefore = manager.tally().errors;
            for (const std::string& apdu : hoard(player)) {
                manager.send(apdu);
                ++sent_;
            }
        }
        manager.write();
    }

    std::vector<std::string> hoard(Player& player) {
        std::vector<std::string> batch;
        const auto invokeId = [&] { return static_cast<int>(++player.next); };
        if (player.deleting && !player.made.empty()) {
            for (const Selection& each : player.made)
                batch.push_back(
                    invocation(MP_DELETE_IND, MP_T_CONFIRMED, deleteArgument(each), invokeId()));
            player.made.clear();
            return batch;
        }
        player.deleting = false;
        for (int i = 0; i < kHoardedAtOnce; ++i) {
            const int id = invokeId();
            const bool log = id % 4 == 0;
            const Value name =
                below(system_, log ? kLogId : kRackId, integer(1'000'000 * player.number + id));
            player.made.push_back({log ? kLogClass : kRack, name});
            const Creation creation =
                log ? Creation{kLogClass, name}
                    : Creation{kRack, name, {}, {}, {{kLabel, hoardedLabel_}}};
            batch.push_back(
                invocation(MP_CREATE_IND, MP_T_CONFIRMED, createArgument(creation), id));
        }
        batch.push_back(invocation(MP_GET_IND, MP_T_CONFIRMED, largeFilter_, invokeId()));
        return batch;
    }

    Value largeFilterGet() const {
        std::vector<Value> items;
        for (int i = 0; i < kHoardedItems; ++i)
            items.push_back(equality(kLabel, graphic(std::to_string(i))));
        const Value never = allOf({equality(kLabel, graphic("none")), anyOf(items)});
        return getArgument({kRack, stock_, wholeSubtree(), never});
    }

    void askForStock(Player& player, int times) {
        if (std::exchange(player.hasAsked, true))
            return;
        for (int i = 0; i < times; ++i, ++sent_)
            player.manager->send(getWholeRack(system_, kStock, i));
    }

    void sendNext(Player& player) {
        const auto& script = player.script;
        const std::string& apdu = script[player.next++ % script.size()];
        const bool alter = random_() % kAlteredOneIn == 0;
        player.manager->send(alter ? altered(apdu, script[random_() % script.size()], random_)
                                   : apdu);
        altered_ += alter;
        ++sent_;
    }

    void takeEvents() {
        while (const auto event = operator_.station().receive(0)) {
            if (event->mode == MP_T_CONFIRMED)
                operator_.station().respond(*event);
            note(*event);
        }
    }

    // Counts the reports of changes to the racks of the reporting managers.
    void note(const Received& event) {
        ++events_;
        if (event.kind != MP_INCOMING || idOf(event.object[MP_EVENT_TYPE]) != kValueChange ||
            idOf(event.object[MP_MANAGED_OBJECT_CLASS]) != kRack)
            return;
        const Avas steps = stepsOf(event.object[MP_MANAGED_OBJECT_INSTANCE]);
        reported_ += reportingRacks_.contains(steps.back().second.number);
    }

    PrivateAddresses addresses_;
    ReservedPort port_;
    const Value address_ = agentAddress(port_.network());
    Manager operator_{{.agent = address_}};
    AgentProcess agent_;
    const Value system_;
    const Value stock_ = below(system_, kRackId, integer(kStock));
    const Value discriminator_ = below(system_, kDiscriminatorId, graphic("efd"));
    const Selection log_{kLogClass, below(system_, kLogId, graphic("log"))};
    std::optional<ValueCheck> check_;
    std::deque<Player> players_;
    Random random_;
    std::size_t sent_ = 0, altered_ = 0, vanished_ = 0, events_ = 0;
    const std::string amplifying_ = getTooManyAttributes(system_, kAmplifyingAttributes, 1);
    const std::vector<std::string> costly_ = costlyGetsOfRack(system_, kStock, 1);
    std::size_t costlySent_ = 0;
    std::size_t amplified_ = 0, dropped_ = 0, flooded_ = 0, unitsCutOff_ = 0, hoardingRefused_ = 0;
    const std::string unfinishedPiece_ = unfinishedSegment(60'000);
    std::deque<xmp::FileDescriptor> flood_;
    const Value hoardedLabel_ = graphic(std::string(kHoardedLabel, 'h'));
    const Value largeFilter_ = largeFilterGet();
    bool hostileLet_ = false;
    std::size_t arrivals_ = 0; // Of hostile managers in this turn.
    const std::vector<std::string> deepFilters_ =
        deeplyFilteredGets(system_, kDeepGets, kFilterDepth);
    const std::vector<std::string> pass_ = passOfGets();
    std::size_t reported_ = 0, setsAnswered_ = 0, attacks_ = 0;
    std::set<OM_integer> reportingRacks_;
};

// The first rounds fill the log and the buffers; the slack is for the allocator, and for buffers
// that grow later, each up to its limit. The sanitizer holds freed memory back, and finds leaks by
// itself.
void expectFlat(const std::vector<long>& kilobytes) {
    std::cout << "resident kB after each round:";
    for (const long each : kilobytes)
        std::cout << ' ' << each;
    std::cout << '\n';
#ifndef __SANITIZE_ADDRESS__
    constexpr std::size_t kRoundsCompared = 10;
    constexpr long kSlack = 2048;
    if (kilobytes.size() >= 2 * kRoundsCompared) {
        EXPECT_LE(*std::min_element(kilobytes.end() - kRoundsCompared, kilobytes.end()),
                  *std::max_element(kilobytes.begin(), kilobytes.begin() + kRoundsCompared) +
                      kSlack);
    }
#endif
}

using Endurance = testing::TestWithParam<std::string>;

// This process holds an end of every connection.
void raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

TEST_P(Endurance, EveryLiveManagerIsAnsweredExactlyOnce) {
    raiseDescriptorLimit();
    const char* wanted = std::getenv("ENDURANCE_REQUESTS");
    const std::size_t requests = wanted ? std::stoul(wanted) : kShortRun;
    Load load(GetParam());
    ASSERT_NO_FATAL_FAILURE(load.tidyUp());
    std::vector<long> memory;
    while (load.sent() < requests) {
        ASSERT_NO_FATAL_FAILURE(load.runUntil(std::min(requests, load.sent() + kRound)));
        ASSERT_NO_FATAL_FAILURE(load.tidyUp());
        memory.push_back(load.memory());
    }
    load.expectNewcomerServed();
    load.expectNoMoreAnswers();
    load.report();
    expectFlat(memory);
}

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Values("plant", "plant_async"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace test
