#include "kordelix/persistent_stream.h"

#include "kordelix/pointer_repository.h"
#include "kordelix/trace.h"

KD_TRACE_UNIT("pstrm");

KdPStreamC::KdPStreamC() : repository_(std::make_unique<KdPStreamPtrReposC>()) {}

KdPStreamC::~KdPStreamC() = default;

KdPStreamC& KdPStreamC::operator>>(const std::vector<std::string>& texts) {
    streamElements(texts, [&](std::string text) { field(texts).push_back(std::move(text)); });
    return traceContainer("OTC_MList<OTC_String>", texts.size());
}

KdPStreamC& KdPStreamC::operator>>(const std::vector<bool>& flags) {
    streamElements(flags, [&](bool flag) { field(flags).push_back(flag); });
    return traceContainer("OTC_MList<KdBoolT>", flags.size());
}

bool KdPStreamC::importsAnother() {
    bool another = false;
    if (!hasFailed())
        streamBool(another);
    return another && !hasFailed();
}

void KdPStreamC::failOnDuplicate(const void* key) {
    KD_TRACE(class_err, "ERR: duplicate map entry: " << key);
    setFailed();
}

KdPStreamC& KdPStreamC::traceContainer(const char* kind, std::size_t population) {
    KD_TRACE(class_lev2, (exporting() ? "export " : "import ") << kind << " - pop:" << population);
    return *this;
}
