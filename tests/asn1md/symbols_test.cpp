/*
 * Checks how names are entered in the symbol table, found from a module, imported, compared,
 * invalidated and removed. A test fills modules through the builder, where begin() changes the
 * current module and define() enters into it, then binds references and looks at the entry found
 * and at the collected messages. Lookups start from the current module, so the order of the
 * begin() calls matters. The status flags belong to the whole run and are checked beside the
 * messages.
 */
#include "tests/asn1md/builder.h"

using testing::HasSubstr;
using Context = KdAsn1MdRelookCtxtC;

namespace {

class Symbols : public test::Asn1ModelTest {
protected:
    // All aliases are made before any import is resolved. An import may lead through another
    // module in the list, whose own aliases must exist by then, whatever the order of the list.
    static void link(std::initializer_list<KdAsn1MdModC*> modules) {
        for (KdAsn1MdModC* module : modules)
            module->createExternalReferencesAliases();
        for (KdAsn1MdModC* module : modules)
            module->resolveExternalReferences();
    }
};

TEST_F(Symbols, ANameIsDefinedOncePerModuleAndPredefinedNamesAreReserved) {
    // The module without a name holds the predefined types, which the later definitions of
    // GraphicString are measured against.
    begin(kdNew<KdAsn1MdModIdC>());
    define("GraphicString", kdNew<KdAsn1MdOctetStringTypeC>());
    begin("A");
    define("T", integer());
    begin("B");
    // The same name in another module is no conflict.
    define("T", integer());
    EXPECT_EQ(scope.errors(), "");

    define("T", integer());
    define("T", boolean());
    // As an octet string this agrees with the predefined type. The boolean after it is wrong twice
    // over: it is the second definition in B and it differs from the predefined type.
    define("GraphicString", kdNew<KdAsn1MdOctetStringTypeC>());
    define("GraphicString", boolean());
    // The two definitions of T at one place give one message.
    EXPECT_EQ(scope.errors(),
              error("Double definition of `T'.") + error("Double definition of `GraphicString'.") +
                  error("Type inconsistency of `GraphicString'. Maybe already reserved in USEFUL "
                        "mib."));
}

TEST_F(Symbols, ARedefinedArcNameIsEnteredButThePredefinedOneWins) {
    kdMsg().warningLevel = 1;
    // Enters the predefined arc names, so that iso exists before the module defines its own.
    table().initialise();
    EXPECT_TRUE(define("iso", integer(), valueNamed("other"))->inTable());
    // The result is the predefined arc 1 and not the value named other, although the new entry is
    // in the table.
    EXPECT_EQ(kdToText(*valueName("iso")->resolve(nullptr)->valueObj()), "1");
    // The choice is announced in the general output and not as an error.
    EXPECT_THAT(scope.output(), HasSubstr("Symbol `iso' ambiguous : choose `M.iso'."));
}

TEST_F(Symbols, ImportsAreBoundThroughOtherModules) {
    KdAsn1MdModC* c = begin("C");
    KdAsn1MdTypeRefBaseC* type = define("T", integer());
    KdAsn1MdValueRefBaseC* value = define("v", integer(), number(7));
    // Leaves the new module current. As A is made last, inside the call of link(), the lookups
    // below start from A.
    const auto importer = [&](const char* name, const char* from) {
        begin(name);
        addImport("T", moduleId(from));
        addImport<KdAsn1MdValueRefBaseC>("v", moduleId(from));
        return current;
    };
    KdAsn1MdModC* b = importer("B", "C");
    link({importer("A", "B"), b, c});

    // The reference found in A is an import; following it through B must end at the definition in
    // C.
    EXPECT_EQ(bound(typeNamed("T"))->reference()->originalTypeRef(), type);
    KdAsn1MdValueRefValueC* use = bound(valueNamed("v"));
    // Compares pointers: the use leads to the very value object of C, not to a copy.
    EXPECT_EQ(use->deReference(), value->valueObj());
    EXPECT_EQ(use->reference()->assignedType(), value->assignedType());
    EXPECT_TRUE(valueName("v")->isImportedIn(current));
    EXPECT_FALSE(valueName("v")->isDefinedIn(current));
    EXPECT_EQ(scope.errors(), "");
    EXPECT_TRUE(Context::Asn1RelookStatus());
}

TEST_F(Symbols, AnUnexportedNameCannotBeImported) {
    // An empty export clause exports nothing, unlike a missing one, which the other tests rely on
    // to import freely.
    begin("C", Clause::Empty);
    define("T", integer());
    begin("A");
    addImport("T", moduleId("C"));
    link({current});
    EXPECT_EQ(scope.errors(), error("ASN.1 symbol `T' not defined.") +
                                  error("Unresolved ASN.1 external reference `T'. "));
    EXPECT_FALSE(Context::Asn1RelookStatus());
}

// Neither module defines T, so each import leads to the other and the search has to notice that it
// goes round.
TEST_F(Symbols, ACircleOfImportsFailsTheRun) {
    KdAsn1MdModC* a = begin("A");
    addImport("T", moduleId("B"));
    begin("B");
    addImport("T", moduleId("A"));
    link({a, current});
    EXPECT_THAT(scope.errors(), HasSubstr("`T' defined with an illegal self reference."));
    EXPECT_FALSE(Context::Asn1RelookStatus());
}

TEST_F(Symbols, AModuleNameSettlesWhichImportIsMeant) {
    kdMsg().warningLevel = 1;
    KdAsn1MdModC* user = current;
    addImport("T", moduleId("A"));
    addImport("T", moduleId("B"));
    begin("A");
    KdAsn1MdTypeRefBaseC* first = define("T", integer());
    begin("B");
    KdAsn1MdTypeRefBaseC* second = define("T", boolean());
    // Makes the first module current again before linking, because the lookups that follow must be
    // made from the module with the two imports.
    link({current = user});

    EXPECT_EQ(bound(typeNamed("T", moduleId("B")))->reference()->originalTypeRef(), second);
    // Checked before the next lookup, which does write a message. With the module given there is
    // nothing to choose.
    EXPECT_EQ(scope.output(), "");
    // Without a module name the first import wins.
    EXPECT_EQ(bound(typeNamed("T"))->reference()->originalTypeRef(), first);
    EXPECT_THAT(scope.output(), HasSubstr("Symbol `T' ambiguous : choose `M.T'."));
}

TEST_F(Symbols, AnImportThatTwoOtherDocumentsCouldSatisfyIsRefused) {
    // Both documents hold a module A with a T, and the user sits in a third, so its own document
    // cannot decide between them.
    for (const char* name : {"one", "two"}) {
        document = kdNew<KdAsn1MdDocIdC>(name, here());
        begin("A");
        define("T", integer());
    }
    document = kdNew<KdAsn1MdDocIdC>("three", here());
    begin("User");
    addImport("T", moduleId("A"));
    link({current});
    EXPECT_THAT(scope.errors(), testing::StartsWith(error("Value reference T is ambiguous")));
    EXPECT_FALSE(KdAsn1MdRelookCtxtC::Asn1RelookStatus());
}

// Equal OIDs outweigh different names, and different OIDs outweigh equal names. If one side has no
// OID, the names decide. An identifier with neither matches A.
TEST_F(Symbols, ModulesAreComparedByOidWhenBothHaveOne) {
    const KdAsn1MdModIdC* a = moduleId("A", oid({1, 2, 3}));
    EXPECT_TRUE(*a == *moduleId("Other", oid({1, 2, 3})));
    EXPECT_FALSE(*a == *moduleId("A", oid({1, 2, 4})));
    EXPECT_TRUE(*a == *moduleId("A"));
    EXPECT_TRUE(*a == *a->deepCopy());
    EXPECT_TRUE(KdAsn1MdModIdC() == *a);

    // Identifiers made from here on belong to another document, so the equal name A no longer
    // suffices. Once alias is another name for the first document, they match again.
    document = kdNew<KdAsn1MdDocIdC>("alias", here());
    EXPECT_FALSE(*a == *moduleId("A"));
    KdAsn1MdDocIdC::DocIdTab().addDocId(a->docId());
    a->docId()->addAlias("alias");
    EXPECT_TRUE(*a == *moduleId("A"));
}

TEST_F(Symbols, NothingIsEnteredInAModuleWhoseOidIsWrong) {
    // A single arc is too short to be an object identifier. The definition still yields an entry
    // to work with, but the entry stays out of the table.
    begin(moduleId("A", oid({1})));
    EXPECT_FALSE(define("T", integer())->inTable());
    EXPECT_THAT(scope.errors(), HasSubstr("Module Object Identifier of `A.T' cannot be resolved."));
    EXPECT_FALSE(Context::Asn1SymbolStatus());

    // Here the module has no OID and the fault lies in that of its document, which must block the
    // entry just the same.
    document = kdNew<KdAsn1MdDocIdC>("D", oid({1}), here(), nullptr);
    begin("B");
    EXPECT_FALSE(define("U", integer())->inTable());
    EXPECT_THAT(scope.errors(),
                HasSubstr("Document Object Identifier of `D:U' cannot be resolved."));
}

TEST_F(Symbols, FailureAndUndoReachEveryUserOnce) {
    KdAsn1MdTypeRefBaseC* base = define("Base", integer());
    KdAsn1MdTypeRefTypeC* element = bound(typeNamed("Base"));
    KdAsn1MdTypeRefBaseC* list = define("List", kdNew<KdAsn1MdSeqOfTypeC>(element));
    // Tells the element which assignment it is part of. This is the way from Base to List, as List
    // does not refer to Base directly but through its element.
    element->setRelookSymbol(list);
    KdAsn1MdTypeRefBaseC* renamed = define("Renamed", bound(typeNamed("List")));
    KdAsn1MdTypeRefBaseC* bystander = define("Bystander", integer());

    // Collects the symbols already handled. Base reaches List and Renamed by itself, so the second
    // call, on List, must add no message.
    KdPtrSetC<KdAsn1MdSymbC> visited;
    base->unValidate(visited);
    list->unValidate(visited);
    const std::string incorrect = "Incorrect type or value assignment ";
    EXPECT_EQ(scope.errors(), error(incorrect + "`Base'.") + error(incorrect + "`List'.") +
                                  error(incorrect + "`Renamed'."));
    EXPECT_EQ(renamed->typeObj()->state(), RelookState::Failed);
    EXPECT_EQ(bystander->state(), RelookState::Pending);

    // The set still holds the symbols from the failure; left as it is, the undo would take them
    // for done.
    visited.removeAll();
    base->unReLook(visited);
    EXPECT_EQ(renamed->state(), RelookState::Pending);
    EXPECT_EQ(current->status(), KdAsn1MdModC::ModuleStatusT::Unresolved);
    EXPECT_TRUE(base->refLocations().empty());
    // The undo also cuts the reference inside List, and binding it again finds Base as before.
    EXPECT_EQ(element->referencedType(), nullptr);
    EXPECT_EQ(bound(element)->reference(), base);
}

TEST_F(Symbols, AnEntryStaysWhileItIsDeclaredOrReferredTo) {
    KdAsn1MdTypeRefBaseC* entry = define("T", integer());
    KdAsn1MdTypeRefTypeC* use = bound(typeNamed("T"));
    // The entry is returned because a reference still needs it; it is now used but not declared,
    // which isResolved() reports.
    EXPECT_EQ(entry->deleteDecl(), entry);
    EXPECT_FALSE(table().isResolved());
    EXPECT_EQ(scope.errors(), error("Unresolved ASN.1 reference `T'. "));

    // With the last reference gone the entry goes too, and the null result says that the old
    // pointer is finished. The name is then free for a definition of another type.
    EXPECT_EQ(entry->deleteRef(use), nullptr);
    EXPECT_TRUE(table().isResolved());
    KdAsn1MdTypeRefBaseC* again = define("T", boolean());
    EXPECT_EQ(table().symb(typeNamed("T")->reference()), again);
    EXPECT_EQ(table().removeSymb(again), nullptr);
    EXPECT_EQ(table().symb(typeNamed("T")->reference()), nullptr);
}

TEST_F(Symbols, CirclesOfReferencesLeadNowhere) {
    for (const int length : {1, 2, 7}) {
        begin(("Circle" + std::to_string(length)).c_str());
        std::vector<std::pair<KdAsn1MdTypeRefTypeC*, KdAsn1MdValueRefValueC*>> links;
        // Link 0 leads into the circle but is not part of it. For length 2, T0 leads to T1, T1 to
        // T2 and T2 back to T1. A search that only watched for its starting point would never
        // stop.
        for (int i = 0; i <= length; ++i) {
            const std::string next = std::to_string(i % length + 1);
            links.emplace_back(typeNamed(("T" + next).c_str()), valueNamed(("v" + next).c_str()));
            define(("T" + std::to_string(i)).c_str(), links.back().first);
            define(("v" + std::to_string(i)).c_str(), integer(), links.back().second);
        }
        // Binding waits until the whole circle is defined, since each link but the last names a
        // later one.
        for (const auto& [type, value] : links) {
            bound(type);
            bound(value);
        }
        EXPECT_EQ(followReferences(links[0].first), nullptr);
        EXPECT_EQ(links[0].second->deReference(), nullptr);
        // Copying must end as well, and still gives a reference.
        EXPECT_TRUE(valueRefValue(links[0].second->deepCopy(true, false)));
    }
}

TEST_F(Symbols, TheFirstOfANameIsFoundInLongListsToo) {
    Types alternatives;
    // The names run from a0 to a49 twice, so a7 stands at 7 and at 57, and the first must be
    // found. The name a50 does not occur.
    for (int i = 0; i < 100; ++i)
        alternatives.addLast(named(("a" + std::to_string(i % 50)).c_str(), integer()));
    define("C", kdNew<KdAsn1MdChoiceTypeC>(alternatives));
    KdAsn1MdTypeC* choice = bound(typeNamed("C"));
    EXPECT_EQ(kdNew<KdAsn1MdSelectionTypeC>(choice, "a7")->selectedType(),
              *std::next(alternatives.begin(), 7));
    EXPECT_EQ(kdNew<KdAsn1MdSelectionTypeC>(choice, "a50")->selectedType(), nullptr);
    // A type that is not a choice has no alternatives to select from, which gives null and no
    // failure.
    EXPECT_EQ(kdNew<KdAsn1MdSelectionTypeC>(integer(), "a7")->selectedType(), nullptr);
}

TEST_F(Symbols, AResetLeavesNothingBehind) {
    define("T", integer());
    // Leaves something in each place that is checked after the reset: the table, the list for the
    // second pass, the loading state and the status.
    Context::AddNeed2ndPass(typeNamed("U")->reference());
    Context::Initialise(true, nullptr, false);
    Context::Asn1RelookStatus() = false;
    KdModelArena::reset();

    KdAsn1MdModC::Symbols found;
    EXPECT_FALSE(table().symb("T", found));
    EXPECT_TRUE(Context::Need2ndPassList().empty());
    EXPECT_FALSE(Context::LoadingFinished());
    EXPECT_TRUE(Context::Asn1RelookStatus());
}

} // namespace
