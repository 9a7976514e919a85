#include "gdmomd/name_binding.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdNbdC);

namespace {

void printClass(KdGdmoMdPrintStrmC& out, std::string_view keyword,
                const KdGdmoMdNbdSubSupMocC& side) {
    printClause(out, keyword, side.moc, side.andSubclasses ? " AND SUBCLASSES;\n" : ";\n");
}

const char* wordsOf(KdGdmoMdNbdBoolAutoObjC modifiers) {
    if (!modifiers.withAutomaticInstanceNaming)
        return modifiers.withReferenceObject ? "WITH-REFERENCE-OBJECT" : "";
    return modifiers.withReferenceObject ? "WITH-REFERENCE-OBJECT,\nWITH-AUTOMATIC-INSTANCE-NAMING"
                                         : "WITH-AUTOMATIC-INSTANCE-NAMING";
}

const char* wordsOf(KdGdmoMdNbdC::DeleteModifierT modifier) {
    using enum KdGdmoMdNbdDeleteC::Modifier;
    switch (modifier) {
    case None: return "";
    case OnlyIfNoContainedObjects: return "ONLY-IF-NO-CONTAINED-OBJECTS";
    case DeletesContainedObjects: return "DELETES-CONTAINED-OBJECTS";
    }
    KD_SOFT_ERROR();
}

void printOperation(KdGdmoMdPrintStrmC& out, std::string_view keyword, std::string_view modifiers,
                    const KdParRefs& parameters) {
    out << keyword << '\n';
    const KdGdmoMdPrintStrmC::Indent indent(out);
    kdPrintElements(out << modifiers, " ", parameters) << ";\n";
}

} // namespace

KdGdmoMdNbdC::KdGdmoMdNbdC(std::string_view label, KdGdmoMdNbdSubSupMocC subordinate,
                           KdGdmoMdNbdSubSupMocC superior, KdAttRef* namingAttribute,
                           KdBhvRefs behaviours, KdGdmoMdNbdCreateC creation,
                           KdGdmoMdNbdDeleteC deletion, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own), subordinate_(subordinate),
      superior_(superior), namingAttribute_(namingAttribute),
      behaviours_(withoutNull(std::move(behaviours))) {
    if (creation.present)
        create_ = {creation.modifiers, withoutNull(std::move(creation.parameters))};
    if (deletion.present)
        delete_ = {deletion.modifier, withoutNull(std::move(deletion.parameters))};
}

KdGdmoMdNbdC::~KdGdmoMdNbdC() {
    withdraw(this, subordinate_.moc, superior_.moc, namingAttribute_, behaviours_,
             create_.parameters, delete_.parameters);
}

void KdGdmoMdNbdC::updateLocations() {
    claim(this, subordinate_.moc, superior_.moc, namingAttribute_, behaviours_, create_.parameters,
          delete_.parameters);
}

void KdGdmoMdNbdC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "NAME BINDING");
    printClass(out, "SUBORDINATE OBJECT CLASS", subordinate_);
    printClass(out, "NAMED BY SUPERIOR OBJECT CLASS", superior_);
    printClause(out, "WITH ATTRIBUTE", namingAttribute_);
    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    if (create_.present)
        printOperation(out, "CREATE", wordsOf(create_.modifiers), create_.parameters);
    if (delete_.present)
        printOperation(out, "DELETE", wordsOf(delete_.modifier), delete_.parameters);
    printTrailer(out);
}

void KdGdmoMdNbdC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> subordinate_.moc >> subordinate_.andSubclasses;
    stream >> superior_.moc >> superior_.andSubclasses;
    stream >> namingAttribute_ >> behaviours_;
    stream >> create_.present >> create_.modifiers.withReferenceObject >>
        create_.modifiers.withAutomaticInstanceNaming >> create_.parameters;
    stream >> delete_.present >> delete_.modifier >> delete_.parameters;
}
