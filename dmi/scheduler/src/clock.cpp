/*
 * Reads the clock and converts between instants and GeneralizedTime text. Current time comes
 * through timeSource, and UTC calendars through utcFieldsOf; each thread keeps the last calendar
 * and the last current text, so repeated requests within a second cost little. Decoding takes the
 * digits with a FieldReader, checks the date by a round trip through timegm, and then applies the
 * zone.
 */
#include "dmi/scheduler/src/clock.h"

namespace vendral {
namespace {

constexpr int kFirstYear = 1900; // Of std::tm.
constexpr int kLastYear = 9999;
// Fourteen digits and an offset such as +0100 are exactly this long.
constexpr std::size_t kLongestText = 19;

// Takes numbers from the front of a text, and remembers whether all were good.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : rest_(text) {}

    // A text that is too short, a character that is no digit or a number out of range clears good_
    // for the rest of the reading. The number is returned even so, and callers must ask good()
    // before they rely on it. From "1301", take(2, 1, 12) returns 13, leaves "01" and clears
    // good_.
    int take(std::size_t digits, int lowest, int highest) {
        const std::string_view field = rest_.substr(0, digits);
        rest_.remove_prefix(field.size());
        good_ &= field.size() == digits && field.find_first_not_of("0123456789") == field.npos;
        int number = 0;
        for (const char digit : field)
            number = number * 10 + (digit - '0');
        good_ &= number >= lowest && number <= highest;
        return number;
    }

    bool good() const { return good_; }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
    bool good_ = true;
};

std::optional<std::time_t> localInstant(std::tm fields) {
    // A negative value makes mktime work out for itself whether summer time applies.
    fields.tm_isdst = -1;
    fields.tm_wday = -1; // Only a success changes it; -1 is an instant like any other.
    const std::time_t instant = std::mktime(&fields);
    return fields.tm_wday < 0 ? std::nullopt : std::optional(instant);
}

// The seconds by which "+hhmm" or "-hhmm" is ahead of UTC.
std::optional<int> offsetOf(std::string_view zone) {
    FieldReader in(zone.substr(1));
    const int hours = in.take(2, 0, 23);
    // The hours are read in a statement of their own, as the order of two take calls within one
    // sum is not fixed. "+0130" gives (1 * 60 + 30) * 60 = 5400.
    const int seconds = (hours * 60 + in.take(2, 0, 59)) * 60;
    if (!in.good() || !in.rest().empty())
        return std::nullopt;
    return zone.front() == '+' ? seconds : -seconds;
}

} // namespace

std::time_t (*timeSource)(std::time_t*) = std::time;

std::optional<std::time_t> ca_dmi_sched_getCurrentTime() {
    const std::time_t now = timeSource(nullptr);
    return now == -1 ? std::nullopt : std::optional(now);
}

const std::tm* utcFieldsOf(std::time_t instant) {
    // Notifications come many to a second, and each asks for the calendar of its discriminators'
    // schedules and of its log record.
    struct Calendar {
        std::optional<std::time_t> instant;
        std::tm fields{};
        bool good = false;
    };
    thread_local Calendar last;
    // The first call on a thread finds no instant here and so computes. A failure is remembered
    // like a success.
    if (instant != last.instant) {
        last.instant = instant;
        last.good = gmtime_r(&instant, &last.fields) != nullptr;
    }
    return last.good ? &last.fields : nullptr;
}

const std::string* ca_dmi_getCurrentGeneralisedTime() {
    // One record, so that a thread finds it with one lookup.
    struct Written {
        std::optional<std::time_t> second;
        std::optional<std::string> text;
    };
    thread_local Written last;
    const auto now = ca_dmi_sched_getCurrentTime();
    if (!now)
        return nullptr;
    if (now != last.second) {
        // The text is set before the second, so if making it throws, the next call tries again
        // instead of returning an old text.
        last.text = ca_dmi_sched_encode_generalised_time(*now);
        last.second = now;
    }
    return last.text ? &*last.text : nullptr;
}

std::optional<std::string> ca_dmi_sched_encode_generalised_time(std::time_t instant) {
    const std::tm* calendar = utcFieldsOf(instant);
    // Years 0 to 9999 pass, which keeps each pair below to two digits: 2024 is written as 20 and
    // 24.
    if (!calendar || calendar->tm_year < -kFirstYear || calendar->tm_year > kLastYear - kFirstYear)
        return std::nullopt;
    const std::tm& fields = *calendar;
    std::string text;
    const int year = fields.tm_year + kFirstYear;
    for (const int pair : {year / 100, year % 100, fields.tm_mon + 1, fields.tm_mday,
                           fields.tm_hour, fields.tm_min, fields.tm_sec})
        text += {static_cast<char>('0' + pair / 10), static_cast<char>('0' + pair % 10)};
    return text + 'Z';
}

std::optional<std::time_t> ca_dmi_sched_decode_generalised_time(std::string_view text) {
    FieldReader in(text);
    std::tm fields{};
    fields.tm_year = in.take(4, 0, kLastYear) - kFirstYear;
    fields.tm_mon = in.take(2, 1, 12) - 1;
    fields.tm_mday = in.take(2, 1, 31);
    fields.tm_hour = in.take(2, 0, 23);
    fields.tm_min = in.take(2, 0, 59);
    // Seconds may be left out only where the text ends after the minutes.
    fields.tm_sec = in.rest().empty() ? 0 : in.take(2, 0, 59);
    if (!in.good() || text.size() > kLongestText)
        return std::nullopt;

    // timegm turns 30 February 2024 into 1 March, so a changed day of the month shows that the
    // date does not exist.
    std::tm normalised = fields;
    const std::time_t asUtc = timegm(&normalised);
    if (normalised.tm_mday != fields.tm_mday)
        return std::nullopt; // The month has no such day.

    const std::string_view rest = in.rest();
    if (rest.find('Z') != rest.npos)
        return asUtc;
    const std::size_t sign = rest.find_first_of("+-");
    // mktime needs the fields as written, not the instant computed as if they were UTC.
    if (sign == rest.npos)
        return localInstant(fields);
    const auto offset = offsetOf(rest.substr(sign));
    // Local time ahead of UTC is the later reading, so the offset is subtracted: 13:00 at +0100 is
    // 12:00 UTC.
    return offset ? std::optional(asUtc - *offset) : std::nullopt;
}

} // namespace vendral
