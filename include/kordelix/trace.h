// Trace statements, selected at start-up by the environment variable KD_TRACE.
//
//     KD_TRACE_UNIT("backend");                     once in a source file
//     KD_TRACE(class_lev1, "writing " << name);     evaluated only when selected
#pragma once

#include <ostream>

class KdTraceUnitC {
public:
    // Neither text is copied.
    constexpr KdTraceUnitC(const char* sourceFile, const char* unitName)
        : fileName_(sourceFile), unitName_(unitName) {
        for (const char* at = sourceFile; *at; ++at)
            if (*at == '/')
                fileName_ = at + 1;
    }

    const char* fileName() const { return fileName_; }
    const char* unitName() const { return unitName_; }

private:
    const char* fileName_;
    const char* unitName_;
};

class KdTracePointC {
public:
    static constexpr const char* class_ctor = "ctor";
    static constexpr const char* class_dtor = "dtor";
    static constexpr const char* class_lev1 = "LEV1";
    static constexpr const char* class_lev2 = "LEV2";
    static constexpr const char* class_lev3 = "LEV3";
    static constexpr const char* class_err = "ERROR";

    constexpr KdTracePointC(const KdTraceUnitC* unit, int line, const char* traceClass)
        : unit_(unit), class_(traceClass), line_(line) {}

    // Decided at the first call: a point reached before the trace manager exists stays off.
    bool isActive() { return state_ != State::Off && decide(); }

    // For active points only. `stream` begins an entry and `outputStrm` ends it.
    std::ostream& stream() const;
    void outputStrm() const;
    [[gnu::format(printf, 2, 3)]] void outputFmt(const char* format, ...) const;

private:
    enum class State : char { Undecided, Off, On };

    [[gnu::cold]] bool decide();

    const KdTraceUnitC* unit_;
    const char* class_;
    int line_;
    State state_ = State::Undecided;
};

#define KD_TRACE_UNIT(name) static constexpr KdTraceUnitC kTraceUnit(__FILE__, name)

// For headers, which name a unit of their own (an inline constexpr KdTraceUnitC).
#define KD_TRACE_IN(unit, traceClass, ...)                                                         \
    do {                                                                                           \
        static constinit KdTracePointC tracePoint(&unit, __LINE__, KdTracePointC::traceClass);     \
        if (tracePoint.isActive()) {                                                               \
            tracePoint.stream() << __VA_ARGS__;                                                    \
            tracePoint.outputStrm();                                                               \
        }                                                                                          \
    } while (false)

#define KD_TRACE(traceClass, ...) KD_TRACE_IN(kTraceUnit, traceClass, __VA_ARGS__)
