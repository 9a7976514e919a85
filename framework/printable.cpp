/*
 * Passes the stream version through a persistent stream with the >> that also serves importing.
 */
#include "kordelix/printable.h"

#include "kordelix/persistent_stream.h"

void KdGdmoMdPrintableC::streamObject(KdPStreamC& stream) const {
    stream >> streamVersion_;
}
