// Decides which trace points write, and lays out their entries.
#pragma once

#include "kordelix/bounded_log.h"
#include "kordelix/trace.h"

#include <list>
#include <optional>
#include <sstream>
#include <vector>

class KdTraceMgrC {
public:
    // Set by the application object, and never destroyed: static objects trace until the end.
    static KdTraceMgrC* gblPtr;

    // Reads KD_TRACE, KD_TRACE_FILE, KD_TRACE_FILE_BAK and KD_TRACE_FILE_SIZE. When KD_TRACE is
    // set, both files are removed.
    KdTraceMgrC();

    bool isPointActive(const KdTraceUnitC* unit, std::string_view traceClass) const;

    void outputLine(const KdTraceUnitC* unit, int line, std::string_view text);

    // The text of one entry, which outputStrm writes. Working out that text may itself trace.
    std::ostream& openStrm() { return openTexts_.emplace_back(); }
    void outputStrm(const KdTraceUnitC* unit, int line);

private:
    // An empty text matches everything.
    struct Activation {
        std::string unit;
        std::string classPrefix;
    };

    void parseCmdString(std::string_view selection);
    void parseCmdToken(std::string_view token);
    void addActivation(std::string_view unit, std::string_view classPrefix);

    void openTraceEntry(const KdTraceUnitC* unit, int line);
    void closeTraceEntry();
    [[gnu::format(printf, 2, 3)]] void emitFmt(const char* format, ...);
    void emitStr(std::string_view text) { entry_ += text; }
    void emitFlush();

    std::vector<Activation> activations_;
    std::list<std::ostringstream> openTexts_;
    std::optional<KdSingleUsrLogC> file_;
    const KdTraceUnitC* lastUnit_ = nullptr;
    std::string entry_;
};
