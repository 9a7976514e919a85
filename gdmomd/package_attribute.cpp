#include "gdmomd/package_attribute.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdValSpecRefC);
KD_DEFINE_STREAMABLE(KdGdmoMdPkgAttC);

KdGdmoMdValSpecRefC::~KdGdmoMdValSpecRefC() {
    withdraw(this, value_, rule_);
}

void KdGdmoMdValSpecRefC::updateLocations() {
    claim(this, value_, rule_);
}

void KdGdmoMdValSpecRefC::setValue(KdAsn1MdValueRefBaseC* value) {
    KD_ASSERT(form_ == Form::Value);
    value_ = value;
}

void KdGdmoMdValSpecRefC::unReLook() {
    detach(this, value_);
}

void KdGdmoMdValSpecRefC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    print(out, value_);
    print(out, rule_);
}

void KdGdmoMdValSpecRefC::streamObject(KdPStreamC& stream) const {
    stream >> form_;
    if (form_ == Form::Value)
        stream >> value_;
    else if (form_ == Form::DerivationRule)
        stream >> rule_;
}

KdGdmoMdPkgAttC::KdGdmoMdPkgAttC(KdAttRef* attribute, KdGdmoMdPkgPropertyListC properties,
                                 KdParRefs parameters)
    : attribute_(attribute), parameters_(withoutNull(std::move(parameters))) {
    if (properties.valid)
        properties_ = std::move(properties);
}

KdGdmoMdPkgAttC::~KdGdmoMdPkgAttC() {
    withdraw(this, attribute_, parameters_, permittedValues(), requiredValues());
}

void KdGdmoMdPkgAttC::updateLocations() {
    claim(this, attribute_, parameters_, permittedValues(), requiredValues());
    for (KdGdmoMdValSpecRefC* specifier : {defaultValue(), initialValue()})
        if (specifier)
            specifier->updateLocations();
}

bool KdGdmoMdPkgAttC::allowsGet() const {
    return getReplace() == GetReplaceT::Get || getReplace() == GetReplaceT::GetReplace;
}

bool KdGdmoMdPkgAttC::allowsReplace() const {
    return getReplace() == GetReplaceT::Replace || getReplace() == GetReplaceT::GetReplace;
}

bool KdGdmoMdPkgAttC::allowsAdd() const {
    return addRemove() == AddRemoveT::Add || addRemove() == AddRemoveT::AddRemove;
}

bool KdGdmoMdPkgAttC::allowsRemove() const {
    return addRemove() == AddRemoveT::Remove || addRemove() == AddRemoveT::AddRemove;
}

void KdGdmoMdPkgAttC::unReLook() {
    detach(this, properties_.permittedValues);
    detach(this, properties_.requiredValues);
}

// A line is indented when it ends, so the properties stand at the level of the attribute.
void KdGdmoMdPkgAttC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    print(out, attribute_);
    if (replaceWithDefault())
        out << "\nREPLACE-WITH-DEFAULT";
    if (hasDefault())
        out << "\nDEFAULT VALUE " << *defaultValue();
    if (hasInitial())
        out << "\nINITIAL VALUE " << *initialValue();
    if (hasPermitted())
        print(out << "\nPERMITTED VALUES ", permittedValues());
    if (hasRequired())
        print(out << "\nREQUIRED VALUES ", requiredValues());
    switch (getReplace()) {
    case GetReplaceT::None: break;
    case GetReplaceT::Get: out << "\nGET"; break;
    case GetReplaceT::Replace: out << "\nREPLACE"; break;
    case GetReplaceT::GetReplace: out << "\nGET-REPLACE"; break;
    }
    switch (addRemove()) {
    case AddRemoveT::None: break;
    case AddRemoveT::Add: out << " ADD"; break;
    case AddRemoveT::Remove: out << " REMOVE"; break;
    case AddRemoveT::AddRemove: out << " ADD-REMOVE"; break;
    }
    if (setByCreate())
        out << " SET-BY-CREATE";
    printSequence(out, parameters_);
}

void KdGdmoMdPkgAttC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    const KdGdmoMdPkgPropertyListC& list = properties_;
    stream >> attribute_ >> list.replaceWithDefault;
    for (bool present : {hasDefault(), hasInitial(), hasPermitted(), hasRequired()})
        stream >> present;
    stream >> list.setByCreate >> list.getReplace >> list.addRemove >> parameters_;
    stream >> list.defaultValue >> list.initialValue >> list.permittedValues >> list.requiredValues;
}
