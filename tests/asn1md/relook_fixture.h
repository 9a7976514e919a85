// Builds the constructed types and the constraints, and runs the passes as the front end does.
#pragma once

#include "asn1md/resolve/any_resolution.h"
#include "tests/asn1md/builder.h"

namespace test {

// Helpers that set an attribute change the type they are given and return that same object, so
// calls can be nested but a type should not be passed to two of them for different uses.
class RelookTest : public Asn1ModelTest {
protected:
    using Context = KdAsn1MdRelookCtxtC;
    using TagClass = KdAsn1MdTagC::ClassT;
    using TagMode = KdAsn1MdTagC::ExplicitT;

    // Both passes over the current module. True when all went well.
    bool relook() {
        for (KdAsn1MdSymbC* assignment : current->assignments())
            assignment->reLookSymbol();
        // Goes through a copy of the list, so a relook that changes the list cannot upset the
        // loop. Assignments that are not Done after the first pass, such as failed ones, are left
        // alone.
        for (KdAsn1MdSymbC* assignment : KdPtrSetC(Context::Need2ndPassList()))
            if (assignment->state() == RelookState::Done)
                assignment->reLookSymbol();
        // Empties the list so that a later call does not take up these assignments again.
        Context::ResetNeed2ndPass();
        // The status is shared and not reset here: once false, it stays so for later calls until
        // it is set again, as rejection() does.
        return Context::Asn1RelookStatus();
    }

    // The messages of a relook that must fail.
    std::string rejection() {
        // Earlier messages stay in the scope, so the result is cut from this point on.
        const std::size_t before = scope.errors().size();
        EXPECT_FALSE(relook());
        // Leaves the failed assignments behind in the old module, since relook() looks at the
        // current one. The new label is the old one with an x added: A, then Ax, then Axx.
        begin(kdNew<std::string>(current->modId()->label() + "x")->c_str());
        Context::Asn1RelookStatus() = true;
        return scope.errors().substr(before);
    }

    static KdAsn1MdTypeC* sequence(Types components) { return kdNew<KdAsn1MdSeqTypeC>(components); }
    static KdAsn1MdTypeC* set(Types components) { return kdNew<KdAsn1MdSetTypeC>(components); }
    static KdAsn1MdTypeC* choice(Types alternatives) {
        return kdNew<KdAsn1MdChoiceTypeC>(alternatives);
    }
    static KdAsn1MdTypeC* sequenceOf(KdAsn1MdTypeC* element) {
        return kdNew<KdAsn1MdSeqOfTypeC>(element);
    }
    static KdAsn1MdTypeC* setOf(KdAsn1MdTypeC* element) {
        return kdNew<KdAsn1MdSetOfTypeC>(element);
    }
    static KdAsn1MdTypeC* identifier() { return kdNew<KdAsn1MdOidTypeC>(); }
    static KdAsn1MdTypeC* real() { return kdNew<KdAsn1MdRealTypeC>(); }
    // Keeps the notation as text; it gets its meaning from the type it is assigned to when that
    // assignment is relooked.
    static KdAsn1MdValueC* text(std::string notation) {
        return kdNew<KdAsn1MdValueNotationValueC>(notation);
    }
    KdAsn1MdTypeC* componentsOf(const char* name) {
        return kdNew<KdAsn1MdComponentOfTypeC>(typeNamed(name));
    }

    static KdAsn1MdTypeC* optional(const char* name, KdAsn1MdTypeC* type) {
        type->setOptional();
        return named(name, type);
    }

    static KdAsn1MdTypeC* tagged(int number, KdAsn1MdTypeC* type,
                                 TagMode mode = TagMode::Unspecified,
                                 TagClass tagClass = TagClass::Context) {
        type->setTag(kdNew<KdAsn1MdTagC>(kdNew<KdGdmoMdOidElemC>(number), tagClass, mode));
        return type;
    }

    // The constraint class must be named in the call and the rest goes to its constructor:
    // constrained<KdAsn1MdSingleValueSubTypeC>(integer(), number(1)) gives INTEGER (1).
    template <class Constraint>
    static KdAsn1MdTypeC* constrained(KdAsn1MdTypeC* type, auto... parts) {
        type->setSubType(kdNew<Constraint>(parts...));
        return type;
    }

    // The value as it is printed, on one line.
    static std::string shown(const KdAsn1MdValueC* value) {
        // A null pointer gives (none), so a missing value can be compared like any other text.
        std::istringstream printed(value ? kdToText(*value) : "(none)");
        std::string line;
        // Joins the words with single blanks, so a list printed over three lines becomes { 1 }.
        // Runs of blanks inside a quoted string shrink too.
        for (std::string word; printed >> word;)
            line += (line.empty() ? "" : " ") + word;
        return line;
    }
    static std::string shown(const KdAsn1MdValueRefBaseC* assignment) {
        return shown(assignment->boundValue());
    }

    // T0, T1 and so on; the text lasts as long as the model.
    static const char* numbered(const char* stem, int index) {
        return kdNew<std::string>(stem + std::to_string(index))->c_str();
    }
};

} // namespace test
