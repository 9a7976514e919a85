// metadata.h and metadata.c: the records through which the runtime knows the classes.
#include "backend/agent/gdm_eval.h"
#include "backend/agent/generator.h"
#include "backend/c_file.h"
#include "backend/h_file.h"
#include "backend/messages.h"
#include "kordelix/user_messages.h"
#include "parser/parse_driver.h"

namespace {

// The names whose condition holds, or-ed together.
std::string flagWord(std::initializer_list<std::pair<bool, const char*>> flags, const char* none) {
    std::string word;
    for (const auto& [set, name] : flags)
        if (set)
            word.append(word.empty() ? "" : " | ").append(name);
    return word.empty() ? none : word;
}

std::string orNull(bool present, std::string field) {
    return present ? std::move(field) : "NULL";
}

std::string FormatNameBindingProperties(const KdGdmoMdNbdC& binding) {
    using Modifier = KdGdmoMdNbdC::DeleteModifierT;
    const bool creates = binding.hasCreate();
    const Modifier deletes = binding.hasDelete() ? binding.deleteModifier() : Modifier::None;
    return flagWord({{creates, "CA_N_CREATE"},
                     {creates && binding.withReferenceObject(), "CA_N_REFERENCE"},
                     {creates && binding.withAutomaticInstanceNaming(), "CA_N_AUTOMATIC"},
                     {binding.hasDelete(), "CA_N_DELETE"},
                     {deletes == Modifier::DeletesContainedObjects, "CA_N_DELETE_ALL"},
                     {deletes == Modifier::OnlyIfNoContainedObjects, "CA_N_DELETE_NO"}},
                    "CA_N_NOTHING");
}

// The records of one class.
struct ClassRecords {
    void BuildMocMetadata();

    // The declarations in the header.
    void AddCaInstanceDecl();
    void AddCaAccessDecl();
    void AddCaAttributeDecl(const std::string& stem);
    void AddCaAttributeArrayDecl();
    void AddCaActionArrayDecl();
    void AddCaBindingArrayDecl();
    void AddCaGdmoDecl();
    void AddCaClassDecl();

    void AddCaInstance();
    void AddCaAccess();
    void GenerateCaAttribute(const AttributeFacts& attribute);
    void AddCaAttribute(const AttributeFacts& attribute, const std::string& stem,
                        const std::string& operations);
    void GenerateCaAttributeArray();
    void GenerateCaActionArray();
    void GenerateCaAction(const ActionFacts& action);
    void GenerateCaBindingArray();
    void GenerateCaBinding(const KdGdmoMdNbdC& binding);
    void AddCaBindingToArray(const KdGdmoMdNbdC& binding, const KdGdmoMdMocC* superior);
    void AddCaGdmo();
    void AddCaClass();

    HFile& h;
    CFile& c;
    const ClassFacts& moc;
};

void ClassRecords::BuildMocMetadata() {
    h.AddEmptyLine(1);
    c.AddComment(moc.name);
    AddCaInstanceDecl();
    AddCaInstance();
    if (moc.async) {
        AddCaAccessDecl();
        AddCaAccess();
    }
    for (const AttributeFacts& attribute : moc.attributes)
        GenerateCaAttribute(attribute);
    if (!moc.attributes.empty())
        GenerateCaAttributeArray();
    if (!moc.actions.empty())
        GenerateCaActionArray();
    if (moc.hasBindings)
        GenerateCaBindingArray();
    AddCaGdmoDecl();
    AddCaGdmo();
    AddCaClassDecl();
    AddCaClass();
    c.AddEmptyLine(2);
}

void ClassRecords::AddCaInstanceDecl() {
    h.Write("extern ca_instance_t ${moc}__instance ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaAccessDecl() {
    h.Write("extern ca_access_t ${moc}__access ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaAttributeDecl(const std::string& stem) {
    h.Write("extern ca_attribute_t ${stem}__def ;\n", "stem"_arg = stem);
}

void ClassRecords::AddCaAttributeArrayDecl() {
    h.Write("extern ca_attribute_t *${moc}__attr[] ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaActionArrayDecl() {
    h.Write("extern ca_action_t ${moc}__action[] ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaBindingArrayDecl() {
    h.Write("extern ca_binding_t ${moc}__binding[] ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaGdmoDecl() {
    h.Write("extern ca_gdmo_t ${moc}_gdmo ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaClassDecl() {
    h.Write("extern ca_class_t ${moc}__def ;\n", "moc"_arg = moc.name);
}

void ClassRecords::AddCaInstance() {
    c.Write(R"(ca_instance_t ${moc}__instance = {
	${create},
	${delete},
	${moc}_check
} ;

)",
            "moc"_arg = moc.name, "create"_arg = orNull(moc.hasBindings, moc.name + "_create"),
            "delete"_arg = orNull(moc.hasBindings, moc.name + "_delete"));
}

void ClassRecords::AddCaAccess() {
    if (KdCbGdmoParserC::VerbMode())
        kdMsg().inf(bkmsg::kAsynchronousClass, moc.name);
    c.Write(R"(ca_access_t ${moc}__access = {
	${moc}_read,
	${moc}_write,
	${moc}_free
} ;

)",
            "moc"_arg = moc.name);
}

void ClassRecords::GenerateCaAttribute(const AttributeFacts& attribute) {
    const KdGdmoSeAttCloseElemC& element = *attribute.element;
    const std::string stem = moc.name + '_' + attribute.name;
    const std::string operations = flagWord({{element.allowAdd, "CA_O_ADD"},
                                             {element.allowGet, "CA_O_GET"},
                                             {element.allowRemove, "CA_O_REM"},
                                             {element.allowReplace, "CA_O_REP"}},
                                            "0");
    AddCaAttributeDecl(stem);
    AddCaAttribute(attribute, stem, operations);
}

void ClassRecords::AddCaAttribute(const AttributeFacts& attribute, const std::string& stem,
                                  const std::string& operations) {
    c.Write(R"(ca_attribute_t ${stem}__def = {
	&${attribute}__id,
	${operations},
	${stem}_get,
	${set},
	${eval},
	${freeEncoding}
} ;

)",
            "stem"_arg = stem, "attribute"_arg = attribute.name, "operations"_arg = operations,
            "set"_arg = orNull(attribute.hasSet, stem + "_set"),
            "eval"_arg = orNull(attribute.hasEval(), stem + "_eval"),
            "freeEncoding"_arg =
                orNull(attribute.role == AttributeFacts::Role::Stored, "ca_gomFreeEncodingMethod"));
}

void ClassRecords::GenerateCaAttributeArray() {
    AddCaAttributeArrayDecl();
    c.StartArray("ca_attribute_t *", moc.name + "__attr");
    for (const AttributeFacts& attribute : moc.attributes)
        c.AddElement(codeText("&${moc}_${attribute}__def", "moc"_arg = moc.name,
                              "attribute"_arg = attribute.name));
    c.TerminateArray();
}

void ClassRecords::GenerateCaActionArray() {
    AddCaActionArrayDecl();
    c.StartArray("ca_action_t", moc.name + "__action");
    for (const ActionFacts& action : moc.actions)
        GenerateCaAction(action);
    c.TerminateArray("{\n\t\tNULL,\n\t\tNULL,\n\t\tNULL\n\t}");
}

void ClassRecords::GenerateCaAction(const ActionFacts& action) {
    c.AddElement(codeText(R"({
		&${action}__id,
		${moc}_${action},
		ca_gomFreeEncodingMethod
	})",
                          "action"_arg = action.name, "moc"_arg = moc.name));
}

void ClassRecords::GenerateCaBindingArray() {
    AddCaBindingArrayDecl();
    c.StartArray("ca_binding_t", moc.name + "__binding");
    for (const KdGdmoMdNbdC* binding : moc.map.nbdsAsSubordinate)
        GenerateCaBinding(*binding);
    c.TerminateArray("{\n\t\tNULL,\n\t\tCA_N_NOTHING,\n\t\tNULL,\n\t\tNULL\n\t}");
}

// One element for each superior class that is generated.
void ClassRecords::GenerateCaBinding(const KdGdmoMdNbdC& binding) {
    const KdGdmoMdMocC* superior = binding.superior()->templatePtr();
    if (superior->label().empty()) {
        AddCaBindingToArray(binding, nullptr);
        return;
    }
    const KdMocSet alone{superior};
    const KdMocSet* family = binding.superiorAndSubclasses()
                                 ? BkGcMainC::familyTree().GetDescendance(superior)
                                 : nullptr;
    for (const KdGdmoMdMocC* each : family ? *family : alone)
        if (!BkGcMainC::IsNotGeneratedClass(each))
            AddCaBindingToArray(binding, each);
}

void ClassRecords::AddCaBindingToArray(const KdGdmoMdNbdC& binding, const KdGdmoMdMocC* superior) {
    c.AddElement(codeText(
        R"({
		&${binding}__id,
		${operations},
		${superior},
		&${moc}_${namedBy}__def
	})",
        "binding"_arg = BkGdmEval::MapGdmoToCSymbol(&binding),
        "operations"_arg = FormatNameBindingProperties(binding),
        "superior"_arg = superior ? '&' + BkGdmEval::MapGdmoToCSymbol(superior) + "__def" : "NULL",
        "moc"_arg = moc.name,
        "namedBy"_arg = moc.factsOf(binding.namingAttribute()->templatePtr()).name));
}

// There is no link to a superclass: the tables already hold what is inherited.
void ClassRecords::AddCaGdmo() {
    c.Write(R"(ca_gdmo_t ${moc}_gdmo = {
	NULL,
	${bindings},
	${attributes},
	&${moc}__instance,
	${access},
	${actions}
} ;


)",
            "moc"_arg = moc.name, "bindings"_arg = orNull(moc.hasBindings, moc.name + "__binding"),
            "attributes"_arg = orNull(!moc.attributes.empty(), moc.name + "__attr"),
            "access"_arg = orNull(moc.async, '&' + moc.name + "__access"),
            "actions"_arg = orNull(!moc.actions.empty(), moc.name + "__action"));
}

void ClassRecords::AddCaClass() {
    c.Write(R"(ca_class_t ${moc}__def = {
	"${moc}",
	"${oid}",
	&${moc}_gdmo,
	{ 0, 0, {{0}}},
	ca_gomActMethod,
	NULL,
	NULL,
	ca_gomCreMethod,
	ca_gomDelMethod,
	ca_gomGetMethod,
	NULL,
	NULL,
	ca_gomSetMethod,
	CA_T_BASIC,
	CA_F_FILTER,
	NULL
} ;


)",
            "moc"_arg = moc.name, "oid"_arg = BkGdmEval::GetDottedOid(moc.moc));
}

void AddActualCaClass(CFile& c) {
    c.Write(R"(ca_class_t actualClass__def = {
	"actualClass",
	"2.9.3.4.3.42",
	NULL,
	{ 0, 0, {{0}}},
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	CA_T_BASIC,
	CA_F_ACTUAL,
	NULL
} ;


)");
}

void BuildActualClassMetadata(HFile& h, CFile& c) {
    h.Write("extern ca_class_t actualClass__def ;\n");
    AddActualCaClass(c);
}

void addIncludes(CFile& c, const BkGcMainC::Plan& plan) {
    std::vector<std::string_view> headers{"quaro/usr_caGo"};
    if (plan.hasDmiObjects())
        headers.push_back("quaro/usr_caNoti");
    if (plan.hasEfd)
        headers.insert(headers.end(), {"quaro/usr_caNs", "quaro/usr_caEfd"});
    if (plan.hasLog)
        headers.push_back("quaro/usr_caLog");

    c.AddQuoteInclude("metadata");
    c.AddInterfaceIncludes(headers);
    c.AddEmptyLine(1);
    for (const ClassFacts& moc : plan.classes)
        c.AddQuoteInclude(moc.name);
    c.AddEmptyLine(2);
}

void AddCaClassArrayDecl(HFile& h, std::string_view name) {
    h.Write("extern ca_class_t *${name}[] ;\n", "name"_arg = name);
}

void addListOfClass(HFile& h, CFile& c, const BkGcMainC::Plan& plan) {
    AddCaClassArrayDecl(h, "listOfClass");
    c.AddComment("List of classes");
    c.StartArray("ca_class_t *", "listOfClass");
    for (const ClassFacts& moc : plan.classes)
        c.AddElement('&' + moc.name + "__def");
    if (plan.hasEfd)
        for (const char* supplied : {"efdClass", "nsClass", "nsEntryClass"})
            c.AddElement(supplied);
    if (plan.hasLog)
        c.AddElement("logClass");
    c.AddElement("&actualClass__def");
    c.TerminateArray();
    c.AddEmptyLine(2);
}

} // namespace

void BkGcMainC::BuildMetadata(const Plan& plan) {
    HFile& h = GenFile::Open<HFile>("metadata", ".h");
    CFile& c = GenFile::Open<CFile>("metadata", ".c");
    h.AddProtectStart();
    h.AddQuoteInclude("ident");
    h.AddEmptyLine(2);
    addIncludes(c, plan);

    addListOfClass(h, c, plan);
    for (const ClassFacts& moc : plan.classes)
        ClassRecords{h, c, moc}.BuildMocMetadata();
    BuildActualClassMetadata(h, c);

    h.AddEmptyLine(2);
    h.AddProtectEnd();
    h.Close();
    c.Close();
}
