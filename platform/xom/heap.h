// The memory that the process holds, which the budgets (budget.h) are kept to.
//
// Every allocation of the process is counted by its usable size, as malloc_usable_size gives it,
// as it is made and freed: libxom stands in for the C library's allocator and hands each call on
// to it. Under a sanitizer, whose allocator stands in before any library, the sanitizer's own
// count is read. The count is of everything: the objects that managers create and their values,
// log records, decoded requests, what waits to be sent, and the application's own data. So the
// budgets hold whatever the way in which a manager makes the agent hold memory.
#pragma once

#include <cstddef>

namespace xom::heap {

// The octets that the process holds now.
std::size_t held();

// Gives the system back what the allocator keeps of freed memory, once much has been freed, or
// anything when the process is about to wait: what is freed last may free the pages that the
// rest shared with it.
void giveBack(bool idle);

} // namespace xom::heap
