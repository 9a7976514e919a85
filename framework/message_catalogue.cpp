/*
 * Finds message texts by number, where the number divided by MAX_MSG_NUM gives the set and the
 * remainder the row. Message sets register their built-in texts, and openFile() may add a
 * catalogue of translations, which gets() prefers. KdMsgCatInitC objects count themselves: the
 * first makes the catalogue before any set can register, and the last destroys it.
 */
#include "kordelix/message_catalogue.h"

#include "kordelix/assertion.h"
#include "kordelix/framework_messages.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* kLocaleWarning = "warning: Failed to set the locale for all NLS categories.\n"
                                       "\tCheck the following environment variables:\n"
                                       "\t\tLANG\n"
                                       "\t\tLC_COLLATE\n"
                                       "\t\tLC_CTYPE\n"
                                       "\t\tLC_MONETARY\n"
                                       "\t\tLC_NUMERIC\n"
                                       "\t\tLC_TIME\n"
                                       "\n\t\t Using default environment LANG=\n";

// Made during the first KdMsgCatInitC's construction, and so destroyed after all of them.
std::optional<KdMsgCatC>& catalogue() {
    static std::optional<KdMsgCatC> instance;
    return instance;
}

} // namespace

KdMsgCatC* KdMsgCatC::gblPtr = nullptr;
int KdMsgCatInitC::count = 0;

KdMsgCatC::KdMsgCatC() {
    if (!std::setlocale(LC_MESSAGES, "")) {
        // This changes LANG for the whole process; catopen() goes by it when its flag is 0, as in
        // openFile().
        setenv("LANG", "", 1);
        std::fputs(kLocaleWarning, stderr);
    }
}

KdMsgCatC::~KdMsgCatC() {
    closeFile();
}

void KdMsgCatC::closeFile() {
    if (descriptor_)
        catclose(descriptor_);
    descriptor_ = nullptr;
}

void KdMsgCatC::openFile(const char* name) {
    name_ = name;
    closeFile();
    const nl_catd opened = catopen(name_.c_str(), 0);
    // catopen() reports failure as -1, not null. descriptor_ then stays null, and gets() returns
    // the built-in texts.
    if (reinterpret_cast<std::intptr_t>(opened) != -1)
        descriptor_ = opened;
}

const KdMessageRow* KdMsgCatC::findRow(int number) const {
    const int set = number / MAX_MSG_NUM;
    // Also turns away negative numbers, whose quotient is below 1.
    if (set < 1 || set >= kSetSlots || !sets_[set])
        return nullptr;
    const std::size_t row = number % MAX_MSG_NUM;
    const auto rows = sets_[set]->rows();
    return row < rows.size() ? &rows[row] : nullptr;
}

const char* KdMsgCatC::gets(int number) {
    const KdMessageRow* row = findRow(number);
    if (!row) {
        row = &cae::kInvalidMessageNumber;
        // The set is worked out from the number again below, so it has to match the substituted
        // row.
        number = row->number;
    }
    if (!descriptor_)
        return row->text;
    const char* translation = catgets(descriptor_, number / MAX_MSG_NUM, row->nlsNumber, row->text);
    // catgets() returns the built-in text if it has no translation. A translation with other
    // conversions would misread the message's arguments, so it is passed over.
    return kdSameConversions(translation, row->text) ? translation : row->text;
}

// Keeps the set's part of the number and swaps the row for its number in the catalogue file; -1 if
// there is no such message.
int KdMsgCatC::nlsMsgNo(int number) {
    const KdMessageRow* row = findRow(number);
    return row ? number / MAX_MSG_NUM * MAX_MSG_NUM + row->nlsNumber : -1;
}

void KdMsgCatC::registerSet(const KdMsgCatSetC* set) {
    const int number = set->number();
    const bool inRange = number >= 1 && number < kSetSlots;
    if (!inRange || sets_[number]) {
        printErr(inRange ? cae::kDuplicateSet : cae::kInvalidSet, number);
        std::exit(EXIT_FAILURE);
    }
    // Only the pointer is kept, so the set must last as long as the catalogue uses it.
    sets_[number] = set;
}

void KdMsgCatC::printErrLine(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

KdMsgCatSetC::KdMsgCatSetC(int maxMsgNo, int number, std::span<const KdMessageRow> rows)
    : number_(number), rows_(rows) {
    KD_ASSERT(maxMsgNo == KdMsgCatC::MAX_MSG_NUM);
    KD_ASSERT(KdMsgCatC::gblPtr);
    KdMsgCatC::gblPtr->registerSet(this);
}

KdMsgCatInitC::KdMsgCatInitC(void (*trigger)()) {
    if (count++ == 0) {
        KD_ASSERT(!KdMsgCatC::gblPtr);
        KdMsgCatC::gblPtr = &catalogue().emplace();
        cae::KD_cae_msg_Trigger(); // Its texts report the mistakes of the other sets.
    }
    trigger();
}

KdMsgCatInitC::~KdMsgCatInitC() {
    if (--count == 0) {
        KD_ASSERT(KdMsgCatC::gblPtr);
        catalogue().reset();
        KdMsgCatC::gblPtr = nullptr;
    }
}
