// The arena and the model's base classes.

#include "kordelix/depth_guard.h"
#include "kordelix/model_object.h"
#include "kordelix/symbol.h"
#include "tests/support/model_scope.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Arena, ResetDestroysNewestFirstAndForgetsTheState) {
    struct Witness {
        Witness(std::string& log, char name) : log(log), name(name) {}
        // Writes '?' if the destructor runs outside a release, so the log shows the order and the
        // arena's state together. The log must outlive the reset.
        ~Witness() { log += KdModelArena::releasing() ? name : '?'; }
        std::string& log;
        char name;
    };
    std::string log;
    kdNew<Witness>(log, 'a');
    // A large object between the two witnesses, so the order must also hold across objects of very
    // different size.
    kdNew<std::array<char, 100001>>()->fill('x');
    kdNew<Witness>(log, 'b');
    kdModelState<std::vector<int>>().push_back(1);
    EXPECT_THAT(kdModelState<std::vector<int>>(), ElementsAre(1));

    KdModelArena::reset();
    EXPECT_EQ(log, "ba");
    EXPECT_FALSE(KdModelArena::releasing());
    // The state is kept per type and is created empty on the first use after a reset.
    EXPECT_THAT(kdModelState<std::vector<int>>(), ElementsAre());
}

// Each live guard counts as one level. The call that exceeds the limit returns 0, so the result is
// the number of calls within it.
int reachableDepth() {
    const KdDepthGuard depth;
    return depth.exceeded() ? 0 : 1 + reachableDepth();
}

TEST(DepthGuard, StopsAtTheLimitAndUnwinds) {
    EXPECT_EQ(reachableDepth(), KdDepthGuard::kDefaultLimit);
    // The same result again shows that the guards gave back their levels on return.
    EXPECT_EQ(reachableDepth(), KdDepthGuard::kDefaultLimit);
}

// The parameter is a number of earlier references; a symbol with many keeps an index.
class Symbol : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        for (int line = 0; line < GetParam(); ++line) {
            symbol.addRefLocation(kdLocation("earlier", line));
            // Gives the reference just added an owner, so that later calls of updateLocation() in
            // the tests pass over all the earlier ones.
            symbol.updateLocation(&object);
        }
    }

    std::vector<int> laterLines() const {
        std::vector<int> lines;
        for (const KdGdmoMdLocationC* location : symbol.refLocations())
            if (location->fileName() == "f")
                lines.push_back(location->line());
        return lines;
    }

    // Declared first and therefore destroyed last, after the object and the symbol that use the
    // model's locations.
    test::ModelScope scope;
    KdGdmoMdObjectC object;
    KdGdmoMdUSymbC symbol;
};

INSTANTIATE_TEST_SUITE_P(References, Symbol, testing::Values(0, 100));

TEST_P(Symbol, UnMergeUndoesMerge) {
    KdGdmoMdUSymbC declaration("s", kdLocation("f", 9), &object);
    declaration.addRefLocation(kdLocation("f", 2));
    declaration.setNickName("nick");
    declaration.setAlias();
    declaration.setMark2();
    declaration.setInTable();
    symbol.addRefLocation(kdLocation("f", 1));
    symbol.merge(declaration);
    symbol.merge(KdGdmoMdUSymbC("s", kdLocation("f", 3)));

    EXPECT_EQ(symbol.object(), &object);
    EXPECT_EQ(symbol.declLocation()->line(), 9);
    EXPECT_EQ(symbol.nickName(), "nick");
    // The mark and the alias are taken over by the merge, but being in a table is not.
    EXPECT_TRUE(symbol.mark2() && !symbol.mark1() && !symbol.undeclared() && !symbol.inTable());
    EXPECT_EQ(kdToText(symbol), "-- is an alias symbol");
    EXPECT_THAT(laterLines(), ElementsAre(1, 2, 3));

    symbol.unMerge(declaration);
    EXPECT_TRUE(symbol.undeclared() && !symbol.object() && !symbol.declLocation());
    EXPECT_THAT(laterLines(), ElementsAre(1, 3));
    EXPECT_EQ(symbol.refCount(), GetParam() + 3);
    // The operand keeps its own references.
    EXPECT_EQ(declaration.refLocations().first()->line(), 2);

    // The symbol is its own operand here, so the list being read is the one being emptied.
    symbol.unMerge(symbol);
    EXPECT_EQ(symbol.refCount(), 1);
}

TEST_P(Symbol, OwnersGoToTheNewestReferenceThatHasNone) {
    std::vector<KdGdmoMdLocationC*> added;
    for (int line = 0; line < 5; ++line)
        symbol.addRefLocation(added.emplace_back(kdLocation("f", line)));
    KdGdmoMdObjectC owners[3];
    added[3]->setOwner(&object);
    symbol.unMerge(KdGdmoMdUSymbC("s", kdLocation("f", 2)));
    symbol.unMerge(KdGdmoMdUSymbC("s", kdLocation("f", 3))); // Differs in its owner.
    for (KdGdmoMdObjectC& owner : owners)
        symbol.updateLocation(&owner);
    symbol.updateLocation(&object);

    EXPECT_EQ(added[4]->owner(), &owners[0]);
    EXPECT_EQ(added[0]->owner(), &owners[2]);
    EXPECT_TRUE(symbol.removeRefLocationOf(&owners[1]));
    // The only reference of this owner is already gone, so the second removal reports failure.
    EXPECT_FALSE(symbol.removeRefLocationOf(&owners[1]));
    EXPECT_THAT(laterLines(), ElementsAre(0, 3, 4));
}

TEST(ModelObject, TakesItsGeneratedNameFromTheFirstSuchPragma) {
    const test::ModelScope scope;
    KdGdmoMdObjectC object;
    KdGdmoMdUSymbC symbol("USEFUL", kdLocation("f", 1), &object);
    EXPECT_EQ(symbol.label(), "");
    // The first text does not count because of its leading blank. The second does, with the blanks
    // around the name removed, and the third comes too late.
    for (const char* pragma :
         {" KDGPP_GEN_NAME no", "KDGPP_GEN_NAME  myName ", "KDGPP_GEN_NAME late"})
        symbol.addPragma(pragma, false);
    object.setSymbol(&symbol);
    object.setGeneratedNameFromPragmas();
    EXPECT_EQ(symbol.genName(), "myName");
}

TEST(ModelObject, RefusesASecondDirectiveOfOneIdentifier) {
    // Identifiers are compared by content and case: `same` is a different object but is refused,
    // while "A" is accepted beside "a".
    struct Directive : KdAttachedDirectiveC {
        explicit Directive(std::string name) : name(std::move(name)) {}
        const std::string& identifier() const override { return name; }
        std::string name;
    } first("a"), same("a"), other("A");
    KdGdmoMdObjectC object;
    EXPECT_TRUE(object.addDirective(&first));
    EXPECT_FALSE(object.addDirective(&same));
    EXPECT_TRUE(object.addDirective(&other));
    EXPECT_THAT(object.directives(), ElementsAre(&first, &other));
}

TEST(Handle, ResolvesOnlyAPendingName) {
    struct Names : KdMdValueAndTypeMapC {
        KdStreamableC* find(const std::string& name) const override {
            return name == "x" ? &x : nullptr;
        }
        // Mutable because find() is const but has to return a pointer through which the object may
        // be changed.
        mutable KdGdmoMdObjectC x;
    } names;
    KdMdHandleC pending("x");
    KdMdHandleC bound(&pending);
    // The handle already has its object, so a name set afterwards must not make ResolveAll() bind
    // it again.
    bound.setName("x");
    const KdPtrFixedSetC<KdMdHandleC> handles{&pending, &bound};
    KdMdHandleC::ResolveAll(&handles, &names);
    EXPECT_EQ(pending.object(), &names.x);
    EXPECT_EQ(pending.pendingName(), nullptr);
    EXPECT_EQ(bound.object(), &pending);
}

} // namespace
