// Builders for the nine templates and their clauses.
#pragma once

#include "parser/grammar/gdmo_references.h"

namespace grammar {

// Builds the template from its clauses, declares it and gives it to the current document, even
// when its label is taken. Null when there is no such document.
template <class Template, class... Clauses>
Template* declare(Name label, Clauses&&... clauses) {
    KdGdmoMdDocumentC* current = requireDocument(label.line);
    if (!current)
        return nullptr;
    Template* declared = current->addTemplate(
        std::make_unique<Template>(*label.text, std::forward<Clauses>(clauses)...));
    declared->setDocument(current);
    declared->setLine(label.line);
    declared->updateLocations();
    declared->setSymbol(entered(kdNew<typename Template::Ref>(*label.text, current->docId(),
                                                              locationAt(label.line), declared)));
    return declared;
}

// After an outermost template, which is null when it could not be read.
inline KdGdmoMdTemplateC* recognised(KdGdmoMdTemplateC* read, const char* kindName, int line) {
    if (!read)
        grammarError(line, cbmsg::kTemplateNotRecognised, kindName);
    else if (KdCbGdmoParserC::VerbMode())
        verboseNote(read->line(), cbmsg::kTemplateRecognised, read->labelAsIdent());
    return read;
}

// A clause that is a plain record, from its fields.
template <class Record, class... Fields>
Record* clause(Fields&&... fields) {
    return kdNew<Record>(Record{std::forward<Fields>(fields)...});
}

} // namespace grammar
