/*
 * Gathers the syntaxes and values that the rest of the program asks for, then writes asn1.h and
 * asn1.c from the syntaxes. Requests have to be added before BuildAsn, which analyses the lists as
 * they stand and runs the generators over the result. The generators append to the same two files,
 * so their order is the order of the output.
 */
#include "backend/asn1/generator.h"

#include "backend/asn1/checker.h"
#include "backend/asn1/comparer.h"
#include "backend/asn1/decoder.h"
#include "backend/asn1/encoder.h"
#include "backend/asn1/freer.h"
#include "backend/asn1/identifiers.h"
#include "backend/asn1/printer.h"
#include "backend/asn1/type_generator.h"
#include "backend/homonym.h"
#include "gdmomd/template.h"

namespace {

struct Requests {
    BkAsnGenerator::Syntaxes encoding;
    BkAsnGenerator::Syntaxes decoding;
    BkAsnGenerator::Syntaxes comparing;
    BkAsnGenerator::Values values;
};

// The adders and the list getters both come through here, which is how a request made in one call
// is seen by a later one.
Requests& requests() {
    return kdModelState<Requests>();
}

void addIncludes(AsnHFile& header) {
    header.AddBracketInclude("stdio");
    header.AddInterfaceIncludes(
        {"cmip/xom", "cmip/xmp_cmis", "quaro/usr_caBuff", "quaro/usr_caBer"});
    header.AddEmptyLine(2);
}

void addIncludes(AsnCFile& source) {
    source.AddBracketInclude("stdio");
    source.AddBracketInclude("string");
    source.AddInterfaceIncludes({"cmip/xom"});
    // The source includes its own header, so a generated function can call one that is defined
    // further down.
    source.AddQuoteInclude("asn1");
    source.AddEmptyLine(2);
}

} // namespace

// The flags are independent: a syntax may join several lists, or none when all three are false.
void BkAsnGenerator::AddSyntax(const KdAsn1MdTypeRefBaseC* syntax, bool encode, bool decode,
                               bool compare) {
    if (encode)
        requests().encoding.addLast(syntax);
    if (decode)
        requests().decoding.addLast(syntax);
    if (compare)
        requests().comparing.addLast(syntax);
}

void BkAsnGenerator::AddValue(const KdAsn1MdValueRefBaseC* value) {
    requests().values.addLast(value);
}

const BkAsnGenerator::Syntaxes& BkAsnGenerator::encodingList() {
    return requests().encoding;
}

const BkAsnGenerator::Syntaxes& BkAsnGenerator::decodingList() {
    return requests().decoding;
}

const BkAsnGenerator::Syntaxes& BkAsnGenerator::comparingList() {
    return requests().comparing;
}

const BkAsnGenerator::Values& BkAsnGenerator::valueList() {
    return requests().values;
}

void BkAsnGenerator::BuildAsn() {
    AsnHFile& header = GenFile::Open<AsnHFile>("asn1", ".h");
    AsnCFile& source = GenFile::Open<AsnCFile>("asn1", ".c");
    // The protection must enclose everything that WriteAsn puts in the header, so it ends only
    // after that call.
    header.AddProtectStart();
    WriteAsn(header, source);
    header.AddProtectEnd();
    header.Close();
    source.Close();
}

void BkAsnGenerator::WriteAsn(AsnHFile& header, AsnCFile& source) {
    addIncludes(header);
    addIncludes(source);
    const BkAsnAnalyzer::Lists& lists =
        BkAsnAnalyzer::Analyze(encodingList(), decodingList(), comparingList());
    // A copy, because the other decodings are appended to it while the analysed lists stay as they
    // are for the generators below.
    AsnTypes decoded = lists.ContentDecodings;
    for (const AsnType* type : lists.Decodings)
        decoded.push_back(type);
    // Runs over all decoded types before the first generator writes.
    BkAsnChecker::Analyze(decoded);
    // The C types come first, since the function declarations that follow in the header name them.
    BkAsnTypeGenerator(header).Generate(lists.ContentEncAndDecodings);
    BkAsnEncoder(header, source).Generate(lists.ContentEncodings, lists.Encodings);
    BkAsnDecoder(header, source).Generate(lists.ContentDecodings, lists.Decodings);
    BkAsnChecker(header, source).Generate(lists.ContentEncAndDecodings);
    BkAsnPrinter(header, source).Generate(lists.ContentEncAndDecodings);
    BkAsnFreer(header, source).Generate(lists.ContentEncAndDecodings);
    BkAsnComparer(header, source).Generate(lists.Comparisons);
}

std::string BkAsnGenerator::MapGdmoToCSymbol(const KdGdmoMdTemplateC& templ) {
    const std::string name = withUnderscores(templ.label());
    // With homonyms, a label that becomes logRecord and has rank 2 gives logRecord2; a label
    // without homonyms gets no number.
    return hasHomonyms(templ) ? name + std::to_string(homonymRank(templ)) : name;
}
