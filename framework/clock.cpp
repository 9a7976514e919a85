/*
 * Reads the wall clock with its microseconds, and turns seconds into local-time text through the
 * reentrant localtime_r and std::put_time.
 */
#include "framework/clock.h"

#include <iomanip>
#include <sstream>
#include <sys/time.h>

KdTimeOfDay kdTimeOfDay() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return {now.tv_sec, static_cast<int>(now.tv_usec)};
}

std::string kdLocalTime(std::time_t seconds, const char* format) {
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}
