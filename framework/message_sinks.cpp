#include "kordelix/message_sinks.h"

#include "kordelix/strings.h"

#include <iostream>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr const char* kUnknownName = "<?}";

std::string hostName() {
    utsname system{};
    return uname(&system) == 0 ? system.nodename : kUnknownName;
}

std::string userName() {
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_name : kUnknownName;
}

} // namespace

KdUsrTtyC::KdUsrTtyC() : KdUsrTtyC(std::cout, std::cerr) {}

KdUsrTtyC::KdUsrTtyC(std::ostream& others, std::ostream& errors)
    : KdUsrMsgC(others, errors, ofunc) {}

bool KdUsrTtyC::ofunc(std::ostream& stream, const std::string& text) {
    stream << text << std::flush;
    return true;
}

KdUsrLogC::KdUsrLogC() : KdUsrLogC(std::cout, std::cerr) {}

KdUsrLogC::KdUsrLogC(std::ostream& others, std::ostream& errors)
    : KdUsrMsgC(others, errors, ofunc) {
    setMsgModeT2(hostName(), userName(), getpid());
}

bool KdUsrLogC::ofunc(std::ostream& stream, const std::string& text) {
    return KdUsrTtyC::ofunc(stream, "LOG:" + text);
}

KdUsrTclC::KdUsrTclC() : KdUsrTclC(std::cout, std::cerr) {}

KdUsrTclC::KdUsrTclC(std::ostream& others, std::ostream& errors)
    : KdUsrMsgC(others, errors, ofunc) {
    setMsgModeT5();
}

bool KdUsrTclC::ofunc(std::ostream& stream, const std::string& text) {
    return KdUsrTtyC::ofunc(stream, text);
}

std::string KdUsrTclC::getTclString(int number, std::string_view format, KdMessageArgs args) {
    std::string items;
    KdConversion conversion{};
    for (const KdMessageArg& arg : args) {
        conversion = kdNextConversion(format, conversion.end);
        std::string item;
        if (conversion.kind == KdArgKind::Text && !arg.isNull)
            item = tclProtectData(arg.text);
        else if (conversion.kind == KdArgKind::Integer)
            item = std::to_string(arg.integer);
        else
            continue;
        if (!items.empty())
            items += ' ';
        items += R"(\")" + item + R"(\")";
    }
    return kdFormat("\"%d:%s\"", KdMsgCatC::gblPtr->nlsMsgNo(number), items.c_str());
}

std::string KdUsrTclC::tclProtectData(std::string_view text) {
    constexpr std::string_view kSpecial = R"("\[]$)";
    std::string result;
    for (const char character : text) {
        if (kSpecial.find(character) != std::string_view::npos)
            result += R"(\\\)";
        result += character;
    }
    return result;
}
