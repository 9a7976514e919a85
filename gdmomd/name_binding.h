// The NAME BINDING template, and its clauses as the grammar hands them over. A default-constructed
// clause stands for one that is absent or could not be read.
#pragma once

#include "gdmomd/template.h"

struct KdGdmoMdNbdSubSupMocC {
    KdMocRef* moc = nullptr;
    bool andSubclasses = false;
};

struct KdGdmoMdNbdBoolAutoObjC {
    bool withReferenceObject = false;
    bool withAutomaticInstanceNaming = false;
};

struct KdGdmoMdNbdCreateC {
    KdGdmoMdNbdCreateC() = default;
    KdGdmoMdNbdCreateC(KdGdmoMdNbdBoolAutoObjC written, KdParRefs labels)
        : present(true), modifiers(written), parameters(std::move(labels)) {}

    bool present = false;
    KdGdmoMdNbdBoolAutoObjC modifiers;
    KdParRefs parameters;
};

struct KdGdmoMdNbdDeleteC {
    enum class Modifier { None = 0, OnlyIfNoContainedObjects = 1, DeletesContainedObjects = 2 };

    KdGdmoMdNbdDeleteC() = default;
    KdGdmoMdNbdDeleteC(Modifier written, KdParRefs labels)
        : present(true), modifier(written), parameters(std::move(labels)) {}

    bool present = false;
    Modifier modifier = Modifier::None;
    KdParRefs parameters;
};

class KdGdmoMdNbdC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdNbdRef;
    using DeleteModifierT = KdGdmoMdNbdDeleteC::Modifier;

    KdGdmoMdNbdC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdNbdC(std::string_view label, KdGdmoMdNbdSubSupMocC subordinate,
                 KdGdmoMdNbdSubSupMocC superior, KdAttRef* namingAttribute, KdBhvRefs behaviours,
                 KdGdmoMdNbdCreateC creation, KdGdmoMdNbdDeleteC deletion, KdGdmoMdOidC* oid,
                 Ref* own = nullptr);
    ~KdGdmoMdNbdC() override;

    KdMocRef* subordinate() const { return subordinate_.moc; }
    bool subordinateAndSubclasses() const { return subordinate_.andSubclasses; }
    KdMocRef* superior() const { return superior_.moc; }
    bool superiorAndSubclasses() const { return superior_.andSubclasses; }
    KdAttRef* namingAttribute() const { return namingAttribute_; }
    const KdBhvRefs& behaviours() const { return behaviours_; }

    bool hasCreate() const { return create_.present; }
    bool withReferenceObject() const { return create_.modifiers.withReferenceObject; }
    bool withAutomaticInstanceNaming() const {
        return create_.modifiers.withAutomaticInstanceNaming;
    }
    const KdParRefs& createParameters() const { return create_.parameters; }

    bool hasDelete() const { return delete_.present; }
    DeleteModifierT deleteModifier() const { return delete_.modifier; }
    const KdParRefs& deleteParameters() const { return delete_.parameters; }

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdGdmoMdNbdSubSupMocC subordinate_;
    KdGdmoMdNbdSubSupMocC superior_;
    KdAttRef* namingAttribute_ = nullptr;
    KdBhvRefs behaviours_;
    KdGdmoMdNbdCreateC create_;
    KdGdmoMdNbdDeleteC delete_;
};
