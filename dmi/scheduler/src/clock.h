// The library's one source of time, and GeneralizedTime.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace vendral {

// As std::time, which it is unless a test replaces it.
extern std::time_t (*timeSource)(std::time_t*);

std::optional<std::time_t> ca_dmi_sched_getCurrentTime();

// The instant's calendar in UTC, or null when it has none. Valid until the next call.
const std::tm* utcFieldsOf(std::time_t instant);
// Null when the clock cannot be read. Valid until the next call, which may change it.
const std::string* ca_dmi_getCurrentGeneralisedTime();

// YYYYMMDDHHMMSSZ; nothing for a year that does not have four digits.
std::optional<std::string> ca_dmi_sched_encode_generalised_time(std::time_t instant);

// YYYYMMDDHHMM, or YYYYMMDDHHMMSS followed by a fraction, which is ignored, and by Z, +hhmm or
// -hhmm. Without a zone it is local time.
std::optional<std::time_t> ca_dmi_sched_decode_generalised_time(std::string_view text);

} // namespace vendral
