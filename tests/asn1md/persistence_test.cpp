/*
 * Checks the text form in which model objects are exported: the order of the fields, and that the
 * class names written there are known to the factory. Objects are numbered from 1 within one
 * export, and a repeated object appears as a reference to its number. The expected texts are
 * exact, so a field that is added, dropped or moved shows up here.
 */
#include "kordelix/export_stream.h"
#include "kordelix/stream_factory.h"
#include "tests/asn1md/builder.h"

#include <algorithm>

namespace {

using Persistence = test::Asn1ModelTest;

// With a blank for each line end.
std::string exported(const KdStreamableC* object) {
    std::ostringstream out;
    KdPStreamExportC(out) >> object;
    std::string text = out.str();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The start of an object that is not relooked and has no symbol.
std::string start(const char* className, int number) {
    return std::string("<obj> ") + className + ' ' + std::to_string(number) + " 1 0 0 <nil> 0 ";
}

TEST_F(Persistence, FieldsComeInTheirStoredOrder) {
    KdAsn1MdTypeC* tagged = named("n", integer());
    tagged->setTag(kdNew<KdAsn1MdTagC>(kdNew<KdGdmoMdOidElemC>(5)));
    // The tag points back to the type that carries it. This is written as <ref> 1, the number of
    // the type, so the cycle ends there. A string follows its length, as in 1 n.
    EXPECT_EQ(exported(tagged),
              start("KdAsn1MdIntTypeC", 1) + "3 " + start("KdAsn1MdTagC", 2) +
                  "<obj> KdGdmoMdOidElemC 3 1 0  2 0 5 3 2 <ref> 1 1 n 0 <nil> <nil> <nil> 0 0 ");
    EXPECT_EQ(exported(number(7)), start("KdAsn1MdIntValueC", 1) + "7 0  <nil> <nil> 0 " +
                                       start("KdAsn1MdIntC", 2) + "0  7 0  1 <nil> ");
    // 15 * 10^-1 is written as the number 1.5, not as its three parts.
    EXPECT_EQ(exported(kdNew<KdAsn1MdRealC>(15, -1, 10)), start("KdAsn1MdRealC", 1) + "1.5 1 ");
    EXPECT_EQ(exported(kdNew<KdAsn1MdRangeSubTypeC>()),
              start("KdAsn1MdRangeSubTypeC", 1) + "6 0 1 1 <nil> <nil> ");

    KdGdmoMdOidC notation;
    notation.setResolved(KdOsiOidC("1.2.3", KD_OSIOID_DOT_NOTATION));
    EXPECT_EQ(exported(&notation), "<obj> KdGdmoMdOidC 1 1 0 0 5 1.2.3 ");
}

TEST_F(Persistence, EveryObjectOfAModuleCanBeMadeAgainByName) {
    // T and v together bring in types, values and a reference from one assignment to the other.
    define("T", kdNew<KdAsn1MdSetOfTypeC>(integer()));
    define("v", bound(typeNamed("T")), kdNew<KdAsn1MdSetOfValueC>(Values{number(1)}));
    std::istringstream words(exported(&table()));
    // Counts full objects alone; a <ref> to an object already written does not add to it.
    int objects = 0;
    for (std::string word; words >> word;) {
        if (word != "<obj>")
            continue;
        words >> word;
        // An object made by name has default fields, so exporting it shows that such an object can
        // be written too. Its number is 1 again because each export counts afresh.
        const auto made = KdStrmInitC::factory()->makeObject(word);
        ASSERT_TRUE(made) << word;
        EXPECT_THAT(exported(made.get()), testing::StartsWith("<obj> " + word + " 1 "));
        ++objects;
    }
    // The table, the document, the module and its identifier, 2 assignments, 3 types, 2 values, 1
    // holder.
    EXPECT_EQ(objects, 12);
}

} // namespace
