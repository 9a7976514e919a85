/*
 * Sets the parse position and passes symbols to the ASN.1 table, printing the table's messages
 * before returning.
 */
#include "parser/parse_context.h"

#include "kordelix/user_messages.h"

void KdCbGdmoParseCntxtC::initialise() {
    templRefs().initialise();
    setCurrentLine(0);
}

void KdCbGdmoParseCntxtC::setCurrentDocId(KdGdmoMdDocIdC* docId) {
    KdAsn1MdRelookCtxtC::SetCurrentDocId(docId);
    // The cast is unchecked: the identifier's object must be a KdGdmoMdDocumentC or null.
    curr_doc_p = docId ? static_cast<KdGdmoMdDocumentC*>(docId->object()) : nullptr;
}

KdAsn1MdSymbC* KdCbGdmoParseCntxtC::asn1Symbol(const KdAsn1MdSymbC* key) const {
    KdMsgHold messages;
    KdAsn1MdSymbC* entry = asn1Symbols().symb(key);
    messages.print();
    return entry;
}

KdAsn1MdSymbC* KdCbGdmoParseCntxtC::addAsn1Symbol(KdAsn1MdSymbC* symbol) {
    KdMsgHold messages;
    KdAsn1MdSymbC* entry = asn1Symbols().addSymb(symbol);
    messages.print();
    return entry;
}
