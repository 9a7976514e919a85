// A model that the real front end has loaded into the test's own process. Its users link `parser`.
//     test::LoadedModel model("M DEFINITIONS ::= BEGIN T ::= INTEGER END");
//     ASSERT_TRUE(model.ok()) << model.errors();
//     model.type("M", "T")
#pragma once

#include "asn1md/model/model.h"
#include "kordelix/application.h"
#include "parser/load_pipeline.h"
#include "parser/parse_driver.h"
#include "parser/semantic_checks.h"
#include "tests/support/kit.h"
#include "tests/support/model_scope.h"
#include "tests/support/scratch.h"

#include <cstdio>
#include <stdexcept>

namespace test {

struct RunEnded {};

// Where the generator would end with status 1, this throws RunEnded.
class InProcessApplication : public KdAppBaseC {
public:
    static void install() {
        static char name[] = "test";
        static char* arguments[] = {name, nullptr};
        if (!gblPtr)
            gblPtr = std::make_unique<InProcessApplication>(1, arguments);
    }

    using KdAppBaseC::KdAppBaseC;

    [[noreturn]] void exitFail() override { throw RunEnded(); }
    [[noreturn]] void assertFail(const char* file, int line, const char* condition) override {
        std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
        std::abort();
    }
};

// One at a time. The text is the file "model.gdmo", and may refer to the kit's standard documents.
class LoadedModel {
public:
    explicit LoadedModel(std::string_view text, int warningLevel = 1) : LoadedModel() {
        kdMsg().warningLevel = warningLevel;
        KdCbGdmoParserC::SetGdmoInputFile({directory_.write("model.gdmo", text)});
        RvGdmoParserC::SetNoDefaultPath(true);
        RvGdmoParserC::gdmoAsnIndex().AddPath(sourcePath("gdmo/standard"));
        try {
            ok_ = ok_ && RvGdmoParserC::Drive();
        } catch (const RunEnded&) {
            ok_ = false;
        }
    }

    // Only the predefined types: the test drives the front end itself.
    LoadedModel() : ok_(KdCbGdmoParserC::Initialise(sourcePath("gdmo/"))) {}

    bool ok() const { return ok_; }
    std::string errors() const { return scope_.errors(); }
    std::string output() const { return scope_.output(); }
    const Scratch& directory() const { return directory_; }
    KdCbGdmoMdRepositoryC& repository() const { return *KdCbGdmoParserC::MdRepos_p(); }

    // The look-ups take the first of that name in any document, and throw when there is none.
    template <class Template>
    Template* find(const std::string& label) const {
        for (const KdGdmoMdDocumentC* document : repository().documents())
            for (Template* each : document->templatesOf<Template>())
                if (each->label() == label)
                    return each;
        throw std::runtime_error("no template " + label + '\n' + errors());
    }

    const KdGdmoSeCharacteristicMapC& mapOf(const std::string& moc) const {
        return *KdCbGdmoParserC::CmRepos_p()->getCharacteristicMap(find<KdGdmoMdMocC>(moc));
    }

    KdAsn1MdModC* module(const std::string& name) const {
        for (const KdGdmoMdDocumentC* document : repository().documents())
            if (KdAsn1MdModC* found = document->module(name))
                return found;
        throw std::runtime_error("no module " + name + '\n' + errors());
    }

    KdAsn1MdTypeRefBaseC* type(const std::string& moduleName, const std::string& name) const {
        return required(typeReference(module(moduleName)->assignment(name)), name);
    }

    KdAsn1MdValueRefBaseC* value(const std::string& moduleName, const std::string& name) const {
        return required(valueReference(module(moduleName)->assignment(name)), name);
    }

private:
    template <class Assignment>
    static Assignment* required(Assignment* found, const std::string& name) {
        return found ? found : throw std::runtime_error("no assignment " + name);
    }

    // First, so that the scope has the application's message sink to return to.
    struct Application {
        Application() { InProcessApplication::install(); }
    } application_;
    Scratch directory_;
    ModelScope scope_;
    bool ok_;
};

} // namespace test
