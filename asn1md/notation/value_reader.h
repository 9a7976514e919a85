// Reads value notation under the guidance of a type. Users of the model reach it through
// KdAsn1MdTypeC::textStreamIn and KdAsn1MdValueC::textStreamInUpdate.
#pragma once

#include "asn1md/model/model.h"
#include "asn1md/notation/value_scanner.h"

#include <map>
#include <vector>

namespace asn1 {

// A read that fails leaves the scanner where it started, and its messages in the queue.
class ValueReader {
public:
    explicit ValueReader(KdAsn1MdVPLexC& scanner) : scanner_(scanner) {}

    // A new value of the type, or a reference to one. Null on failure.
    KdAsn1MdValueC* read(KdAsn1MdTypeC* type);

    // Fills the value from the notation of its own class.
    bool readInto(KdAsn1MdValueC& value);

private:
    using Token = KdAsn1MdVPLexC::Token;
    using Mark = KdAsn1MdVPLexC::Mark;
    using Components = KdAsn1MdStructuredTypeC::Components;

    class SequenceReader;
    class SetReader;

    // What came of reading a type at some position. The value is null after a failure, and also
    // while the read is under way.
    struct Outcome {
        KdAsn1MdValueC* value = nullptr;
        Mark end;
    };

    // Runs a step without a trace in the message queue.
    auto silently(const auto& step) {
        KdMsgHold hold;
        ++trialDepth_;
        const auto result = step();
        --trialDepth_;
        hold.drop();
        return result;
    }

    KdAsn1MdValueC* tryRead(KdAsn1MdTypeC* type);
    KdAsn1MdValueC* tryReference(KdAsn1MdTypeC* type);
    KdAsn1MdValueC* readOnce(KdAsn1MdTypeC& type);
    KdAsn1MdValueC* readNew(KdAsn1MdValueC* blank, KdAsn1MdTypeC* type);
    bool readContents(KdAsn1MdValueC& value);

    bool readReference(KdAsn1MdValueRefValueC& value);
    bool readBoolean(KdAsn1MdBoolValueC& value);
    bool readInteger(KdAsn1MdIntValueC& value);
    bool readEnumerated(KdAsn1MdEnumValueC& value);
    bool readReal(KdAsn1MdRealValueC& value);
    bool readRealParts(KdAsn1MdRealValueC& value);
    bool readOctetString(KdAsn1MdOctetStringValueC& value);
    bool readBitString(KdAsn1MdBitStringValueC& value);
    bool readOid(KdAsn1MdOidValueC& value);
    KdGdmoMdOidElemC* readOidComponent(const KdAsn1MdOidValueC& value);
    KdGdmoMdOidElemC* readNamedForm(const KdAsn1MdOidValueC& value, const std::string& name);
    KdAsn1MdOctetStringC* readDigitString();
    const KdAsn1MdSigNamedNbElemC* readNamedNumber(const KdAsn1MdValueC& value);

    bool readRecord(KdAsn1MdRecordValueC& value);
    bool readCollection(KdAsn1MdListValueC& value);
    bool readChoice(KdAsn1MdChoiceValueC& value);
    bool readBareChoice(KdAsn1MdChoiceValueC& value, const KdAsn1MdChoiceTypeC& type);
    bool readAny(KdAsn1MdAnyValueC& value);
    KdAsn1MdValueC* readAnyContents(const KdAsn1MdAnyValueC& value);
    KdAsn1MdValueC* readEncoding();

    // To a name of the current module, or of the module given.
    KdAsn1MdValueRefBaseC* newReference(std::string_view name, std::string_view module = {}) const;

    // Reports an error about the value, and gives false.
    bool reject(const KdAsn1MdValueC& value, const auto&... message) const {
        kdMsg().err(scanner_.fileName(), scanner_.lineNum(), value.type(), nullptr, &value,
                    message...);
        return false;
    }

    KdAsn1MdVPLexC& scanner_;
    KdMsgHold hold_;
    int trialDepth_ = 0;

    // Nested trials would otherwise read the same text an exponential number of times.
    std::map<std::pair<const KdAsn1MdTypeC*, long>, Outcome> outcomes_;
};

} // namespace asn1
