// The base of templates, documents, modules, types, values and constraints.
#pragma once

#include "kordelix/pointer_list.h"
#include "kordelix/printable.h"

class KdGdmoMdUSymbC;

// What an object needs to know of a directive. The GDMO model's directives derive from it.
class KdAttachedDirectiveC {
public:
    virtual ~KdAttachedDirectiveC() = default;

    // The identifier of the directive's definition.
    virtual const std::string& identifier() const = 0;
};

class KdGdmoMdObjectC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    // Not owned; may be null.
    KdGdmoMdUSymbC* symbol() const { return symbol_; }
    void setSymbol(KdGdmoMdUSymbC* symbol) { symbol_ = symbol; }

    // Streamed here, and given a meaning by the subclasses.
    int objectInt() const { return objectInt_; }
    bool objectFlag1() const { return objectFlag1_; }
    bool objectFlag2() const { return objectFlag2_; }
    void setObjectInt(int value) { objectInt_ = value; }
    void setObjectFlag1(bool on) { objectFlag1_ = on; }
    void setObjectFlag2(bool on) { objectFlag2_ = on; }

    // For the users of the model, which may attach it to a const object. Not owned.
    const KdGdmoMdObjectC* userLink() const { return userLink_; }

    // Not owned. False, and no change, when one with the same identifier is attached.
    bool addDirective(KdAttachedDirectiveC* directive);
    const KdPMListC<KdAttachedDirectiveC>& directives() const { return directives_; }

    void setGeneratedNameFromPragmas();

    void streamObject(KdPStreamC& stream) const override;

private:
    int objectInt_ = 0;
    KdGdmoMdUSymbC* symbol_ = nullptr;
    mutable const KdGdmoMdObjectC* userLink_ = nullptr;
    KdPMListC<KdAttachedDirectiveC> directives_;
    bool objectFlag1_ = false;
    bool objectFlag2_ = false;
};
