// Where objects live. The C library's own cache keeps only seven blocks of this size.
#include "platform/xom/object.h"

#include <new>
#include <utility>

namespace xom {

namespace {

// AddressSanitizer must see the end of every object.
constexpr int kMaxSpares = KIT_SANITIZE ? 0 : 256;

struct Block {
    Block* next;
};

// A thread's blocks. It has no destructor, since objects may end later than any that it could have.
struct Spares {
    Block* first = nullptr;
    int room = 0;
    bool started = false;
};

[[gnu::tls_model("initial-exec")]] constinit thread_local Spares spares;

// Lets a thread keep blocks from its first allocation until its end.
struct Permit {
    Permit() { spares.room = kMaxSpares; }
    ~Permit() {
        while (spares.first)
            ::operator delete(std::exchange(spares.first, spares.first->next));
        spares.room = 0;
    }
};

} // namespace

void* Object::operator new(std::size_t size) {
    if (!std::exchange(spares.started, true))
        thread_local const Permit permit;
    if (!spares.first)
        return ::operator new(size);
    ++spares.room;
    return std::exchange(spares.first, spares.first->next);
}

void Object::operator delete(void* storage) {
    if (spares.room == 0)
        return ::operator delete(storage);
    --spares.room;
    spares.first = new (storage) Block{spares.first};
}

} // namespace xom
