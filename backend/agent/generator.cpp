/*
 * Runs the back end over the parsed model, from naming templates to writing files. The class
 * selection is shared state: it starts open, is filled once, and is then asked by the later steps.
 * MakePlan turns it into a Plan, which the steps that choose syntaxes and write the agent work
 * from. The order in Generate therefore matters: names are given before the selection narrows, and
 * the plan is checked before any output is begun.
 */
#include "backend/agent/generator.h"

#include "asn1md/model/assignment.h"
#include "asn1md/model/module.h"
#include "backend/agent/gdm_eval.h"
#include "backend/agent/template_discriminator.h"
#include "backend/agent/type_selector.h"
#include "backend/asn1/generator.h"
#include "backend/gen_file.h"
#include "backend/messages.h"
#include "backend/options.h"
#include "gdmomd/document.h"
#include "kordelix/trace.h"
#include "kordelix/user_messages.h"
#include "parser/check_messages.h"
#include "parser/parse_driver.h"
#include "parser/selector.h"
#include "parser/semantic_checks.h"

#include <algorithm>

KD_TRACE_UNIT("backend");

namespace {

constexpr std::string_view kEfdLabel = "eventForwardingDiscriminator";
constexpr std::string_view kLogLabel = "log";

// Matched by label alone. "system" is not in the list, so it is generated like a user's class when
// it is selected.
constexpr std::string_view kSuppliedClasses[] = {"top",
                                                 "",
                                                 kEfdLabel,
                                                 "discriminator",
                                                 kLogLabel,
                                                 "alarmRecord",
                                                 "attributeValueChangeRecord",
                                                 "eventLogRecord",
                                                 "logRecord",
                                                 "objectCreationRecord",
                                                 "objectDeletionRecord",
                                                 "relationshipChangeRecord",
                                                 "securityAlarmReportRecord",
                                                 "stateChangeRecord",
                                                 "nameServer",
                                                 "nsEntry"};

// Asks the selection only, not the list of supplied classes. That is why the discriminator and the
// log can count as selected although no code is generated for them.
bool isSelected(std::string_view label) {
    const KdGdmoMdMocC* moc = BkGcMainC::LookUpClass(label);
    return moc && BkGcMainC::mocSelector().Contains(moc);
}

// The class labelled "system"; of several, that of X.721.
const KdGdmoMdMocC* findSystem(bool selectedOnly) {
    // The first match is kept until one with the X.721 registration turns up, which replaces it
    // wherever it stands in the set. With selectedOnly, classes that will not be generated are
    // passed over, so the result is one of the plan's classes.
    const KdGdmoMdMocC* found = nullptr;
    for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet()) {
        if (moc->label() != "system" || (selectedOnly && BkGcMainC::IsNotGeneratedClass(moc)))
            continue;
        if (!found || BkGdmEval::IsSystemMoc(moc))
            found = moc;
    }
    return found;
}

// The front end checks a class's own attributes, but not those that come through a group.
bool checkAttributesRegistered(const BkGcMainC::Plan& plan) {
    // The loop goes on after an error, so that one run reports each unregistered attribute. The
    // message names the first package that brings the attribute into the class.
    bool registered = true;
    for (const ClassFacts& moc : plan.classes) {
        for (const KdGdmoSeAttCloseElemC* element : moc.map.attElems) {
            const KdGdmoMdAttC& attribute = *element->att;
            if (attribute.osiOid())
                continue;
            kdMsg().err(attribute.fileName(), attribute.line(), mcmsgs::kAttributeUnregistered,
                        element->pkgs.first()->label(), moc.moc->label(), attribute.label());
            registered = false;
        }
    }
    return registered;
}

} // namespace

// With CheckSyntaxOnly it succeeds at once and the selection is never filled. Otherwise both
// branches need the names and the selection, so these are prepared before the branch.
bool BkGcMainC::Generate() {
    if (Options::CheckSyntaxOnly)
        return true;
    KD_TRACE(class_lev1, "start metadata generation");
    KdCbSelectorC::Initialise(*KdCbGdmoParserC::MdRepos_p(), *KdCbGdmoParserC::CmRepos_p());
    DiscriminateTempl();
    BuildFamilyTree();
    FillMocSelector();

    if (Options::GenerateAsn1Only) {
        SelectAllAsn1Syntaxes();
        kdMsg().inf(bkmsg::kGeneratingAsn1);
        BkAsnGenerator::BuildAsn();
    } else {
        const Plan plan = MakePlan();
        // This return comes before the first Build call, so a rejected model leaves no
        // half-written agent.
        if (!checkAttributesRegistered(plan))
            return false;
        SelectUsefulAsn1Syntaxes(plan);
        GenerateSourceCode(plan);
    }
    GenFile::ValidateAll();
    return true;
}

// An open selection contains every class, so until FillMocSelector has run only the supplied
// labels make this true.
bool BkGcMainC::IsNotGeneratedClass(const KdGdmoMdMocC* moc) {
    return std::count(std::begin(kSuppliedClasses), std::end(kSuppliedClasses), moc->label()) > 0 ||
           !mocSelector().Contains(moc);
}

const KdGdmoMdMocC* BkGcMainC::LookUpClass(std::string_view label) {
    for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet())
        if (moc->label() == label)
            return moc;
    return nullptr;
}

// It runs while the selection is still open.
void BkGcMainC::DiscriminateTempl() {
    // Because the selection is open, classes that the user will not select are named too; after
    // FillMocSelector they would be missing here. Supplied classes are left out.
    BkTemplDiscriminatorC::Templates classes;
    for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet())
        if (!IsNotGeneratedClass(moc))
            classes.push_back(moc);

    // One discriminator takes all four kinds, classes first, rather than a fresh one for each
    // kind.
    BkTemplDiscriminatorC discriminator;
    const auto add = [&](const auto& set) { discriminator.AddTemplates({set.begin(), set.end()}); };
    add(classes);
    add(KdCbSelectorC::attSet());
    add(KdCbSelectorC::actSet());
    add(KdCbSelectorC::nbdSet());
}

// Takes in every class, selected or not, so the families do not depend on the selection.
void BkGcMainC::BuildFamilyTree() {
    for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet())
        familyTree().AddMoc(moc);
}

// "all", or a document file without a class file, adds nothing and leaves the selection open. So
// does a branch that ends up adding no entry: an empty selection means every class, not none. The
// last step cannot narrow an open selection by accident, since there findSystem(true) already
// finds any class labelled "system" and nothing is added.
void BkGcMainC::FillMocSelector() {
    if (!Options::ClassFileName.empty()) {
        if (Options::ClassFileName != "all") {
            mocSelector().InitFromFile(Options::ClassFileName);
            mocSelector().WarnOfUnmatchedLines(KdCbSelectorC::mocSet());
        }
    } else if (KdCbGdmoParserC::DocFileName().empty()) {
        // The set holds views into the strings of this list. A class counts if its file name
        // equals an argument character for character; the three X.721 classes count wherever they
        // come from.
        const auto& named = KdCbGdmoParserC::getFilesOnCmdLine();
        const std::unordered_set<std::string_view> files(named.begin(), named.end());
        for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet())
            if (files.contains(moc->fileName()) || BkGdmEval::IsSystemMoc(moc) ||
                BkGdmEval::IsEfdMoc(moc) || BkGdmEval::IsLogMoc(moc))
                mocSelector().AddClassName(moc);
    }

    // Discriminators and logs are contained in the system.
    if ((isSelected(kEfdLabel) || isSelected(kLogLabel)) && !findSystem(true))
        if (const KdGdmoMdMocC* system = findSystem(false))
            mocSelector().AddClassName(system);
}

// The classes keep the order of the class set, which is then the order in which their files are
// built. The selection must be final by now, because the plan does not follow later changes.
BkGcMainC::Plan BkGcMainC::MakePlan() {
    Plan plan{{}, findSystem(true), isSelected(kEfdLabel), isSelected(kLogLabel)};
    for (const KdGdmoMdMocC* moc : KdCbSelectorC::mocSet())
        if (!IsNotGeneratedClass(moc))
            plan.classes.emplace_back(moc, mocSelector().IsAsync(moc));
    return plan;
}

void BkGcMainC::SelectAllAsn1Syntaxes() {
    const auto& documents = KdCbGdmoParserC::MdRepos_p()->documents();
    for (const KdGdmoMdDocumentC* document : documents) {
        if (document == documents.first()) // The predefined types.
            continue;
        // Assignments that do not define a type give null from typeReference and are skipped.
        for (const KdAsn1MdModC* module : document->asn1Modules())
            for (KdAsn1MdSymbC* assignment : module->assignments())
                if (KdAsn1MdTypeRefBaseC* type = typeReference(assignment))
                    BkAsnGenerator::AddSyntax(type, true, true, true);
    }
}

// Starts from the plan's classes, so a syntax that only unselected classes use is not added here.
void BkGcMainC::SelectUsefulAsn1Syntaxes(const Plan& plan) {
    for (const ClassFacts& moc : plan.classes)
        BkTypeSelC::AddTypesFromMoc(moc);
}

void BkGcMainC::GenerateSourceCode(const Plan& plan) {
    kdMsg().inf(bkmsg::kGeneratingAgent);
    BuildIdent();
    BuildMetadata(plan);
    BkAsnGenerator::BuildAsn();
    for (const ClassFacts& moc : plan.classes)
        BuildMoc(moc);
    BuildInit(plan);
    // A plan with a log but no discriminator gets the dmi_config files and no config.ns; one with
    // a discriminator gets both.
    if (plan.hasDmiObjects())
        BuildDmiConfigFile();
    if (plan.hasEfd)
        BuildNsConfigFile();
    BuildDemoMainFile(plan);
    BuildMakefile(plan);
    BuildDemoMakefile();
}
