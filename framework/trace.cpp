/*
 * Decides whether a trace point is selected and hands its output to the global trace manager,
 * adding the point's unit and line.
 */
#include "kordelix/trace.h"

#include "kordelix/application.h"
#include "kordelix/strings.h"
#include "kordelix/trace_manager.h"

// The manager is asked once and the answer kept, which makes later passes cheap. A point first
// reached before the application or the manager exists is decided as Off.
bool KdTracePointC::decide() {
    if (state_ == State::Undecided) {
        const bool selected = KdAppBaseC::isInstantiatedYet() && KdTraceMgrC::gblPtr &&
                              KdTraceMgrC::gblPtr->isPointActive(unit_, class_);
        state_ = selected ? State::On : State::Off;
    }
    return state_ == State::On;
}

std::ostream& KdTracePointC::stream() const {
    return KdTraceMgrC::gblPtr->openStrm();
}

void KdTracePointC::outputStrm() const {
    KdTraceMgrC::gblPtr->outputStrm(unit_, line_);
}

void KdTracePointC::outputFmt(const char* format, ...) const {
    std::va_list args;
    va_start(args, format);
    const std::string text = kdFormatList(format, args);
    va_end(args);
    KdTraceMgrC::gblPtr->outputLine(unit_, line_, text);
}
