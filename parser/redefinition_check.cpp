/*
 * Compares what a class's own packages say with what one direct superclass already gives it, and
 * remarks on repetitions. usesIn indexes the package entries by the template they name; run then
 * walks the inherited elements, looks each one up in that index and hands the matches to the check
 * for its kind. Packages themselves are compared without an index. Nothing is returned: the
 * outcome is the remarks, which warn and warnOfPackage pass to remarkOn.
 */
#include "parser/redefinition_check.h"

#include "parser/check_messages.h"
#include "parser/semantic_checks.h"

#include <unordered_set>

namespace {

// An attribute entry names its template through attribute(), the other kinds through subject();
// the overloads let usesIn and warn treat them alike.
const KdGdmoMdTemplateC* subjectOf(const KdGdmoMdPkgAttC& entry) {
    return kdTemplateOf(entry.attribute());
}

template <class Subject, class Addition>
const KdGdmoMdTemplateC* subjectOf(const KdGdmoMdPkgEntryC<Subject, Addition>& entry) {
    return kdTemplateOf(entry.subject());
}

// An entry of one of the class's packages.
template <class Entry>
struct Use {
    const KdGdmoMdPkgC& package;
    const Entry& entry;
};

// The value is a list because several packages of the class may name the same template, and each
// use is judged by itself.
template <class Entry>
using UsesBySubject = std::unordered_map<const KdGdmoMdTemplateC*, std::vector<Use<Entry>>>;

class RedefinitionCheck {
public:
    RedefinitionCheck(const KdGdmoMdMocC& moc, const KdGdmoSeCharacteristicMapC& inherited)
        : moc_(moc), inherited_(inherited), packages_(ownPackagesOf(moc)) {}

    void run() const {
        checkPackages();
        checkGroups();

        // Looking up with [] makes an empty list for a template that the class does not name, so
        // the inner loop does nothing then. This is also why the index cannot be const.
        auto actions = usesIn(&KdGdmoMdPkgC::actions);
        for (const auto* element : inherited_.actElems)
            for (const auto& use : actions[element->act])
                checkOperation(use, element->params, mcmsgs::kActionRedefined,
                               mcmsgs::kActionParameterRepeated);

        auto notifications = usesIn(&KdGdmoMdPkgC::notifications);
        for (const auto* element : inherited_.ntfElems)
            for (const auto& use : notifications[element->ntf])
                checkOperation(use, element->params, mcmsgs::kNotificationRedefined,
                               mcmsgs::kNotificationParameterRepeated);

        auto attributes = usesIn(&KdGdmoMdPkgC::attributes);
        for (const auto* element : inherited_.attElems)
            for (const auto& use : attributes[element->att])
                checkAttribute(use, *element);
    }

private:
    // A package that is conditional in the superclass may be named again, and is left out.
    template <class Entry>
    UsesBySubject<Entry> usesIn(const KdOwnedList<Entry>& (KdGdmoMdPkgC::*clause)() const) const {
        UsesBySubject<Entry> uses;
        for (const KdGdmoMdPkgC* package : packages_)
            if (!inherited_.condPkgs.contains(package))
                for (const auto& entry : (package->*clause)())
                    uses[subjectOf(*entry)].push_back({*package, *entry});
        return uses;
    }

    // The values reach the message in a fixed order: subject, package, class, then extra, then the
    // superclass with its file and line. A message with an extra value must expect it in fourth
    // place.
    void warn(const auto& message, const auto& use, const auto&... extra) const {
        const KdGdmoMdMocC& superclass = *inherited_.moc;
        remarkOn(moc_, message, subjectOf(use.entry)->label(), use.package.label(), moc_.label(),
                 extra..., superclass.label(), superclass.fileName(), superclass.line());
    }

    void warnOfPackage(const KdGdmoMdPkgC& package, const KdGdmoMdMocC& holder) const {
        remarkOn(moc_, mcmsgs::kPackageRedefined, package.label(), moc_.label(), holder.label(),
                 holder.fileName(), holder.line());
    }

    void checkPackages() const {
        // Keeps repeats, so each naming of an inherited mandatory package gets its own remark. If
        // the class names such a package P twice, this loop gives two remarks and the next loop a
        // third, for the second P within the class itself.
        const std::unordered_multiset<const KdGdmoMdPkgC*> own(packages_.begin(), packages_.end());
        for (const KdGdmoMdPkgC* package : inherited_.mandPkgs)
            for (auto times = own.count(package); times > 0; --times)
                warnOfPackage(*package, *inherited_.moc);

        KdPkgSet seen;
        for (const KdGdmoMdPkgC* package : packages_)
            if (!seen.addLast(package))
                warnOfPackage(*package, moc_);
    }

    void checkGroups() const {
        auto uses = usesIn(&KdGdmoMdPkgC::attributeGroups);
        for (const KdGdmoMdAtgC* group : inherited_.atgs) {
            for (const auto& use : uses[group]) {
                // A fixed group cannot be extended, so naming it again is remarked on in any case.
                // Another group may be named again to add attributes, and only an entry without
                // them is a repetition.
                if (group->fixed())
                    warn(mcmsgs::kFixedGroupRedefined, use);
                else if (use.entry.attributes().empty())
                    warn(mcmsgs::kGroupRedefined, use);
            }
        }
    }

    void checkOperation(const auto& use, const KdParSet& inherited, const auto& redefined,
                        const auto& parameterRepeated) const {
        // An operation may be named again to add parameters. With p inherited, an entry without
        // parameters gets the first message, one with p and r gets the second for p alone, and one
        // with only r gets none.
        if (use.entry.parameters().empty())
            warn(redefined, use);
        for (const KdParRef* parameter : use.entry.parameters())
            if (inherited.contains(parameter->templatePtr()))
                warn(parameterRepeated, use, parameter->label());
    }

    void checkAttribute(const Use<KdGdmoMdPkgAttC>& use,
                        const KdGdmoSeAttCloseElemC& inherited) const {
        const KdGdmoMdPkgAttC& entry = use.entry;
        bool addsSomething =
            entry.hasDefault() || entry.hasInitial() || entry.hasPermitted() || entry.hasRequired();
        // Suppose that only get is inherited. An entry asking for get and replace gets
        // kGetRepeated, but replace sets addsSomething, which rules out kAttributeRedefined. An
        // entry asking for get and nothing else gets both.
        const auto property = [&](bool asked, bool present, const auto& repeated) {
            if (asked && present)
                warn(repeated, use);
            addsSomething |= asked && !present;
        };
        property(entry.allowsGet(), inherited.allowGet, mcmsgs::kGetRepeated);
        property(entry.allowsReplace(), inherited.allowReplace, mcmsgs::kReplaceRepeated);
        property(entry.allowsAdd(), inherited.allowAdd, mcmsgs::kAddRepeated);
        property(entry.allowsRemove(), inherited.allowRemove, mcmsgs::kRemoveRepeated);
        property(entry.replaceWithDefault(), inherited.replaceWithDflt,
                 mcmsgs::kReplaceWithDefaultRepeated);

        for (const KdParRef* parameter : entry.parameters()) {
            const bool repeated = inherited.params.contains(parameter->templatePtr());
            if (repeated)
                warn(mcmsgs::kAttributeParameterRepeated, use, parameter->label());
            addsSomething |= !repeated || inherited.params.size() > 1;
        }
        if (!addsSomething)
            warn(mcmsgs::kAttributeRedefined, use);
    }

    const KdGdmoMdMocC& moc_;
    const KdGdmoSeCharacteristicMapC& inherited_;
    std::vector<const KdGdmoMdPkgC*> packages_;
};

} // namespace

void checkRedefinitions(const KdGdmoMdMocC& moc, const KdGdmoSeCharacteristicMapC& inherited) {
    RedefinitionCheck(moc, inherited).run();
}
