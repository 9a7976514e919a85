// Asks for the encoders, decoders and comparers that a class's functions call, and no others.
#pragma once

#include "backend/agent/class_facts.h"

class BkTypeSelC {
public:
    static void AddTypesFromMoc(const ClassFacts& moc);

private:
    static void AddTypeFromAttribute(const AttributeFacts& attribute);
    static void AddTypeFromAction(const KdGdmoSeActCloseElemC& element);
    static void AddTypeFromNotif(const KdGdmoSeNtfCloseElemC& element);
    static void AddTypeFromParam(const KdParSet& parameters);
};
