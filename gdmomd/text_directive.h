// A directive as it was read:  --< identifier operands >--
// Symbols point to it, so it is made in the arena.
#pragma once

#include "gdmomd/directive.h"

class KdTextDirectiveC {
public:
    enum class State { Relooked = 0, Failed = 1, New = 2 };

    KdTextDirectiveC(const KdGdmoMdLocationC* location, std::string_view rawText);

    const std::string& rawText() const { return rawText_; }
    const std::string& identifier() const { return identifier_; }
    const std::string& operands() const { return operands_; }
    const KdGdmoMdLocationC* location() const { return location_; }
    int lineNum() const { return location_ ? location_->line() : 0; }
    State state() const { return state_; }

    // The label of the document in which the directive stands.
    const std::string& targetDocument() const { return targetDocument_; }
    void setTargetDocument(std::string_view label) { targetDocument_ = label; }

    // The symbol may be null.
    void linkToObject(KdGdmoMdUSymbC* symbol);

    // Builds and checks the directive, once; later calls repeat the answer.
    bool reLook(const KdDirectiveDefinitionC& definition);

    // Does nothing unless reLook has succeeded.
    void apply();

    void textStreamOut(KdGdmoMdPrintStrmC& out) const;

private:
    std::string rawText_;
    std::string identifier_;
    std::string operands_;
    std::string targetDocument_;
    std::unique_ptr<KdBaseDirectiveC> directive_;
    State state_ = State::New;
    const KdGdmoMdLocationC* location_;
};
