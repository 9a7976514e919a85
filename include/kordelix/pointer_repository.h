// The numbers, from 1, under which one stream knows its objects.
#pragma once

#include "kordelix/lookup_map.h"
#include "kordelix/streamable.h"

class KdPStreamPtrReposC {
public:
    KdPStreamPtrReposC();
    ~KdPStreamPtrReposC();

    // Gives the object's number; true when it is a new one.
    bool registerObjectPtr(const KdStreamableC* object, unsigned long& refNo);

    // The number must be new to the first, and known to the second.
    void registerImportedObj(KdStreamableC* object, unsigned long refNo);
    KdStreamableC* getObject(unsigned long refNo) const;

private:
    KdLookupMapC<const KdStreamableC*, unsigned long, KdVoidPtrActionsC> numbers_;
    KdLookupMapC<unsigned long, KdStreamableC*, KdULongActionsC> objects_;
};
