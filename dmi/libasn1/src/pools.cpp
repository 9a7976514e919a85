/*
 * Hands out and takes back the records of pooled buffers, using four free lists that grow by whole
 * batches and share their state in bufgcbm. A request first reserves records, which may grow a
 * pool or call the low-memory hook, and only then takes them. Each fragment points to an element
 * or a descriptor, whose reference count tells when its memory is released: a pool block returns
 * to its list, while application data goes to the release hook or the retrieval list. If
 * asn_ubfinit has not run, the first request for a control block runs it with defaults.
 */
#include "dmi/libasn1/src/pools.h"

#include <cstddef>

namespace {

constexpr int16_t kDefaultBufferBatch = 20;
constexpr int16_t kDefaultBatch = 40;
constexpr int32_t kDefaultBlockSize = 128;
constexpr int kBatchesPerLowWater = 4;

// Codes of asn_osi_exit.
constexpr int kNoControlBlock = 1;
constexpr int kNoMemoryForControlBlock = 2;
constexpr int kNoMemoryForData = 5;
constexpr int kNoMemoryForDescriptor = 10;

enum InitState { Failed = -1, Uninitialised = 0, Initialised = 1 };

Asn_buf_pools bufgcbm;
char buflayer;
InitState init_st = Uninitialised;
void (*lowMemoryHook)(int) = NS_default;
void (*releaseHook)(Asn_memory*) = nullptr;

// The flag behind asn_glp counts only while some pool is marked low; with no low bit set, requests
// go on whatever it says.
bool refusing() {
    return bufgcbm.low_state != 0 && *asn_glp != 0;
}

// One of the four free lists of the pool record.
template <typename Record>
struct Pool {
    // A reference into bufgcbm, so the constant Pool objects below work on the live lists and
    // limits.
    Record*& head;
    // Picks the same member in both the available and the total counts.
    int32_t Asn_buf_counts::*counter;
    const int32_t& lowWater;
    int lowBit;
    bool (*grow)();
    int fatalOnFirstFailure;
    int fatalWhenLow;

    int32_t& available() const { return bufgcbm.available.*counter; }
    bool low() const { return (bufgcbm.low_state & lowBit) != 0; }

    void put(Record* record) const {
        record->next = head;
        head = record;
        ++available();
    }

    // Does not test for an empty list, so a successful reserveOne or reserve must come first.
    Record* take() const {
        Record* record = head;
        head = record->next;
        record->next = nullptr;
        --available();
        return record;
    }

    bool addBatch(Record* records, int32_t count) const {
        if (!records)
            return false;
        // Added from the back, so that the list hands the records out in array order.
        for (int32_t i = count - 1; i >= 0; --i)
            put(&records[i]);
        bufgcbm.total.*counter += count;
        return true;
    }

    // False when the hook has made the application refuse requests.
    bool reportLow() const {
        // Set before the hook runs, because the hook may clear it again, as NS_default does.
        bufgcbm.low_state |= lowBit;
        lowMemoryHook(lowBit);
        return *asn_glp == 0;
    }

    // After true, take() has a record.
    bool reserveOne() const {
        if (refusing())
            return false;
        // With a batch of 40 the low water is 10: at 11 records nothing is allocated, at 10 the
        // pool tries to grow.
        if (available() > lowWater)
            return true;
        // Once marked low, a pool uses up its reserve and tries to grow again only when it is
        // empty.
        if (low()) {
            if (available() == 0 && !grow())
                asn_osi_exit(fatalWhenLow);
        } else if (!grow()) {
            // A first failure to grow is not fatal while records remain; the hook is told, and the
            // reserve serves the request.
            if (!reportLow())
                return false;
            if (available() == 0)
                asn_osi_exit(fatalOnFirstFailure);
        }
        return true;
    }

    bool reserve(int32_t count) const {
        if (available() - count > lowWater)
            return true;
        // Repeats because one batch may not be enough: with 5 records and batches of 40, a request
        // for 100 grows three times, to 45, 85 and 125.
        do {
            if (low()) {
                if (available() < count && !grow())
                    asn_osi_exit(fatalWhenLow);
            } else if (!grow()) {
                if (!reportLow())
                    return false;
                // If the hook left the pool marked low, the next round tries once more to grow,
                // and ends the process if that fails too.
                if (!low() && available() < count)
                    asn_osi_exit(fatalOnFirstFailure);
            }
        } while (available() < count);
        return true;
    }
};

bool asn_plpbcb();
bool asn_plpfcb();
bool asn_plpmd();
bool asn_plpde();

constexpr Pool<Asn_buf_cb> buffers{
    bufgcbm.buffers, &Asn_buf_counts::buffers, bufgcbm.buffer_low_water, ASN_LOW_BUFFERS,
    asn_plpbcb,      kNoControlBlock,          kNoMemoryForControlBlock};
constexpr Pool<Asn_buf_frag> fragments{
    bufgcbm.fragments, &Asn_buf_counts::fragments, bufgcbm.low_water, ASN_LOW_FRAGMENTS,
    asn_plpfcb,        kNoMemoryForData,           kNoMemoryForData};
constexpr Pool<Asn_memory> descriptors{
    bufgcbm.descriptors, &Asn_buf_counts::descriptors, bufgcbm.low_water,     ASN_LOW_DESCRIPTORS,
    asn_plpmd,           kNoMemoryForDescriptor,       kNoMemoryForDescriptor};
constexpr Pool<Asn_memory> elements{
    bufgcbm.elements, &Asn_buf_counts::elements, bufgcbm.low_water, ASN_LOW_ELEMENTS,
    asn_plpde,        kNoMemoryForData,          kNoMemoryForData};

template <typename Record>
Record* allocate(std::size_t count) {
    return static_cast<Record*>(asn_getmem(count * sizeof(Record)));
}

// These link a new batch into its pool; false when it could not be allocated.

bool asn_plcbcb(Asn_buf_cb* batch) {
    return buffers.addBatch(batch, bufgcbm.buffer_batch);
}

bool asn_plcfcb(Asn_buf_frag* batch) {
    return fragments.addBatch(batch, bufgcbm.batch);
}

bool asn_plcmd(Asn_memory* batch) {
    return descriptors.addBatch(batch, bufgcbm.batch);
}

bool asn_plcde(Asn_memory* batch, unsigned char* blocks) {
    if (!blocks) {
        // The batch is not linked into the pool yet, so it must be freed here or it would be lost.
        asn_relmem(batch);
        return false;
    }
    // Tag 0 marks an element that owns a pool block, which is how releaseBlock tells it from a
    // descriptor.
    for (std::ptrdiff_t i = 0; i < bufgcbm.batch; ++i)
        batch[i] = {nullptr, blocks + i * bufgcbm.block_size, 0, 0};
    return elements.addBatch(batch, bufgcbm.batch);
}

bool growBuffers() {
    return asn_plcbcb(allocate<Asn_buf_cb>(bufgcbm.buffer_batch));
}

// Every request starts with a control block, so this is where the pools come into being.
bool asn_plpbcb() {
    if (init_st == Uninitialised) {
        Asn_buf_init defaults{};
        defaults.release = asn_vor_rtvbuf;
        // asn_ubfinit grows this pool through growBuffers, not through this function; init_st is
        // still Uninitialised at that point, so coming back here would recurse without end.
        asn_ubfinit(&defaults);
    }
    return growBuffers();
}

bool asn_plpfcb() {
    return asn_plcfcb(allocate<Asn_buf_frag>(bufgcbm.batch));
}

bool asn_plpmd() {
    return asn_plcmd(allocate<Asn_memory>(bufgcbm.batch));
}

bool asn_plpde() {
    const std::size_t count = bufgcbm.batch;
    auto* batch = allocate<Asn_memory>(count);
    return batch && asn_plcde(batch, allocate<unsigned char>(count * bufgcbm.block_size));
}

bool asn_ofinit() {
    return asn_plpfcb() && asn_plpmd() && asn_plpde();
}

Asn_buf_frag* asn_getfrag() {
    return fragments.reserveOne() ? fragments.take() : nullptr;
}

void releaseBlock(Asn_memory* owner) {
    if (owner->tag == 0) {
        elements.put(owner);
    } else if (releaseHook) {
        // The hook reads the descriptor, so it must run before put makes the record available
        // again.
        releaseHook(owner);
        descriptors.put(owner);
    } else {
        // Without a hook the data waits here until the application collects it with asn_rtvb, the
        // latest released first.
        owner->next = bufgcbm.retrieval;
        bufgcbm.retrieval = owner;
    }
}

} // namespace

Asn_buf_pools* asn_gcb = &bufgcbm;
char* asn_glp = &buflayer;

int asn_ubfinit(const Asn_buf_init* parameters) {
    // Only the first call has an effect; later ones ignore their parameters and give the earlier
    // result, even a failure.
    if (init_st != Uninitialised)
        return init_st;
    const Asn_buf_init given = parameters ? *parameters : Asn_buf_init{};
    bufgcbm.buffer_batch = given.buffer_batch > 0 ? given.buffer_batch : kDefaultBufferBatch;
    bufgcbm.batch = given.batch > 0 ? given.batch : kDefaultBatch;
    bufgcbm.block_size = given.block_size > 0 ? given.block_size : kDefaultBlockSize;
    // A quarter of a batch, rounded down: 40 gives 10, and a batch below 4 gives 0, so that pool
    // grows only when empty.
    bufgcbm.low_water = bufgcbm.batch / kBatchesPerLowWater;
    bufgcbm.buffer_low_water = bufgcbm.buffer_batch / kBatchesPerLowWater;
    lowMemoryHook = given.low_memory ? given.low_memory : NS_default;
    releaseHook = given.release;
    init_st = growBuffers() && asn_ofinit() ? Initialised : Failed;
    return init_st;
}

void NS_default(int low_state) {
    // Clearing the bit means that the next shortage tries to grow again at once.
    bufgcbm.low_state &= ~low_state;
}

int asn_rtvb(void** data, int32_t* tag) {
    Asn_memory* descriptor = bufgcbm.retrieval;
    *data = descriptor ? descriptor->data : nullptr;
    // With nothing to retrieve, the data is null and the tag is left untouched; the result is 0
    // either way, so callers must test the data.
    if (descriptor) {
        *tag = descriptor->tag;
        bufgcbm.retrieval = descriptor->next;
        descriptors.put(descriptor);
    }
    return 0;
}

namespace semtra {

Asn_buf_cb* asn_bfgetbcb() {
    if (!buffers.reserveOne())
        return nullptr;
    Asn_buf_cb* buffer = buffers.take();
    *buffer = {};
    return buffer;
}

void releaseControlBlock(Asn_buf_cb* buffer) {
    buffers.put(buffer);
}

FragmentChain asn_ofgetchainfrag(int32_t length, bool atEnd) {
    const int32_t blockSize = bufgcbm.block_size;
    // Rounds up: 300 bytes in blocks of 128 need 299 / 128 + 1 = 3 blocks, with a slack of 127 -
    // 43 = 84.
    const int32_t count = (length - 1) / blockSize + 1;
    const int32_t slack = blockSize - 1 - (length - 1) % blockSize;
    // Both pools are reserved before anything is taken, so a refusal leaves no half-built chain.
    if (refusing() || !fragments.reserve(count) || !elements.reserve(count))
        return {};

    FragmentChain chain;
    Asn_buf_frag** link = &chain.first;
    int32_t missing = count;
    do {
        Asn_memory* element = elements.take();
        element->references = 1;
        chain.last = *link = fragments.take();
        *chain.last = {nullptr, blockSize, blockSize, 0, element->data, element};
        link = &chain.last->next;
    } while (--missing > 0);
    // Spare room in front lets data be put before the contents: in the example the first fragment
    // starts at offset 84 and holds 44 bytes.
    if (atEnd)
        chain.first->offset = slack;
    (atEnd ? chain.first : chain.last)->length -= slack;
    return chain;
}

void asn_ofrelchainfrag(Asn_buf_frag* first) {
    while (first) {
        // Read before put, which overwrites the link.
        Asn_buf_frag* next = first->next;
        // Split fragments share one block, so only the last of them releases it.
        if (--first->element->references == 0)
            releaseBlock(first->element);
        fragments.put(first);
        first = next;
    }
}

Asn_buf_frag* asn_ofsplfrag(Asn_buf_frag& fragment, int32_t count) {
    Asn_buf_frag* rest = asn_getfrag();
    if (!rest)
        return nullptr;
    // The capacity is divided too, so neither part can reach into the other. With offset 10,
    // length 50, capacity 128 and a count of 20, the cut is at 30; the rest gets length 30 and
    // capacity 98.
    const int32_t cut = fragment.offset + count;
    *rest = {fragment.next,       fragment.length - count, fragment.capacity - cut, 0,
             fragment.data + cut, fragment.element};
    ++fragment.element->references;
    fragment.next = nullptr;
    fragment.length = count;
    fragment.capacity = cut;
    return rest;
}

Asn_buf_frag* asn_ofcrefrag(unsigned char* data, int32_t length, int32_t capacity, int32_t offset,
                            int32_t tag) {
    // The descriptor is reserved but not taken until a fragment is at hand, so a refusal leaves
    // nothing to give back.
    Asn_buf_frag* fragment = descriptors.reserveOne() ? asn_getfrag() : nullptr;
    if (!fragment)
        return nullptr;
    Asn_memory* descriptor = descriptors.take();
    *descriptor = {nullptr, data, 1, tag};
    *fragment = {nullptr, length, capacity, offset, data, descriptor};
    return fragment;
}

} // namespace semtra
