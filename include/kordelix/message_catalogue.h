// Numbered messages, their sets, and the NLS catalogue that may translate them.
//
// In a set's header, at namespace scope:
//     KD_DECLARE_MESSAGE_SET(KD_demo_Trigger);
//     KD_MESSAGE(kNoSuchType, 70000, 100, "Type `%s' is not defined.");
//     KD_MESSAGE(kTooMany, 70001, 101, "More than %d types.");
// In one source file, in the same namespace:
//     KD_DEFINE_MESSAGE_SET(KD_demo_Trigger, 7, 2);
#pragma once

#include "kordelix/message_format.h"

#include <array>
#include <nl_types.h>
#include <utility>

// One row of a set. Its number is the set's number times 10000 plus the row's index.
struct KdMessageRow {
    int number;
    int nlsNumber; // Within the set, in the NLS catalogue.
    const char* text;
};

// A row whose type tells which arguments it takes.
template <KdSignature Signature>
struct KdMessage : KdMessageRow {
    // Fails to compile unless the arguments suit the conversions.
    template <class... Args>
    static std::array<KdMessageArg, sizeof...(Args)> arguments(const Args&... args) {
        static_assert(kdSignatureOf<Args...>() == Signature,
                      "the arguments do not match the conversions in the message's text");
        return {KdMessageArg(args)...};
    }
};

// The type of every message with these arguments: KdMessageOf<std::string, int> for "%s ... %d".
template <class... Args>
using KdMessageOf = KdMessage<kdSignatureOf<Args...>()>;

class KdMsgCatSetC;

class KdMsgCatC {
public:
    using MsgElem = KdMessageRow;
    using MsgElemT = KdMessageRow;

    static constexpr int MAX_MSG_NUM = 10000;

    // Exists while any KdMsgCatInitC does.
    static KdMsgCatC* gblPtr;

    KdMsgCatC();
    KdMsgCatC(const KdMsgCatC&) = delete;
    KdMsgCatC& operator=(const KdMsgCatC&) = delete;
    virtual ~KdMsgCatC();

    // A catalogue that cannot be opened leaves every message its default text.
    virtual void openFile(const char* name);

    // An unknown number gives a text that says so. A translation is used only when it has the
    // conversions of the default text.
    virtual const char* gets(int number);
    const char* gets(const KdMessageRow& message) { return gets(message.number); }

    // The number that users see, or -1.
    virtual int nlsMsgNo(int number);

    // An invalid or duplicate set number ends the program with status 1.
    void registerSet(const KdMsgCatSetC* set);

    template <KdSignature Signature, class... Args>
    std::string format(const KdMessage<Signature>& message, const Args&... args) {
        return kdFormatMessage(gets(message), message.arguments(args...));
    }

    // Straight to standard error, without program name or label.
    template <KdSignature Signature, class... Args>
    void printErr(const KdMessage<Signature>& message, const Args&... args) {
        printErrLine(format(message, args...));
    }

private:
    static constexpr int kSetSlots = 256;

    static void printErrLine(const std::string& text);
    const KdMessageRow* findRow(int number) const;
    void closeFile();

    std::string name_;
    nl_catd descriptor_ = nullptr;
    std::array<const KdMsgCatSetC*, kSetSlots> sets_{};
};

// Registers itself. It and its rows must last as long as the program.
class KdMsgCatSetC {
public:
    KdMsgCatSetC(int maxMsgNo, int number, std::span<const KdMessageRow> rows);
    KdMsgCatSetC(const KdMsgCatSetC&) = delete;
    KdMsgCatSetC& operator=(const KdMsgCatSetC&) = delete;

    int number() const { return number_; }
    std::span<const KdMessageRow> rows() const { return rows_; }

private:
    int number_;
    std::span<const KdMessageRow> rows_;
};

// Keeps the catalogue alive and calls the trigger that registers a set. Every file that includes
// a set's header refers to the trigger, so the linker cannot leave the set out.
class KdMsgCatInitC {
public:
    explicit KdMsgCatInitC(void (*trigger)());
    KdMsgCatInitC(const KdMsgCatInitC&) = delete;
    KdMsgCatInitC& operator=(const KdMsgCatInitC&) = delete;
    ~KdMsgCatInitC();

private:
    static int count;
};

// Selects, by overloading, the row that has a number.
template <int Number>
struct KdMessageKey {};

#define KD_DECLARE_MESSAGE_SET(trigger)                                                            \
    void trigger();                                                                                \
    inline const KdMsgCatInitC trigger##Init(trigger)

#define KD_MESSAGE(name, number, nlsNumber, text)                                                  \
    inline constexpr KdMessage<kdSignature(text)> name{{number, nlsNumber, text}};                 \
    constexpr const KdMessageRow& kdMessageRow(KdMessageKey<number>) {                             \
        return name;                                                                               \
    }                                                                                              \
    static_assert(number >= KdMsgCatC::MAX_MSG_NUM)

// Fails to compile unless exactly the rows 0 to rowCount - 1 of the set have been declared.
#define KD_DEFINE_MESSAGE_SET(trigger, set, rowCount)                                              \
    void trigger() {                                                                               \
        constexpr int first = set * KdMsgCatC::MAX_MSG_NUM;                                        \
        static constexpr auto rows = []<int... Row>(std::integer_sequence<int, Row...>) {          \
            return std::array<KdMessageRow, rowCount>{                                             \
                kdMessageRow(KdMessageKey<first + Row>())...};                                     \
        }                                                                                          \
        (std::make_integer_sequence<int, rowCount>());                                             \
        static_assert(                                                                             \
            ![](auto key) {                                                                        \
                return requires {                                                                  \
                    kdMessageRow(key);                                                             \
                };                                                                                 \
            }(KdMessageKey<first + rowCount>()),                                                   \
            "the set has more rows");                                                              \
        static const KdMsgCatSetC registered(KdMsgCatC::MAX_MSG_NUM, set, rows);                   \
    }                                                                                              \
    static_assert(rowCount <= KdMsgCatC::MAX_MSG_NUM)
