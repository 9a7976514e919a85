// The three forms of output: terminal text, timed log lines and Tcl words.
// By default errors go to standard error and all else to standard output.
#pragma once

#include "kordelix/user_messages.h"

class KdUsrTtyC : public KdUsrMsgC {
public:
    KdUsrTtyC();
    KdUsrTtyC(std::ostream& others, std::ostream& errors);

    static bool ofunc(std::ostream& stream, const std::string& text);
};

class KdUsrLogC : public KdUsrMsgC {
public:
    KdUsrLogC();
    KdUsrLogC(std::ostream& others, std::ostream& errors);

    static bool ofunc(std::ostream& stream, const std::string& text);
};

class KdUsrTclC : public KdUsrMsgC {
public:
    KdUsrTclC();
    KdUsrTclC(std::ostream& others, std::ostream& errors);

    static bool ofunc(std::ostream& stream, const std::string& text);

    // The catalogue number and the arguments as one word: "20210:\"depth\" \"12x\""
    static std::string getTclString(int number, std::string_view format, KdMessageArgs args);
    static std::string tclProtectData(std::string_view text);
};
