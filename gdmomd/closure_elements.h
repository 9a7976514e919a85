// What a set of packages says about one attribute, action or notification, merged.
#pragma once

#include "gdmomd/templates.h"
#include "kordelix/pointer_set.h"

#include <ostream>
#include <unordered_map>

using KdMocSet = KdPtrSetC<const KdGdmoMdMocC>;
using KdPkgSet = KdPtrSetC<const KdGdmoMdPkgC>;
using KdAtgSet = KdPtrSetC<const KdGdmoMdAtgC>;
using KdParSet = KdPtrSetC<const KdGdmoMdParC>;
using KdBhvSet = KdPtrSetC<const KdGdmoMdBhvC>;
using KdNbdList = KdPMListC<const KdGdmoMdNbdC>;

struct KdGdmoSeAttCloseElemC {
    void mergeMatchQualifiers(bool equality, bool ordering, bool substrings, bool setComparison,
                              bool setIntersection);
    const KdOsiOidC* osiOid() const { return att ? att->osiOid() : nullptr; }

    const KdGdmoMdAttC* att = nullptr;

    // From the end of the DERIVED FROM chain; null when the chain is broken.
    const KdAsn1MdTypeRefBaseC* syntax = nullptr;

    // MATCHES FOR, anywhere in the chain.
    bool matchEqual = false;
    bool matchOrder = false;
    bool matchSubStr = false;
    bool matchSetCmp = false;
    bool matchSetInt = false;

    // The properties that any of the packages gives.
    bool allowGet = false;
    bool allowReplace = false;
    bool allowAdd = false;
    bool allowRemove = false;
    bool replaceWithDflt = false;
    bool dfltValue = false;
    bool initValue = false;
    bool prmttdValues = false;
    bool rqrdValues = false;

    // One item for each package entry that has the property, equal ones too.
    KdPMListC<const KdGdmoMdValSpecRefC> initValues;
    KdPMListC<const KdGdmoMdValSpecRefC> dfltValues;
    KdPMListC<const KdAsn1MdTypeRefBaseC> prmttdTypes;
    KdPMListC<const KdAsn1MdTypeRefBaseC> rqrdTypes;

    KdParSet params; // Of the chain, then of the package entries.
    KdBhvSet bhvs;   // Of the chain.
    KdPkgSet pkgs;   // Those that bring the attribute, directly or through a group.
    KdAtgSet atgs;   // The groups through which they bring it.
};

struct KdGdmoSeActCloseElemC {
    const KdGdmoMdActC* act = nullptr;
    KdParSet params; // The action's own, then those of the package entries.
    KdPkgSet pkgs;
};

struct KdGdmoSeNtfCloseElemC {
    const KdGdmoMdNtfC* ntf = nullptr;
    KdParSet params; // The notification's own, then those of the package entries.
};

// Owns one element for each template. A walk gives pointers to const, in the order of arrival.
template <class Template, class Element>
class KdGdmoSeElementListC {
public:
    // Null when the template has no element.
    Element* find(const Template* subject) { return lookUp(subject); }
    const Element* find(const Template* subject) const { return lookUp(subject); }

    // The template must not have an element yet.
    Element* addLast(const Template* subject, std::unique_ptr<Element> element) {
        KD_ASSERT(!find(subject));
        order_.push_back(element.get());
        return (elements_[subject] = std::move(element)).get();
    }

    void removeAll() {
        order_.clear();
        elements_.clear();
    }

    int count() const { return static_cast<int>(order_.size()); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

private:
    Element* lookUp(const Template* subject) const {
        const auto found = elements_.find(subject);
        return found == elements_.end() ? nullptr : found->second.get();
    }

    std::vector<const Element*> order_;
    std::unordered_map<const Template*, std::unique_ptr<Element>> elements_;
};

using KdAttElements = KdGdmoSeElementListC<KdGdmoMdAttC, KdGdmoSeAttCloseElemC>;
using KdActElements = KdGdmoSeElementListC<KdGdmoMdActC, KdGdmoSeActCloseElemC>;
using KdNtfElements = KdGdmoSeElementListC<KdGdmoMdNtfC, KdGdmoSeNtfCloseElemC>;

std::ostream& operator<<(std::ostream& out, const KdGdmoSeAttCloseElemC& element);
std::ostream& operator<<(std::ostream& out, const KdGdmoSeActCloseElemC& element);
std::ostream& operator<<(std::ostream& out, const KdGdmoSeNtfCloseElemC& element);

// For the dumps: one line for each template, its label after the prefix.
template <class Templates>
void kdDumpLabels(std::ostream& out, std::string_view prefix, const Templates& templates) {
    for (const KdGdmoMdTemplateC* each : templates)
        out << prefix << each->label() << '\n';
}
