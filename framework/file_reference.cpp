/*
 * Streams the printable base part before the file name, an order that streamed data depends on.
 */
#include "kordelix/file_reference.h"

#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdGdmoMdFileRefC);

void KdGdmoMdFileRefC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> fileName_;
}
