// Which of a class's conditional packages an agent implements, as the class's pragmas choose:
//     KD_COND_PKG_DEFAULT_NONE              KD_COND_PKG_DEFAULT_ALL
//     KD_COND_PKG_INCLUDE label             KD_COND_PKG_EXCLUDE !document!:label
#pragma once

#include "gdmomd/template.h"

class KdGdmoMdCPSelectItemC : public KdStreamableC {
public:
    KD_STREAMABLE;

    void streamObject(KdPStreamC& stream) const override;

    std::string document; // In double quotes and without a colon; empty for any document.
    std::string label;
    bool include = false;
};

class KdGdmoMdCondPkgSelectorC : public KdStreamableC {
public:
    KD_STREAMABLE;

    explicit KdGdmoMdCondPkgSelectorC(const KdGdmoMdMocC* moc = nullptr);

    const KdGdmoMdMocC* moc() const { return moc_; }
    const KdOwnedList<KdGdmoMdCPSelectItemC>& items() const { return items_; }

    KdGdmoMdCondPkgSelectorC& includeCondPkg(std::string_view designation);
    KdGdmoMdCondPkgSelectorC& excludeCondPkg(std::string_view designation);

    // A plain label that is given again reaches its item, which becomes the last.
    KdGdmoMdCPSelectItemC* getOrCreatePkgItem(std::string_view designation);

    // The first item with that label, or null.
    const KdGdmoMdCPSelectItemC* findPkgItem(std::string_view label) const;

    // The last item that designates the package decides; without one, the default.
    bool instantiatePkg(const KdGdmoMdPkgC* package) const;

    void streamObject(KdPStreamC& stream) const override;

private:
    void parseMocPragmas();

    const KdGdmoMdMocC* moc_;
    bool defaultNone_ = false;
    KdOwnedList<KdGdmoMdCPSelectItemC> items_;
};
