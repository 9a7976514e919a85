/*
 * Keeps each entry both in a hash bucket, which sets the order of whole-table walks, and in a list
 * under its name, which serves lookups. Adding a symbol first resolves the object identifiers of
 * its modules, then looks for an entry, and enters, merges or rejects the symbol. Removal takes a
 * symbol's share out again and drops the entry once nothing is left. An entry can exist before its
 * declaration does, so a separate pass reports references still waiting for one.
 */
#include "asn1md/model/symbol_table.h"

#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"
#include "kordelix/model_list.h"
#include "kordelix/strings.h"

namespace {

using Symbols = KdPMListC<KdAsn1MdSymbC>;
using ValueCode = KdAsn1MdValueRefBaseC::Code;

constexpr int kNoClass = 0;

// The class of the type or value that a symbol declares, or is going to.
int classOf(const KdAsn1MdSymbC* symbol) {
    // Type and value codes both become plain ints, so equal classes mean something only when the
    // kinds agree, which callers check as well.
    if (const auto* type = typeReference(symbol))
        return static_cast<int>(type->referenceType());
    const auto* value = valueReference(symbol);
    return value && value->referenceType() != ValueCode::Unknown
               ? static_cast<int>(value->referenceType())
               : kNoClass;
}

bool isInPseudoModule(const KdAsn1MdSymbC* symbol) {
    return symbol->modId() && symbol->modId()->isUseful();
}

// Symbols are told apart by the object identifiers of their modules and documents.
bool resolveRegistrations(const KdAsn1MdSymbC& symbol) {
    const auto resolves = [&](const KdAsn1MdRegisteredModSymbC* id, const auto& message) {
        if (!id || id->resolveOid())
            return true;
        kdMsg().err(symbol.location(), message, id->label(), symbol.label());
        KdAsn1MdRelookCtxtC::Asn1SymbolStatus() = false;
        return false;
    };
    // The first failure ends the chain, so a symbol gets one message at most. Without a module it
    // passes, and its origin is not looked at.
    return !symbol.modId() || (resolves(symbol.modId()->docId(), asn1msg::kDocumentOidUnresolved) &&
                               resolves(symbol.modId(), asn1msg::kModuleOidUnresolved) &&
                               resolves(symbol.originModId(), asn1msg::kModuleOidUnresolved));
}

KdAsn1MdSymbC* firstIdentical(const KdAsn1MdSymbC* key, const Symbols& candidates) {
    KdAsn1MdSymbC* chosen = nullptr;
    for (KdAsn1MdSymbC* candidate : candidates) {
        if (!key->identEqual(*candidate))
            continue;
        // The first match in list order stays, and each further one only brings a warning: three
        // matches give two. For a key in the pseudo-module there is none.
        if (!chosen)
            chosen = candidate;
        else if (!isInPseudoModule(key))
            kdMsg().wrn(key->location(), asn1msg::kAmbiguousSymbol, key->label(),
                        key->originModId() ? key->originModId()->label() : "", key->label());
    }
    return chosen;
}

// For an import that several documents could satisfy.
KdAsn1MdSymbC* onlyDefinition(const KdAsn1MdSymbC* key, const Symbols& candidates) {
    KdAsn1MdSymbC* chosen = nullptr;
    for (KdAsn1MdSymbC* candidate : candidates) {
        if (candidate->hasForeignOrigin())
            continue;
        // Module ids are compared as pointers here, so two id objects count as different modules
        // even when their names agree.
        if (!chosen) {
            chosen = candidate;
        } else if (candidate->modId() != chosen->modId()) {
            kdMsg().err(key->location(), asn1msg::kAmbiguousValueReference, key->label());
            return nullptr;
        }
    }
    return chosen;
}

// A module may give a predefined value's name to another value: iso INTEGER ::= myIso
bool mayShadow(const KdAsn1MdSymbC* symbol, const KdAsn1MdSymbC* entry) {
    // Holds only if the new value is assigned from a reference, both sides have their objects, and
    // the new value's module has a name.
    const auto* value = valueReference(symbol);
    return value && value->referenceType() == ValueCode::ValueRef && value->object() &&
           entry->object() && isInPseudoModule(entry) && value->modId() &&
           !value->modId()->label().empty();
}

} // namespace

int KdAsn1MdSymbTabC::hash(std::string_view name) const {
    return kdStringHash(name) % kBucketCount;
}

const Symbols& KdAsn1MdSymbTabC::entriesNamed(std::string_view name) const {
    // The result is a reference, so the empty list must outlive the call. Using find() also keeps
    // a lookup from adding names.
    static const Symbols none;
    const auto found = byName_.find(name);
    return found == byName_.end() ? none : found->second;
}

KdAsn1MdSymbC* KdAsn1MdSymbTabC::symb(const KdAsn1MdSymbC* key) const {
    Symbols candidates;
    for (KdAsn1MdSymbC* entry : entriesNamed(key->label()))
        if (key->imported() ? key->importIdentEqual(*entry) && entry->exported()
                            : key->lightIdentEqual(*entry))
            candidates.addLast(entry);
    if (candidates.size() <= 1)
        return candidates.first();
    // For a key that is not imported, identEqual() accepts all that lightIdentEqual() did, so the
    // first candidate is taken, with warnings. An imported key was matched more loosely, so an
    // exact match is tried before falling back to a sole definition.
    KdAsn1MdSymbC* chosen = firstIdentical(key, candidates);
    return chosen || !key->imported() ? chosen : onlyDefinition(key, candidates);
}

bool KdAsn1MdSymbTabC::symb(std::string_view name, Symbols& found, KdAsn1MdSymbC::Kind kind) const {
    found.removeAll();
    for (KdAsn1MdSymbC* entry : entriesNamed(name))
        if (kind == KdAsn1MdSymbC::Kind::Plain || entry->kind() == kind)
            found.addLast(entry);
    return !found.empty();
}

KdAsn1MdSymbC* KdAsn1MdSymbTabC::enter(KdAsn1MdSymbC* symbol) {
    // Both containers must change together, and the mark set below is what lets removeSymb()
    // accept the symbol.
    buckets_[hash(symbol->label())].addLast(symbol);
    byName_[symbol->label()].addLast(symbol);
    symbol->setInTable();
    return symbol;
}

KdAsn1MdSymbC* KdAsn1MdSymbTabC::addSymb(KdAsn1MdSymbC* symbol) {
    if (!resolveRegistrations(*symbol))
        return nullptr;
    const bool hasClass = classOf(symbol) != kNoClass;
    KdAsn1MdSymbC* entry = symb(symbol);
    // A symbol without a class is never entered. The null is silent here; resolve() turns it into
    // a message.
    if (!entry)
        return hasClass ? enter(symbol) : nullptr;

    // A symbol without a class must still agree in kind, but its missing class is no conflict.
    if (entry->kind() != symbol->kind() || (hasClass && classOf(symbol) != classOf(entry))) {
        if (entry->kind() == symbol->kind() && mayShadow(symbol, entry))
            return enter(symbol);
        // Two modules of one name that define it each in their way: not a clash with USEFUL.
        const bool definedTwice = entry->kind() == symbol->kind() && symbol->object() &&
                                  entry->object() && !isInPseudoModule(entry);
        kdMsg().err(symbol->location(),
                    definedTwice ? asn1msg::kDoubleDefinition : asn1msg::kTypeInconsistency,
                    symbol->label());
        return nullptr;
    }
    // Kinds agree by now. A declaration whose class is still unknown is refused without a message.
    if (symbol->object() && !hasClass)
        return nullptr;
    if (symbol->object() && entry->object()) {
        kdMsg().err(symbol->location(), asn1msg::kDoubleDefinition, symbol->label());
        return nullptr;
    }
    // At most one side has an object here. Callers must go on with the returned entry, which need
    // not be the symbol passed in.
    entry->merge(*symbol);
    return entry;
}

KdAsn1MdSymbC* KdAsn1MdSymbTabC::removeSymb(KdAsn1MdSymbC* symbol) {
    if (!symbol || !symbol->inTable())
        return nullptr;
    Symbols matches;
    for (KdAsn1MdSymbC* entry : entriesNamed(symbol->label()))
        if (*symbol == *entry && classOf(symbol) == classOf(entry))
            matches.addLast(entry);
    if (matches.empty()) {
        kdMsg().err(symbol->location(), asn1msg::kSymbolNotDefined, symbol->label());
        return nullptr;
    }
    // With several equal entries it is open which one holds the symbol's share, so none is
    // changed.
    if (matches.size() > 1) {
        kdMsg().wrn(symbol->location(), asn1msg::kAmbiguousRemoval, symbol->label());
        return nullptr;
    }
    KdAsn1MdSymbC* entry = matches.first();
    entry->unMerge(*symbol);
    return removeIfUnused(entry) ? nullptr : entry;
}

bool KdAsn1MdSymbTabC::removeIfUnused(KdAsn1MdSymbC* entry) {
    if (entry->object() || !entry->refLocations().empty())
        return false;
    // The name's list may end up empty but stays in byName_, where lookups treat it like a missing
    // name. Its key is a view of a label, so that text has to outlive the entry.
    if (buckets_[hash(entry->label())].remove(entry))
        byName_[entry->label()].remove(entry);
    entry->setInTable(false);
    return true;
}

bool KdAsn1MdSymbTabC::isResolved() {
    // The flag keeps the outcome after the call. The walk goes on past a failure so that all are
    // reported; an entry with neither declaration nor reference is not a failure.
    setObjectFlag1(true);
    for (const Entries& bucket : buckets_) {
        for (const KdAsn1MdSymbC* entry : bucket) {
            if (entry->object())
                continue;
            for (const KdGdmoMdLocationC* reference : entry->refLocations()) {
                kdMsg().err(reference, asn1msg::kUnresolvedReference, entry->label());
                setObjectFlag1(false);
            }
        }
    }
    return objectFlag1();
}

void KdAsn1MdSymbTabC::initialise() {
    static constexpr std::pair<const char*, int> kArcs[] = {
        {"ccitt", 0},
        {"standard", 0},
        {"registration-authority", 1},
        {"member-body", 2},
        {"identified-organization", 3},
        {"iso", 1},
        {"recommendation", 0},
        {"question", 1},
        {"administration", 2},
        {"network-operator", 3},
        {"joint-iso-ccitt", 2},
        {"joint-iso-itu-t", 2},
    };
    auto* pseudoModule = kdNew<KdAsn1MdModIdC>();
    auto* type = kdNew<KdAsn1MdIntTypeC>();
    KdGdmoMdLocationC* location = kdLocation("", 0);
    // An arc number counts only below its parent, hence repeats such as 1 for both iso and
    // registration-authority. The values share one module id and one INTEGER type object.
    for (const auto& [name, arc] : kArcs) {
        auto* value = kdNew<KdAsn1MdIntValueC>(kdNew<KdAsn1MdIntC>(arc), type);
        addSymb(kdNew<KdAsn1MdValueRefC<KdAsn1MdIntValueC>>(name, pseudoModule, location, nullptr,
                                                            value, type));
    }
}

void KdAsn1MdSymbTabC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << "Asn.1 Symbol table\n";
    const KdGdmoMdPrintStrmC::Indent indent(out);
    // Each bucket is followed by a line break, empty ones included.
    for (const Entries& bucket : buckets_)
        KdVarMdListC<KdAsn1MdSymbC>::printElements(out, "  ", bucket) << '\n';
}
