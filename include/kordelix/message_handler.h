// Turns an issued message into a record, and a record into text.
#pragma once

#include "kordelix/message_format.h"
#include "kordelix/message_queue.h"

#include <string>
#include <vector>

// A name that may be absent: a null pointer is "none", an empty text is not.
struct KdOptionalName : std::optional<std::string_view> {
    KdOptionalName(const char* name) {
        if (name)
            emplace(name);
    }
    KdOptionalName(std::string_view name) : optional(name) {}
    KdOptionalName(const std::string& name) : optional(name) {}
};

class KdMsgHandlerC : public KdMsgQueueC {
public:
    // Warnings of a higher level are not issued.
    int warningLevel = 3;

    // Warnings located in that file, or in a file below that directory, are not issued: they
    // would be about definitions that the user did not write.
    void quietWarningsAbout(std::string path) { quietPaths_.push_back(std::move(path)); }

    void setProgName(KdOptionalName name) { progName_ = name; }
    void setPrintMsgNo(bool on) { printMsgNo_ = on; }

    void setMsgModeT1() { mode_ = Mode::Terminal; }
    void setMsgModeT2(KdOptionalName hostName, KdOptionalName userName, long processId);
    void setMsgModeT3() { mode_ = Mode::LocatedOnly; }
    void setMsgModeT4() { mode_ = Mode::LocatedAsn1Only; }
    void setMsgModeT5() { mode_ = Mode::Tcl; }

    void queueMsgT1T2(MsgClass msgClass, int number, KdMessageArgs args);
    void queueMsgT3(MsgClass msgClass, KdOptionalName file, int line, int number,
                    KdMessageArgs args);
    void queueMsgT4(MsgClass msgClass, KdOptionalName file, int line, const KdAsn1MdTypeC* type,
                    const KdAsn1MdSubTypeC* subType, const KdAsn1MdValueC* value, int number,
                    KdMessageArgs args);

    // The weight of the last queued record. A located record starts with 1; any other, and an
    // empty queue, has 0 and keeps it.
    void increaseErrorWeight(int amount);
    int getErrorWeight();

    bool printMsg(std::ostream& stream, OutputFunction output, const Msg& message) override;

private:
    enum class Mode { Terminal = 0, TimedLog = 1, LocatedOnly = 2, LocatedAsn1Only = 3, Tcl = 4 };

    Msg makeRecord(MsgClass msgClass, int number, KdMessageArgs args) const;
    Msg makeLocatedRecord(MsgClass msgClass, KdOptionalName file, int line, int number,
                          KdMessageArgs args) const;
    std::string layOut(const Msg& message) const;
    bool isQuiet(MsgClass msgClass, KdOptionalName file) const;

    Mode mode_ = Mode::Terminal;
    std::string hostName_;
    std::string userName_;
    std::optional<std::string> progName_;
    long processId_ = 0;
    bool printMsgNo_ = false;
    std::vector<std::string> quietPaths_;
};
