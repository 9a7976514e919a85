// The fragments that several generators use.
#include "backend/asn1/asn_c_file.h"

#include "backend/unused_names.h"

#include "backend/asn1/signatures.h"

#include <algorithm>

namespace {

// The array is indexed by the enumerator, so its entries must keep the order Only, First, Second.
std::string_view digitOf(AsnCFile::Side side) {
    constexpr std::string_view kDigits[] = {"", "1", "2"};
    return kDigits[static_cast<int>(side)];
}

} // namespace

std::string AsnCFile::Place(const AsnOperand& operand, Side side) const {
    std::string place;
    appendPlace(place, operand, side);
    return place;
}

std::string AsnCFile::Parameter(const AsnOperand& operand, Side side) const {
    std::string parameter;
    appendParameter(parameter, operand, side);
    return parameter;
}

// An operand without a value yields nothing, not even the separator, so the arguments that follow
// it still form a valid list.
std::string AsnCFile::Argument(const AsnOperand& operand, Name separator, Side side) const {
    std::string argument;
    if (!operand.isNull) {
        appendParameter(argument, operand, side);
        argument += separator;
    }
    return argument;
}

// The same in a buffer of the writer's, which holds it until the next call.
AsnCFile::Name AsnCFile::argumentAtHand(const AsnOperand& operand, Name separator) {
    argument_.clear();
    if (!operand.isNull) {
        appendParameter(argument_, operand, Side::Only);
        argument_ += separator;
    }
    return argument_;
}

// Piece by piece: these are written for every member that a function touches.
void AsnCFile::appendPlace(std::string& out, const AsnOperand& operand, Side side) const {
    // Gives *value for the function's own value, item->elt in a list's loop, and
    // value1->value.name for an alternative on the first side. In a list the member's name is not
    // used.
    if (!operand.member) {
        out.append("*value").append(digitOf(side));
    } else if (inList) {
        out.append("item").append(digitOf(side)).append("->elt");
    } else {
        out.append("value").append(digitOf(side)).append("->");
        if (inCase)
            out += "value.";
        out += *operand.member;
    }
}

// A pointer member is an address already, so it goes as value->next; one held by value goes as
// &(value->next). The function's own value is a parameter, hence plain value.
void AsnCFile::appendParameter(std::string& out, const AsnOperand& operand, Side side) const {
    if (!operand.member) {
        out.append("value").append(digitOf(side));
    } else if (operand.isPointer) {
        appendPlace(out, operand, side);
    } else {
        out += "&(";
        appendPlace(out, operand, side);
        out += ')';
    }
}

void AsnCFile::AddCommentType(Name name) {
    Write(signature::kBanner, "type"_arg = name);
}

void AsnCFile::AddMemberComment(Name member) {
    AddComment("Member ", member);
}

// Clearing the needs keeps those of the last function from declaring locals in this one.
void AsnCFile::beginFunction(Locals locals) {
    BeginFunction();
    locals_ = locals;
    needed_ = 0;
}

void AsnCFile::StartFunction(Name head) {
    beginFunction(Locals::None);
    Write("${head}\n{\n", "head"_arg = head);
    ++indentLevel;
}

void AsnCFile::CloseBrace() {
    --indentLevel;
    WriteLines("}\n");
}

void AsnCFile::TestSuccessResult() {
    WriteLines("\nif (result == OM_SUCCESS) {\n");
    ++indentLevel;
}

void AsnCFile::StartSwitch() {
    WriteLines("switch(value->choice) {\n\n");
    ++indentLevel;
}

// A label without a block falls through to the next, so several can share one. The last must open
// it, because TerminateCase writes one closing brace in any case.
void AsnCFile::StartCase(Name label, bool openBlock) {
    WriteLines("case ${label} :${brace}\n", "label"_arg = label,
               "brace"_arg = openBlock ? " {" : "");
    indentLevel += openBlock;
    inCase = true;
}

void AsnCFile::TerminateCase(bool addBreak) {
    if (addBreak)
        WriteLines("break;\n");
    inCase = false;
    CloseBrace();
    NewLine();
}

void AsnCFile::StartOptional(Name member, Side side) {
    WriteLines("if (value${side}->${member}IsPresent == OM_TRUE) {\n", "side"_arg = digitOf(side),
               "member"_arg = member);
    ++indentLevel;
}

namespace {

// A new node at the end of the list.
constexpr CodeText<"list"> kNewItem = R"(if (result == OM_SUCCESS) {
	if ((item = ca_ber_newItem(${list}Node)) == NULL)
		result = OM_MEMORY_INSUFFICIENT;
	else {
		item->prev = value->tail;
		item->next = NULL;
		if (value->head == NULL)
			value->head = item;
		else
			value->tail->next = item;
		value->tail = item;
	}
}
)";

} // namespace

// The text relies on result, item and value in the function around it. When there is no memory the
// list stays as it was, and result stops the steps that test it.
std::string AsnCFile::NewItem(Name listType, int depth) {
    return Indented(codeText(kNewItem, "list"_arg = listType), depth);
}

std::string AsnCFile::Indented(std::string_view text, int depth) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t start = 0, end; start < text.size(); start = end) {
        // Copes with a last line that has no newline, where find gives npos: in "a\n\nb" the lines
        // end at 2, 3 and 4, and depth 1 puts tabs before a and b only. An empty text never gets
        // here, so size() - 1 cannot wrap around.
        end = std::min(text.find('\n', start), text.size() - 1) + 1;
        if (text[start] != '\n')
            out += Tabs(depth);
        out.append(text, start, end - start);
    }
    return out;
}

void AsnCFile::CreateNewItem(Name listType) {
    WriteLines(kNewItem, "list"_arg = listType);
}

// The locals of a content function, and the mark of its unused parameter.
void AsnCFile::EndOfFunction(std::string& text, std::size_t start) {
    std::string lines;
    const auto declare = [&](Unused name, std::string_view line) {
        if (needed_ & name)
            lines += line;
    };
    const bool hasParts = !(needed_ & kNoParts);
    if (locals_ == Locals::Encoder) {
        lines = "\tOM_return_code result = OM_SUCCESS;\n";
        if (hasParts)
            lines += "\tint subContLen = 0;\n";
        declare(kLenLen, "\tint lenLen = 0;\n");
        lines += "\tca_buff_t stb, *subTagBuffer = &stb;\n";
        // Needs of 4 and 8 make 12 and share one line; with just one of them, the branch below
        // declares that one alone.
        if ((needed_ & (kSubTagLen | kSubTagForm)) == (kSubTagLen | kSubTagForm))
            lines += "\tint subTagLen = 0, subTagForm = 0;\n";
        else {
            declare(kSubTagLen, "\tint subTagLen = 0;\n");
            declare(kSubTagForm, "\tint subTagForm = 0;\n");
        }
        if (!hasParts)
            lines += "\t(void) value;\n";
    } else if (locals_ == Locals::Decoder) {
        lines = "\tOM_return_code result = OM_SUCCESS;\n\tint subContLen = 0;\n";
        declare(kLenLen, "\tint lenLen = 0;\n");
        lines += hasParts ? "\tint subDecLen = 0;\n" : "";
        declare(kTagLen, "\tint tagLen = 0;\n");
        // The marks follow the declarations, since C before C99 allows no declaration after a
        // statement in a block.
        if (!hasParts)
            lines += "\t(void) value;\n";
        if (!(needed_ & kTagIsExplicit))
            lines += "\t(void) tagIsExplicit;\n";
    } else {
        // Only a filler has its text searched for unused names; a function begun with Locals::None
        // stays as written.
        if (locals_ == Locals::Filler)
            markUnusedNames(text, start);
        return;
    }
    // Inserted this late because needed_ is complete only once the body is written. localsAt_
    // counts from the function's start, hence the sum.
    text.insert(start + localsAt_, lines);
}
