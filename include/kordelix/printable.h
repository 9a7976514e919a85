// The base of everything in the models: it can be streamed, and printed as text.
#pragma once

#include "kordelix/print_stream.h"
#include "kordelix/streamable.h"

class KdGdmoMdPrintableC : public KdStreamableC {
public:
    void streamObject(KdPStreamC& stream) const override;
    virtual void textStreamOut(KdGdmoMdPrintStrmC&) const {}
    virtual void streamRtObject(KdPStreamC& stream) const { streamObject(stream); }

    // The first value that every object streams, 1 at construction. The ASN.1 model keeps its
    // relook state here.
    int streamVersion() const { return streamVersion_; }
    void setStreamVersion(int version) { streamVersion_ = version; }

private:
    int streamVersion_ = 1;
};
