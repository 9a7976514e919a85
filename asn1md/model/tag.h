// [APPLICATION 3] IMPLICIT
#pragma once

#include "asn1md/model/named_number.h"

class KdAsn1MdTagC final : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    enum class ClassT { Universal = 0, Application = 1, Private = 2, Context = 3 };

    // The relook replaces Unspecified by what the module's default calls for.
    enum class ExplicitT { Implicit = 0, Explicit = 1, Unspecified = 2 };

    explicit KdAsn1MdTagC(KdGdmoMdOidElemC* number = nullptr, ClassT tagClass = ClassT::Context,
                          ExplicitT mode = ExplicitT::Unspecified, KdAsn1MdTypeC* type = nullptr)
        : number_(number), class_(tagClass), mode_(mode), type_(type) {}

    // As written: a number, or a reference that the relook turns into one.
    KdGdmoMdOidElemC* numberElement() const { return number_; }
    int number() const { return number_ ? number_->number() : 0; }

    ClassT tagClass() const { return class_; }
    ExplicitT mode() const { return mode_; }
    void setMode(ExplicitT mode) { mode_ = mode; }

    // The tagged type.
    KdAsn1MdTypeC* type() const { return type_; }
    void setType(KdAsn1MdTypeC* type) { type_ = type; }

    // Gives an APPLICATION number back to the module.
    KdAsn1MdTagC* unReLook();

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdGdmoMdOidElemC* number_;
    ClassT class_;
    ExplicitT mode_;
    KdAsn1MdTypeC* type_;
};
