// The base of every kind of directive, with the scanners and finders that its operands need.
#pragma once

#include "kordelix/location.h"
#include "kordelix/message_catalogue.h"
#include "kordelix/model_object.h"

class KdAsn1MdModC;
class KdAsn1MdTypeC;
class KdAsn1MdValueC;
class KdBaseDirectiveC;
class KdGdmoMdDocumentC;
class KdGdmoMdRepositoryC;
class KdGdmoMdTemplateC;

// A registered kind of directive.
struct KdDirectiveDefinitionC {
    using Factory = std::unique_ptr<KdBaseDirectiveC> (*)(const KdDirectiveDefinitionC& definition);

    std::unique_ptr<KdBaseDirectiveC> createDirective() const;

    std::string name;
    bool immediate; // Checked and applied as soon as it is read.
    Factory factory;
    const KdGdmoMdRepositoryC* model; // Where its directives look for their operands.
};

class KdBaseDirectiveC : public KdAttachedDirectiveC {
public:
    explicit KdBaseDirectiveC(const KdDirectiveDefinitionC& definition)
        : definition_(&definition) {}

    // Reads and checks the operands; false after a message.
    virtual bool reLook(const KdGdmoMdLocationC* location, const std::string& operands,
                        const std::string& targetDocument, const std::string& identifier) = 0;

    // Changes the model.
    virtual void apply() = 0;

    const KdDirectiveDefinitionC& definition() const { return *definition_; }
    const std::string& identifier() const override { return definition_->name; }

    // The number of the message that explains the last failure of a scanner or finder, or 0.
    int lastError() const { return lastError_; }

    // A scanner moves what it recognises from the front of `text` to `out`. A block ends at a
    // dot or at a blank, whichever the text shows first, leading blanks included.
    static bool getBeforeDelim(std::string& text, std::string& out, std::string_view delimiter);
    static bool getBlock(std::string& text, std::string& out);
    bool getModuleName(std::string& text, std::string& out);
    bool getTypeName(std::string& text, std::string& out);
    bool getFieldName(std::string& text, std::string& out);
    bool getValueName(std::string& text, std::string& out);
    bool getTemplateName(std::string& text, std::string& out);
    bool getIntValue(std::string& text, std::string& out);
    bool getBitStringNotation(std::string& text, std::string& out);
    bool getHexStringNotation(std::string& text, std::string& out);
    bool getDot(std::string& text, std::string& out);

    // These keep their delimiters: "text", {1 2 3} and "document":
    bool getDelimitedString(std::string& text, std::string& out);
    bool getOidNotation(std::string& text, std::string& out);
    bool getBracketValue(std::string& text, std::string& out) { return getOidNotation(text, out); }
    bool getDocumentName(std::string& text, std::string& out);

    // These drop the leading blanks.
    static bool nextItemIsComma(std::string& text);
    static bool endOfOperands(std::string& text);

    // The number at the front of the text; 0 when there is none, or when it does not fit.
    static int convertInt(std::string_view text);

    // Null when there is no such thing. Documents are named as getDocumentName gives them.
    KdGdmoMdDocumentC* findDocByName(std::string_view document);
    KdGdmoMdDocumentC* findDocByOid(std::string_view oid);
    KdGdmoMdTemplateC* findTemplateByName(std::string_view document, std::string_view label);
    KdGdmoMdTemplateC* findTemplateByOid(std::string_view oid);
    KdAsn1MdModC* findModuleByName(std::string_view document, std::string_view moduleName);
    KdAsn1MdModC* findModuleByOid(std::string_view document, std::string_view oid);
    KdAsn1MdTypeC* findType(std::string_view document, std::string_view moduleName,
                            std::string_view name);
    KdAsn1MdTypeC* findField(KdAsn1MdTypeC* type, std::string_view path);
    KdAsn1MdValueC* findValue(std::string_view document, std::string_view moduleName,
                              std::string_view name);

    // False, after a warning, when the object already has a directive of this kind.
    bool linkToTargetObject(const KdGdmoMdLocationC* location, KdGdmoMdObjectC* object);

private:
    // The result, after noting the error if it is false or null.
    template <class Result>
    Result orError(Result result, const KdMessageRow& error) {
        if (!result)
            lastError_ = error.number;
        return result;
    }

    const KdDirectiveDefinitionC* definition_;
    int lastError_ = 0;
};
