// The memory that the process holds, and the budgets that what managers make it hold is kept to.
//
// Every allocation of the process is counted by its usable size as it is made and freed: libxom
// stands in for the C library's allocator and hands each call on to it. Under a sanitizer, whose
// allocator stands in before any library, the sanitizer's own count is read. The count is of
// everything: the objects that managers create and their values, log records, decoded requests,
// what waits to be sent, and the application's own data. So the budgets hold whatever the way in
// which a manager makes the agent hold memory.
#pragma once

#include <cstddef>

namespace xom::heap {

// The octets that the process holds now.
std::size_t held();

// From now on, what the process holds beyond what it holds now counts: against `traffic`, what
// the managers' requests and answers take while they pass (their input and output, and the
// requests decoded), against `store`, the rest, which is what they leave behind. 0 is no limit.
void setBudgets(std::size_t traffic, std::size_t store);

// What counts against the budgets.
std::size_t used();

// The input and output of all peers, as the stack counts them whenever they change.
void setPeersHeld(std::size_t octets);

// What decoded requests hold. A decoder that has taken `taking` so far may take more while the
// traffic stays within its budget.
void addDecoded(std::size_t octets);
void removeDecoded(std::size_t octets);
std::size_t decoded();
bool mayDecode(std::size_t taking);

// Whether one more object, value or log record may be kept.
bool mayStore();

// Gives the system back what the allocator keeps of freed memory, once much has been freed, or
// anything when the process is about to wait: what is freed last may free the pages that the
// rest shared with it.
void giveBack(bool idle);

} // namespace xom::heap
