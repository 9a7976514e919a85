#include "kordelix/parameters.h"

#include "kordelix/framework_messages.h"
#include "kordelix/trace.h"
#include "kordelix/user_messages.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

KD_TRACE_UNIT("cae");

namespace {

constexpr char kNamedParameterOption = 'P';
constexpr std::string_view kHexPrefix = "0x";

std::optional<long> parseLong(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(const char* text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || (errno == ERANGE && std::isinf(value)))
        return std::nullopt;
    return value;
}

bool isHexDigit(char character) {
    return std::isxdigit(static_cast<unsigned char>(character)) != 0;
}

} // namespace

std::unique_ptr<KdParamC> KdParamC::gblPtr;

KdParamC::KdParamC(int argc, char** argv) : argc_(argc), argv_(argv) {
    KD_TRACE(class_ctor, "construct KdParamC: argc=" << argc);
}

KdParamC::~KdParamC() {
    KD_TRACE(class_dtor, "destroy KdParamC");
}

const char* KdParamC::progName() const {
    if (argc_ < 1 || !argv_[0])
        return "";
    const char* slash = std::strrchr(argv_[0], '/');
    return slash ? slash + 1 : argv_[0];
}

std::optional<KdParamC::Option> KdParamC::getNextOpt(int& position) const {
    if (position < 1)
        position = 1;
    if (position >= argc_ || argv_[position][0] != '-' || argv_[position][1] == '\0')
        return std::nullopt;
    const char* argument = argv_[position++];
    if (argument[2] != '\0')
        return Option{argument[1], argument + 2};
    if (position < argc_ && argv_[position][0] != '-')
        return Option{argument[1], argv_[position++]};
    return Option{argument[1], nullptr};
}

const char* KdParamC::getPar(const char* name, char letter) const {
    KD_TRACE(class_lev2, "get parameter: name=" << name);
    if (const char* value = letter ? findParAsOpt(letter) : nullptr)
        return value;
    if (const char* value = findParInCmd(name))
        return value;
    return std::getenv(name);
}

const char* KdParamC::findParInCmd(std::string_view name) const {
    int position = 0;
    while (const auto option = getNextOpt(position)) {
        if (option->letter != kNamedParameterOption || !option->value)
            continue;
        const char* equals = std::strchr(option->value, '=');
        if (equals && std::string_view(option->value, equals) == name)
            return equals + 1;
    }
    return nullptr;
}

const char* KdParamC::findParAsOpt(char letter) const {
    int position = 0;
    while (const auto option = getNextOpt(position))
        if (option->letter == letter && option->value)
            return option->value;
    return nullptr;
}

template <class T, class Parser>
T KdParamC::parsed(const char* name, T fallback, char letter, bool fatal, Parser parse) {
    const char* text = getPar(name, letter);
    if (!text)
        return fallback;
    const std::optional<T> value = parse(text);
    if (!value)
        syntaxErr(name, text, fatal);
    return value.value_or(fallback);
}

const char* KdParamC::str(const char* name, const char* fallback, char letter, bool) {
    const char* text = getPar(name, letter);
    return text ? text : fallback;
}

long KdParamC::num(const char* name, long fallback, char letter, bool fatal) {
    return parsed(name, fallback, letter, fatal, parseLong);
}

bool KdParamC::boolean(const char* name, bool fallback, char letter, bool fatal) {
    return parsed(name, fallback, letter, fatal, checkBool);
}

bool KdParamC::yesno(const char* name, bool fallback, char letter, bool fatal) {
    return parsed(name, fallback, letter, fatal, checkYesno);
}

double KdParamC::real(const char* name, double fallback, char letter, bool fatal) {
    return parsed(name, fallback, letter, fatal, parseDouble);
}

std::string KdParamC::octetString(const char* name, const char* fallback, char letter, bool fatal) {
    const char* text = str(name, fallback, letter);
    if (!text)
        return {};
    if (!std::string_view(text).starts_with(kHexPrefix))
        return text;
    const std::optional<std::string> octets = alphahexa2str(text);
    if (!octets)
        syntaxErr(name, text, fatal);
    return octets.value_or("");
}

void KdParamC::syntaxErr(const char* name, const char* value, bool fatal) {
    if (fatal) {
        KdMsgCatC::gblPtr->printErr(cae::kFatalParameterSyntax, name, value);
        std::exit(EXIT_FAILURE);
    }
    kdMsg().wrn(cae::kParameterSyntax, name, value);
}

std::optional<bool> KdParamC::checkBool(std::string_view text) {
    if (text == "true" || text == "TRUE")
        return true;
    if (text == "false" || text == "FALSE")
        return false;
    return std::nullopt;
}

std::optional<bool> KdParamC::checkYesno(std::string_view text) {
    if (text == "yes" || text == "YES")
        return true;
    if (text == "no" || text == "NO")
        return false;
    return std::nullopt;
}

int char2hex(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    return std::toupper(static_cast<unsigned char>(digit)) - 'A' + 10;
}

std::optional<std::string> alphahexa2str(std::string_view text) {
    std::string octets;
    for (std::size_t at = kHexPrefix.size(); at < text.size(); at += 2) {
        if (at + 1 == text.size() || !isHexDigit(text[at]) || !isHexDigit(text[at + 1]))
            return std::nullopt;
        octets += static_cast<char>(char2hex(text[at]) * 16 + char2hex(text[at + 1]));
    }
    return octets;
}
