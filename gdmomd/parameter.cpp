#include "gdmomd/parameter.h"

#include "gdmomd/attribute.h"
#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdParCxtKeyC);
KD_DEFINE_STREAMABLE(KdGdmoMdParC);

namespace {

const char* wordOf(KdGdmoMdParC::ContextOptionT option) {
    using enum KdGdmoMdParC::ContextOptionT;
    switch (option) {
    case ActionInfo: return "ACTION-INFO";
    case ActionReply: return "ACTION-REPLY";
    case EventInfo: return "EVENT-INFO";
    case EventReply: return "EVENT-REPLY";
    case SpecificError: return "SPECIFIC-ERROR";
    }
    return "<unknown option>";
}

} // namespace

KdGdmoMdParCxtKeyC::~KdGdmoMdParCxtKeyC() {
    withdraw(this, type_);
}

void KdGdmoMdParCxtKeyC::updateLocations() {
    claim(this, type_);
}

void KdGdmoMdParCxtKeyC::unReLook() {
    detach(this, type_);
}

void KdGdmoMdParCxtKeyC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    print(out, type_);
    out << '.' << fieldName_;
}

void KdGdmoMdParCxtKeyC::streamObject(KdPStreamC& stream) const {
    stream >> type_ >> fieldName_;
}

KdGdmoMdParC::KdGdmoMdParC(std::string_view label, Context context, Syntax syntax,
                           KdBhvRefs behaviours, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own),
      behaviours_(withoutNull(std::move(behaviours))) {
    if (const auto* option = std::get_if<ContextOptionT>(&context)) {
        contextForm_ = ContextForm::Keyword;
        contextOption_ = *option;
    } else {
        contextForm_ = ContextForm::Key;
        contextKey_ = std::move(std::get<std::unique_ptr<KdGdmoMdParCxtKeyC>>(context));
    }
    if (const auto* attribute = std::get_if<KdAttRef*>(&syntax)) {
        syntaxForm_ = SyntaxForm::Attribute;
        attribute_ = *attribute;
    } else {
        syntaxForm_ = SyntaxForm::Type;
        syntax_ = std::get<KdAsn1MdTypeRefBaseC*>(syntax);
    }
}

KdGdmoMdParC::~KdGdmoMdParC() {
    withdraw(this, syntax_, attribute_, behaviours_);
}

void KdGdmoMdParC::updateLocations() {
    if (contextKey_)
        contextKey_->updateLocations();
    claim(this, syntax_, attribute_, behaviours_);
}

void KdGdmoMdParC::setSyntax(KdAsn1MdTypeRefBaseC* type) {
    KD_ASSERT(syntaxForm_ == SyntaxForm::Type);
    syntax_ = type;
}

KdAsn1MdTypeRefBaseC* KdGdmoMdParC::actualAsn1Type() const {
    const KdGdmoMdAttC* attribute = kdTemplateOf(attribute_);
    return attribute ? attribute->actualAsn1Type() : syntax_;
}

void KdGdmoMdParC::unReLook() {
    detach(this, syntax_);
}

void KdGdmoMdParC::printContext(KdGdmoMdPrintStrmC& out) const {
    out << "CONTEXT\n";
    const KdGdmoMdPrintStrmC::Indent indent(out);
    if (contextForm_ == ContextForm::Keyword)
        out << wordOf(contextOption_);
    else if (contextForm_ != ContextForm::Key)
        out << "<unknown context>";
    else if (contextKey_)
        out << *contextKey_;
    out << ";\n";
}

void KdGdmoMdParC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "PARAMETER");
    printContext(out);
    if (syntaxForm_ == SyntaxForm::Type)
        printClause(out, "WITH SYNTAX", syntax_);
    else if (syntaxForm_ == SyntaxForm::Attribute)
        printClause(out, "ATTRIBUTE", attribute_);
    else
        out << "<unknown syntax/attribute>;\n";
    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    printTrailer(out);
}

void KdGdmoMdParC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> contextForm_;
    switch (contextForm_) {
    case ContextForm::None: break;
    case ContextForm::Keyword: stream >> contextOption_; break;
    case ContextForm::Key: stream >> contextKey_; break;
    default: KD_SOFT_ERROR();
    }
    stream >> syntaxForm_;
    switch (syntaxForm_) {
    case SyntaxForm::None: break;
    case SyntaxForm::Type: stream >> syntax_; break;
    case SyntaxForm::Attribute: stream >> attribute_; break;
    default: KD_SOFT_ERROR();
    }
    stream >> behaviours_;
}
