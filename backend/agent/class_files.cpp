// The outline of a class's two files: the banner, the instance structure and the init function.
#include "asn1md/model/assignment.h"
#include "backend/agent/ber_value.h"
#include "backend/agent/class_writer.h"
#include "backend/agent/gdm_eval.h"
#include "backend/agent/generator.h"
#include "backend/c_text.h"
#include "kordelix/oid.h"

namespace {

using Role = AttributeFacts::Role;

void BeginMocComment(CFile& c, const ClassFacts& moc) {
    const std::string file = commentText(moc.moc->fileName());
    c.Write(R"(/*****************************************************************************
**  File Name:          ${moc}.c
**  Generated with:     Tessaline 2.0
**----------------------------------------------------------------------------
**
**  Description:
**  ------------
**      The current file contains the implementation of the methods required
**      for the ${moc} class.
**      This class is defined in the following file:
**           ${file}
**
)",
            "moc"_arg = moc.name, "file"_arg = file);

    std::string document = commentText(BkGdmEval::GetDocumentName(moc.moc));
    if (document.ends_with(':'))
        document.pop_back();
    if (!document.empty())
        c.Write(R"(**      It is part of the following GDMO document :
**           ${document}
**
)",
                "document"_arg = document);

    const std::string oid = BkGdmEval::GetDottedOid(moc.moc);
    c.Write(R"(**----------------------------------------------------------------------------
**
**
**      The ${moc} class is registered as ${oid}
)",
            "moc"_arg = moc.name, "oid"_arg = oid);
}

void AddMocMemberComment(CFile& c, const std::string& name) {
    c.Write("**            ${name}\n", "name"_arg = name);
}

// The verb is "contain" or "support".
template <class Elements, class Member>
void AddMocMemberComments(CFile& c, const ClassFacts& moc, const char* verb, const char* noun,
                          const Elements& elements, Member subject) {
    if (elements.empty())
        c.Write("**\n**      The ${moc} class does not ${verb} any ${noun}.\n",
                "moc"_arg = moc.name, "verb"_arg = verb, "noun"_arg = noun);
    else
        c.Write("**\n**      The ${moc} class ${verb}s the following ${noun}:\n",
                "moc"_arg = moc.name, "verb"_arg = verb, "noun"_arg = noun);
    for (const auto* element : elements)
        AddMocMemberComment(c, BkGdmEval::MapGdmoToCSymbol(element->*subject));
}

void EndMocComment(CFile& c, const ClassFacts& moc) {
    const char* supports = moc.hasBindings ? "supports" : "does not support";
    c.Write(R"(**
**      This class ${supports} the create operation
**      This class ${supports} the delete operation
**
**
*****************************************************************************/


/* 
** NOTE : 
** To find the places where you need to implement your code, 
** search for the string 'ADD YOUR'.
*/


)",
            "supports"_arg = supports);
}

void addIncludes(CFile& c, const ClassFacts& moc) {
    for (const char* name : {"stdio", "stdlib", "string", "ctype"})
        c.AddBracketInclude(name);
    const bool isSystem = BkGdmEval::IsSystemMoc(moc.moc);
    c.AddInterfaceIncludes({"cmip/xom", "cmip/xmp", "cmip/xmp_cmis", "quaro/usr_caDefs",
                            "quaro/usr_caGo", "quaro/usr_caDmi", "quaro/usr_caXom",
                            "quaro/usr_caCtrl", "quaro/usr_caTree"},
                           isSystem ? "windows" : "", isSystem ? "sys/utsname" : "");
    c.AddQuoteInclude("metadata");
    c.AddEmptyLine(1);
    c.AddQuoteInclude(moc.name);
    c.AddEmptyLine(3);
}

void StartInstanceStruct(HFile& h, const ClassFacts& moc) {
    h.Write("typedef struct _${moc}_t {\n", "moc"_arg = moc.name);
}

void TerminateInstanceStruct(HFile& h, const ClassFacts& moc) {
    h.Write("} ${moc}_t ;\n", "moc"_arg = moc.name);
}

void AddStructNullMember(HFile& h, const AttributeFacts& attribute) {
    const KdAsn1MdTypeRefBaseC* syntax = attribute.syntax.assignment();
    h.Write("\t/* No ${attribute} member because ${module}.${type} is NULL */\n",
            "attribute"_arg = attribute.name,
            "module"_arg = BkGdmEval::MapAsn1ToCSymbol(syntax->modId()),
            "type"_arg = BkGdmEval::MapAsn1ToCSymbol(syntax));
}

void AddStructMember(HFile& h, const AttributeFacts& attribute) {
    if (attribute.syntax.isNull())
        AddStructNullMember(h, attribute);
    if (attribute.hasPresentFlag())
        h.Write("\tOM_boolean ${attribute}Present ;\n", "attribute"_arg = attribute.name);
    if (attribute.hasValue())
        h.Write("\t${type} ${member} ;\n", "type"_arg = attribute.syntax.name(),
                "member"_arg = attribute.member);
}

void AddObjectClassName(CFile& c, const ClassFacts& moc) {
    const KdOsiOidC* registered = moc.moc->osiOid();
    const BkBerObjectClassNameC value(registered ? *registered : KdOsiOidC::null());
    c.AddComment("Object class OID (encoded)");
    c.Write(R"(
static OM_descriptor ${moc}_objectClass = {
	MP_ATTRIBUTE_VALUE,
	OM_S_ENCODING_STRING,
	{ { ${length}, "${encoding}" } }
} ; /* ${oid} */

)",
            "moc"_arg = moc.name, "length"_arg = value.EncodingLength(),
            "encoding"_arg = value.AsciiString(), "oid"_arg = BkGdmEval::GetDottedOid(moc.moc));
}

} // namespace

void ClassWriter::StartFunction(const std::string& suffix, std::string_view parameters,
                                std::string_view declared) {
    const std::string name = moc.name + '_' + suffix;
    h.Write("extern OM_return_code ${name}(${parameters}) ;\n\n", "name"_arg = name,
            "parameters"_arg = declared.empty() ? parameters : declared);
    c.BeginFunction();
    c.AddComment(name);
    c.Write("OM_return_code ${name}(${parameters})\n{\n", "name"_arg = name,
            "parameters"_arg = parameters);
}

void ClassWriter::GenerateMocComment() {
    BeginMocComment(c, moc);
    AddMocMemberComments(c, moc, "contain", "attributes", moc.map.attElems,
                         &KdGdmoSeAttCloseElemC::att);
    AddMocMemberComments(c, moc, "support", "actions", moc.map.actElems,
                         &KdGdmoSeActCloseElemC::act);
    AddMocMemberComments(c, moc, "support", "notifications", moc.map.ntfElems,
                         &KdGdmoSeNtfCloseElemC::ntf);
    EndMocComment(c, moc);
}

void ClassWriter::GenerateInstanceDef() {
    h.AddComment("Instance structure");
    StartInstanceStruct(h, moc);
    h.AddEmptyLine(1);

    // Deletion depends on the binding, even where no attribute shows it.
    constexpr const char* kBindingMember = "\tca_binding_t *nameBinding ;\n";
    const AttributeFacts* binding = moc.find(Role::NameBinding);
    bool isEmpty = !binding && !moc.hasBindings;
    for (const AttributeFacts& attribute : moc.attributes) {
        AddStructMember(h, attribute);
        if (&attribute == binding)
            h.Write(kBindingMember);
        isEmpty = isEmpty && attribute.syntax.isNull();
    }
    if (moc.hasBindings && !binding)
        h.Write(kBindingMember);

    if (moc.emitsValueChange || moc.emitsStateChange) {
        h.Write("\n\t/* Notifications management */\n");
        isEmpty = false;
    }
    if (moc.emitsValueChange)
        h.Write("\tchar * attrValChngLst ;\n");
    if (moc.emitsStateChange)
        h.Write("\tchar * statChngLst ;\n");
    if (isEmpty)
        h.Write("\tint dummy ;\n");
    else
        h.AddEmptyLine(1);
    TerminateInstanceStruct(h, moc);
    h.AddEmptyLine(2);
}

void ClassWriter::GenerateInitFunction() {
    StartFunction("init", R"(
	ca_context_t	*context,
	void		*caSupRef,
	void		**caCurRef
)",
                  R"(
	ca_context_t	*context,
	void		*sup,
	void		**current
)");
    if (BkGdmEval::IsSystemMoc(moc.moc)) {
        GenerateSystemInitFunction();
        return;
    }
    c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** 
	** Use this function for initializing the class. This function is
	** called at agent startup before any callbacks.
	** For example, you may add code to create default object
	** instances of the class.
	**
	** The following parameters are used:
	**	caSupRef:	caRef to the superior moi (input)
	**	caCurRef:	caRef to an moi created by the function (output)
	**
	** This interface is defined for convenience and parameters used
	** may be changed.
	*/

	return OM_SUCCESS ;

}

)");
}

void BkGcMainC::BuildMoc(const ClassFacts& moc) {
    HFile& h = GenFile::Open<HFile>(moc.name, ".h");
    CFile& c = GenFile::Open<CFile>(moc.name, ".c");
    ClassWriter writer{h, c, moc};
    h.AddProtectStart();
    h.AddQuoteInclude("asn1");
    h.AddEmptyLine(1);
    writer.GenerateMocComment();
    addIncludes(c, moc);

    writer.GenerateInstanceDef();
    if (moc.find(Role::ObjectClass))
        AddObjectClassName(c, moc);
    if (BkGdmEval::IsSystemMoc(moc.moc))
        writer.AddSystemRootNameBinding();
    writer.GenerateInitFunction();
    if (moc.hasBindings) {
        writer.GenerateCreateCallback();
        writer.AddDeleteCallback();
        writer.GenerateInstanceFree();
    }
    writer.AddCheckCallback();
    if (moc.async) {
        writer.AddReadCallback();
        writer.AddWriteCallback();
        writer.AddFreeCallback();
    }
    for (const AttributeFacts& attribute : moc.attributes)
        writer.GenerateAttCallback(attribute);
    for (const ActionFacts& action : moc.actions)
        writer.GenerateActCallback(action);

    h.AddEmptyLine(2);
    h.AddProtectEnd();
    h.Close();
    c.Close();
}
