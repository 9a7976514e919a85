/*
 * Compares ASN.1 symbols by name, module and origin, and binds references to definitions through
 * the model's shared symbol table. Resolving hands the symbol to the table, which may merge it
 * into a matching entry; only an entry that carries an object counts as a definition, and anything
 * else clears the relook status. The same comparison serves the table and a module's own
 * assignments and imports.
 */
#include "asn1md/model/symbol.h"

#include "asn1md/model/chain.h"
#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"

using Context = KdAsn1MdRelookCtxtC;

KdAsn1MdSymbTabC& KdAsn1MdSymbC::SymbTab() {
    return kdModelState<KdAsn1MdSymbTabC>();
}

// A null origin is replaced by the module, so hasForeignOrigin() starts out false. That test
// compares pointers, so a later setModId() alone turns the former module into a foreign origin.
KdAsn1MdSymbC::KdAsn1MdSymbC(std::string_view name, KdAsn1MdModIdC* modId,
                             KdGdmoMdLocationC* location, KdAsn1MdModIdC* origin,
                             KdStreamableC* object)
    : KdAsn1MdNode(name, location, object), modId_(modId), originModId_(origin ? origin : modId) {}

bool KdAsn1MdSymbC::isMetaVar() const {
    return Context::AcceptUnresolvedSymbols() || label().starts_with('$');
}

bool KdAsn1MdSymbC::matches(const KdAsn1MdSymbC& other, bool anyOrigin) const {
    if (label() != other.label())
        return false;
    // A missing module on either side acts as a wildcard: the name alone decides, and origins are
    // not looked at.
    if (!modId_ || !other.modId_)
        return true;
    // Callers must pass anyOrigin as true when other has no origin, since it is dereferenced here.
    // For Foo in M from N against Foo in M from M, identEqual() accepts the pair, while
    // lightIdentEqual() compares N with M.
    return *modId_ == *other.modId_ &&
           (anyOrigin || !hasForeignOrigin() || originModId_->labelOrOidEqual(*other.originModId_));
}

bool KdAsn1MdSymbC::identEqual(const KdAsn1MdSymbC& other) const {
    return matches(other, !other.hasForeignOrigin());
}

bool KdAsn1MdSymbC::lightIdentEqual(const KdAsn1MdSymbC& other) const {
    return matches(other, !other.originModId_);
}

bool KdAsn1MdSymbC::importIdentEqual(const KdAsn1MdSymbC& other) const {
    return label() == other.label() &&
           (!modId_ || !other.modId_ || modId_->labelOrOidEqual(*other.modId_));
}

bool KdAsn1MdSymbC::isDefinedIn(const KdAsn1MdModC* module) const {
    return module->assignments_.find(label(),
                                     [&](const KdAsn1MdSymbC* each) { return identEqual(*each); });
}

bool KdAsn1MdSymbC::isImportedIn(const KdAsn1MdModC* module) const {
    const auto isImportOfThis = [&](const KdAsn1MdSymbC* entry) {
        if (const KdAsn1MdSymbC* target = entry->aliasTarget())
            entry = target;
        // The second test covers a symbol written in the importing module itself: its module
        // differs from that of the import, so finding the name in the list is enough.
        return identEqual(*entry) || (module->modId() && modId_ && entry->modId_ &&
                                      *modId_ == *module->modId() && *modId_ != *entry->modId_);
    };
    return !isDefinedIn(module) && module->imports_.find(label(), isImportOfThis);
}

void KdAsn1MdSymbC::merge(const KdAsn1MdSymbC& other) {
    KdGdmoMdUSymbC::merge(other);
    exported_ |= other.exported_;
    imported_ |= other.imported_;
}

KdAsn1MdSymbC* KdAsn1MdSymbC::resolve(const KdAsn1MdSymbC* context) {
    KdAsn1MdSymbC* entry = object() ? this : SymbTab().addSymb(this);
    if (entry && entry->object())
        return entry;
    // The status is cleared even if the report then stays silent, as it can for a meta-variable
    // outside verbose mode.
    Context::Asn1RelookStatus() = false;
    reportUnresolved(entry, context);
    return nullptr;
}

void KdAsn1MdSymbC::reportUnresolved(const KdAsn1MdSymbC* entry,
                                     const KdAsn1MdSymbC* context) const {
    std::string name = label();
    const auto* message = entry ? &asn1msg::kUnresolvedReference : &asn1msg::kSymbolNotDefined;
    if (hasForeignOrigin()) {
        name = originModId_->label() + '.' + name;
        message = &asn1msg::kUnresolvedExternalReference;
    }

    const KdAsn1MdModC* scope = context ? context->module() : nullptr;
    // A meta-variable is an error only if the table gave no entry and the assignment's module
    // neither defines nor imports it. Without a context there is no scope, so at most a warning
    // remains.
    if (!isMetaVar())
        kdMsg().err(location(), *message, name);
    else if (!entry && scope && !isDefinedIn(scope) && !isImportedIn(scope))
        kdMsg().err(location(), asn1msg::kSymbolNotDefined, name);
    else if (Context::VerbMode())
        kdMsg().wrn(location(), *message, name);
}

KdAsn1MdSymbC* KdAsn1MdSymbC::aliasTarget() const {
    if (!alias())
        return nullptr;
    if (const auto* assignment = typeReference(this)) {
        const auto* type = typeRefType(assignment->typeObj());
        return type ? type->reference() : nullptr;
    }
    const auto* assignment = valueReference(this);
    const auto* value = assignment ? valueRefValue(assignment->valueObj()) : nullptr;
    return value ? value->reference() : nullptr;
}

KdAsn1MdSymbC* KdAsn1MdSymbC::original() const {
    if (kind_ == Kind::Plain)
        return nullptr;
    KdAsn1MdSymbC* end = endOfChain(const_cast<KdAsn1MdSymbC*>(this), [](KdAsn1MdSymbC* at) {
        return at->alias() ? at->aliasTarget() : at;
    });
    // A broken link and an end that is still an alias both mean that no assignment was reached.
    return end && !end->alias() ? end : nullptr;
}

// A leading blank keeps the names made for templates apart from those of ASN.1 text.
void KdAsn1MdSymbC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << std::string_view(label()).substr(label().starts_with(' ') ? 1 : 0);
}

void KdAsn1MdSymbC::externalPrint(KdGdmoMdPrintStrmC& out) const {
    std::string text;
    externalPrint(text);
    out << text;
}

void KdAsn1MdSymbC::externalPrint(std::string& text) const {
    if (originModId_)
        text += originModId_->label();
    // The dot is appended even without an origin: Foo then reads .Foo, and with origin N it reads
    // N.Foo.
    text += '.' + label();
}

void printAnnotations(KdGdmoMdPrintStrmC& out, const KdGdmoMdUSymbC* symbol,
                      std::string_view commentLead) {
    if (!symbol)
        return;
    const auto level = out.level;
    for (std::size_t i = 0; i < symbol->pragmas().size(); ++i) {
        const bool inComment = symbol->pragmaInComment()[i];
        if (!inComment)
            out.level = 0;
        out << (inComment ? "--" : "#") << "pragma \"" << symbol->pragmas()[i] << "\"\n";
        out.level = level;
    }
    for (const std::string& comment : symbol->comments())
        out << commentLead << comment << '\n';
}
