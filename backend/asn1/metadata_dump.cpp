#include "backend/asn1/metadata_dump.h"

#include "backend/asn1/containers.h"
#include "backend/code_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

using Assignment = KdAsn1MdTypeRefBaseC;

template <CodeName... Names>
void print(CodeTextOf<Names...> text, const CodeBinding<Names>&... bindings) {
    std::fputs(codeText<Names...>(text, bindings...).c_str(), stdout);
}

std::string address(const void* object) {
    char digits[2 * sizeof object];
    return {
        digits,
        std::to_chars(digits, std::end(digits), reinterpret_cast<std::uintptr_t>(object), 16).ptr};
}

// Empty for a selection and for COMPONENTS OF.
std::string_view kindWord(const AsnType& type) {
    switch (type.kind()) {
    case AsnKind::Oid: return "OBJECT_ID";
    case AsnKind::Choice: return "CHOICE";
    case AsnKind::Any: return "ANY";
    default: return BkAsnAnalyzer::GetAsnTypeName(type.kind());
    }
}

std::string_view contentsAccessor(const AsnType& type) {
    switch (type.kind()) {
    case AsnKind::Seq: return "seq";
    case AsnKind::Set: return "set";
    case AsnKind::SeqOf: return "seqOf";
    case AsnKind::SetOf: return "setOf";
    case AsnKind::Choice: return "choice";
    case AsnKind::TypeRef: return "typeRef";
    default: return {};
    }
}

class StructureDump {
public:
    void dump(const Assignment* assignment) {
        if (!assignment || !visited_.mark(assignment))
            return;
        print(R"(

[${address}] : -----------------------
KdAsn1MdTypeRefBaseC
label() = ${label}
typeObj() = ${type}
)",
              "address"_arg = address(assignment), "label"_arg = assignment->label(),
              "type"_arg = address(assignment->typeObj()));
        dump(assignment->typeObj());
    }

    void dump(const AsnType* type) {
        if (!type || !visited_.mark(type))
            return;
        printType(*type);
        if (typeRefType(type))
            dump(typeRefType(type)->reference());
        if (collectionType(type))
            dump(collectionType(type)->elementType());
        dump(type->typeReference());
        if (structuredType(type))
            dumpMembers(*type);
    }

private:
    // The kind, the name (not for a kind without a word of its own), the links and the tag.
    static void printType(const AsnType& type) {
        const std::string_view kind = kindWord(type);
        std::string contents;
        if (const std::string_view accessor = contentsAccessor(type); !accessor.empty())
            contents = codeText("${kind}TypeContents() = ${contents}\n", "kind"_arg = accessor,
                                "contents"_arg = address(type.typeContents()));
        if (recordType(&type))
            appendCodeText(contents, "normalisedContents() = ${list}\n",
                           "list"_arg = address(&BkAsnAnalyzer::Members(type)));
        print(R"(

[${address}] : ${kind} -----------------------
${name}typeReference() = ${assignment}
typeContents() = ${contents}
${extra}tagList() = {
${tag} }
)",
              "address"_arg = address(&type), "kind"_arg = kind.empty() ? "OTHER TYPE" : kind,
              "name"_arg = kind.empty() ? std::string()
                                        : codeText("name() = ${name}\n", "name"_arg = type.name()),
              "assignment"_arg = address(type.typeReference()),
              "contents"_arg = address(type.typeContents()), "extra"_arg = contents,
              "tag"_arg = tagLine(type.tag()));
    }

    // Empty without a tag.
    static std::string tagLine(const KdAsn1MdTagC* tag) {
        using Mode = KdAsn1MdTagC::ExplicitT;
        constexpr std::string_view kClasses[] = {"UNIVERSAL ", "APPLICATION ", "PRIVATE ", "\t"};
        constexpr std::string_view kModes[] = {"IMPLICIT", "EXPLICIT", "UNKNOWN"};
        if (!tag)
            return {};
        return codeText("\t\t\t[${class}${mode} (${implicit}isImp) (${explicit}isExp) ${number}]\n",
                        "class"_arg = kClasses[static_cast<int>(tag->tagClass())],
                        "mode"_arg = kModes[static_cast<int>(tag->mode())],
                        "implicit"_arg = tag->mode() == Mode::Implicit ? "" : "!",
                        "explicit"_arg = tag->mode() == Mode::Explicit ? "" : "!",
                        "number"_arg = tag->number());
    }

    void dumpMembers(const AsnType& type) {
        print("Elements = {");
        for (const AsnType* member : BkAsnAnalyzer::Members(type))
            print("${address} ", "address"_arg = address(member));
        print("}\n");
        for (const AsnType* member : BkAsnAnalyzer::Members(type))
            dump(member);
    }

    BkMarker<const void> visited_;
};

class FunctionListing {
public:
    enum class Mode { Call, Definition };

    void PrintFunction(const Assignment& assignment, Mode mode) {
        if (!enter(assignment, mode))
            return;
        PrintFunction(*assignment.typeObj(), Mode::Definition);
        if (mode == Mode::Call)
            return print("${label}_${address}();\n", "label"_arg = assignment.label(),
                         "address"_arg = address(&assignment));
        print("${label}_${address}() {\n", "label"_arg = assignment.label(),
              "address"_arg = address(&assignment));
        PrintFunction(*assignment.typeObj(), Mode::Call);
        print("}\n\n");
    }

    void PrintFunction(const AsnType& type, Mode mode) {
        if (!enter(type, mode) || kindWord(type).empty())
            return;
        if (BkAsnAnalyzer::isBasic(type.kind())) {
            if (mode == Mode::Call)
                print("\t${type}();\n", "type"_arg = BkAsnAnalyzer::GetTypeName(type));
            return;
        }
        const std::string_view word = typeRefType(&type) ? "TREF" : kindWord(type);
        PrintSubFunctions(type, Mode::Definition);
        if (mode == Mode::Call)
            return print("\t${kind}_${address}();\n", "kind"_arg = word,
                         "address"_arg = address(&type));
        print("${kind}_${address}() {\n", "kind"_arg = word, "address"_arg = address(&type));
        PrintSubFunctions(type, Mode::Call);
        if (typeRefType(&type) && type.typeReference())
            PrintFunction(*type.typeReference(), Mode::Call);
        else if (typeRefType(&type))
            print("TREF_TypeReferenceIsNull();\n");
        print("}\n\n");
    }

private:
    bool enter(const KdGdmoMdPrintableC& object, Mode mode) {
        return PrintMarker.mark(&object) || mode == Mode::Call;
    }

    void PrintSubFunctions(const AsnType& type, Mode mode) {
        if (typeRefType(&type))
            PrintFunction(*typeRefType(&type)->reference(), mode);
        else if (collectionType(&type))
            PrintFunction(*collectionType(&type)->elementType(), mode);
        else
            for (const AsnType* component : structuredType(&type)->components())
                PrintFunction(*component, mode);
    }

    BkMarker<const KdGdmoMdPrintableC> PrintMarker;
};

} // namespace

void BkAsnMetadata::PrintAsnTypeStructure(const BkAsnGenerator::Syntaxes& assignments) {
    StructureDump structure;
    for (const Assignment* assignment : assignments)
        structure.dump(assignment->typeObj());
}

void BkAsnMetadata::PrintFunctions(const AsnTypes& types) {
    FunctionListing& listing = kdModelState<FunctionListing>();
    for (const AsnType* type : types) {
        if (type->typeReference())
            listing.PrintFunction(*type->typeReference(), FunctionListing::Mode::Definition);
        listing.PrintFunction(*type, FunctionListing::Mode::Definition);
    }
}
