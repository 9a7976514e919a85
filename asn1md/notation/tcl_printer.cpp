// Values as Tcl lists. Within a constructed value, each is one word: {s {{a 1} {b "text"}}}
#include "asn1md/model/model.h"
#include "asn1md/resolve/type_comparison.h"
#include "kordelix/strings.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

using Context = KdAsn1MdRelookCtxtC;
using Out = KdGdmoMdPrintStrmC;
using Type = KdAsn1MdTypeC;
using Kind = KdAsn1MdValueC::Kind;

constexpr const char* kUnit = "mdvaluetclc";

bool needsOneWord(const Type* context) {
    return context && isConstructed(*context);
}

bool isConverted(Out& out, const Type* type, const KdAsn1MdValueC* value, const Type* context) {
    const auto convert = type ? type->tclStreamOutConverter() : nullptr;
    return convert && value && convert(out, value, context);
}

// A reader would take such a start for digits or a comment, or skip it.
bool hasMisleadingStart(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0b") || text.starts_with('#') ||
           text.find_first_of(kSpaceCharacters) == 0;
}

void printProtected(Out& out, std::string_view text) {
    constexpr std::string_view kSpecial = "\"{}\\[]$";
    if (hasMisleadingStart(text))
        out << '\\';
    for (const char character : text.substr(0, text.find('\0'))) {
        if (kSpecial.find(character) != std::string_view::npos)
            out << '\\';
        out << character;
    }
}

void print(Out& out, const KdAsn1MdIntValueC& value) {
    const KdAsn1MdIntC* holder = value.holder();
    if (!holder)
        return;
    const auto* type = intType(followReferences(value.type()));
    const bool mayHaveName = type && holder->type() == KdAsn1MdIntC::Kind::Number;
    if (const auto* named = mayHaveName ? type->findNumber(holder->number()) : nullptr)
        out << named->ident();
    else
        holder->tclStreamOut(out);
}

void print(Out& out, const KdAsn1MdEnumValueC& value) {
    const auto* type = enumType(followReferences(value.type()));
    if (!value.identifier().empty() || !value.hasNumber())
        out << value.identifier();
    else if (const auto* item = type ? type->findNumber(value.number()) : nullptr)
        out << item->ident();
    else
        out << value.number();
}

void print(Out& out, const KdAsn1MdBitStringValueC& value) {
    if (value.form() == KdAsn1MdBitStringValueC::Form::String) {
        if (value.holder())
            value.holder()->tclStreamOut(out, nullptr);
        return;
    }
    const auto* type = bitStringType(followReferences(value.type()));
    std::string bits(value.valueLength(), '0');
    if (!type || bits.empty())
        return;
    for (const std::string& name : value.bitNames())
        if (const auto* bit = type->findName(name);
            bit && bit->isNumber() && static_cast<std::size_t>(bit->number()) < bits.size())
            bits[bit->number()] = '1';
    out << "0b" << bits;
}

void print(Out& out, const KdGdmoMdOidC& oid) {
    const KdAsn1MdDefBySyntaxC* provider = Context::DefBySyntax();
    const bool mayHaveName = provider && Context::LoadingFinished() && oid.resolved();
    const std::string name = mayHaveName ? provider->templateName(*oid.resolved()) : "";
    if (name.empty())
        oid.tclStreamOut(out);
    else
        out << name;
}

void printField(Out& out, std::string_view name, const KdAsn1MdValueC* value, const Type* context) {
    out << '{' << name << ' ';
    if (value)
        value->tclStreamOut(out, context);
    out << '}';
}

void print(Out& out, const KdAsn1MdListValueC& value) {
    int printed = 0;
    for (const KdAsn1MdValueC* element : value.elements()) {
        out.putListPfx(printed, " ");
        if (recordValue(&value))
            printField(out, element->name(), element, value.type());
        else
            element->tclStreamOut(out, value.type());
    }
}

void print(Out& out, const KdAsn1MdValueNotationValueC& value) {
    if (value.notation() == KdAsn1MdValueNotationValueC::Notation::Ber)
        out << "0x"
            << KdAsn1MdOctetStringC(KdAsn1MdOctetStringC::Format::Hex, value.text()).digits();
    else
        out << value.text();
}

void print(Out& out, const KdAsn1MdAnyValueC& value, const Type* context) {
    const KdAsn1MdValueNotationValueC* first = value.firstRead();
    const bool isEncoded = first && first->notation() == KdAsn1MdValueNotationValueC::Notation::Ber;
    if (const KdAsn1MdValueC* contents = isEncoded ? first : value.contents())
        contents->tclStreamOut(out, context);
}

void print(Out& out, const KdAsn1MdValueRefValueC& value, const Type* context) {
    const KdAsn1MdValueRefBaseC* reference = value.reference();
    if (!reference || (!reference->isMetaVar() && value.state() == RelookState::Done &&
                       isConverted(out, value.type(), value.deReference(), context)))
        return;
    out << *reference;
    const KdAsn1MdDefBySyntaxC* provider = Context::DefBySyntax();
    if (!provider || !oidValue(reference->boundValue()) || !reference->originModId())
        return;
    const std::string nickName =
        provider->qualifierFor(reference->label(), reference->originModId()->label());
    if (!nickName.empty())
        out << '.' << nickName;
}

void printContents(Out& out, const KdAsn1MdValueC* value, const Type* context) {
    switch (value->kind()) {
    case Kind::None: break;
    case Kind::Null: out << "null"; break;
    case Kind::Bool: out << (boolValue(value)->value() ? "true" : "false"); break;
    case Kind::Int: print(out, *intValue(value)); break;
    case Kind::Enum: print(out, *enumValue(value)); break;
    case Kind::BitString: print(out, *bitStringValue(value)); break;
    case Kind::Notation: print(out, *valueNotationValue(value)); break;
    case Kind::Any: print(out, *anyValue(value), context); break;
    case Kind::ValueRef: print(out, *valueRefValue(value), context); break;
    case Kind::Real:
        if (const KdAsn1MdRealC* holder = realValue(value)->holder())
            holder->tclStreamOut(out);
        break;
    case Kind::OctetString:
        if (const KdAsn1MdOctetStringC* holder = octetStringValue(value)->holder())
            holder->tclStreamOut(out, context);
        break;
    case Kind::Oid:
        if (const KdGdmoMdOidC* oid = oidValue(value)->oid())
            print(out, *oid);
        break;
    case Kind::Choice:
        if (const auto* choice = choiceValue(value); !choice->identifier().empty())
            printField(out, choice->identifier(), choice->chosenValue(), value->type());
        break;
    case Kind::Seq:
    case Kind::Set:
    case Kind::SeqOf:
    case Kind::SetOf: print(out, *listValue(value)); break;
    }
}

// A walk in the order of the text, which looks at each value once however often it is named.
class MetaVariableSearch {
public:
    explicit MetaVariableSearch(KdPtrSetC<const KdAsn1MdValueRefBaseC>& found) : found_(found) {}

    void run(const KdAsn1MdValueC& start) {
        for (pending_.push_back({&start, nullptr}); !pending_.empty();) {
            const auto [value, reference] = pending_.back();
            pending_.pop_back();
            if (reference && reference->isMetaVar())
                found_.addLast(reference);
            else if (reference)
                pending_.push_back({reference->boundValue(), nullptr});
            else if (value && seen_.insert(value).second)
                addPartsOf(value);
        }
    }

private:
    void addPartsOf(const KdAsn1MdValueC* value) {
        const auto before = std::ssize(pending_);
        if (const auto* any = anyValue(value))
            pending_.push_back({any->contents(), nullptr});
        if (const auto* choice = choiceValue(value))
            pending_.push_back({choice->chosenValue(), nullptr});
        if (const auto* name = valueRefValue(value))
            pending_.push_back({nullptr, name->reference()});
        if (const auto* list = listValue(value))
            for (const KdAsn1MdValueC* element : list->elements())
                pending_.push_back({element, nullptr});
        if (const auto* oid = oidValue(value); oid && oid->oid())
            for (const KdGdmoMdOidElemC* component : oid->oid()->components())
                pending_.push_back({nullptr, component->reference()});
        std::reverse(pending_.begin() + before, pending_.end());
    }

    KdPtrSetC<const KdAsn1MdValueRefBaseC>& found_;
    std::vector<std::pair<const KdAsn1MdValueC*, const KdAsn1MdValueRefBaseC*>> pending_;
    std::unordered_set<const KdAsn1MdValueC*> seen_;
};

} // namespace

void KdAsn1MdValueC::tclStreamOut(Out& out, const KdAsn1MdTypeC* context) const {
    if (kind_ == Kind::None || (kind_ != Kind::ValueRef && isConverted(out, type_, this, context)))
        return;
    const bool isBraced =
        needsOneWord(context) && (listValue(this) || choiceValue(this) || bitStringValue(this));
    out << (isBraced ? "{" : "");
    printContents(out, this, context);
    out << (isBraced ? "}" : "");
}

std::string KdAsn1MdValueC::tclStreamOutToStr() const {
    std::string text;
    Out out(text);
    tclStreamOut(out, nullptr);
    out.flushBuffer();
    return text;
}

void KdAsn1MdValueC::metaVariables(KdPtrSetC<const KdAsn1MdValueRefBaseC>& found) const {
    MetaVariableSearch(found).run(*this);
}

void KdAsn1MdIntC::tclStreamOut(Out& out) const {
    switch (kind_) {
    case Kind::Unknown: kdAssertFail(kUnit, __LINE__, "KD_FALSE");
    case Kind::Min: out << "min"; break;
    case Kind::Max: out << "max"; break;
    default: textStreamOut(out);
    }
}

void KdAsn1MdRealC::tclStreamOut(Out& out) const {
    const double number = doubleValue();
    if (kind_ == Kind::Min || kind_ == Kind::Max)
        out << (kind_ == Kind::Min ? "min" : "max");
    else if (std::isinf(number))
        out << (number < 0 ? "-infinity" : "+infinity");
    else
        out << number;
}

void KdAsn1MdOctetStringC::tclStreamOut(Out& out, const KdAsn1MdTypeC* context) const {
    if (format_ == Format::Unknown)
        return;
    if (format_ == Format::CString) {
        const char* quote = needsOneWord(context) ? "\"" : "";
        printProtected(out << quote, octets_);
        out << quote;
    } else if (bitLength_ > 0) {
        out << (format_ == Format::Hex ? "0x" : "0b") << digits();
    } else if (needsOneWord(context)) {
        out << "{}";
    }
}
