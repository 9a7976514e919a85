/*
 * Gives directives the tools to read their operands and to find what these name. Scanners cut an
 * item from the front of the operand text, so a directive calls them in the order of its syntax,
 * each going on where the last one stopped. Finders turn names into model objects, and those for
 * nested things go through the finders for what encloses them. Messages are noted through orError,
 * and success does not clear them, so lastError has meaning just after a failure.
 */
#include "gdmomd/directive.h"

#include "gdmomd/finder.h"
#include "gdmomd/front_end_messages.h"
#include "gdmomd/pragmas.h"
#include "kordelix/user_messages.h"

#include <utility>

using Finder = KdSrvcAsFinderC;

namespace {

constexpr std::size_t kNowhere = std::string::npos;

// Text of blanks alone becomes empty, as erase then gets npos for its length.
void dropLeadingBlanks(std::string& text) {
    text.erase(0, text.find_first_not_of(" \t\n\v\f\r"));
}

// A length beyond the end takes everything.
void take(std::string& text, std::size_t length, std::string& out) {
    // Copies before erasing, since the view looks into `text`. `out` is trimmed; the rest of
    // `text` keeps its blanks.
    out = kdTrim(std::string_view(text).substr(0, length));
    text.erase(0, length);
}

bool takeWord(std::string& text, std::string& out) {
    // Blanks go first, or getBlock would settle on the leading one as its delimiter: from " a.b"
    // it would then take "a.b" instead of "a".
    dropLeadingBlanks(text);
    return KdBaseDirectiveC::getBlock(text, out);
}

bool opensWith(std::string& text, char opening) {
    dropLeadingBlanks(text);
    return text.starts_with(opening);
}

// Gives kNowhere for a missing opening quote as well as a missing closing one. The position counts
// from the opening quote, as the blanks before it are gone.
std::size_t closingQuote(std::string& text) {
    return opensWith(text, '"') ? text.find('"', 1) : kNowhere;
}

} // namespace

// A directive keeps a pointer to the definition it is built with, so this one must outlive it.
std::unique_ptr<KdBaseDirectiveC> KdDirectiveDefinitionC::createDirective() const {
    return factory(*this);
}

// Refuses an OID or a quoted string, which have scanners of their own. The delimiter stays in
// `text`; if it is not there, the whole text is taken.
bool KdBaseDirectiveC::getBeforeDelim(std::string& text, std::string& out,
                                      std::string_view delimiter) {
    if (endOfOperands(text) || text.starts_with('{') || text.starts_with('"'))
        return false;
    take(text, text.find(delimiter), out);
    return true;
}

bool KdBaseDirectiveC::getBlock(std::string& text, std::string& out) {
    const std::size_t end = text.find_first_of(" .");
    // Here substr makes a copy of the delimiter, which stays good while getBeforeDelim erases from
    // `text`.
    if (end != kNowhere)
        return getBeforeDelim(text, out, text.substr(end, 1));
    out = std::exchange(text, {});
    return true;
}

// The scanners from here to getHexStringNotation differ in the message they note, not in what they
// accept.
bool KdBaseDirectiveC::getModuleName(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kModuleNameExpected);
}

bool KdBaseDirectiveC::getTypeName(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kTypeNameExpected);
}

bool KdBaseDirectiveC::getFieldName(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kFieldNameExpected);
}

bool KdBaseDirectiveC::getValueName(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kValueNameExpected);
}

bool KdBaseDirectiveC::getTemplateName(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kTemplateNameExpected);
}

bool KdBaseDirectiveC::getIntValue(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kIntegerExpected);
}

bool KdBaseDirectiveC::getBitStringNotation(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kBitStringExpected);
}

bool KdBaseDirectiveC::getHexStringNotation(std::string& text, std::string& out) {
    return orError(takeWord(text, out), cbmsg::kHexStringExpected);
}

bool KdBaseDirectiveC::getDot(std::string& text, std::string& out) {
    if (!orError(opensWith(text, '.'), cbmsg::kDotExpected))
        return false;
    take(text, 1, out);
    return true;
}

bool KdBaseDirectiveC::getDelimitedString(std::string& text, std::string& out) {
    const std::size_t quote = closingQuote(text);
    if (!orError(quote != kNowhere, cbmsg::kStringQuoteMissing))
        return false;
    take(text, quote + 1, out);
    return true;
}

bool KdBaseDirectiveC::getOidNotation(std::string& text, std::string& out) {
    if (!orError(opensWith(text, '{'), cbmsg::kOidLeftBraceMissing))
        return false;
    // The first closing brace ends the item: in {1 2 3} it is at 6, and seven characters go.
    // Unlike the other scanners, this one also trims what is left.
    const std::size_t brace = text.find('}');
    if (!orError(brace != kNowhere, cbmsg::kOidRightBraceMissing))
        return false;
    take(text, brace + 1, out);
    text = std::string(kdTrim(text));
    return true;
}

bool KdBaseDirectiveC::getDocumentName(std::string& text, std::string& out) {
    const std::size_t quote = closingQuote(text);
    // The order matters: for kNowhere, quote + 1 wraps to 0 and the colon test would look at the
    // first character. If the text ends at the quote, compare sees an empty piece and the test
    // fails without an exception.
    if (!orError(quote != kNowhere, cbmsg::kDocumentQuoteMissing) ||
        !orError(text.compare(quote + 1, 1, ":") == 0, cbmsg::kDocumentColonMissing))
        return false;
    take(text, quote + 2, out);
    return true;
}

bool KdBaseDirectiveC::nextItemIsComma(std::string& text) {
    return opensWith(text, ',');
}

bool KdBaseDirectiveC::endOfOperands(std::string& text) {
    dropLeadingBlanks(text);
    return text.empty();
}

int KdBaseDirectiveC::convertInt(std::string_view text) {
    return kdLeadingInteger(text).value_or(0);
}

KdGdmoMdDocumentC* KdBaseDirectiveC::findDocByName(std::string_view document) {
    return orError(Finder::getDocumentByName(definition_->model, document),
                   cbmsg::kDocumentNotFound);
}

KdGdmoMdDocumentC* KdBaseDirectiveC::findDocByOid(std::string_view oid) {
    return orError(Finder::getDocumentByOid(definition_->model, oid), cbmsg::kDocumentNotFound);
}

// The result of the document search goes on without a test here. If the outer search gives null,
// its message replaces one noted for the document, so lastError tells of the last step and not the
// first. The nested finders below work the same way.
KdGdmoMdTemplateC* KdBaseDirectiveC::findTemplateByName(std::string_view document,
                                                        std::string_view label) {
    return orError(Finder::getTemplateByName(findDocByName(document), label),
                   cbmsg::kTemplateNotFound);
}

KdGdmoMdTemplateC* KdBaseDirectiveC::findTemplateByOid(std::string_view oid) {
    return orError(Finder::getTemplateByOid(definition_->model, oid), cbmsg::kTemplateNotFound);
}

KdAsn1MdModC* KdBaseDirectiveC::findModuleByName(std::string_view document,
                                                 std::string_view moduleName) {
    return orError(Finder::getModuleByName(findDocByName(document), moduleName),
                   cbmsg::kModuleNotFound);
}

KdAsn1MdModC* KdBaseDirectiveC::findModuleByOid(std::string_view document, std::string_view oid) {
    return orError(Finder::getModuleByOid(findDocByName(document), oid), cbmsg::kModuleNotFound);
}

KdAsn1MdTypeC* KdBaseDirectiveC::findType(std::string_view document, std::string_view moduleName,
                                          std::string_view name) {
    return orError(Finder::getNodeByName(findModuleByName(document, moduleName), name),
                   cbmsg::kTypeNotFound);
}

KdAsn1MdTypeC* KdBaseDirectiveC::findField(KdAsn1MdTypeC* type, std::string_view path) {
    return orError(Finder::getFieldByName(type, path), cbmsg::kFieldNotFound);
}

KdAsn1MdValueC* KdBaseDirectiveC::findValue(std::string_view document, std::string_view moduleName,
                                            std::string_view name) {
    return orError(Finder::getValueByName(findModuleByName(document, moduleName), name),
                   cbmsg::kValueNotFound);
}

bool KdBaseDirectiveC::linkToTargetObject(const KdGdmoMdLocationC* location,
                                          KdGdmoMdObjectC* object) {
    // A repeated directive is warned about at once, and lastError stays as it was.
    if (object->addDirective(this))
        return true;
    kdMsg().wrn(location, cbmsg::kDirectiveRepeated, identifier());
    return false;
}
