/*
 * Models an attribute that takes its syntax either from another attribute or from an ASN.1 type,
 * and prints and streams it accordingly. The form is fixed at construction, and it decides which
 * of the two pointers counts in the accessors, the text and the stream. The matching rules are
 * kept as bits of one word, which the constructor, matches() and the printing all reach through
 * flagOf.
 */
#include "gdmomd/attribute.h"

#include "asn1md/model/chain.h"
#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdAttC);

namespace {

// In the order of the qualifiers' codes.
constexpr const char* kQualifierWords[] = {"EQUALITY", "ORDERING", "SUBSTRINGS", "SET-COMPARISON",
                                           "SET-INTERSECTION"};

constexpr std::uint32_t kFirstFlag = 1U << 31;

} // namespace

KdGdmoMdAttC::KdGdmoMdAttC(std::string_view label, Form form, const Qualifiers& qualifiers,
                           KdBhvRefs behaviours, KdParRefs parameters, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own), form_(form),
      behaviours_(withoutNull(std::move(behaviours))),
      parameters_(withoutNull(std::move(parameters))) {
    // Flags are combined with OR, so a repeated qualifier changes nothing.
    for (const Qualifier qualifier : qualifiers)
        matchFlags_ |= flagOf(qualifier);
}

KdGdmoMdAttC::KdGdmoMdAttC(std::string_view label, KdAttRef* derivedFrom,
                           const Qualifiers& qualifiers, KdBhvRefs behaviours, KdParRefs parameters,
                           KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdAttC(label, Form::Derived, qualifiers, std::move(behaviours), std::move(parameters),
                   oid, own) {
    derivedFrom_ = derivedFrom;
}

KdGdmoMdAttC::KdGdmoMdAttC(std::string_view label, KdAsn1MdTypeRefBaseC* syntax,
                           const Qualifiers& qualifiers, KdBhvRefs behaviours, KdParRefs parameters,
                           KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdAttC(label, Form::Syntax, qualifiers, std::move(behaviours), std::move(parameters),
                   oid, own) {
    syntax_ = syntax;
}

KdGdmoMdAttC::~KdGdmoMdAttC() {
    // Names the same members as updateLocations; a new reference member belongs in both.
    withdraw(this, behaviours_, parameters_, derivedFrom_, syntax_);
}

void KdGdmoMdAttC::updateLocations() {
    claim(this, behaviours_, parameters_, derivedFrom_, syntax_);
}

std::uint32_t KdGdmoMdAttC::flagOf(Qualifier qualifier) {
    const auto code = static_cast<std::size_t>(qualifier);
    // Substrings, code 2, gives 0x80000000 >> 2 = 0x20000000. A code beyond the table gives 0,
    // which adds nothing to the word and matches nothing; it also keeps the shift below the width
    // of the word.
    return code < std::size(kQualifierWords) ? kFirstFlag >> code : 0;
}

KdAttRef* KdGdmoMdAttC::derivedFrom() const {
    KD_ASSERT(isDerived());
    return derivedFrom_;
}

KdAsn1MdTypeRefBaseC* KdGdmoMdAttC::attributeSyntax() const {
    KD_ASSERT(hasSyntax());
    return syntax_;
}

void KdGdmoMdAttC::setAttributeSyntax(KdAsn1MdTypeRefBaseC* type) {
    KD_ASSERT(hasSyntax());
    syntax_ = type;
}

KdAsn1MdTypeRefBaseC* KdGdmoMdAttC::actualAsn1Type() const {
    // An attribute that is not derived returns itself, which marks the end of the chain. With A
    // derived from B and B from C, the result is the syntax of C. An unresolved base gives null on
    // the way, and so no syntax.
    const KdGdmoMdAttC* last = endOfChain(
        this, [](const KdGdmoMdAttC* each) { return each->isDerived() ? each->base() : each; });
    return last ? last->syntax_ : nullptr;
}

void KdGdmoMdAttC::unReLook() {
    detach(this, syntax_);
}

void KdGdmoMdAttC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "ATTRIBUTE");
    if (isDerived())
        printClause(out, "DERIVED FROM", derivedFrom_);
    else if (hasSyntax())
        printClause(out, "WITH ATTRIBUTE SYNTAX", syntax_);
    else
        out << "<Unknown DERIVED/SYNTAX>;\n";

    std::string words;
    // Walks the codes, so the words come in table order whatever order the qualifiers were given
    // in, for example "EQUALITY, SUBSTRINGS" for codes 2 and 0.
    for (std::size_t code = 0; code < std::size(kQualifierWords); ++code)
        if (matches(static_cast<Qualifier>(code)))
            words.append(words.empty() ? "" : ", ").append(kQualifierWords[code]);
    if (!words.empty())
        printClause(out, "MATCHES FOR", words);

    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    kdPrintElements(out, "PARAMETERS", parameters_);
    printTrailer(out);
}

void KdGdmoMdAttC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    // The form must come before the switch, since it says which pointer follows, if any.
    stream >> matchFlags_ >> form_;
    switch (form_) {
    case Form::None: break;
    case Form::Derived: stream >> derivedFrom_; break;
    case Form::Syntax: stream >> syntax_; break;
    default: KD_SOFT_ERROR();
    }
    stream >> behaviours_ >> parameters_;
}
