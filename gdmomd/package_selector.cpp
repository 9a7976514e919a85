#include "gdmomd/package_selector.h"

#include "gdmomd/document.h"
#include "gdmomd/pragmas.h"
#include "kordelix/persistent_stream.h"

#include <algorithm>

KD_DEFINE_STREAMABLE(KdGdmoMdCPSelectItemC);
KD_DEFINE_STREAMABLE(KdGdmoMdCondPkgSelectorC);

namespace {

bool designates(const KdGdmoMdCPSelectItemC& item, const KdGdmoMdPkgC& package) {
    if (item.label != package.label())
        return false;
    if (item.document.empty())
        return true;
    if (!package.document() || !package.document()->docId())
        return false;
    std::string_view name = package.document()->docId()->label();
    if (name.ends_with(':'))
        name.remove_suffix(1);
    return item.document == name;
}

} // namespace

void KdGdmoMdCPSelectItemC::streamObject(KdPStreamC& stream) const {
    stream >> document >> label >> include;
}

KdGdmoMdCondPkgSelectorC::KdGdmoMdCondPkgSelectorC(const KdGdmoMdMocC* moc) : moc_(moc) {
    if (moc_ && moc_->symbol())
        parseMocPragmas();
}

void KdGdmoMdCondPkgSelectorC::parseMocPragmas() {
    for (const std::string& pragma : moc_->symbol()->pragmas()) {
        if (const auto included = kdPragmaOperand(pragma, "KD_COND_PKG_INCLUDE"))
            includeCondPkg(*included);
        else if (const auto excluded = kdPragmaOperand(pragma, "KD_COND_PKG_EXCLUDE"))
            excludeCondPkg(*excluded);
        else if (pragma.starts_with("KD_COND_PKG_DEFAULT_NONE"))
            defaultNone_ = true;
        else if (pragma.starts_with("KD_COND_PKG_DEFAULT_ALL"))
            defaultNone_ = false;
    }
}

KdGdmoMdCondPkgSelectorC& KdGdmoMdCondPkgSelectorC::includeCondPkg(std::string_view designation) {
    getOrCreatePkgItem(designation)->include = true;
    return *this;
}

KdGdmoMdCondPkgSelectorC& KdGdmoMdCondPkgSelectorC::excludeCondPkg(std::string_view designation) {
    getOrCreatePkgItem(designation)->include = false;
    return *this;
}

KdGdmoMdCPSelectItemC* KdGdmoMdCondPkgSelectorC::getOrCreatePkgItem(std::string_view designation) {
    const auto known = std::find_if(items_.begin(), items_.end(), [&](const auto& item) {
        return item->document.empty() && item->label == designation;
    });
    if (known != items_.end()) {
        std::rotate(known, std::next(known), items_.end());
        return items_.back().get();
    }

    auto item = std::make_unique<KdGdmoMdCPSelectItemC>();
    if (const std::size_t colon = designation.rfind(':'); colon != std::string_view::npos) {
        item->document = designation.substr(0, colon);
        designation.remove_prefix(colon + 1);
    }
    item->label = designation;
    // A pragma stands in double quotes itself, so any delimiter may stand for them.
    if (!item->document.empty())
        item->document.front() = item->document.back() = '"';
    return items_.emplace_back(std::move(item)).get();
}

const KdGdmoMdCPSelectItemC* KdGdmoMdCondPkgSelectorC::findPkgItem(std::string_view label) const {
    for (const auto& item : items_)
        if (item->label == label)
            return item.get();
    return nullptr;
}

bool KdGdmoMdCondPkgSelectorC::instantiatePkg(const KdGdmoMdPkgC* package) const {
    const auto last = std::find_if(items_.rbegin(), items_.rend(),
                                   [&](const auto& item) { return designates(*item, *package); });
    return last == items_.rend() ? !defaultNone_ : (*last)->include;
}

void KdGdmoMdCondPkgSelectorC::streamObject(KdPStreamC& stream) const {
    stream >> moc_ >> defaultNone_ >> items_;
}
