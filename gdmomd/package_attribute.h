// One entry of a package's ATTRIBUTES, with its property list.
#pragma once

#include "gdmomd/template.h"

// What follows DEFAULT VALUE or INITIAL VALUE.
class KdGdmoMdValSpecRefC : public KdStreamableC {
public:
    KD_STREAMABLE;

    enum class Form { None = 0, Value = 1, DerivationRule = 2 };

    KdGdmoMdValSpecRefC() = default;
    explicit KdGdmoMdValSpecRefC(KdAsn1MdValueRefBaseC* value)
        : form_(Form::Value), value_(value) {}
    explicit KdGdmoMdValSpecRefC(KdBhvRef* rule) : form_(Form::DerivationRule), rule_(rule) {}
    ~KdGdmoMdValSpecRefC() override;

    // The value and the rule are null in each other's form.
    Form form() const { return form_; }
    KdAsn1MdValueRefBaseC* value() const { return value_; }
    void setValue(KdAsn1MdValueRefBaseC* value);
    KdBhvRef* derivationRule() const { return rule_; }

    void unReLook();
    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC& out) const;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kValueSpecifier; }

private:
    Form form_ = Form::None;
    KdAsn1MdValueRefBaseC* value_ = nullptr;
    KdBhvRef* rule_ = nullptr;
};

// A property list as the grammar hands it over, in the order in which it is written.
struct KdGdmoMdPkgPropertyListC {
    enum class GetReplaceT { None = 0, Get = 1, Replace = 2, GetReplace = 3 };
    enum class AddRemoveT { None = 0, Add = 1, Remove = 2, AddRemove = 3 };

    bool replaceWithDefault = false;
    std::unique_ptr<KdGdmoMdValSpecRefC> defaultValue{};
    std::unique_ptr<KdGdmoMdValSpecRefC> initialValue{};
    KdAsn1MdTypeRefBaseC* permittedValues = nullptr;
    KdAsn1MdTypeRefBaseC* requiredValues = nullptr;
    GetReplaceT getReplace = GetReplaceT::None;
    AddRemoveT addRemove = AddRemoveT::None;
    bool setByCreate = false;
    bool valid = true; // An entry takes no property from a list that is not valid.
};

class KdGdmoMdPkgAttC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    using GetReplaceT = KdGdmoMdPkgPropertyListC::GetReplaceT;
    using AddRemoveT = KdGdmoMdPkgPropertyListC::AddRemoveT;

    KdGdmoMdPkgAttC() = default;
    KdGdmoMdPkgAttC(KdAttRef* attribute, KdGdmoMdPkgPropertyListC properties, KdParRefs parameters);
    ~KdGdmoMdPkgAttC() override;

    KdAttRef* attribute() const { return attribute_; }
    const KdParRefs& parameters() const { return parameters_; }

    bool replaceWithDefault() const { return properties_.replaceWithDefault; }
    bool setByCreate() const { return properties_.setByCreate; }
    GetReplaceT getReplace() const { return properties_.getReplace; }
    AddRemoveT addRemove() const { return properties_.addRemove; }

    // GET-REPLACE and ADD-REMOVE allow both of their operations.
    bool allowsGet() const;
    bool allowsReplace() const;
    bool allowsAdd() const;
    bool allowsRemove() const;

    // Null without the property.
    KdGdmoMdValSpecRefC* defaultValue() const { return properties_.defaultValue.get(); }
    KdGdmoMdValSpecRefC* initialValue() const { return properties_.initialValue.get(); }
    KdAsn1MdTypeRefBaseC* permittedValues() const { return properties_.permittedValues; }
    KdAsn1MdTypeRefBaseC* requiredValues() const { return properties_.requiredValues; }
    void setPermittedValues(KdAsn1MdTypeRefBaseC* type) { properties_.permittedValues = type; }
    void setRequiredValues(KdAsn1MdTypeRefBaseC* type) { properties_.requiredValues = type; }

    bool hasDefault() const { return defaultValue(); }
    bool hasInitial() const { return initialValue(); }
    bool hasPermitted() const { return permittedValues(); }
    bool hasRequired() const { return requiredValues(); }

    // Exchanges the two types for unresolved references of their own.
    void unReLook();

    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kPackageAttribute; }

private:
    KdAttRef* attribute_ = nullptr;
    KdGdmoMdPkgPropertyListC properties_;
    KdParRefs parameters_;
};
