/*
 * Checks the agent's tree of instances: where a name puts a node, how names, references and
 * classes lead back to it, and in what order nodes are listed and removed. Some tests call the ca_
 * functions directly; others send manager requests and compare the replies. Each Thing that is
 * added receives the caRef of its node, which ties a later search by name to the node that was
 * made. A caRef is good only until its node is removed, so tests that delete look nodes up again
 * or walk the tree afresh.
 */
#include "ca/kit/source_name.h"
#include "platform/xom/object.h"
#include "tests/ca/agent.h"

#include <random>

namespace test {
namespace {

// Wraps the tree calls so that tests can compare plain values. For a name that a single node has,
// find and nameOf undo each other: find(path("b/x")) gives a caRef, and nameOf turns it back into
// path("b/x").
class Tree : public Agent {
public:
    OM_return_code addByName(const Value& instance, const char* moClass = kBox) {
        // The Thing is called after the value of the last RDN, so path("a/b/c") makes thing("c");
        // a name without RDNs makes a Thing with an empty name. It is made before the add, and so
        // also when the add is refused.
        Thing& made =
            newThing(stepsOf(instance).empty() ? "" : stepsOf(instance).back().second.octets);
        return ca_addWithInstInTree(&context, make(classId(moClass)).get(), make(instance).get(),
                                    &made, &made.caRef);
    }

    void* find(const Value& instance, const char* moClass = kBox) {
        // A name that leads nowhere is no error: the call still returns 0 and the node stays null.
        // Tests can therefore expect nullptr without a failure being reported here.
        void* node = nullptr;
        EXPECT_EQ(ca_findLocateBase(&context, make(classId(moClass)).get(), make(instance).get(),
                                    nullptr, nullptr, nullptr, &node),
                  0u);
        return node;
    }

    Value nameOf(void* caRef) {
        xom::Handle instance;
        EXPECT_EQ(ca_rebuildObjInst(&context, caRef, xom::Out(instance)), 0u);
        return valueOf(instance.get());
    }

    // Takes over the list: the references are copied out first, because the elements cannot be
    // read once the list is freed. An empty list gives an empty vector.
    static std::vector<void*> take(ca_list_t* list) {
        std::vector<void*> nodes;
        for (const ca_list_t* element = list; element; element = element->next)
            nodes.push_back(element->caRef);
        ca_freeListOfInst(list);
        return nodes;
    }

    std::vector<void*> childrenOf(void* caRef) {
        // The caRef alone picks the instance, so class, name and user reference are left null. The
        // result is in order of age, the oldest child first, and walk depends on that.
        ca_list_t* list = nullptr;
        OM_uint size = 0;
        EXPECT_EQ(ca_findChildOfInst(&context, nullptr, nullptr, nullptr, caRef, &list, &size), 0u);
        return take(list);
    }

    void* parentOf(void* caRef) {
        // The return code is not looked at; where the call gives no parent, the result is null.
        void* parent = nullptr;
        ca_findParentOfInst(&context, nullptr, nullptr, nullptr, caRef, &parent);
        return parent;
    }

    // The plain recursive walk that the indexes stand in for.
    void walk(void* caRef, std::vector<void*>& order) {
        const std::vector<void*> oldestFirst = childrenOf(caRef);
        // All children are listed, newest first, before any of them is entered, and they are then
        // entered oldest first. If a node has x and the newer y, with x1 below x and y1 below y,
        // the order is y, x, x1, y1. The class index is compared with the reverse of this: y1, x1,
        // x, y.
        order.insert(order.end(), oldestFirst.rbegin(), oldestFirst.rend());
        for (void* child : oldestFirst)
            walk(child, order);
    }
};

// Subordinates are in RDN order: numbers before strings, numbers by value, strings shorter first.
TEST_F(Tree, BaseOfScopeGivesTheSlotOfItsLastSearch) {
    add("b");
    for (const Value& value : {integer(5), integer(-1), integer(3), graphic("aa"), graphic("z")})
        ASSERT_EQ(addByName(below(path("b"), kId, value)), 0u);
    // The five values sort as -1, 3, 5, "z", "aa" in slots 0 to 4. A value that is absent gets the
    // slot where it would go: 4 belongs before 5, so 2, and "zz" follows "aa", so 5. The slot is
    // -1 for the top node b, for a name whose superior is unknown, and below the instance 3, which
    // has no subordinates.
    const struct {
        Value instance;
        OM_boolean found;
        OM_sint position;
    } cases[] = {
        {below(path("b"), kId, integer(-1)), OM_TRUE, 0},
        {below(path("b"), kId, integer(5)), OM_TRUE, 2},
        {below(path("b"), kId, graphic("z")), OM_TRUE, 3},
        {below(path("b"), kId, graphic("aa")), OM_TRUE, 4},
        {below(path("b"), kId, integer(4)), OM_FALSE, 2},
        {below(path("b"), kId, graphic("zz")), OM_FALSE, 5},
        {path("b"), OM_TRUE, -1},
        {path("c/d"), OM_FALSE, -1},
        {below(below(path("b"), kId, integer(3)), kId, integer(1)), OM_FALSE, -1},
    };
    for (const auto& [instance, found, position] : cases) {
        OM_boolean isFound = OM_FALSE;
        void* node = nullptr;
        // Starts at a value that no case expects, so that a call which leaves the slot unwritten
        // fails.
        OM_sint slot = 99;
        EXPECT_EQ(
            ca_findBaseOfScope(&context, nullptr, make(instance).get(), &isFound, &node, &slot),
            0u);
        EXPECT_EQ(isFound, found) << instance;
        EXPECT_EQ(slot, position) << instance;
    }
}

TEST_F(Tree, NamesAreUniqueWithinAClassUnlessAddedFast) {
    void* b = add("b").caRef;
    void* first = add("x", "b").caRef;
    // Both ways of adding refuse the duplicate with 23, whether the superior is named or given by
    // its caRef. The same name in class slow is accepted next, and addFast accepts even a second
    // box.
    EXPECT_EQ(addByName(path("b/x")), 23u);
    EXPECT_EQ(ca_addInstWithSupInTree(&context, &box, id.id, Public(graphic("x")).descriptor(),
                                      nullptr, b, nullptr, nullptr),
              23u);
    void* ofOtherClass = add("x", "b", &slow).caRef;
    EXPECT_EQ(addFast("x", b, box), 0u);
    // The newest Thing called "x" is the one just added. It hides the first until it is removed,
    // after which the same name finds the first again.
    void* twin = thing("x").caRef;

    EXPECT_EQ(find(path("b/x")), twin);
    EXPECT_EQ(find(path("b/x"), kSlow), ofOtherClass);
    EXPECT_EQ(removeWithSubordinates(twin), 0u);
    EXPECT_EQ(find(path("b/x")), first);
}

// Where nodes share a name, each is a lead: the newest first, then the others, below as above.
TEST_F(Tree, ASearchFollowsEveryNodeThatANameReaches) {
    void* b = add("b").caRef;
    void* older = add("x", "b").caRef;
    void* below = add("y", "x").caRef;
    ASSERT_EQ(addFast("x", b, box), 0u);
    void* newer = thing("x").caRef;
    // Without this check the test could pass on a single node, if thing("x") still gave the older
    // one. The newer has no subordinates, so b/x/y can be reached only by going on to the older.
    ASSERT_NE(newer, older);

    EXPECT_EQ(find(path("b/x")), newer);
    EXPECT_EQ(find(path("b/x/y")), below);
    EXPECT_EQ(find(path("b/x/y"), kSlow), nullptr);
    EXPECT_EQ(find(path("b"), kSlow), nullptr);
    EXPECT_EQ(find(path("b/y")), nullptr);
    EXPECT_EQ(find(path("b/x/y/z")), nullptr);
}

TEST_F(Tree, NameWithoutAKnownSuperiorHangsBelowTheRoot) {
    // Neither a nor a/b exists, so this one node holds all three RDNs and lies directly below the
    // root. Adding a later does not move it: the two stay siblings, and a/b still finds nothing.
    ASSERT_EQ(addByName(path("a/b/c")), 0u);
    ASSERT_EQ(addByName(path("a/b/c/d")), 0u);
    ASSERT_EQ(addByName(path("a")), 0u);
    EXPECT_EQ(parentOf(thing("c").caRef), parentOf(thing("a").caRef));
    EXPECT_EQ(parentOf(thing("d").caRef), thing("c").caRef);
    EXPECT_EQ(find(path("a/b/c/d")), thing("d").caRef);
    EXPECT_EQ(find(path("a/b")), nullptr);
    EXPECT_EQ(nameOf(thing("d").caRef), path("a/b/c/d"));

    void* caRef = nullptr;
    // The number is the count of RDNs in the full name: 2 for p/q, then 3 for p/q/r. The name is
    // passed with release, so the handle here no longer owns it.
    EXPECT_EQ(ca_addWithInstInTreeFast(&context, &box, make(path("p/q")).release(), nullptr,
                                       nullptr, 2, nullptr, &caRef),
              0u);
    // Here caRef works both ways: on entry it is the node of p/q, which serves as superior, and on
    // return it is the new node.
    EXPECT_EQ(ca_addWithInstInTreeFast(&context, &box, nullptr, &id.id->priv,
                                       Public(graphic("r")).descriptor(), 3, nullptr, &caRef),
              0u);
    EXPECT_EQ(find(path("p/q/r")), caRef);
}

TEST_F(Tree, KeepsNamingValuesOfEverySyntaxApart) {
    // All values share one identifier and are all added before the first search, so two that were
    // taken for the same would give a refusal or a wrong name. Integer -1 and enumerated -1 differ
    // in syntax alone, and the octet string starts with a zero byte, which must not end it.
    const Value values[] = {integer(-1),
                            enumerated(-1),
                            boolean(true),
                            null(),
                            oid("1.3"),
                            graphic(""),
                            text(OM_S_OCTET_STRING, {'\0', 'x'}),
                            encoded("30 00")};
    for (const Value& value : values)
        ASSERT_EQ(addByName(name({{kId, value}})), 0u) << value;
    for (const Value& value : values)
        EXPECT_EQ(nameOf(find(name({{kId, value}}))), name({{kId, value}}));

    // Builds a name of one RDN with two AVAs: the usual one for "m" and a second one under kLabel.
    // The searches below differ in the second value only, 1 against 2, so a search that looked at
    // the first AVA alone would find a node for both.
    const auto twoAvas = [](const Value& second) {
        Value instance = path("m");
        instance.members[0].second.members[0].second.add(
            MP_AVAS, name({{kLabel, second}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS]);
        return instance;
    };
    ASSERT_EQ(addByName(twoAvas(integer(1))), 0u);
    EXPECT_EQ(nameOf(find(twoAvas(integer(1)))), twoAvas(integer(1)));
    EXPECT_EQ(find(twoAvas(integer(2))), nullptr);
}

// A manager names each AVA of a top node that has several, in any order: an RDN is a set. A
// request that names its first ones alone, or more, or its subordinates by those, is refused; as
// is one that names a node of one AVA by more.
TEST_F(Tree, RequestsNameEveryAvaOfTheirBase) {
    // Takes a single AVA out of a whole name, so that it can be added to an RDN of another one.
    const auto rdnOf = [](const std::string& id, const Value& value) {
        return name({{id, value}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS];
    };
    Value instance = path("m");
    instance.members[0].second.members[0].second.add(MP_AVAS, rdnOf(kLabel, integer(1)));
    ASSERT_EQ(addByName(instance), 0u);
    EXPECT_TRUE(manager.get({kBox, instance}).ok());
    Value reversed = name({{kLabel, integer(1)}});
    reversed.members[0].second.members[0].second.add(MP_AVAS, rdnOf(kId, graphic("m")));
    EXPECT_TRUE(manager.get({kBox, reversed}).ok());
    Value more = instance;
    more.members[0].second.members[0].second.add(MP_AVAS, rdnOf(kLabel, integer(2)));
    EXPECT_EQ(manager.get({kBox, more}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    EXPECT_EQ(manager.get({kBox, name({{kLabel, integer(1)}})}).error,
              MP_E_NO_SUCH_OBJECT_INSTANCE);
    add("b");
    add("x", "b");
    // The last RDN of b/x gets an extra AVA that the node does not have, so the request is refused
    // although its first AVA matches.
    Value lower = path("b/x");
    lower.members[0].second.members[1].second.add(MP_AVAS, rdnOf(kLabel, integer(1)));
    EXPECT_EQ(manager.get({kBox, lower}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    EXPECT_EQ(manager.get({kBox, path("m")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    EXPECT_EQ(manager.create({kBox, below(path("m"), kId, graphic("n"))}).error,
              MP_E_NO_SUCH_OBJECT_INSTANCE);
    // From here on this variable hides the helper function of the same name, so the create above,
    // which calls the helper, has to come first. It appends an RDN to the full name of the
    // superior, both AVAs included, and so the create succeeds.
    Value below = instance;
    below.members[0].second.add(MP_RDNS,
                                name({{kId, graphic("n")}})[MP_DISTINGUISHED_NAME][MP_RDNS]);
    EXPECT_TRUE(manager.create({kBox, below}).ok());
}

// A name ends at an RDN that cannot be packed: an AVA that lacks a part or has one twice is an
// error, and a value that has no packed form names no instance.
TEST_F(Tree, ANameEndsAtAnRdnThatCannotBePacked) {
    add("b");
    add("x", "b");
    // Applies the change to the only AVA of the second RDN, the x of b/x. The first RDN stays
    // whole, so the search gets as far as b before it meets the changed part.
    const auto changed = [](void (*change)(Members&)) {
        Value instance = path("b/x");
        change(instance.members[0].second.members[1].second.members[0].second.members);
        return instance;
    };
    const struct {
        const char* what;
        Value instance;
        OM_return_code code;
        // Rows that leave this out expect no node. That holds for the last row too, where the code
        // is OM_SUCCESS and only the null node shows that nothing was found.
        bool found = false;
    } cases[] = {
        {"as it is", changed([](Members&) {}), OM_SUCCESS, true},
        {"no value", changed([](Members& ava) { ava.pop_back(); }), OM_WRONG_VALUE_NUMBER},
        {"two identifiers", changed([](Members& ava) { ava.insert(ava.begin(), ava.front()); }),
         OM_WRONG_VALUE_NUMBER},
        {"an object as value", changed([](Members& ava) { ava.back().second = path("x"); }),
         OM_SUCCESS},
    };
    for (const auto& [what, instance, code, found] : cases) {
        void* node = nullptr;
        EXPECT_EQ(ca_findLocateBase(&context, nullptr, make(instance).get(), nullptr, nullptr,
                                    nullptr, &node),
                  code)
            << what;
        EXPECT_EQ(node, found ? thing("x").caRef : nullptr) << what;
    }
}

// Discriminators and logs read the name of each source without private objects, one after another.
TEST_F(Tree, SourcesAreNamedAsTheirInstancesAreRebuilt) {
    Value twoAvas = path("n");
    twoAvas.members[0].second.members[0].second.add(
        MP_AVAS, name({{kLabel, integer(1)}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS]);
    const Value instances[] = {
        path("m"), path("m/x"), path("m/xy"), twoAvas, below(twoAvas, kId, graphic("x")),
        path("n")};
    std::vector<void*> caRefs;
    for (const Value& instance : instances) {
        ASSERT_EQ(addByName(instance), 0u) << instance;
        caRefs.push_back(find(instance)); // Before "n", which the name with two AVAs would find.
    }
    // The order matters, since each source is named right after another. It takes in the same node
    // twice (1, 1), siblings (1, 2), a step up from a subordinate to a top node (2, 0), and names
    // that share a first AVA (5, 3).
    for (const int each : {1, 1, 2, 0, 3, 4, 1, 3, 2, 4, 4, 0, 5, 3, 5, 4}) {
        void* caRef = caRefs[each];
        const quaro::SourceName source(caRef);
        const auto copy = xom::Object::copyOf(source.instance());
        EXPECT_EQ(valueOf(copy.get()), nameOf(caRef)) << instances[each];
        // rdn gives one type and value for each position, so an RDN with two AVAs is compared by
        // its first, as stepsOf gives it. The full name has been compared through the copy just
        // before.
        Avas firstAvas;
        for (std::size_t position = 0; position < source.size(); ++position) {
            const auto [type, value] = source.rdn(position);
            firstAvas.emplace_back(dotted(valueOf(type)), valueOf(value));
        }
        EXPECT_EQ(firstAvas, stepsOf(instances[each])) << instances[each];
    }
}

// Each tree numbers its own nodes: a node of another agent's tree that comes to lie where a
// deleted superior lay, with the same number, names the sources below it by its own RDNs.
TEST_F(Tree, SourcesAreNamedInTheirOwnTree) {
    // A second agent with its own session and tree, but the same workspace and classes. The
    // context is local to this test, so its session and mpContext are deleted at the end.
    Public session(sessionAt(address("second")));
    ca_context_t second{};
    second.wks = context.wks;
    second.session = session.object();
    ASSERT_EQ(ca_init(classes.data(), &second), 0u);
    // The superior is given by its user reference, the Thing itself; null puts the new instance
    // below the root. The context is a parameter so that both trees can be filled in the same way.
    const auto addTo = [&](ca_context_t& where, const std::string& name, Thing* above) -> Thing& {
        Thing& made = newThing(name);
        EXPECT_EQ(ca_addInstWithSupInTree(&where, &box, id.id, Public(graphic(name)).descriptor(),
                                          above, nullptr, &made, &made.caRef),
                  0u);
        return made;
    };
    Public type(oid("1.2.7"), MP_GLOBAL_FORM);
    const auto instanceOf = [&](void* caRef) {
        quaro::SourceName source(caRef);
        const auto encodings = source.encodings(*type.descriptor());
        return encodings ? std::string(encodings->instance) : std::string();
    };

    // Both names are 100 characters long, so every length in the encoding stays the same and the
    // expected text comes from swapping the characters alone.
    const std::string deleted(100, 'a'), replacing(100, 'z');
    Thing& superior = addTo(context, deleted, &addTo(context, "p", nullptr));
    // The source is named before its superior is deleted, so anything remembered about that
    // superior by address and number is there to mislead the second tree. That tree is filled in
    // the same order: p, the long name, then c.
    const std::string before = instanceOf(addTo(context, "c", &superior).caRef);
    // Also guards the replacement further down: if the name did not occur in the encoding, find
    // would give npos and replace would throw.
    ASSERT_NE(before.find(deleted), std::string::npos);
    ASSERT_EQ(removeWithSubordinates(superior.caRef), 0u);

    void* source =
        addTo(second, "c", &addTo(second, replacing, &addTo(second, "p", nullptr))).caRef;
    std::string expected = before;
    expected.replace(expected.find(deleted), deleted.size(), replacing);
    EXPECT_EQ(instanceOf(source), expected);
    om_delete(second.session);
    om_delete(second.mpContext);
}

// A reply names its object as it was added, whether a trace prints the reply or not.
TEST_F(Tree, RepliesNameTheirObjectAsItWasAdded) {
    Value twoAvas = path("m");
    twoAvas.members[0].second.members[0].second.add(
        MP_AVAS, name({{kLabel, integer(1)}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS]);
    // The long name has 18 RDNs and no known superior, so a single node below the root holds all
    // of them, as it does for p/q.
    std::vector<Value> names{path("p/q"), path("c/d/e/f/g/h/i/j/k/l/n/o/r/s/t/u/v/w"), twoAvas};
    for (const Value& value : {integer(-1), enumerated(300), boolean(true), null(), oid("1.3"),
                               graphic(""), text(OM_S_OCTET_STRING, {'\0', 'x'}), encoded("30 00")})
        names.push_back(name({{kId, value}}));
    for (const Value& instance : names)
        ASSERT_EQ(addByName(instance), 0u) << instance;
    add("b");
    add("x", "b");
    names.push_back(path("b/x"));

    ASSERT_EQ(ca_addMocAndMoi(&context, OM_TRUE), 0u);
    // Each name is asked for in both rounds, with and without the trace. The check on takeTrace at
    // the end of a round shows that replies were printed in the second one only.
    for (const OM_uint32 bits : {CA_L_NO_TRACE, CA_L_RESPONSE | CA_L_OBJECTS}) {
        context.trace = bits;
        for (const Value& instance : names) {
            const Answer answer = manager.get({kBox, instance});
            EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_CLASS], classId(kBox)) << instance;
            EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_INSTANCE], instance) << bits;
            // A scope's first linked reply is for its base.
            const Answer scoped = manager.get({kBox, instance, wholeSubtree()});
            ASSERT_FALSE(scoped.linked.empty()) << instance;
            EXPECT_TRUE(scoped.linked[0].is(XOM_ID(MP_C_CMIS_GET_RESULT))) << instance;
            EXPECT_EQ(scoped.linked[0][MP_MANAGED_OBJECT_CLASS], classId(kBox)) << instance;
            EXPECT_EQ(scoped.linked[0][MP_MANAGED_OBJECT_INSTANCE], instance) << bits;
        }
        EXPECT_EQ(takeTrace().empty(), bits == CA_L_NO_TRACE);
    }

    // A superior in the place of one that has gone.
    ASSERT_EQ(removeWithSubordinates(thing("b").caRef), 0u);
    // The reply for b/x was built just before, so a superior's name kept from then would show up
    // here as b/y in place of c/y.
    add("c");
    add("y", "c");
    EXPECT_EQ(manager.get({kBox, path("c/y")}).result[MP_MANAGED_OBJECT_INSTANCE], path("c/y"));
}

TEST_F(Tree, RefusesInvalidCalls) {
    Thing& b = add("b");
    add("x", "b");
    // Two values that differ in one respect: an integer can name an instance, while an object as
    // value cannot. The first is used in the other refusals, so that they fail for the reason
    // under test.
    OM_descriptor value = xom::integer(0, 1), unordered = xom::object(0, *box.classObject);
    int stranger = 0;
    // The fast variant skips the search for duplicates but not these checks, so both must refuse
    // in the same way.
    for (const auto addWith : {ca_addInstWithSupInTree, ca_addInstWithSupInTreeFast}) {
        EXPECT_EQ(addWith(&context, &box, count.id, &value, &b, nullptr, nullptr, nullptr), 2u);
        EXPECT_EQ(addWith(&context, &box, id.id, &unordered, &b, nullptr, nullptr, nullptr), 2u);
        EXPECT_EQ(addWith(&context, &box, id.id, &value, &stranger, nullptr, nullptr, nullptr), 2u);
        EXPECT_EQ(addWith(nullptr, &box, id.id, &value, &b, nullptr, nullptr, nullptr), 2u);
    }
    // The codes tell the cases apart: 27 for a name without RDNs, 2 for a name in local form, and
    // 6 for a class that is not known or an object that is no instance name.
    EXPECT_EQ(addByName(name({})), 27u);
    EXPECT_EQ(addByName(localName({{kId, null()}})), 2u);
    EXPECT_EQ(addByName(path("n"), "1.3.9.77"), 6u);
    EXPECT_EQ(ca_addWithInstInTree(&context, *box.classObject, *box.classObject, &b, nullptr), 6u);

    // b still has x below it, and only a node without subordinates can be deleted by this call.
    EXPECT_EQ(ca_delFinalNodeInTree(&context, nullptr, nullptr, &b, nullptr), 2u);
    EXPECT_EQ(ca_delAllSubNodesInTree(&context, nullptr, nullptr, &b, b.caRef), 2u);
    // An address that belongs to no node and the root itself are both answered with 23. The count
    // after them shows that b kept its subordinate through all the refusals.
    EXPECT_EQ(ca_delFinalNodeInTree(&context, nullptr, nullptr, nullptr, &stranger), 23u);
    EXPECT_EQ(ca_delFinalNodeInTree(&context, nullptr, nullptr, nullptr, parentOf(b.caRef)), 23u);
    EXPECT_EQ(childrenOf(b.caRef).size(), 1u);
}

TEST_F(Tree, CompletesReferencesFromAnyOne) {
    add("b");
    Thing& x = add("x", "b");
    xom::Handle classObj, instance;
    // A reference that is set is the key, and those that are null are filled in. Here the user
    // reference leads to class, name and caRef; further down the name alone leads back to the user
    // reference.
    void *usrRef = &x, *caRef = nullptr;
    ca_findRefOfInst(&context, xom::Out(classObj), xom::Out(instance), &usrRef, &caRef);
    EXPECT_EQ(valueOf(classObj.get()), classId(kBox));
    EXPECT_EQ(valueOf(instance.get()), path("b/x"));
    EXPECT_EQ(caRef, x.caRef);

    OM_private_object given = instance.get();
    usrRef = nullptr;
    ca_findRefOfInst(&context, nullptr, &given, &usrRef, nullptr);
    EXPECT_EQ(usrRef, &x);

    EXPECT_EQ(ca_delFinalNodeInTree(&context, classObj.get(), given, nullptr, nullptr), 0u);
    usrRef = nullptr;
    // The caRef is that of the instance just deleted. Looking it up is no error: the call returns
    // 0 and leaves the user reference null.
    EXPECT_EQ(ca_findRefOfInst(&context, nullptr, nullptr, &usrRef, &caRef), 0u);
    EXPECT_EQ(usrRef, nullptr);
}

TEST_F(Tree, SubtreeGoesBottomUpOldestFirstUntilARefusal) {
    add("b");
    for (const char* child : {"1", "2", "3"})
        add(child, "b");
    add("1a", "1");
    // Refuses to free "2". By then 1a and 1 have gone, since a subordinate goes before its
    // superior, and 3 is never reached, so 2 and 3 are left below b.
    onFreeInstance = [&](const Call& call) {
        calls.push_back(call.thing->id);
        return call.thing->id == "2" ? OM_TEMPORARY_ERROR : OM_SUCCESS;
    };
    EXPECT_EQ(removeWithSubordinates(thing("b").caRef), OM_return_code{OM_TEMPORARY_ERROR});
    EXPECT_THAT(takeCalls(), ElementsAre("1a", "1", "2"));
    EXPECT_THAT(childrenOf(thing("b").caRef), ElementsAre(find(path("b/2")), find(path("b/3"))));

    // A free function may delete others, but not its own instance again.
    onFreeInstance = [&](const Call& call) {
        // Run from within the removal: asking again for the instance being freed gives 2. Freeing
        // "2" removes "3" as well, so the outer removal must not rely on a next sibling it noted
        // earlier.
        EXPECT_EQ(removeWithSubordinates(call.thing->caRef), 2u);
        return call.thing->id == "2" ? removeWithSubordinates(thing("3").caRef) : OM_SUCCESS;
    };
    EXPECT_EQ(removeWithSubordinates(thing("b").caRef), 0u);
    EXPECT_THAT(byId, IsEmpty());
}

TEST_F(Tree, PlacesAnInstanceOnlyWhereANameBindingNamesItsSuperior) {
    Thing& e = add("e", "", &efd);
    void* root = parentOf(e.caRef);
    context.trace = CA_L_CALLBACK;
    // Drops what has been traced so far, so that the later check sees only the refusals.
    takeTrace();
    OM_descriptor value = xom::string(0, OM_S_GRAPHIC_STRING, "x");
    for (const auto addWith : {ca_addInstWithSupInTree, ca_addInstWithSupInTreeFast})
        EXPECT_EQ(addWith(&context, &box, id.id, &value, nullptr, e.caRef, nullptr, nullptr), 2u);
    // Passed in as the superior, in the variable that would also receive the new node.
    void* caRef = e.caRef;
    EXPECT_EQ(
        ca_addWithInstInTreeFast(&context, &box, nullptr, &id.id->priv, &value, 2, nullptr, &caRef),
        2u);
    EXPECT_EQ(addByName(path("e/x")), 2u);
    EXPECT_THAT(takeTrace(), HasSubstr("ADD TREE: no name binding of box allows an instance of efd "
                                       "as superior\n"));
    EXPECT_EQ(childrenOf(e.caRef), std::vector<void*>{});

    // Below the root, and below an instance whose class a binding names, all is as before.
    EXPECT_EQ(
        ca_addInstWithSupInTree(&context, &box, id.id, &value, nullptr, nullptr, nullptr, &caRef),
        0u);
    EXPECT_EQ(parentOf(caRef), root);
    // With this binding changed to name efd, the add that was refused above succeeds with the same
    // name. The test of the indexes makes the same change, so that box and efd can lie below each
    // other.
    bindings[2].superior = &efd;
    EXPECT_EQ(addByName(path("e/x")), 0u);
    EXPECT_EQ(parentOf(find(path("e/x"))), e.caRef);
}

TEST_F(Tree, IndexesAgreeWithTheWalkAsTheTreeChanges) {
    bindings[2].superior = &efd;
    void* root = parentOf(add("b").caRef);
    // The seed is fixed and the numbers are reduced with a plain remainder, so each run makes the
    // same changes. A draw more or less changes all the steps that follow.
    std::mt19937 random(1);
    int shared = 0;
    std::vector<void*> order;
    for (OM_integer step = 0; step < 400; ++step) {
        // order still holds the nodes of the step before, and is valid because it is rebuilt after
        // each change. Every ninth step picks the root, which is never removed, so the tree goes
        // on growing from the top as well.
        void* picked = order.empty() || step % 9 == 0 ? root : order[random() % order.size()];
        // The step number is the naming value, so no two of the nodes added here share a name and
        // each can be found again by its own.
        OM_descriptor value = xom::integer(0, step);
        if (picked != root && random() % 6 == 0)
            ASSERT_EQ(removeWithSubordinates(picked), 0u);
        else
            ASSERT_EQ(ca_addInstWithSupInTree(&context, random() % 2 ? &efd : &box, id.id, &value,
                                              nullptr, picked, step % 5 ? nullptr : &shared,
                                              nullptr),
                      0u);
        order.clear();
        walk(root, order);
        for (void* node : order)
            ASSERT_EQ(find(nameOf(node), ca_getClassObj(node) == *efd.classObject ? kEfd : kBox),
                      node);

        for (const ca_class_t* moClass : {&efd, &box}) {
            std::vector<void*> expected;
            // The index lists a class in the reverse order of the walk, hence the reverse
            // iterators.
            std::copy_if(order.rbegin(), order.rend(), std::back_inserter(expected),
                         [&](void* node) { return ca_getClassObj(node) == *moClass->classObject; });
            ca_list_t* list = nullptr;
            OM_uint size = 0;
            ca_findInstWithClass(&context, *moClass->classObject, &list, &size);
            ASSERT_EQ(take(list), expected) << moClass->name;
            ASSERT_EQ(size, expected.size());
        }

        // Steps divisible by 5 that add a node give it the same user reference, so several nodes
        // may carry it. The search must return the first of them in walk order, or null when none
        // is left.
        const auto first = std::find_if(order.begin(), order.end(),
                                        [&](void* node) { return ca_getUsrRef(node) == &shared; });
        void* found = nullptr;
        ca_findInstWithUsrRefInTree(root, &shared, nullptr, &found);
        ASSERT_EQ(found, first == order.end() ? nullptr : *first);
    }
}

} // namespace
} // namespace test
