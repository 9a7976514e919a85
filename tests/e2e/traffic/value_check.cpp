#include "tests/e2e/traffic/value_check.h"

#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/support/hex.h"
#include "tests/support/manager/cmis.h"

#include <optional>
#include <sstream>

namespace test {

namespace {

// No player uses it: theirs are positive, their copies negative, and the stock is 0.
constexpr OM_integer kRackNumber = 1'000'000;

constexpr unsigned char kReturnResult = 0xA2, kReturnError = 0xA3, kSequence = 0x30,
                        kInteger = 0x02, kGraphicString = 0x19, kGlobalForm = 0x80;

// Definite BER with one-octet tags, which is all that an agent sends.
struct Element {
    unsigned char tag;
    std::string_view contents;
    std::string_view whole;

    bool isConstructed() const { return (tag & 0x20) != 0; }
};

std::optional<std::vector<Element>> elementsOf(std::string_view octets) {
    const auto octet = [&](std::size_t at) { return static_cast<unsigned char>(octets[at]); };
    std::vector<Element> elements;
    while (!octets.empty()) {
        if (octets.size() < 2 || (octet(0) & 0x1F) == 0x1F)
            return std::nullopt;
        std::size_t length = octet(1), header = 2;
        if (length & 0x80) {
            const std::size_t count = length & 0x7F;
            if (count == 0 || count > 4 || octets.size() < header + count)
                return std::nullopt;
            length = 0;
            for (std::size_t i = 0; i < count; ++i)
                length = length << 8 | octet(header + i);
            header += count;
        }
        if (octets.size() - header < length)
            return std::nullopt;
        elements.push_back(
            {octet(0), octets.substr(header, length), octets.substr(0, header + length)});
        octets.remove_prefix(header + length);
    }
    return elements;
}

std::string oidContents(const std::string& dotted) {
    std::vector<unsigned long> arcs;
    std::istringstream stream(dotted);
    for (std::string arc; std::getline(stream, arc, '.');)
        arcs.push_back(std::stoul(arc));
    arcs[1] += 40 * arcs[0];
    std::string contents;
    for (auto arc = arcs.begin() + 1; arc != arcs.end(); ++arc) {
        std::string septets(1, static_cast<char>(*arc & 0x7F));
        for (unsigned long rest = *arc >> 7; rest != 0; rest >>= 7)
            septets.insert(septets.begin(), static_cast<char>(0x80 | (rest & 0x7F)));
        contents += septets;
    }
    return contents;
}

std::string tlv(unsigned char tag, const std::string& contents) {
    return std::string(1, static_cast<char>(tag)) + static_cast<char>(contents.size()) + contents;
}

std::string integerContents(OM_integer value) {
    std::string contents;
    do {
        contents.insert(contents.begin(), static_cast<char>(value & 0xFF));
        value >>= 8;
    } while (
        !((value == 0 && (contents[0] & 0x80) == 0) || (value == -1 && (contents[0] & 0x80) != 0)));
    return contents;
}

// The value of the attribute with that global form, in whatever Attribute of the octets holds it.
std::optional<std::string_view> valueOf(std::string_view octets, const std::string& id,
                                        int depth = 0) {
    const auto elements = elementsOf(octets);
    for (const Element& element : elements.value_or(std::vector<Element>())) {
        if (!element.isConstructed())
            continue;
        const auto parts = elementsOf(element.contents);
        if (element.tag == kSequence && parts && parts->size() == 2 &&
            parts->front().tag == kGlobalForm && parts->front().contents == id)
            return parts->back().whole;
        if (depth < 16)
            if (const auto found = valueOf(element.contents, id, depth + 1))
                return found;
    }
    return std::nullopt;
}

std::string labelOf(int change) {
    return "checked value " + std::to_string(change);
}

OM_integer longOf(int change) {
    return change % 2 ? change : -change * 1000;
}

} // namespace

ValueCheck::ValueCheck(const Value& agentAddress, const Value& system)
    : manager_(agentAddress), rack_(below(system, kRackId, integer(kRackNumber))) {
    manager_.onAnswer = [this](ber::Bytes apdu) { onAnswer(apdu); };
}

void ValueCheck::step() {
    manager_.read();
    if (manager_.owed() == 0)
        sendNext();
    manager_.write();
}

// A change waits for its answer before the get goes out: an agent whose classes answer later
// could otherwise read before it writes.
void ValueCheck::sendNext() {
    const Selection rack{kRack, rack_};
    if (next_ == Next::Get) {
        manager_.send(invocation(MP_GET_IND, MP_T_CONFIRMED, getArgument(rack, {kLabel, kLong}),
                                 ++invokeId_));
        return;
    }
    ++change_;
    const Avas values = {{kLabel, graphic(labelOf(change_))}, {kLong, integer(longOf(change_))}};
    const Value argument = rackExists_ ? setArgument(rack, {replace(kLabel, values[0].second),
                                                            replace(kLong, values[1].second)})
                                       : createArgument({kRack, rack_, {}, {}, values});
    manager_.send(invocation(rackExists_ ? MP_SET_IND : MP_CREATE_IND, MP_T_CONFIRMED, argument,
                             ++invokeId_));
}

// The rack goes between rounds, when the others' litter is cleared away. Then a set fails, and a
// create after it succeeds.
void ValueCheck::onAnswer(ber::Bytes apdu) {
    const auto outer = elementsOf(apdu);
    const auto parts =
        outer && outer->size() == 1 ? elementsOf(outer->front().contents) : std::nullopt;
    if (!parts || parts->empty() || parts->front().tag != kInteger) {
        mismatches_.push_back("not an answer: " + toHex(apdu));
        return;
    }
    const bool succeeded = outer->front().tag == kReturnResult;
    if (!succeeded && outer->front().tag != kReturnError) {
        mismatches_.push_back("rejected: " + toHex(apdu));
        return;
    }
    if (next_ == Next::Change) {
        // A create that fails finds the rack there; a set that fails does not.
        rackExists_ = succeeded || !rackExists_;
        next_ = succeeded ? Next::Get : Next::Change;
        return;
    }
    next_ = Next::Change;
    rackExists_ = succeeded;
    if (succeeded)
        compare(apdu);
}

void ValueCheck::compare(ber::Bytes result) {
    const std::pair<std::string, std::string> expected[] = {
        {kLabel, tlv(kGraphicString, labelOf(change_))},
        {kLong, tlv(kInteger, integerContents(longOf(change_)))},
    };
    for (const auto& [id, value] : expected) {
        const auto found = valueOf(result, oidContents(id));
        if (found != std::string_view(value))
            mismatches_.push_back(id + " after change " + std::to_string(change_) + ": " +
                                  (found ? toHex(*found) : "absent") + " for " + toHex(value));
    }
    ++checked_;
}

} // namespace test
