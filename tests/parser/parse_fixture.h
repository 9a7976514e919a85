// Scans or parses texts, as files of one document, into a model that lasts for one test.
#pragma once

#include "kordelix/file_reference.h"
#include "parser/grammar/parse.h"
#include "parser/parse_driver.h"
#include "tests/support/model_scope.h"
#include "tests/support/scratch.h"

namespace test {

class ParseScope : public ModelScope {
public:
    // The member initializer of document has run before this body. The symbol and the document
    // must point to each other, and the context needs a current document and module before a text
    // is parsed.
    ParseScope() {
        kdMsg().warningLevel = 1;
        document->docId()->setObject(document);
        KdCbGdmoParserC::ParseContext().setCurrentDocId(document->docId());
        KdCbGdmoParserC::ParseContext().setCurrentModId(KdCbGdmoParserC::Useful().useful_module_id);
    }

    bool open(std::string_view text) {
        KdCbGdmoParserC::ParseContext().setCurrentFile(kdNew<KdGdmoMdFileRefC>("input"));
        const bool opened = ga_open(scratch_.write("input", text));
        // Messages then name "input" and not the path of the scratch file, which the expected
        // texts rely on.
        ga_is().setFileName("input");
        return opened;
    }

    // The result of ga_parse.
    int parse(std::string_view text) {
        // A file that does not open gives -1, apart from the parser's own 0 and 1.
        const int result = open(text) ? ga_parse() : -1;
        ga_close();
        return result;
    }

    static KdCbGdmoMdRepositoryC& repository() { return *KdCbGdmoParserC::MdRepos_p(); }

    KdGdmoMdDocumentC* const document =
        kdNew<KdGdmoMdDocumentC>(kdNew<KdGdmoMdDocIdC>("\"Doc\":", kdLocation("", 0)));

private:
    Scratch scratch_;
};

} // namespace test
