// What the generated files need to know of one class. The records of metadata.c, the functions of
// the class's files and the choice of ASN.1 functions all follow from here, so that they agree.
#pragma once

#include "gdmomd/characteristic_map.h"

// The syntax of an attribute, or of an action's information or reply, which may be absent.
class Syntax {
public:
    explicit Syntax(const KdAsn1MdTypeRefBaseC* reference);

    explicit operator bool() const { return assignment_ != nullptr; }

    // Where the type is defined, however it was imported.
    KdAsn1MdTypeRefBaseC* assignment() const { return assignment_; }

    bool isNull() const { return isNull_; }
    bool isList() const { return isList_; }
    bool hasValue() const { return assignment_ && !isNull_; }

    // The C type, after which enc_, dec_, free_ and cmp_ are named;
    // and the type that it finally renames, after which list nodes and alternatives are named.
    std::string name() const;
    std::string underlyingName() const;

private:
    KdAsn1MdTypeRefBaseC* assignment_;
    bool isNull_ = false;
    bool isList_ = false;
};

struct AttributeFacts {
    // The generated code works out the values of objectClass and nameBinding by itself.
    enum class Role { Stored, ObjectClass, NameBinding };

    // The instance has a member of the syntax's type.
    bool hasValue() const { return role == Role::Stored && syntax.hasValue(); }
    bool hasPresentFlag() const {
        return conditional && role != Role::ObjectClass && syntax.hasValue();
    }
    bool isMatched() const;
    bool hasEval() const { return hasValue() && isMatched(); }

    // Managers may add and remove elements.
    bool isModifiedInPlace() const {
        return hasValue() && syntax.isList() && (element->allowAdd || element->allowRemove);
    }

    const KdGdmoSeAttCloseElemC* element;
    std::string name;
    std::string member = {};
    Syntax syntax;
    Role role = Role::Stored;
    bool conditional = false;
    bool isState = false;
    bool isNaming = false; // In some name binding of the class.
    bool hasSet = false;
    // What a set changes goes into the class's attribute value or state change notification.
    bool reportsChanges = false;
};

struct ActionFacts {
    std::string name;
    Syntax info;
    Syntax reply;
};

struct ClassFacts {
    ClassFacts(const KdGdmoMdMocC* subject, bool isAsync);

    // The attribute must be one of the class's.
    const AttributeFacts& factsOf(const KdGdmoMdAttC* attribute) const {
        return attributes[positions_.at(attribute)];
    }

    // Null when there is none.
    const AttributeFacts* find(AttributeFacts::Role role) const;

    // The parameter in which a callback gets the instance.
    const char* instanceRef() const { return async ? "accessRef" : "usrRef"; }

    const KdGdmoMdMocC* moc;
    const KdGdmoSeCharacteristicMapC& map;
    std::string name;
    bool async;
    bool hasBindings;
    bool emitsCreation;
    bool emitsDeletion;
    bool emitsStateChange;
    bool emitsValueChange;
    std::vector<AttributeFacts> attributes;
    std::vector<ActionFacts> actions;

private:
    AttributeFacts describe(const KdGdmoSeAttCloseElemC* element) const;

    std::unordered_map<const KdGdmoMdAttC*, std::size_t> positions_;
};
