// The PARAMETER template.
#pragma once

#include "gdmomd/template.h"

#include <variant>

// CONTEXT Module.Type.field
class KdGdmoMdParCxtKeyC : public KdStreamableC {
public:
    KD_STREAMABLE;

    explicit KdGdmoMdParCxtKeyC(KdAsn1MdTypeRefBaseC* type = nullptr,
                                std::string_view fieldName = {})
        : type_(type), fieldName_(fieldName) {}
    ~KdGdmoMdParCxtKeyC() override;

    KdAsn1MdTypeRefBaseC* type() const { return type_; }
    void setType(KdAsn1MdTypeRefBaseC* type) { type_ = type; }
    const std::string& fieldName() const { return fieldName_; }

    void unReLook();
    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC& out) const;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kContextKey; }

private:
    KdAsn1MdTypeRefBaseC* type_;
    std::string fieldName_;
};

class KdGdmoMdParC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdParRef;

    enum class ContextForm { None = 0, Keyword = 1, Key = 2 };
    enum class SyntaxForm { None = 0, Type = 1, Attribute = 2 };
    enum class ContextOptionT {
        ActionInfo = 0,
        ActionReply = 1,
        EventInfo = 2,
        EventReply = 3,
        SpecificError = 4,
    };

    using Context = std::variant<ContextOptionT, std::unique_ptr<KdGdmoMdParCxtKeyC>>;
    using Syntax = std::variant<KdAsn1MdTypeRefBaseC*, KdAttRef*>;

    KdGdmoMdParC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdParC(std::string_view label, Context context, Syntax syntax, KdBhvRefs behaviours,
                 KdGdmoMdOidC* oid, Ref* own = nullptr);
    ~KdGdmoMdParC() override;

    // The option has a meaning only in the form Keyword; the key is null in any form but Key.
    ContextForm contextForm() const { return contextForm_; }
    ContextOptionT contextOption() const { return contextOption_; }
    KdGdmoMdParCxtKeyC* contextKey() const { return contextKey_.get(); }

    // WITH SYNTAX and ATTRIBUTE: each is null in the other form.
    SyntaxForm syntaxForm() const { return syntaxForm_; }
    KdAsn1MdTypeRefBaseC* syntax() const { return syntax_; }
    void setSyntax(KdAsn1MdTypeRefBaseC* type);
    KdAttRef* attribute() const { return attribute_; }

    // The parameter's own syntax or that of its attribute; may be null.
    KdAsn1MdTypeRefBaseC* actualAsn1Type() const;

    const KdBhvRefs& behaviours() const { return behaviours_; }

    // Exchanges the syntax, but not the key's type, for an unresolved reference of its own.
    void unReLook();

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kParameter; }

private:
    void printContext(KdGdmoMdPrintStrmC& out) const;

    ContextForm contextForm_ = ContextForm::None;
    ContextOptionT contextOption_ = ContextOptionT::ActionInfo;
    std::unique_ptr<KdGdmoMdParCxtKeyC> contextKey_;
    SyntaxForm syntaxForm_ = SyntaxForm::None;
    KdAsn1MdTypeRefBaseC* syntax_ = nullptr;
    KdAttRef* attribute_ = nullptr;
    KdBhvRefs behaviours_;
};
