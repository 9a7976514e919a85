// What the nine GDMO templates of ITU-T X.722 have in common.
//
// A document owns its templates, and a template its parts. References and object identifiers
// belong to the arena. A list never holds null: the constructors drop such elements. A single
// reference may be null after a syntax error. Whatever holds a reference withdraws its use of it
// when it is destroyed.
#pragma once

#include "gdmomd/reference.h"
#include "kordelix/model_object.h"

class KdGdmoMdDocumentC;
class KdGdmoMdOidC;
class KdOsiOidC;

template <class Part>
using KdOwnedList = std::vector<std::unique_ptr<Part>>;

// The streamKind of whatever holds a reference to an ASN.1 type or value.
namespace gdmoStreamKind {
inline constexpr int kParameter = 0;
inline constexpr int kContextKey = 1;
inline constexpr int kNotification = 2;
inline constexpr int kAction = 3;
inline constexpr int kAttribute = 4;
inline constexpr int kPackageAttribute = 6;
inline constexpr int kValueSpecifier = 7;
} // namespace gdmoStreamKind

class KdGdmoMdTemplateC : public KdGdmoMdObjectC {
public:
    KD_STREAMABLE;

    KdGdmoMdTemplateC() = default;
    KdGdmoMdTemplateC(const KdGdmoMdTemplateC&) = delete;
    KdGdmoMdTemplateC& operator=(const KdGdmoMdTemplateC&) = delete;
    ~KdGdmoMdTemplateC() override;

    KdTemplateKind kind() const { return kind_; }
    const std::string& label() const { return label_; }

    // The name that a pragma gives, or else the label with '_' for '-'.
    std::string labelAsIdent() const;

    // "document":label, or the label alone unless the document is identified by name.
    std::string fullName() const;

    // Null until the template is complete, and for the implicit root class.
    KdGdmoMdDocumentC* document() const { return document_; }
    void setDocument(KdGdmoMdDocumentC* document) { document_ = document; }

    // The symbol: the reference that declares the template. Set with setSymbol; may be null.
    KdGdmoMdTemplRefBaseC* ownReference() const {
        return static_cast<KdGdmoMdTemplRefBaseC*>(symbol());
    }

    // Where messages about the template stand. The file is "?" when it is not known.
    const std::string& fileName() const;
    int line() const { return objectInt(); }
    void setLine(int line) { setObjectInt(line); }

    // REGISTERED AS as written, or null; osiOid is also null until that has been resolved.
    KdGdmoMdOidC* oid() const { return oid_; }
    const KdOsiOidC* osiOid() const;

    // 0 means none.
    std::int32_t localId() const { return localId_; }
    void setLocalId(std::int32_t id) { localId_ = id; }

    // Takes the first KD_LOCAL_ID pragma whose number is not 0; false when there is none.
    bool setLocalIdFromPragmas();

    // For the users of the model, which may set it on a const template.
    std::int32_t userHook() const { return userHook_; }
    void setUserHook(std::int32_t value) const { userHook_ = value; }

    // Once, after construction: the template and its parts become the owners of the locations of
    // their references.
    virtual void updateLocations() {}

    void printHeader(KdGdmoMdPrintStrmC& out, std::string_view keyword) const;
    void printTrailer(KdGdmoMdPrintStrmC& out) const;
    void streamObject(KdPStreamC& stream) const override;

protected:
    explicit KdGdmoMdTemplateC(KdTemplateKind kind, std::string_view label = {},
                               KdGdmoMdOidC* oid = nullptr, KdGdmoMdTemplRefBaseC* own = nullptr);

private:
    KdGdmoMdDocumentC* document_ = nullptr;
    std::string label_;
    KdGdmoMdOidC* oid_ = nullptr;
    std::int32_t localId_ = 0;
    mutable std::int32_t userHook_ = 0;
    KdTemplateKind kind_ = KdTemplateKind::Any;
};

// Null for null, and for a template of another kind.
template <class Template>
Template* kdTemplateCast(KdGdmoMdTemplateC* any) {
    return any && any->kind() == Template::Ref::kKind ? static_cast<Template*>(any) : nullptr;
}

template <class Template>
const Template* kdTemplateCast(const KdGdmoMdTemplateC* any) {
    return kdTemplateCast<Template>(const_cast<KdGdmoMdTemplateC*>(any));
}
