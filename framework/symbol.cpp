#include "kordelix/symbol.h"

#include "kordelix/persistent_stream.h"
#include "kordelix/strings.h"
#include "kordelix/trace.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

KD_TRACE_UNIT("basemd");
KD_DEFINE_STREAMABLE(KdGdmoMdUSymbC);

namespace {

constexpr std::string_view kNamelessLabel = "USEFUL";
constexpr std::string_view kGenNamePragma = "KDGPP_GEN_NAME";

// Shorter lists of references are simply searched.
constexpr int kIndexedCount = 32;

// Removes the last element that equals the value, which is usually near the end.
template <class T>
void eraseLast(std::vector<T>& elements, const T& value) {
    const auto found = std::find(elements.rbegin(), elements.rend(), value);
    if (found != elements.rend())
        elements.erase(std::prev(found.base()));
}

} // namespace

// Finds references without walking the list. It holds iterators, so Locations must keep them valid
// while other elements come and go. Both kinds of vector follow the order of the list, which makes
// the indexed answers agree with those of a plain search.
class KdGdmoMdUSymbC::ReferenceIndex {
public:
    using Cell = Locations::iterator;

    explicit ReferenceIndex(const Locations& references) : references_(references) {
        for (Cell cell = references.begin(); cell != references.end(); ++cell)
            add(cell);
    }

    void add(Cell cell) {
        if (!(*cell)->owner())
            ownerless_.push_back(cell);
        if (byLine_)
            (*byLine_)[(*cell)->line()].push_back(cell);
    }

    // Must run before the cell is erased from the list, because it reads the location through it.
    void remove(Cell cell) {
        dropOwned();
        // A cell whose location has an owner may be absent here, and then nothing is erased.
        eraseLast(ownerless_, cell);
        if (byLine_)
            eraseLast((*byLine_)[(*cell)->line()], cell);
    }

    KdGdmoMdLocationC* newestOwnerless() {
        dropOwned();
        return ownerless_.empty() ? nullptr : *ownerless_.back();
    }

    // The map is built at the first call, and add and remove keep it current from then on. The
    // line of a location must not change meanwhile, or its cell would be sought under the wrong
    // key.
    const std::vector<Cell>& onLine(int line) {
        if (!byLine_) {
            byLine_.emplace();
            for (Cell cell = references_.begin(); cell != references_.end(); ++cell)
                (*byLine_)[(*cell)->line()].push_back(cell);
        }
        return (*byLine_)[line];
    }

private:
    // A shared location may have got its owner through another symbol.
    void dropOwned() {
        // Only the end is cleared. An owned cell further down does no harm until it becomes the
        // last one, and then it is dropped here too.
        while (!ownerless_.empty() && (*ownerless_.back())->owner())
            ownerless_.pop_back();
    }

    const Locations& references_;
    std::vector<Cell> ownerless_;
    std::optional<std::unordered_map<int, std::vector<Cell>>> byLine_; // Only unMerge needs it.
};

KdGdmoMdUSymbC::KdGdmoMdUSymbC() = default;

KdGdmoMdUSymbC::KdGdmoMdUSymbC(std::string_view label, KdGdmoMdLocationC* location,
                               KdStreamableC* object)
    : label_(label == kNamelessLabel ? "" : label) {
    KD_ASSERT(location);
    if (object)
        setDeclaration(object, location);
    else
        addRefLocation(location);
}

KdGdmoMdUSymbC::~KdGdmoMdUSymbC() = default;

// Without an object the symbol becomes undeclared, though it still takes the given location.
void KdGdmoMdUSymbC::setDeclaration(KdStreamableC* object, KdGdmoMdLocationC* location) {
    setObject(object);
    setUndeclared(!object);
    declLocation_ = location;
}

// The index appears at the first lookup with 32 or more references; with 31 the result is null and
// callers search the list. Once made, it is used even if the list shrinks again.
KdGdmoMdUSymbC::ReferenceIndex* KdGdmoMdUSymbC::index() {
    if (!index_ && refLocations_.count() >= kIndexedCount)
        index_ = std::make_unique<ReferenceIndex>(refLocations_);
    return index_.get();
}

void KdGdmoMdUSymbC::addRefLocation(KdGdmoMdLocationC* location) {
    const auto cell = refLocations_.insert(refLocations_.end(), location);
    if (index_)
        index_->add(cell);
    addToRefCount(1);
}

// Returns the position after the removed one. The index goes first, while the cell can still be
// read.
KdGdmoMdUSymbC::Locations::iterator KdGdmoMdUSymbC::removeRefLocation(Locations::iterator at) {
    if (index_)
        index_->remove(at);
    addToRefCount(-1);
    return refLocations_.erase(at);
}

// Searches from the end, so the newest reference of that owner is removed. The result is null if
// there is none.
KdGdmoMdLocationC* KdGdmoMdUSymbC::removeRefLocationOf(const KdStreamableC* owner) {
    for (auto cell = refLocations_.end(); cell != refLocations_.begin();) {
        KdGdmoMdLocationC* location = *--cell;
        if (location->owner() == owner) {
            removeRefLocation(cell);
            return location;
        }
    }
    return nullptr;
}

// Gives the owner to the newest reference that has none, and changes nothing if all are owned. The
// plain search lets later matches overwrite earlier ones, to end at the same reference as the
// index.
KdGdmoMdUSymbC* KdGdmoMdUSymbC::updateLocation(KdStreamableC* owner) {
    KdGdmoMdLocationC* newest = nullptr;
    if (index()) {
        newest = index_->newestOwnerless();
    } else {
        for (KdGdmoMdLocationC* location : refLocations_)
            if (!location->owner())
                newest = location;
    }
    if (newest)
        newest->setOwner(owner);
    return this;
}

// Compares locations by value, not by address, and returns the first equal one. The indexed way
// relies on equal locations having the same line.
KdGdmoMdUSymbC::Locations::iterator
KdGdmoMdUSymbC::findReference(const KdGdmoMdLocationC& location) {
    if (!index())
        return std::find_if(refLocations_.begin(), refLocations_.end(),
                            [&](const KdGdmoMdLocationC* each) { return *each == location; });
    for (const Locations::iterator cell : index_->onLine(location.line()))
        if (**cell == location)
            return cell;
    return refLocations_.end();
}

void KdGdmoMdUSymbC::merge(const KdGdmoMdUSymbC& other) {
    // Merging with itself would append to the very list that the loop below walks.
    if (&other == this)
        return;
    // A declaration here is replaced only if the other symbol has an object. The nick name goes
    // the other way: one that exists here wins.
    if (other.object()) {
        setDeclaration(other.object(), other.declLocation_);
        flags_ |= other.flags_ & kAlias;
    }
    for (KdGdmoMdLocationC* location : other.refLocations_)
        addRefLocation(location);
    if (nickName().empty())
        setNickName(other.nickName());
    if (!other.undeclared())
        setUndeclared(false);
    flags_ |= other.flags_ & (kMark1 | kMark2);
}

// Removes one equal reference for each of the other's, so if a location is listed twice here and
// once there, one remains. A nick name or marks taken over by merge stay.
void KdGdmoMdUSymbC::unMerge(const KdGdmoMdUSymbC& other) {
    if (other.declLocation_)
        declLocation_ = nullptr;
    if (other.object() || !other.undeclared())
        setDeclaration(nullptr, declLocation_);
    // A copy, because the other symbol may be this one.
    for (const KdGdmoMdLocationC* location : Locations(other.refLocations_))
        if (const auto cell = findReference(*location); cell != refLocations_.end())
            removeRefLocation(cell);
}

// Symbols without notes share one empty set for reading; ownNotes allocates at the first change.
const KdGdmoMdUSymbC::Notes& KdGdmoMdUSymbC::notes() const {
    static const Notes none;
    return notes_ ? *notes_ : none;
}

KdGdmoMdUSymbC::Notes& KdGdmoMdUSymbC::ownNotes() {
    if (!notes_)
        notes_ = std::make_unique<Notes>();
    return *notes_;
}

void KdGdmoMdUSymbC::setNickName(std::string_view name) {
    // The comparison also keeps an empty name from allocating notes for a symbol that has none.
    if (name != nickName())
        ownNotes().nickName = name;
}

void KdGdmoMdUSymbC::setGenName(std::string_view name) {
    if (name != genName())
        ownNotes().genName = name;
}

void KdGdmoMdUSymbC::addPragma(std::string text, bool inComment) {
    ownNotes().pragmas.push_back(std::move(text));
    ownNotes().pragmaInComment.push_back(inComment);
}

void KdGdmoMdUSymbC::setGeneratedNameFromPragmas() {
    for (const std::string_view pragma : pragmas()) {
        if (pragma.starts_with(kGenNamePragma)) {
            setGenName(kdTrim(pragma.substr(kGenNamePragma.size())));
            KD_TRACE(class_lev1, "Setting genName to '" << genName() << '\'');
            return;
        }
    }
}

void KdGdmoMdUSymbC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << label_;
    if (alias())
        out << "-- is an alias symbol";
}

// One function serves both directions, so the order of the fields is the stored format. The nick
// name passes through a local copy, because on import it must be stored by setNickName, which
// creates the notes if needed.
void KdGdmoMdUSymbC::streamObject(KdPStreamC& stream) const {
    KdMdHandleC::streamObject(stream);
    std::string nick = nickName();
    stream >> flags_ >> label_ >> nick;
    if (stream.importing())
        const_cast<KdGdmoMdUSymbC*>(this)->setNickName(nick);
}
