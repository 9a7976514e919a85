/*
 * Keeps one set of the C symbols, file guards and member names already spoken for, and finds each
 * template a name whose symbols are all still free. AddTemplates ranks the homonyms of a batch and
 * hands the templates to AddTempl, which tries the plain label, then the label with the nickname,
 * then numbers. Once a class has its name it is noted as an owner of its attributes and actions,
 * and their function and member names are later built from those owners.
 */
#include "backend/agent/template_discriminator.h"

#include "backend/agent/gdm_eval.h"
#include "backend/asn1/identifiers.h"
#include "backend/c_text.h"
#include "backend/h_file.h"
#include "backend/homonym.h"
#include "backend/messages.h"
#include "kordelix/strings.h"
#include "kordelix/user_messages.h"

namespace {

// Files of our own, and what make would try to build from a source file of that name.
constexpr std::string_view kReservedFiles = "agent ident metadata asn1 init dmi_config all default";

// Names that a class could produce, but which the C library, the kit or the generated files have.
constexpr std::string_view kReservedSymbols =
    "general_init actualClass__def asn_free ca_init ns_init om_create "
    "ca_access_t ca_action_t ca_attribute_t ca_binding_t ca_buff_t ca_class_t ca_context_t "
    "ca_create_method_t ca_free_encoding_t ca_free_instance_t ca_gdmo_notif_t ca_gdmo_t "
    "ca_generic_attribute_t ca_ident_t ca_instance_t ca_list_t ca_method_t ca_mode_method_t "
    "ca_ber_nodes_t ca_ber_substring_t ca_ber_substrings_t ca_notif_attribute_t ca_notif_eval_t "
    "div_t fpos_t ldiv_t lldiv_t ptrdiff_t size_t wchar_t intmax_t intptr_t uintmax_t uintptr_t";
constexpr std::string_view kReservedPrefix = "ca_dmi";

// Each goes behind a class's name, so a class called general would ask for general_init, find it
// reserved and be renamed.
constexpr const char* kClassSuffixes[] = {
    "_t",       "_init",     "_create", "_delete",    "_free_instance", "_check",
    "_read",    "_write",    "_free",   "__instance", "__access",       "__attr",
    "__action", "__binding", "_gdmo",   "__def",      "_objectClass"};
constexpr const char* kAttributeSuffixes[] = {"_get", "_set", "_eval", "_modify", "__def"};
// Claimed for each class, so that an attribute called attrValChngLst, which asks for the same
// class.member entry, has to take another name.
constexpr const char* kOwnMembers[] = {".attrValChngLst", ".statChngLst"};

// Stands for the pair of files too, so that names that differ only in case clash.
std::string guardOf(std::string_view baseName) {
    return HFile::UpperCasize(baseName) + ".h";
}

} // namespace

BkTemplDiscriminatorC::BkTemplDiscriminatorC() {
    for (const std::string_view file : kdSplit(kReservedFiles, " "))
        taken_.insert(guardOf(file));
    for (const std::string_view symbol : kdSplit(kReservedSymbols, " "))
        taken_.emplace(symbol);
    for (const char* type : {"int", "int_fast", "int_least", "uint", "uint_fast", "uint_least"})
        for (const int bits : {8, 16, 32, 64})
            taken_.insert(type + std::to_string(bits) + "_t");
}

void BkTemplDiscriminatorC::AddTemplates(const Templates& templates) {
    std::unordered_map<std::string_view, Templates> byLabel;
    for (const KdGdmoMdTemplateC* any : templates)
        byLabel[any->label()].push_back(any);
    // Ranks follow the order of the input: three templates with one label get kFirstHomonym, then
    // 1 and 2 more. A label that occurs once gets no rank here.
    for (const auto& [label, homonyms] : byLabel)
        for (std::size_t i = 0; homonyms.size() > 1 && i < homonyms.size(); ++i)
            setHomonymRank(*homonyms[i], kFirstHomonym + static_cast<int>(i));

    // The first of several homonyms is reported when the second is met.
    for (const KdGdmoMdTemplateC* any : templates) {
        // For A1, B, A2, A3, with the As homonyms, the order of adding is B, A1, A2, A3: A1 is
        // passed over at its own place and goes in just before A2.
        if (homonymRank(*any) == kFirstHomonym + 1)
            AddTempl(byLabel[any->label()].front());
        if (homonymRank(*any) != kFirstHomonym)
            AddTempl(any);
    }
}

void BkTemplDiscriminatorC::AddTempl(const KdGdmoMdTemplateC* any) {
    std::string name = identifierText(any->label());
    // A homonym, or a name with the reserved prefix, does not reach this claim, so its plain
    // symbols stay free for others.
    if (hasHomonyms(*any) || name.starts_with(kReservedPrefix) || !claim(any, name)) {
        const std::string stem =
            name + '_' + identifierText(BkGdmEval::GetNickName(any->document()));
        // Starts at 1, so after log_nick the next tries are log_nick2 and log_nick3. The count
        // stays in the map, and a later template with the same stem goes on from there once the
        // bare stem is refused.
        int& number = lastNumber_.try_emplace(stem, 1).first->second;
        for (name = stem; !claim(any, name);)
            name = stem + std::to_string(++number);
        BkGdmEval::SetCSymbol(any, name);
        kdMsg().wrn(any->fileName(), any->line(), bkmsg::kRenamingTemplate,
                    BkGdmEval::GetFullTemplName(any), name);
    }
    if (const auto* moc = kdTemplateCast<KdGdmoMdMocC>(any))
        noteMembers(moc);
}

void BkTemplDiscriminatorC::noteMembers(const KdGdmoMdMocC* moc) {
    const std::string name = BkGdmEval::MapGdmoToCSymbol(moc);
    const KdGdmoSeCharacteristicMapC& map = BkGdmEval::GetMap(moc);
    for (const auto* element : map.attElems)
        owners_[element->att].push_back(name);
    for (const auto* element : map.actElems)
        owners_[element->act].push_back(name);
}

// Looks at every symbol before it inserts one, so a refusal leaves the set as it was and the
// caller can try another name.
bool BkTemplDiscriminatorC::claim(const KdGdmoMdTemplateC* any, const std::string& name) {
    std::vector<std::string> symbols = symbolsOf(any, name);
    for (const std::string& symbol : symbols)
        if (taken_.contains(symbol))
            return false;
    for (std::string& symbol : symbols)
        taken_.insert(std::move(symbol));
    return true;
}

// All that any class selection could need, so that names do not depend on the selection.
std::vector<std::string> BkTemplDiscriminatorC::symbolsOf(const KdGdmoMdTemplateC* any,
                                                          const std::string& name) {
    std::vector<std::string> symbols;
    if (kdTemplateCast<KdGdmoMdMocC>(any)) {
        symbols.push_back(guardOf(name));
        for (const char* suffix : kClassSuffixes)
            symbols.push_back(name + suffix);
        for (const char* member : kOwnMembers)
            symbols.push_back(name + member);
        return symbols;
    }
    symbols.push_back(name + "__id");
    // A name binding has no owners, as noteMembers records attributes and actions alone, so only
    // its __id symbol is claimed.
    for (const std::string& moc : owners_[any]) {
        // Different pairs can give one function name: class a_b with attribute c and class a with
        // attribute b_c both lead to a_b_c_get, and the second to come is renamed.
        const std::string function = moc + '_' + name;
        if (kdTemplateCast<KdGdmoMdActC>(any)) {
            symbols.push_back(function);
            continue;
        }
        for (const char* suffix : kAttributeSuffixes)
            symbols.push_back(function + suffix);
        symbols.push_back(moc + '.' + escapeKeyword(name));
        symbols.push_back(moc + '.' + name + "Present");
    }
    return symbols;
}
