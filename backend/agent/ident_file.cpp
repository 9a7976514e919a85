// ident.h and ident.c: the identifier of every name binding, attribute and action, used or not.
#include "backend/agent/gdm_eval.h"
#include "backend/agent/generator.h"
#include "backend/c_file.h"
#include "backend/h_file.h"
#include "parser/selector.h"

namespace {

void AddCaIdentDecl(HFile& h, const std::string& name) {
    h.Write("extern ca_ident_t ${name}__id ;\n", "name"_arg = name);
}

void AddCaIdent(CFile& c, const std::string& name, const std::string& oid) {
    // A symbol foo with the identifier 1.2.3 becomes foo__id = { "foo", "1.2.3",
    // OM_NULL_DESCRIPTOR }. The definition has an initialiser, so a symbol that came twice in the
    // three groups would not compile.
    c.Write(R"(ca_ident_t ${name}__id = {
	"${name}",
	"${oid}",
	OM_NULL_DESCRIPTOR
} ;

)",
            "name"_arg = name, "oid"_arg = oid);
}

} // namespace

void BkGcMainC::BuildIdent() {
    HFile& h = GenFile::Open<HFile>("ident", ".h");
    CFile& c = GenFile::Open<CFile>("ident", ".c");
    h.AddProtectStart();
    h.AddBracketInclude("stdio");
    h.AddInterfaceIncludes({"cmip/xom", "quaro/usr_caDefs"});
    h.AddEmptyLine(2);
    c.AddQuoteInclude("ident");
    c.AddEmptyLine(2);

    // Fills both files in one pass with the same symbol, so that each extern in ident.h has its
    // definition in ident.c. The titles go to ident.c only; a group without templates leaves just
    // its title there.
    const auto addGroup = [&](std::string_view title, const auto& templates) {
        c.AddComment(title);
        for (const KdGdmoMdTemplateC* any : templates) {
            const std::string name = BkGdmEval::MapGdmoToCSymbol(any);
            AddCaIdentDecl(h, name);
            AddCaIdent(c, name, BkGdmEval::GetDottedOid(any));
        }
    };
    addGroup("Name bindings", KdCbSelectorC::nbdSet());
    addGroup("Attributes", KdCbSelectorC::attSet());
    addGroup("Actions", KdCbSelectorC::actSet());

    h.AddEmptyLine(2);
    h.AddProtectEnd();
    h.Close();
    c.Close();
}
