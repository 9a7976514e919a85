#include "kordelix/assertion.h"

#include "kordelix/application.h"

#include <cstdio>
#include <cstdlib>

// Without an application object, as in a test, the failure is shown here.

void kdAssertFail(const char* file, int line, const char* condition) {
    if (KdAppBaseC::gblPtr)
        KdAppBaseC::gblPtr->assertFail(file, line, condition);
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::abort();
}

void kdSoftErr(const char* file, int line) {
    if (KdAppBaseC::gblPtr)
        KdAppBaseC::gblPtr->softErr(file, line);
    std::fprintf(stderr, "%s:%d: unexpected code reached\n", file, line);
    std::abort();
}
