/*
 * Keeps buckets in a list and finds them by hash key through an open-addressed table of pointers.
 * A removed bucket leaves a marker in its slot, and rebuild() clears the markers away. find()
 * compares hash keys only and notes its progress in the Position, so a caller can go on to the
 * next bucket with the same key.
 */
#include "kordelix/generic_map.h"

#include <utility>

namespace {

constexpr int kInitialExponent = 6;

// Stands in the slot of a removed bucket.
KdHashBucketBaseC* deleted() {
    static KdHashBucketBaseC marker;
    return &marker;
}

bool holdsBucket(const KdHashBucketBaseC* slot) {
    return slot && slot != deleted();
}

} // namespace

KdGenericMapC::KdGenericMapC() {
    rebuild(kInitialExponent);
}

// The buckets have to be removed before the base class is destroyed.
KdGenericMapC::~KdGenericMapC() {
    KD_ASSERT(population() == 0);
}

// Double hashing. The step is odd, so that size() probes visit every slot.
KdHashBucketBaseC*& KdGenericMapC::slot(std::uint32_t key, std::uint32_t probe) const {
    // With 64 slots, key 69 starts at 69 & 63 = 5 and has the step (69 >> 5) | 1 = 3, so it tries
    // 5, 8, 11 and so on.
    const std::uint32_t step = (key >> (exponent_ - 1)) | 1;
    return table_[(key + probe * step) & (size() - 1)];
}

void KdGenericMapC::store(KdHashBucketBaseC* bucket) {
    std::uint32_t probe = 0;
    while (holdsBucket(slot(bucket->hashKey_, probe)))
        KD_ASSERT(++probe < size());
    if (std::exchange(slot(bucket->hashKey_, probe), bucket) == deleted())
        --deletedSlots_;
}

void KdGenericMapC::add(KdHashBucketBaseC* bucket) {
    // Keeps the table at most half full: the 33rd bucket doubles 64 slots to 128.
    if (buckets_.size() >= size() / 2)
        expandTbl();
    else if (deletedSlots_ > size() / 4) // Only an empty slot cuts a search short.
        rebuild(exponent_);
    bucket->cell_ = buckets_.insert(buckets_.end(), bucket);
    store(bucket);
}

KdHashBucketBaseC* KdGenericMapC::find(std::uint32_t key, Position& position) const {
    KdHashBucketBaseC** firstDeleted = nullptr;
    for (; position.probes_ < size(); ++position.probes_) {
        KdHashBucketBaseC*& current = slot(key, position.probes_);
        KdHashBucketBaseC* bucket = current;
        if (!bucket)
            break;
        if (bucket == deleted()) {
            if (!firstDeleted)
                firstDeleted = &current;
        } else if (bucket->hashKey_ == key) {
            // Moves the bucket up to the earlier free slot, which shortens the next search. The
            // marker takes its old place, so deletedSlots_ stays right.
            if (firstDeleted)
                std::swap(*firstDeleted, current);
            ++position.probes_;
            return bucket;
        }
    }
    return nullptr;
}

void KdGenericMapC::remove(KdHashBucketBaseC* bucket) {
    std::uint32_t probe = 0;
    while (slot(bucket->hashKey_, probe) != bucket) {
        KD_ASSERT(slot(bucket->hashKey_, probe) != nullptr);
        KD_ASSERT(++probe < size());
    }
    // A null here would end the search for buckets that were stored further along the same probes.
    slot(bucket->hashKey_, probe) = deleted();
    ++deletedSlots_;

    const bool underCursor = myIter_.isValid() && myIter_.item() == bucket;
    myIter_.remove(bucket->cell_);
    if (!underCursor)
        myIter_.resetFirst();
}

void KdGenericMapC::expandTbl() {
    rebuild(exponent_ + 1);
}

void KdGenericMapC::rebuild(int exponent) {
    const auto old = std::exchange(table_, std::vector<KdHashBucketBaseC*>(1UL << exponent));
    exponent_ = exponent;
    deletedSlots_ = 0;
    for (KdHashBucketBaseC* bucket : old)
        if (holdsBucket(bucket))
            store(bucket);
}
