#include "backend/asn1/asn_h_file.h"

#include "backend/asn1/signatures.h"

namespace {

std::string_view keywordOf(AsnKind kind) {
    if (kind == AsnKind::Choice)
        return "CHOICE";
    return kind == AsnKind::Set || kind == AsnKind::SetOf ? "SET" : "SEQUENCE";
}

} // namespace

void AsnHFile::AddCommentType(Name name) {
    Write(signature::kBanner, "type"_arg = name);
}

void AsnHFile::DefineBasicType(Name name, AsnKind kind) {
    DefineType(name, BkAsnAnalyzer::GetBasicTypeName(kind), false);
}

void AsnHFile::DefineType(Name name, Name typeName, bool isStructTag) {
    Write("typedef ${struct}${type:28}  ${name};\n\n", "struct"_arg = isStructTag ? "struct " : "",
          "type"_arg = typeName, "name"_arg = name);
}

void AsnHFile::DefineConstant(Name name, CodeArgument value) {
    Write("#define ${name} ${value}\n", "name"_arg = name, "value"_arg = value);
}

void AsnHFile::AppendMember(std::string& out, int depth, Name type, Name name, bool isPointer) {
    out.append(depth, '\t');
    if (isPointer)
        appendCodeText(out, "struct ${type:20} *${name};\n", "type"_arg = type, "name"_arg = name);
    else
        appendCodeText(out, "${type:28} ${name};\n", "type"_arg = type, "name"_arg = name);
}

void AsnHFile::AppendMemberPresence(std::string& out, int depth, Name name) {
    out.append(depth, '\t');
    appendCodeText(out, "${type:28} ${name}IsPresent;\n", "type"_arg = "OM_boolean",
                   "name"_arg = name);
}

void AsnHFile::DefineStruct(Name name, AsnKind kind, Name members) {
    Write("typedef struct ${name} {\t\t/*  ${name} ::= ${kind} { */\n${members}} ${name};\n",
          "name"_arg = name, "kind"_arg = keywordOf(kind), "members"_arg = members);
}

void AsnHFile::AppendSelector(std::string& out, Name name, bool isLast) {
    appendCodeText(out, "\t\t${name}${comma}\n", "name"_arg = name,
                   "comma"_arg = isLast ? "" : ",");
}

void AsnHFile::DefineChoice(Name name, Name selectors, Name members) {
    Write(R"(typedef struct ${name} {		/*  ${name} ::= CHOICE { */
	enum {
${selectors}	} choice;

	union ${name}Union {
${members}	} value;
} ${name};
)",
          "name"_arg = name, "selectors"_arg = selectors, "members"_arg = members);
}

void AsnHFile::AppendEnumMember(std::string& out, Name name, int number, bool isLast) {
    appendCodeText(out, "\t${name}=${number}${comma}\n", "name"_arg = name, "number"_arg = number,
                   "comma"_arg = isLast ? "" : ",");
}

void AsnHFile::AppendKnownItem(std::string& out, Name item, bool isFirst) {
    appendCodeText(out, "${or}(number == ${item})", "or"_arg = isFirst ? "" : "\n\t\t|| ",
                   "item"_arg = item);
}

// A number that no item has is no value of the type: its decoders refuse it with known_.
void AsnHFile::DefineEnum(Name name, Name items, Name known) {
    Write(R"(typedef enum ${name} {		/*  ${name} ::= ENUMERATED { */
${items}} ${name};

/* Whether one of the items of ${name} has the number */
static inline OM_boolean known_${name}(OM_enumeration number)
{
	return (${known}) ? OM_TRUE : OM_FALSE;
}

)",
          "name"_arg = name, "items"_arg = items, "known"_arg = known.empty() ? "0" : known);
}

void AsnHFile::ListDeclare(Name name, Name elementType, AsnKind kind, Name declaration) {
    Write(R"(typedef struct ${name}Node {
${element}	struct ${name}Node *next;
	struct ${name}Node *prev;
} ${name}Node;

typedef struct ${name} {	/* ${name} ::= ${kind} OF ${elementType} */
	${name}Node *head;
	${name}Node *tail;
} ${name};
)",
          "name"_arg = name,
          "element"_arg = declaration.empty()
                              ? std::string()
                              : codeText("\t${declaration};\n", "declaration"_arg = declaration),
          "kind"_arg = keywordOf(kind), "elementType"_arg = elementType);
}

void AsnHFile::borrow(Name verb, Name name, const AsnOperand& other, Name ending) {
    Write("#define ${verb}_${name}${ending} ${other}${ending}\n", "verb"_arg = verb,
          "name"_arg = name, "ending"_arg = ending, "other"_arg = other.function(verb));
}

// The library's printers take no indentation, which the macro still uses: a caller may have
// nothing else to use it for.
void AsnHFile::DefinePrinter(Name name, const AsnOperand& other) {
    if (!other.isBasic)
        borrow("print", name, other);
    else if (other.isNull)
        Write("#define print_${name}(f, i) ((void) (i), ${other}(f))\n", "name"_arg = name,
              "other"_arg = other.function("print"));
    else
        Write("#define print_${name}(f, v, i) ((void) (i), ${other}(f, v))\n", "name"_arg = name,
              "other"_arg = other.function("print"));
}

void AsnHFile::DefineFreer(Name name, const AsnOperand& other) {
    if (other.isBasic && other.isNull)
        Write("#define free_${name}(v) ${other}()\n", "name"_arg = name,
              "other"_arg = other.function("free"));
    else
        borrow("free", name, other);
}

void AsnHFile::DeclareEncContent(const AsnOperand& type) {
    Write("extern ${head};\n\n", "head"_arg = signature::encContent(type));
}

void AsnHFile::DeclareEnc(const AsnOperand& type) {
    Write("extern ${head};\n\n", "head"_arg = signature::enc(type));
}

void AsnHFile::DeclareDecContent(const AsnOperand& type) {
    Write("\nextern ${head};\n", "head"_arg = signature::decContent(type));
}

// A type with constraints has a decoder that does not check them too, for substrings.
void AsnHFile::DeclareDec(const AsnOperand& type, bool hasUnconstrained) {
    Write("/* Decoding functions for type ${type} */\n\nextern ${head};\n\n",
          "type"_arg = type.typeName, "head"_arg = signature::dec(type));
    if (hasUnconstrained)
        Write("extern ${head};\n\n", "head"_arg = signature::decUnconstrained(type));
}

void AsnHFile::DeclarePrinter(Name name) {
    Write("/* Printing function for type ${type} */\n\nextern ${head};\n\n", "type"_arg = name,
          "head"_arg = signature::print(name));
}

void AsnHFile::DeclareFreer(Name name) {
    Write("extern ${head};\n", "head"_arg = signature::free(name));
}

void AsnHFile::DeclareComparer(Name name) {
    Write("/* Comparing function for type ${type} */\n\nextern ${head};\n\n", "type"_arg = name,
          "head"_arg = signature::compare(name));
}

void AsnHFile::DeclareNodes(Name listType) {
    Write("extern const ca_ber_nodes_t nodes_${list};\n\n", "list"_arg = listType);
}

void AsnHFile::DeclareEvaluator(Name typeName, Name evaluator) {
    Write("/* Default value for type ${type} */\n\nextern ${head};\n\n", "type"_arg = typeName,
          "head"_arg = signature::filler("set", evaluator, typeName));
}

void AsnHFile::DeclareInitializer(Name name, Name typeName) {
    Write("/* Default initializer for type ${type} */\n\nextern ${head};\n\n", "type"_arg = name,
          "head"_arg = signature::filler("init", name, typeName));
}

void AsnHFile::DeclareValueReference(Name typeName, Name valueName) {
    Write("/* Value initializer for value ${value} */\n\n${head};\n\n", "value"_arg = valueName,
          "head"_arg = signature::filler("put", valueName, typeName));
}
