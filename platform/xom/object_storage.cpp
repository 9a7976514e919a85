// Where objects live. The C library's own cache keeps only seven blocks of this size.
#include "platform/xom/object.h"
#include "platform/xom/recycling.h"

namespace xom {

namespace {

// A request makes dozens of objects, and a burst of them hundreds.
constexpr int kSpareObjects = 256;
constexpr std::size_t kSize = recycling::sizeClassOf(sizeof(Object));

} // namespace

// Object is final: every one has this size.
void* Object::operator new(std::size_t) {
    return recycling::take<kSize, kSpareObjects>();
}

void Object::operator delete(void* storage) {
    recycling::give<kSize, kSpareObjects>(storage);
}

} // namespace xom
