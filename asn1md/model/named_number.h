// A number, or a reference to an INTEGER value, with an optional name: iso(1), 250, high(limit)
#pragma once

#include "asn1md/model/node.h"

class KdGdmoMdNamedNbElemC : public KdAsn1MdNode<KdGdmoMdPrintableC> {
public:
    KD_STREAMABLE;

    enum class NamedNbElemT { None = 0, Reference = 1, Number = 2 };
    using Kind = NamedNbElemT;

    static constexpr int kStreamKind = 5;

    // The element becomes the holder of an unresolved reference's location.
    KdGdmoMdNamedNbElemC() = default;
    explicit KdGdmoMdNamedNbElemC(int number) : KdGdmoMdNamedNbElemC({}, number) {}
    explicit KdGdmoMdNamedNbElemC(KdAsn1MdValueRefBaseC* reference)
        : KdGdmoMdNamedNbElemC({}, reference) {}
    KdGdmoMdNamedNbElemC(std::string_view ident, int number)
        : ident_(ident), kind_(Kind::Number), number_(number) {}
    KdGdmoMdNamedNbElemC(std::string_view ident, KdAsn1MdValueRefBaseC* reference);
    KdGdmoMdNamedNbElemC(const KdGdmoMdNamedNbElemC&) = delete;
    KdGdmoMdNamedNbElemC& operator=(const KdGdmoMdNamedNbElemC&) = delete;
    ~KdGdmoMdNamedNbElemC() override;

    const std::string& ident() const { return ident_; }
    void setIdent(std::string_view ident) { ident_ = ident; }

    // The number is 0, and the reference null, in an element of another kind.
    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Number; }
    int number() const { return number_; }
    KdAsn1MdValueRefBaseC* reference() const { return reference_; }

    // Neither touches the previous reference.
    void setNumType(int number);
    void setRefType(KdAsn1MdValueRefBaseC* reference);

    // The reference was written as Module.name.
    bool isExternal() const { return external_; }
    void setExternal(bool on = true) { external_ = on; }

    // Becomes the holder of the reference's newest location that has none.
    void updateLocations();

    // Trades a resolved reference for an unresolved one.
    void unReLook();

    // With derefFlag, a reference to a number gives way to the number.
    KdGdmoMdNamedNbElemC* deepCopy(bool derefFlag) const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void tclStreamOut(KdGdmoMdPrintStrmC& out) const;
    int streamKind() const override { return kStreamKind; }
    void streamObject(KdPStreamC& stream) const override;

private:
    std::string ident_;
    Kind kind_ = Kind::None;
    int number_ = 0;
    KdAsn1MdValueRefBaseC* reference_ = nullptr;
    bool external_ = false;
};

// In the list of an INTEGER, ENUMERATED or BIT STRING type.
class KdAsn1MdSigNamedNbElemC final : public KdGdmoMdNamedNbElemC {
public:
    KD_STREAMABLE;

    using KdGdmoMdNamedNbElemC::KdGdmoMdNamedNbElemC;
    KdAsn1MdSigNamedNbElemC() = default;
    KdAsn1MdSigNamedNbElemC(int magnitude, bool negative)
        : KdGdmoMdNamedNbElemC(negative ? -magnitude : magnitude) {}

    KdAsn1MdSigNamedNbElemC* deepCopy(bool derefFlag) const;
};

// A component of an object identifier, or the number of a tag.
class KdGdmoMdOidElemC final : public KdGdmoMdNamedNbElemC {
public:
    KD_STREAMABLE;

    using KdGdmoMdNamedNbElemC::KdGdmoMdNamedNbElemC;

    // A name written alone, which stands for an arc of that name where X.660 names one, and is a
    // value reference anywhere else: { itu-t recommendation m } but { myBase 5 }.
    bool isNameForm() const { return nameForm_; }
    void setNameForm() { nameForm_ = true; }

    // With derefFlag, a reference to an object identifier gives way to all of its components, and
    // a reference to a value that is neither that nor an INTEGER to nothing.
    KdPMListC<KdGdmoMdOidElemC> deepCopy(bool derefFlag, bool withoutType) const;

private:
    bool nameForm_ = false;
};
