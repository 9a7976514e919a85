/*
 * Checks the text that the export stream writes for values, containers and linked objects, and
 * reads such text back through a small importing stream. Both directions run through the same
 * streamObject methods, which name their fields with >>. An object is written in full where a
 * pointer first reaches it and gets a number there; later pointers to it carry the number alone,
 * which keeps cycles finite. The last test covers the factory that turns a class name back into an
 * object.
 */
#include "kordelix/export_stream.h"
#include "kordelix/file_reference.h"
#include "kordelix/model_object.h"
#include "kordelix/pointer_repository.h"
#include "kordelix/stream_factory.h"
#include "kordelix/symbol.h"
#include "tests/support/model_scope.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

// With a bar in place of each newline.
std::string exported(const auto&... values) {
    std::ostringstream out;
    KdPStreamExportC stream(out);
    (stream >> ... >> values);
    std::string text = out.str();
    std::ranges::replace(text, '\n', '|');
    return text;
}

// Reads back what the export stream wrote, to exercise the importing half of the framework.
class Importer : public KdPStreamC {
public:
    explicit Importer(std::string text) : in_(std::move(text)) {}

    bool importing() const override { return true; }
    bool exporting() const override { return false; }
    // Has nothing to check, because exported() does not call checkStream and so its text lacks the
    // 97531 line.
    void checkStream() override {}

private:
    std::string next() {
        std::string token;
        std::getline(in_, token, '|');
        return token;
    }

    template <class T>
    KdPStreamC& read(T& value) {
        std::istringstream(next()) >> value;
        return *this;
    }

    KdPStreamC& streamInt(int& value) override { return read(value); }
    KdPStreamC& streamDouble(double& value) override { return read(value); }
    KdPStreamC& streamBool(bool& value) override { return read(value); }
    // Skips the length, since the bar already ends the text. The extraction in read stops at a
    // blank, so this serves strings of one word.
    KdPStreamC& streamString(std::string& value) override {
        next();
        return read(value);
    }
    KdPStreamC& streamEmbedded(const KdStreamableC& object) override {
        object.streamObject(*this);
        return *this;
    }
    // A pointer arrives as the nil tag alone, as the reference tag with a number, or as the object
    // tag with class name, number and contents. Each next() takes one token, so the calls must
    // keep this order.
    KdPStreamC& streamPointer(const KdStreamableC*& object) override {
        const std::string tag = next();
        if (tag != kObjectTag) {
            object = tag == kNilTag ? nullptr : ptrRepository().getObject(std::stoul(next()));
            return *this;
        }
        KdStreamableC* made =
            objects_.emplace_back(KdStrmInitC::factory()->makeObject(next())).get();
        // Registered before the contents are read, because these may refer back to the number, as
        // a symbol does to the object that holds it.
        ptrRepository().registerImportedObj(made, std::stoul(next()));
        object = made;
        return streamEmbedded(*made);
    }

    std::istringstream in_;
    // Owns the objects made during the import, so the imported pointers are good only while the
    // importer lives.
    std::vector<std::unique_ptr<KdStreamableC>> objects_;
};

TEST(PersistentStream, WritesValuesAndContainers) {
    EXPECT_EQ(exported(-5, true, std::string(), std::string("abc")), "-5|1|0||3|abc|");
    EXPECT_EQ(exported(0.1, 0.1 + 0.2, -2.2250738585072014e-308),
              "0.1|0.30000000000000004|-2.2250738585072014e-308|");
    // A 1 precedes each element and a 0 ends the container: 1, then length 1 and the letter a,
    // then 0.
    EXPECT_EQ(exported(std::vector<std::string>{"a"}, std::vector{false}), "1|1|a|0|1|0|0|");

    KdGdmoMdFileRefC file("f");
    // The file passed by value gets no number, so the list still writes it in full as object 1 and
    // uses a reference the second time.
    EXPECT_EQ(exported(file, KdPMListC<KdGdmoMdFileRefC>{&file, nullptr, &file}),
              "1|1|f|1|<obj>|KdGdmoMdFileRefC|1|1|1|f|1|<nil>|1|<ref>|1|0|");

    std::ostringstream out;
    KdPStreamExportC(out).checkStream();
    EXPECT_EQ(out.str(), "97531\n");
}

TEST(PersistentStream, WritesACycleOnce) {
    KdMdHandleC a;
    KdMdHandleC b(&a);
    a.setObject(&b);
    // b is written whole inside a, and its pointer back becomes a reference to 1. The first 0||1|
    // therefore ends b and the second ends a.
    EXPECT_EQ(exported(&a), "<obj>|KdMdHandleC|1|1|<obj>|KdMdHandleC|2|1|<ref>|1|0||1|0||1|");
}

TEST(PersistentStream, NumbersObjectsDepthFirst) {
    struct Node : KdStreamableC {
        const char* streamName() const override { return "N"; }
        void streamObject(KdPStreamC& stream) const override { stream >> left >> 7 >> right; }
        Node* left = nullptr;
        Node* right = nullptr;
    } root, child, shared;
    root.left = &child;
    root.right = child.left = &shared;
    // Numbers are given on arrival, before the contents: root is 1, child 2 and shared 3. When
    // root gets to its right pointer, shared is known and a reference to 3 suffices.
    EXPECT_EQ(exported(&root), "<obj>|N|1|<obj>|N|2|<obj>|N|3|<nil>|7|<nil>|7|<nil>|7|<ref>|3|");
}

TEST(PersistentStream, ALongChainNeedsNoDeepStack) {
    // Sized once and never grown, because the handles hold addresses of their neighbours in the
    // vector.
    std::vector<KdMdHandleC> chain(100000);
    for (std::size_t index = 1; index < chain.size(); ++index)
        chain[index - 1].setObject(&chain[index]);
    EXPECT_NE(exported(chain.data()).find("|100000|1|<nil>|"), std::string::npos);
}

TEST(PersistentStream, AnImporterRebuildsTheGraph) {
    const test::ModelScope scope;
    KdGdmoMdObjectC object;
    KdGdmoMdUSymbC symbol("s", kdLocation("f", 1), &object);
    symbol.setName("pending");
    symbol.setNickName("n");
    symbol.setMark1();
    object.setSymbol(&symbol);
    object.setObjectInt(42);
    object.setObjectFlag2(true);
    const std::string text = exported(KdPMListC<KdGdmoMdObjectC>{&object});
    EXPECT_EQ(text, "1|<obj>|KdGdmoMdObjectC|1|1|42|0|"
                    "<obj>|KdGdmoMdUSymbC|2|1|<ref>|1|7|pending|1|1073741824|1|s|1|n|1|0|");

    Importer importer(text);
    KdPMListC<KdGdmoMdObjectC> copy;
    importer >> copy;
    // Exporting the copy again compares the whole graph at once, numbers and back references
    // included.
    EXPECT_EQ(exported(copy), text);
}

TEST(PersistentStream, ADuplicateKeyFailsTheImport) {
    // The key of the second entry refers to object 1, which is a key already, and that fails the
    // import. The third entry, nil to nil, is not added either, hence the count of 1.
    Importer importer("1|<obj>|KdGdmoMdFileRefC|1|1|1|f|<nil>|1|<ref>|1|<nil>|1|<nil>|<nil>|0|");
    KdPtr2PtrMapC<KdStreamableC, KdStreamableC> map;
    importer >> map;
    EXPECT_TRUE(importer.hasFailed());
    EXPECT_EQ(map.count(), 1);
}

TEST(StreamFactory, KeepsTheFirstCreatorAndReportsAnUnknownClass) {
    const test::ModelScope scope;
    // Offers another creator under a name that is already taken; the object made below must still
    // be a KdMdHandleC.
    const KdStrmInitC second("KdMdHandleC", KdGdmoMdFileRefC::newSelf);
    EXPECT_STREQ(KdStrmInitC::factory()->makeObject("KdMdHandleC")->streamName(), "KdMdHandleC");
    EXPECT_EQ(KdStrmInitC::factory()->makeObject("Nope"), nullptr);
    EXPECT_THAT(scope.errors(), testing::HasSubstr("`Nope' is unknown or unregistered"));
}

} // namespace
