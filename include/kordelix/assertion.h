// Internal checks. They hold in every build and end the run through the application object.
#pragma once

[[noreturn]] void kdAssertFail(const char* file, int line, const char* condition);
[[noreturn]] void kdSoftErr(const char* file, int line);

#define KD_ASSERT(...) ((__VA_ARGS__) ? void() : kdAssertFail(__FILE__, __LINE__, #__VA_ARGS__))

// Marks a branch that must not be reached.
#define KD_SOFT_ERROR() kdSoftErr(__FILE__, __LINE__)
