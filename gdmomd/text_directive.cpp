/*
 * Splits a directive's raw text at its first blank, has reLook build and check the directive
 * object at most once, and lets apply reach that object only after success.
 */
#include "gdmomd/text_directive.h"

#include "kordelix/strings.h"
#include "kordelix/symbol.h"

KdTextDirectiveC::KdTextDirectiveC(const KdGdmoMdLocationC* location, std::string_view rawText)
    : rawText_(rawText), location_(location) {
    const std::string_view text = kdTrim(rawText);
    // For "NAME a b" the identifier is "NAME" and the operands "a b"; without a blank the operands
    // stay empty.
    const std::size_t blank = text.find(' ');
    identifier_ = kdTrim(text.substr(0, blank));
    if (blank != std::string_view::npos)
        operands_ = kdTrim(text.substr(blank));
}

void KdTextDirectiveC::linkToObject(KdGdmoMdUSymbC* symbol) {
    if (symbol)
        symbol->addDirective(this);
}

bool KdTextDirectiveC::reLook(const KdDirectiveDefinitionC& definition) {
    if (state_ == State::New) {
        directive_ = definition.createDirective();
        // The target document must be set by now, as later calls skip this. A rejected directive
        // is dropped, so directive_ is non-null exactly when the state becomes Relooked.
        if (!directive_->reLook(location_, operands_, targetDocument_, identifier_))
            directive_.reset();
        state_ = directive_ ? State::Relooked : State::Failed;
    }
    return state_ == State::Relooked;
}

void KdTextDirectiveC::apply() {
    if (state_ == State::Relooked)
        directive_->apply();
}

void KdTextDirectiveC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << "--< " << identifier_ << ' ' << operands_ << ">--\n";
}
