// Writes functions that fill C values from the modules' ASN.1 values: put_ for a value assignment,
// set_ for any value, and init_ for the members of a type that have a DEFAULT.
//
// Unless the variable ASNVALUESBODY is set, there is no set_ function and the others do nothing.
// A value that has no C form, such as an ANY, gives OM_FUNCTION_DECLINED.
#pragma once

#include "backend/asn1/function_writer.h"

#include <map>
#include <set>

class BkAsnEvaluator : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;
    using Values = std::vector<const KdAsn1MdValueC*>;

    // The types, and those of the values, must be among the ones that have been analysed.
    void Generate(const Values& values, const AsnTypes& types,
                  const BkAsnGenerator::Values& assignments);

private:
    // A value, and the component, alternative or element that it is for.
    struct Part {
        const AsnType* member;
        const KdAsn1MdValueC* value;
    };

    static constexpr int kNoIndex = -1;

    static std::vector<Part> partsOf(const KdAsn1MdValueC& value, const AsnType& type);

    void GenAsnTypeValueReference(const KdAsn1MdValueRefBaseC& assignment);
    void GenAsnTypeEvaluator(const KdAsn1MdValueC& value, const AsnType& type, int index);
    void GenAsnTypeEvaluatorBody(const KdAsn1MdValueC& value, const AsnType& type,
                                 std::string_view name);
    void GenAsnTypeInitializer(const AsnType& type);

    const std::string& nameOf(const KdAsn1MdValueC& value, const AsnType& type, int index);
    void prepare(const Part& part, int index);
    AsnCFile::Filling fillingOf(const Part& part, const AsnOperand& operand) const;

    bool withBodies_ = false;
    using Evaluated = std::pair<const KdAsn1MdValueC*, const AsnType*>;
    std::map<Evaluated, std::string> evaluators_; // The names.
    std::vector<Evaluated> named_;                // In the order of their names.
    std::set<Evaluated> written_;
    std::map<std::string, int> nameUses_;
    std::set<const KdAsn1MdValueRefBaseC*> assignments_;
};
