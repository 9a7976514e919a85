// Settings by name: from a one-letter option, else from -Pname=value, else from the environment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KdParamC {
public:
    static std::unique_ptr<KdParamC> gblPtr;

    struct Option {
        char letter;
        const char* value; // Null when the option has none.
    };

    // The vector is not copied.
    KdParamC(int argc, char** argv);
    virtual ~KdParamC();

    const char* progName() const;

    // The position starts at 0. Options end at the first argument that is not one.
    std::optional<Option> getNextOpt(int& position) const;

    // Null when there is no such setting. A letter of 0 means that the setting has no option.
    const char* getPar(const char* name, char letter = 0) const;
    const char* findParInCmd(std::string_view name) const;
    const char* findParAsOpt(char letter) const;

    // An absent setting gives the fallback. So does a malformed one, after syntaxErr.
    const char* str(const char* name, const char* fallback, char letter = 0, bool fatal = false);
    long num(const char* name, long fallback, char letter = 0, bool fatal = false);
    bool boolean(const char* name, bool fallback, char letter = 0, bool fatal = false);
    bool yesno(const char* name, bool fallback, char letter = 0, bool fatal = false);
    double real(const char* name, double fallback, char letter = 0, bool fatal = false);

    // "0x0A1b" gives two octets, any other text itself, and malformed digits nothing.
    std::string octetString(const char* name, const char* fallback, char letter = 0,
                            bool fatal = false);

    // Warns, or with `fatal` ends the program with status 1.
    virtual void syntaxErr(const char* name, const char* value, bool fatal);

    static std::optional<bool> checkBool(std::string_view text);
    static std::optional<bool> checkYesno(std::string_view text);

private:
    template <class T, class Parser>
    T parsed(const char* name, T fallback, char letter, bool fatal, Parser parse);

    int argc_;
    char** argv_;
};

int char2hex(char digit);

// The octets of "0x" followed by pairs of hexadecimal digits.
std::optional<std::string> alphahexa2str(std::string_view text);
