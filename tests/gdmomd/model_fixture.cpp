/*
 * Builds documents, references and templates as objects instead of parsing text, so that a test
 * states its model in a few calls. The constructor opens "D", and each later open() replaces the
 * current document, to which new templates, modules and unqualified labels then belong. References
 * go through the shared reference table, where uses and declarations of one label meet. Positions
 * come from `line` at the time of each call, so a test sets it before the call whose line it
 * expects in a message.
 */
#include "tests/gdmomd/model_fixture.h"

ModelFixture::ModelFixture() {
    // The members are constructed before this body runs, so the address of `provider` is valid
    // here.
    KdAsn1MdRelookCtxtC::Initialise(false, &provider, true);
    open(named("D"));
}

// Leaves the notation without a resolved identifier; a test uses this where resolving is left to
// the code under test.
KdGdmoMdOidC* ModelFixture::unresolvedOid(const std::vector<KdOsiOidC::Arc>& arcs) {
    auto* notation = kdNew<KdGdmoMdOidC>();
    for (const KdOsiOidC::Arc arc : arcs)
        notation->components().addLast(kdNew<KdGdmoMdOidElemC>(static_cast<int>(arc)));
    return notation;
}

// The arcs serve twice: {1, 2} gives the written elements 1 and 2 and, at once, the resolved
// identifier 1.2.
KdGdmoMdOidC* ModelFixture::oid(std::vector<KdOsiOidC::Arc> arcs) {
    KdGdmoMdOidC* notation = unresolvedOid(arcs);
    notation->setResolved(KdOsiOidC(arcs));
    return notation;
}

KdGdmoMdDocIdC* ModelFixture::named(const std::string& name, KdGdmoMdOidC* registered,
                                    const Labels& aliases) const {
    // Document names carry their quotes and colon, so D becomes "D": here. Aliases get the same
    // form, which lets an alias clash with a name.
    const auto quoted = [](const std::string& text) { return '"' + text + "\":"; };
    Labels names;
    for (const std::string& alias : aliases)
        names.push_back(quoted(alias));
    return kdNew<KdGdmoMdDocIdC>(quoted(name), registered, names, here());
}

KdGdmoMdDocumentC* ModelFixture::open(KdGdmoMdDocIdC* id, std::string_view nickName) {
    KdAsn1MdDocIdC::DocIdTab().addDocId(id);
    id->setNickName(nickName);
    document = kdNew<KdGdmoMdDocumentC>(id);
    id->setDeclaration(document, here());
    document->setLine(line);
    // The outcome is not looked at here. A refused document still becomes the current one, and the
    // refusal shows in reposStatus and in the messages.
    repository.addDocument(document);
    return document;
}

// Belongs to the document that is current at the call, so open the wanted one first.
KdAsn1MdModIdC* ModelFixture::moduleId(std::string_view name, KdGdmoMdOidC* registered) const {
    return kdNew<KdAsn1MdModIdC>(name, document->docId(), here(), registered);
}

KdAsn1MdModC* ModelFixture::addModule(KdAsn1MdModIdC* id, KdAsn1MdModC::Symbols assignments) {
    auto* added = kdNew<KdAsn1MdModC>();
    added->setModId(id);
    for (KdAsn1MdSymbC* assignment : assignments)
        added->addAssignment(assignment);
    document->addAsn1Module(added);
    return added;
}

KdAsn1MdTypeRefBaseC* ModelFixture::type(std::string_view name, KdAsn1MdTypeC* definition) const {
    // Without a definition, the call makes an INTEGER type of its own.
    return kdNew<KdAsn1MdTypeRefBaseC>(name, moduleId(), here(), nullptr,
                                       definition ? definition : kdNew<KdAsn1MdIntTypeC>());
}

KdGdmoMdAttC* ModelFixture::attribute(std::string_view label, KdGdmoMdOidC* registered) {
    return declare<KdGdmoMdAttC>(label, type("T"), KdGdmoMdAttC::Qualifiers(), KdBhvRefs(),
                                 KdParRefs(), registered);
}

KdGdmoMdParC* ModelFixture::parameter(std::string_view label) {
    return declare<KdGdmoMdParC>(label, KdGdmoMdParC::ContextOptionT::EventInfo, type("P"),
                                 KdBhvRefs(), nullptr);
}

KdGdmoMdPkgC* ModelFixture::package(std::string_view label, PackageClauses clauses) {
    return declare<KdGdmoMdPkgC>(label, KdBhvRefs(), std::move(clauses.attributes),
                                 std::move(clauses.groups), std::move(clauses.actions),
                                 std::move(clauses.notifications), nullptr);
}

KdGdmoMdPkgC* ModelFixture::packageOf(std::string_view label, const Labels& attributes) {
    PackageClauses clauses;
    for (const std::string& each : attributes)
        clauses.attributes.push_back(entry(each));
    return package(label, std::move(clauses));
}

std::unique_ptr<KdGdmoMdPkgAttC> ModelFixture::entry(std::string_view label, Properties properties,
                                                     const Labels& parameters) {
    return std::make_unique<KdGdmoMdPkgAttC>(ref<KdAttRef>(label), std::move(properties),
                                             refs<KdParRef>(parameters));
}

KdGdmoMdMocC* ModelFixture::moc(std::string_view label, const Labels& superclasses,
                                const Labels& mandatory, const Labels& conditional) {
    KdOwnedList<KdGdmoMdCondPkgC> entries;
    // The conditional packages are entered before the superclasses and the mandatory packages.
    // "!so!" is the text that is printed after PRESENT IF.
    for (const std::string& each : conditional)
        entries.push_back(std::make_unique<KdGdmoMdCondPkgC>(ref<KdPkgRef>(each), "!so!"));
    return declare<KdGdmoMdMocC>(label, refs<KdMocRef>(superclasses), std::move(entries),
                                 refs<KdPkgRef>(mandatory), nullptr);
}

KdGdmoMdNbdC* ModelFixture::binding(std::string_view label, std::string_view subordinate,
                                    std::string_view superior, std::string_view naming) {
    const auto side = [this](std::string_view text) {
        // For "top+" this takes the label "top" and sets the flag. For "k" find() gives npos, so
        // substr() keeps the whole text and the flag stays false.
        return KdGdmoMdNbdSubSupMocC{ref<KdMocRef>(text.substr(0, text.find('+'))),
                                     text.ends_with('+')};
    };
    return declare<KdGdmoMdNbdC>(label, side(subordinate), side(superior), ref<KdAttRef>(naming),
                                 KdBhvRefs(), KdGdmoMdNbdCreateC(), KdGdmoMdNbdDeleteC(), nullptr);
}

void ModelFixture::addPragmas(const KdGdmoMdTemplateC* target, const Labels& pragmas) {
    for (const std::string& pragma : pragmas)
        target->symbol()->addPragma(pragma, false);
}
