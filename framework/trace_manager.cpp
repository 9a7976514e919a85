/*
 * Selects trace points by unit and class, and writes their output to a size-limited file with a
 * backup. The constructor reads the selection and the file settings from the environment; without
 * KD_TRACE there is no file, and outputLine does nothing. Otherwise each entry is built up in
 * entry_ and appended to the file in one piece.
 */
#include "kordelix/trace_manager.h"

#include "framework/clock.h"
#include "kordelix/assertion.h"
#include "kordelix/strings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char* kDefaultFile = "/var/kordelix/log/Kd.trc";
constexpr const char* kDefaultBackup = "/var/kordelix/log/Kd.trc.bak";
constexpr long kDefaultSizeLimit = 100000;
constexpr std::string_view kAny = "*";

const char* setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value ? value : fallback;
}

} // namespace

KdTraceMgrC* KdTraceMgrC::gblPtr = nullptr;

KdTraceMgrC::KdTraceMgrC() {
    const char* selection = std::getenv("KD_TRACE");
    if (!selection)
        return;
    parseCmdString(selection);

    const char* fileName = setting("KD_TRACE_FILE", kDefaultFile);
    const char* backupName = setting("KD_TRACE_FILE_BAK", kDefaultBackup);
    // Files of an earlier run go before the new one is opened, so a trace holds one run only.
    unlink(fileName);
    unlink(backupName);
    // An unset, non-numeric, zero or negative size falls back to the default.
    const long sizeLimit = std::strtol(setting("KD_TRACE_FILE_SIZE", ""), nullptr, 10);
    file_.emplace(fileName, backupName, sizeLimit > 0 ? sizeLimit : kDefaultSizeLimit);
}

// Repeated blanks produce empty tokens, which are skipped.
void KdTraceMgrC::parseCmdString(std::string_view selection) {
    for (const std::string_view token : kdSplit(selection, " \t"))
        if (!token.empty())
            parseCmdToken(token);
}

// unit, or unit:class,class...
void KdTraceMgrC::parseCmdToken(std::string_view token) {
    const std::size_t colon = token.find(':');
    const std::string_view unit = token.substr(0, colon);
    if (colon == std::string_view::npos)
        return addActivation(unit, kAny);
    for (const std::string_view classPrefix : kdSplit(token.substr(colon + 1), ","))
        addActivation(unit, classPrefix);
}

// A "*" is stored as an empty string, which isPointActive takes as a match for any unit or class.
void KdTraceMgrC::addActivation(std::string_view unit, std::string_view classPrefix) {
    activations_.push_back({std::string(unit == kAny ? "" : unit),
                            std::string(classPrefix == kAny ? "" : classPrefix)});
}

// One matching activation is enough. The unit must be equal, but a class matches by prefix: "lev"
// selects both "lev1" and "lev2".
bool KdTraceMgrC::isPointActive(const KdTraceUnitC* unit, std::string_view traceClass) const {
    return std::ranges::any_of(activations_, [&](const Activation& activation) {
        return (activation.unit.empty() || activation.unit == unit->unitName()) &&
               traceClass.starts_with(activation.classPrefix);
    });
}

void KdTraceMgrC::outputLine(const KdTraceUnitC* unit, int line, std::string_view text) {
    if (!file_)
        return;
    const int callersErrno = errno; // A trace may stand between a failure and its report.
    openTraceEntry(unit, line);
    emitStr(text);
    closeTraceEntry();
    errno = callersErrno;
}

// The texts form a stack, because an expression being traced may itself trace; the last one opened
// is finished first. It is popped even when there is no file.
void KdTraceMgrC::outputStrm(const KdTraceUnitC* unit, int line) {
    KD_ASSERT(!openTexts_.empty());
    outputLine(unit, line, openTexts_.back().str());
    openTexts_.pop_back();
}

// The source file is named only when the unit differs from that of the entry before.
void KdTraceMgrC::openTraceEntry(const KdTraceUnitC* unit, int line) {
    if (unit != lastUnit_)
        emitFmt("[%s]\n", unit->fileName());
    lastUnit_ = unit;
    const KdTimeOfDay now = kdTimeOfDay();
    emitFmt("%s:%6d %5d: ", kdLocalTime(now.seconds, "%X").c_str(), now.microseconds, line);
}

void KdTraceMgrC::closeTraceEntry() {
    emitStr("\n");
    // The append must stay between stx and etx, which bracket one whole entry.
    file_->stx();
    emitFlush();
    file_->etx();
}

void KdTraceMgrC::emitFmt(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    emitStr(kdFormatList(format, args));
    va_end(args);
}

void KdTraceMgrC::emitFlush() {
    file_->append(entry_);
    entry_.clear();
}
