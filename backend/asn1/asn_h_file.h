// The writer of asn1.h: the C types, and a prototype or a macro for each function.
#pragma once

#include "backend/asn1/operand.h"
#include "backend/h_file.h"

class AsnHFile : public HFile {
public:
    using HFile::HFile;
    using Name = std::string_view;

    void NewLine(int count) { AddEmptyLine(count); }
    void AddCommentType(Name name);

    void DefineBasicType(Name name, AsnKind kind);
    void DefineType(Name name, Name typeName, bool isStructTag);
    void DefineConstant(Name name, CodeArgument value);

    // The whole definitions of a SEQUENCE or SET, a CHOICE and an ENUMERATED type, with the lines
    // of their members, each `depth` tabs in, made by the Append operations.
    static void AppendMember(std::string& out, int depth, Name type, Name name, bool isPointer);
    static void AppendMemberPresence(std::string& out, int depth, Name name);
    void DefineStruct(Name name, AsnKind kind, Name members);
    static void AppendSelector(std::string& out, Name name, bool isLast);
    void DefineChoice(Name name, Name selectors, Name members);
    static void AppendEnumMember(std::string& out, Name name, int number, bool isLast);
    // `items` as AppendEnumMember writes them; `known` is a test of a number against each item,
    // as AppendKnownItem writes them.
    void DefineEnum(Name name, Name items, Name known);
    static void AppendKnownItem(std::string& out, Name item, bool isFirst);

    // `declaration` is that of the nodes' element: empty when they have none.
    void ListDeclare(Name name, Name elementType, AsnKind kind, Name declaration);

    // Macros that give the named type the functions of another.
    void DefineEncContent(Name name, const AsnOperand& other) {
        borrow("enc", name, other, "_content");
    }
    void DefineDecContent(Name name, const AsnOperand& other) {
        borrow("dec", name, other, "_content");
    }
    void DefineEnc(Name name, const AsnOperand& other) { borrow("enc", name, other); }
    void DefineDec(Name name, const AsnOperand& other) { borrow("dec", name, other); }
    void DefineComparer(Name name, const AsnOperand& other) { borrow("cmp", name, other); }
    void DefinePrinter(Name name, const AsnOperand& other);
    void DefineFreer(Name name, const AsnOperand& other);

    void DeclareEncContent(const AsnOperand& type);
    void DeclareEnc(const AsnOperand& type);
    void DeclareDecContent(const AsnOperand& type);
    void DeclareDec(const AsnOperand& type, bool hasUnconstrained);
    void DeclarePrinter(Name name);
    void DeclareFreer(Name name);
    void DeclareComparer(Name name);
    void DeclareNodes(Name listType);

    // The type's name is empty for one that maps onto NULL.
    void DeclareEvaluator(Name typeName, Name evaluator);
    void DeclareInitializer(Name name, Name typeName);
    void DeclareValueReference(Name typeName, Name valueName);

private:
    void borrow(Name verb, Name name, const AsnOperand& other, Name ending = {});
};
