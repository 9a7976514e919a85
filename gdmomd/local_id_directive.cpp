#include "gdmomd/local_id_directive.h"

#include "gdmomd/front_end_messages.h"
#include "gdmomd/pragmas.h"
#include "gdmomd/template.h"
#include "kordelix/arena.h"
#include "kordelix/user_messages.h"

namespace {

struct TakenLocalIds {
    std::unordered_set<int> numbers;
};

bool refuses(KdTemplateKind kind) {
    using enum KdTemplateKind;
    return kind == Package || kind == Parameter || kind == NameBinding;
}

} // namespace

std::unique_ptr<KdBaseDirectiveC>
KdLocalIdDirectiveC::CreateDirective(const KdDirectiveDefinitionC& definition) {
    return std::make_unique<KdLocalIdDirectiveC>(definition);
}

std::unordered_set<int>& KdLocalIdDirectiveC::localIds() {
    return kdModelState<TakenLocalIds>().numbers;
}

bool KdLocalIdDirectiveC::reLook(const KdGdmoMdLocationC* location, const std::string& operands,
                                 const std::string&, const std::string&) {
    const auto fail = [&](const auto& message, const auto&... args) {
        kdMsg().wrn(location, message, identifier(), args...);
        return false;
    };

    std::string text = operands;
    std::string document;
    std::string label;
    std::string digits;
    if (!getDocumentName(text, document))
        return fail(cbmsg::kDocumentNameExpected);
    if (!getTemplateName(text, label) || label.empty())
        return fail(cbmsg::kTemplateNameExpected);
    if (!getIntValue(text, digits) || !kdLeadingInteger(digits))
        return fail(cbmsg::kIntegerExpected);
    if (!endOfOperands(text))
        kdMsg().wrn(location, cbmsg::kTrailingCharacters, identifier());

    target_ = findTemplateByName(document, label);
    number_ = convertInt(digits);
    if (!target_)
        return fail(cbmsg::kTemplateNotFound, document, label);
    if (refuses(target_->kind()))
        return fail(cbmsg::kDirectiveDoesNotApply);
    if (!localIds().insert(number_).second)
        return fail(cbmsg::kLocalIdInUse, number_);
    return linkToTargetObject(location, target_);
}

void KdLocalIdDirectiveC::apply() {
    target_->setLocalId(number_);
}
