#include "kordelix/model_object.h"

#include "kordelix/persistent_stream.h"
#include "kordelix/symbol.h"

KD_DEFINE_STREAMABLE(KdGdmoMdObjectC);

bool KdGdmoMdObjectC::addDirective(KdAttachedDirectiveC* directive) {
    for (const KdAttachedDirectiveC* attached : directives_)
        if (attached->identifier() == directive->identifier())
            return false;
    directives_.addLast(directive);
    return true;
}

void KdGdmoMdObjectC::setGeneratedNameFromPragmas() {
    if (symbol_)
        symbol_->setGeneratedNameFromPragmas();
}

void KdGdmoMdObjectC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> objectInt_ >> objectFlag1_ >> symbol_ >> objectFlag2_;
}
