// Checks relooked values against the constraints of their types. Users of the model reach it
// through checkValue of a type, a constraint or a value assignment.
//
// The caller says which result it expects. Each level that comes to that result discards the
// messages of its constraint, so those that stay explain why the expectation was not met.
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

// Lives as long as the outermost call, and holds its messages back from auto-print until then.
class ValueCheck {
public:
    // Messages name the symbol and stand at its place. It may be null.
    ValueCheck(KdAsn1MdSymbC* symbol, bool expected)
        : symbol_(symbol ? *symbol : kdModelState<KdAsn1MdSymbC>()), expected_(expected) {}

    // Both follow references, and give false when the value or what it should meet is missing.
    bool meets(const KdAsn1MdValueC* value, KdAsn1MdTypeC* type);
    bool meets(const KdAsn1MdValueC* value, KdAsn1MdSubTypeC* constraint);

    // What a message is about.
    struct Subject {
        const KdAsn1MdTypeC* type = nullptr;
        const KdAsn1MdSubTypeC* constraint = nullptr;
        const KdAsn1MdValueC* value = nullptr;
    };

    // The symbol's name is the first argument. Gives false.
    bool report(const Subject& subject, const auto& message, const auto&... arguments) const {
        const KdGdmoMdLocationC* place = symbol_.location();
        kdMsg().err(place ? place->fileName().c_str() : nullptr, place ? place->line() : 0,
                    subject.type, subject.constraint, subject.value, message, symbol_.label(),
                    arguments...);
        return false;
    }
    bool reportTooDeep() const;

    KdAsn1MdSymbC& symbol() const { return symbol_; }
    bool expected() const { return expected_; }

private:
    bool meetsType(const KdAsn1MdValueC& value, KdAsn1MdTypeC& type);
    bool meetsReference(const KdAsn1MdValueC& value, KdAsn1MdTypeRefTypeC& type);
    bool partsMeet(const KdAsn1MdValueC& value, const KdAsn1MdTypeC& type);
    bool fieldsMeet(const KdAsn1MdRecordValueC* value);
    bool chosenMeets(const KdAsn1MdChoiceValueC* value);

    KdAsn1MdSymbC& symbol_;
    const bool expected_;
    KdMsgHold hold_;

    // Passed without a message. Values that share their parts would otherwise cost exponentially.
    std::set<std::pair<const KdAsn1MdValueC*, const KdAsn1MdTypeC*>> accepted_;
};

// As messages quote it: a Tcl list in Tcl mode, else value notation. Empty for null.
std::string quoted(const KdAsn1MdValueC* value);

// WITH COMPONENTS, on a SEQUENCE or SET value and on a CHOICE value.
bool meetsNamedConstraints(ValueCheck& check, const KdAsn1MdRecordValueC& value,
                           const KdAsn1MdMultiInnerSubTypeC& constraint);
bool meetsNamedConstraints(ValueCheck& check, const KdAsn1MdChoiceValueC& value,
                           const KdAsn1MdMultiInnerSubTypeC& constraint);

// Only SEQUENCE OF, SET OF and OCTET STRING values can fail a pattern.
bool matchesPattern(ValueCheck& check, const KdAsn1MdValueC& value,
                    const KdAsn1MdPatternSubTypeC& pattern);

} // namespace asn1
