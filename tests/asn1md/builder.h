// Builds pieces of the ASN.1 model as the grammar would. Everything stands on line 1 of "m".
#pragma once

#include "asn1md/model/model.h"
#include "tests/support/model_scope.h"

#include <gmock/gmock.h>

namespace test {

// A fixture whose helpers share one current module. A call to begin switches it, and the
// references and assignments made afterwards take its id, so a test with several modules must
// begin each before filling it.
class Asn1ModelTest : public testing::Test {
protected:
    using Types = KdPMListC<KdAsn1MdTypeC>;
    using Values = KdPMListC<KdAsn1MdValueC>;
    using Numbers = KdPMListC<KdAsn1MdSigNamedNbElemC>;
    using Clause = KdAsn1MdModC::ClauseStatus;

    // A test starts inside module M, so define works without a begin of its own.
    Asn1ModelTest() { begin("M"); }

    static KdGdmoMdLocationC* here() { return kdLocation("m", 1); }
    static KdAsn1MdSymbTabC& table() { return KdAsn1MdSymbC::SymbTab(); }

    // The line of an error that stands here().
    static std::string error(const std::string& text) {
        return "\"m\", line 1:Error: " + text + '\n';
    }

    KdAsn1MdModIdC* moduleId(const char* name, KdGdmoMdOidC* oid = nullptr) {
        return kdNew<KdAsn1MdModIdC>(name, document, here(), oid);
    }

    // The new module becomes the current one.
    KdAsn1MdModC* begin(KdAsn1MdModIdC* id, Clause exports = Clause::Absent) {
        return current = kdNew<KdAsn1MdModC>(KdAsn1MdModC::Symbols(), KdAsn1MdModC::Symbols(),
                                             KdAsn1MdModC::ModuleTagDefaultT::Implicit,
                                             KdAsn1MdModC::ModuleStatusT::Parsed, exports,
                                             Clause::List, id);
    }
    KdAsn1MdModC* begin(const char* name, Clause exports = Clause::Absent) {
        return begin(moduleId(name), exports);
    }

    KdAsn1MdTypeRefBaseC* define(const char* name, KdAsn1MdTypeC* type) {
        return enter(kdNew<KdAsn1MdTypeRefBaseC>(name, current->modId(), here(), nullptr, type));
    }
    KdAsn1MdValueRefBaseC* define(const char* name, KdAsn1MdTypeC* type, KdAsn1MdValueC* value) {
        return enter(
            kdNew<KdAsn1MdValueRefBaseC>(name, current->modId(), here(), nullptr, value, type));
    }

    template <class Reference = KdAsn1MdTypeRefBaseC>
    void addImport(const char* name, KdAsn1MdModIdC* from) {
        // The reference takes the id of `from`, not of the current module, and is marked as
        // imported before the current module receives it. Unlike define, this does not go through
        // enter, so it makes no addSymb call itself.
        auto* reference = kdNew<Reference>(name, from, here());
        reference->setImported();
        current->addImport(reference);
    }

    // A non-null origin goes to the reference and also makes the second argument of the type true;
    // the reference still takes the current module's id.
    KdAsn1MdTypeRefTypeC* typeNamed(const char* name, KdAsn1MdModIdC* origin = nullptr) {
        return kdNew<KdAsn1MdTypeRefTypeC>(
            kdNew<KdAsn1MdTypeRefBaseC>(name, current->modId(), here(), origin), origin != nullptr);
    }
    KdAsn1MdValueRefBaseC* valueName(const char* name) {
        return kdNew<KdAsn1MdValueRefBaseC>(name, current->modId(), here());
    }
    KdAsn1MdValueRefValueC* valueNamed(const char* name) {
        return kdNew<KdAsn1MdValueRefValueC>(valueName(name));
    }

    // Binds one reference, and nothing else.
    static KdAsn1MdTypeRefTypeC* bound(KdAsn1MdTypeRefTypeC* type) {
        // The result of resolve is stored in the object that came in, and that object is returned,
        // so the call can wrap another: bound(typeNamed("T")).
        type->setReference(type->reference()->resolve(nullptr));
        return type;
    }
    static KdAsn1MdValueRefValueC* bound(KdAsn1MdValueRefValueC* value) {
        value->setValue(value->reference()->resolve(nullptr));
        return value;
    }

    static KdAsn1MdIntTypeC* integer() { return kdNew<KdAsn1MdIntTypeC>(); }
    static KdAsn1MdBoolTypeC* boolean() { return kdNew<KdAsn1MdBoolTypeC>(); }
    static KdAsn1MdIntValueC* number(auto contents) {
        return kdNew<KdAsn1MdIntValueC>(kdNew<KdAsn1MdIntC>(contents));
    }
    static KdAsn1MdSigNamedNbElemC* item(const char* name, int value) {
        return kdNew<KdAsn1MdSigNamedNbElemC>(name, value);
    }

    static KdGdmoMdOidC* oid(std::initializer_list<int> arcs) {
        auto* notation = kdNew<KdGdmoMdOidC>();
        // Arcs keep their order: oid({1, 3, 6}) appends 1, then 3, then 6.
        for (const int arc : arcs)
            notation->components().addLast(kdNew<KdGdmoMdOidElemC>(arc));
        return notation;
    }

    // Returns the object under its own type, so that a name can be set in the middle of an
    // expression that builds something larger.
    template <class T>
    static T* named(const char* name, T* object) {
        object->setName(name);
        return object;
    }

    // Must stay ahead of `document`: members are initialised in the order of their declaration, so
    // the scope exists before the first kdNew of the fixture runs, and it is the last of them to
    // end.
    ModelScope scope;
    KdAsn1MdDocIdC* document = kdNew<KdAsn1MdDocIdC>("doc", here());
    KdAsn1MdModC* current = nullptr;

private:
    template <class Assignment>
    Assignment* enter(Assignment* assignment) {
        // A module without an export clause exports everything it defines. In one begun with
        // another status, assignments are set as not exported, even when the clause would name
        // them.
        assignment->setExported(current->exportStatus() == Clause::Absent);
        current->addAssignment(assignment);
        table().addSymb(assignment);
        return assignment;
    }
};

} // namespace test
