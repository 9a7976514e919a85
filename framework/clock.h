// The time stamps of log lines and trace entries.
#pragma once

#include <ctime>
#include <string>

struct KdTimeOfDay {
    std::time_t seconds;
    int microseconds;
};

KdTimeOfDay kdTimeOfDay();

// The format is that of strftime.
std::string kdLocalTime(std::time_t seconds, const char* format);
