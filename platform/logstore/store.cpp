/*
 * Keeps the records of each log in a map ordered by identifier, with a running total of their
 * bytes that is checked against the log's own limit. A save first weighs the new file and those
 * already saved against one limit shared by the whole process, then writes the map through
 * NewFile, and only a published file lets the store be emptied. Calls on one store must not
 * overlap, since no mutex guards it.
 */
#include "usr_caLogStore.h"

#include "platform/logstore/new_file.h"
#include "platform/logstore/record.h"
#include "platform/logstore/saved_files.h"
#include "platform/xom/handle.h"
#include "platform/xom/repeated_line.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <new>
#include <system_error>

#include <unistd.h>

struct logDB {
    // logDB_create initialises the first three members by position, so their order matters.
    std::string name; // Fit for a file name.
    // Only noted and written to the saved file; it does not change how records are kept.
    bool wrap;
    OM_uint32 maxLogSize;
    std::map<OM_uint32, std::string> records = {};
    // The sum of the record sizes alone, without identifiers or file overhead. It must change
    // whenever `records` does.
    uint64_t bytes = 0;
    std::string saveError = {}; // Of the last save.
};

namespace {

constexpr std::string_view kMagic = "PARVEX01";
// Words are written in the machine's own byte order: a little-endian machine puts the octet 04
// first, a big-endian one 01.
constexpr uint32_t kByteOrderMark = 0x01020304;
// An octet may become three characters, so a name has at most 144, which leaves room in a file
// name for the prefix, time stamp, number and suffix.
constexpr std::size_t kMaxNameOctets = 48;

constexpr uint64_t kMegabyte = 1024 * 1024;
constexpr OM_uint32 kDefaultSaveLimit = 1024;

// Of all logs together, in bytes.
uint64_t saveLimit = kDefaultSaveLimit * kMegabyte;

// A manager chooses the identifier.
std::string nameOf(const OM_descriptor& logId) {
    if (!xom::isString(xom::syntaxOf(logId)))
        return std::to_string(logId.value.integer);
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const unsigned char c : xom::view(logId.value.string).substr(0, kMaxNameOctets)) {
        // Everything else is escaped, '%', '/' and '-' included: "a/b" becomes "a%2Fb".
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            name += static_cast<char>(c);
        else
            name += {'%', kHex[c >> 4], kHex[c & 0xF]};
    }
    return name;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    gmtime_r(&now, &fields);
    // sizeof counts the terminating null, which strftime needs room for: 17 characters here, cut
    // to the 16 it reports.
    std::string text(sizeof "YYYYMMDDTHHMMSSZ", '\0');
    text.resize(std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &fields));
    return text;
}

uint64_t fileSize(const logDB& store) {
    // Must match what save() writes: the magic and four words, then two words before each record.
    // An empty store takes 8 + 16 = 24 bytes, and one record of 10 bytes makes it 24 + 8 + 10 =
    // 42.
    uint64_t size = kMagic.size() + 4 * sizeof(uint32_t);
    for (const auto& [id, record] : store.records)
        size += 2 * sizeof(uint32_t) + record.size();
    return size;
}

bool mayTake(ca_context_t* context, logDB& store, uint64_t size) {
    const uint64_t saved = parvex::sweepSavedFiles();
    // Reaching the limit exactly is allowed. No file has been created yet, so a refusal has
    // nothing to undo.
    if (saved + size <= saveLimit)
        return true;
    store.saveError =
        "the saved files would pass the limit of " + std::to_string(saveLimit) + " bytes";
    if (context && context->trace) {
        // A manager may ask for saves as fast as it can.
        static xom::RepeatedLine line;
        line.print("LOG: log " + store.name + " not saved: its " + std::to_string(size) +
                   " bytes and the " + std::to_string(saved) + " saved would pass the limit of " +
                   std::to_string(saveLimit));
    }
    return false;
}

bool save(ca_context_t* context, logDB& store) {
    store.saveError.clear();
    if (!mayTake(context, store, fileSize(store)))
        return false;
    parvex::NewFile file;
    const auto writeWord = [&](uint32_t word) {
        file.write({reinterpret_cast<const char*>(&word), sizeof word});
    };
    // The results of the writes are not looked at one by one: a failed one makes publish() return
    // false.
    file.write(kMagic);
    writeWord(kByteOrderMark);
    writeWord(store.wrap);
    writeWord(store.maxLogSize);
    writeWord(store.records.size());
    // The map yields the records in ascending order of identifier.
    for (const auto& [id, record] : store.records) {
        writeWord(id);
        writeWord(record.size());
        file.write(record);
    }
    // The prefix and suffix must stay equal to kSavedPrefix and kSavedSuffix, by which
    // sweepSavedFiles() finds the files to count. Saves of one log within the same second differ
    // only in the number that publish() adds.
    if (file.publish("log-" + store.name + '-' + timeStamp() + '-', ".sav"))
        return true;
    if (const auto& failure = file.failure())
        store.saveError = failure->path + ": " + std::generic_category().message(failure->error);
    return false;
}

bool fits(uint64_t bytes, OM_uint32 maxLogSize) {
    return maxLogSize == 0 || bytes <= maxLogSize;
}

// The record may be a view, which is copied, or a string, which is moved unless it is refused.
// A log numbers its records in order, so that each new one goes at the end.
template <class Record>
OM_return_code keep(logDB_t* store, OM_uint32 recordId, Record&& record) try {
    // Taken before the record is forwarded, since a moved string no longer tells its size.
    const std::size_t size = record.size();
    if (!store || size == 0 || !fits(store->bytes + size, store->maxLogSize))
        return OM_FUNCTION_DECLINED;
    auto& records = store->records;
    // An identifier above the last cannot be in use, so this insertion needs no check. With 3 and
    // 7 stored, 9 goes straight to the end, while 5 or 7 takes the search below. try_emplace does
    // not move from the record when the identifier exists, so a refused string stays whole.
    if (records.empty() || std::prev(records.end())->first < recordId)
        records.emplace_hint(records.end(), recordId, std::forward<Record>(record));
    else if (!records.try_emplace(recordId, std::forward<Record>(record)).second)
        return OM_FUNCTION_DECLINED;
    // Counted only after the insertion, so that an exception leaves the total right.
    store->bytes += size;
    return OM_SUCCESS;
} catch (const std::bad_alloc&) {
    return OM_MEMORY_INSUFFICIENT;
}

} // namespace

OM_return_code parvex::logRecord_keep(logDB_t* store, OM_uint32 recordId, std::string&& record) {
    return keep(store, recordId, std::move(record));
}

logDB_t* logDB_create(ca_context_t*, const OM_descriptor* logId, OM_boolean wrap,
                      OM_uint32 maxLogSize) try {
    // The first log of the process clears away what a process before it left unfinished. Known
    // by the process number, so that a child forked after its parent's first log sweeps too.
    static pid_t sweptBy = 0;
    if (sweptBy != getpid()) {
        parvex::sweepSavedFiles();
        sweptBy = getpid();
    }
    if (!logId)
        return nullptr;
    return std::make_unique<logDB>(logDB{nameOf(*logId), wrap != OM_FALSE, maxLogSize}).release();
} catch (const std::bad_alloc&) {
    return nullptr;
}

OM_return_code logDB_delete(ca_context_t*, logDB_t* store) {
    // Deletes the store on return; a null pointer is harmless.
    const std::unique_ptr<logDB> owned(store);
    return OM_SUCCESS;
}

OM_return_code logDB_param(ca_context_t*, logDB_t* store, OM_boolean wrap, OM_uint32 maxLogSize) {
    // Checked before either field is set, so a refusal also leaves `wrap` unchanged.
    if (!store || !fits(store->bytes, maxLogSize))
        return OM_FUNCTION_DECLINED;
    store->wrap = wrap != OM_FALSE;
    store->maxLogSize = maxLogSize;
    return OM_SUCCESS;
}

OM_return_code logDB_save(ca_context_t* context, logDB_t* store, OM_boolean clean) try {
    if (!store || !save(context, *store))
        return OM_FUNCTION_DECLINED;
    // Reached only once the file is published. Without `clean` the records stay, and the next save
    // writes them again to another file.
    if (clean) {
        store->records.clear();
        store->bytes = 0;
    }
    return OM_SUCCESS;
} catch (const std::bad_alloc&) {
    return OM_MEMORY_INSUFFICIENT;
}

const char* logDB_saveError(const logDB_t* store) {
    return store ? store->saveError.c_str() : "";
}

OM_return_code logRecord_store(ca_context_t*, logDB_t* store, OM_uint32 recordId,
                               const OM_string* record) {
    if (!record)
        return OM_FUNCTION_DECLINED;
    return keep(store, recordId, xom::view(*record));
}

// `size` must not be null, as it is written before anything is checked. A missing record is a
// success with size 0, which is unambiguous because keep() refuses empty records.
OM_return_code logRecord_fetch(ca_context_t*, logDB_t* store, OM_uint32 recordId, OM_uint32* size) {
    *size = 0;
    if (!store)
        return OM_FUNCTION_DECLINED;
    if (const auto found = store->records.find(recordId); found != store->records.end())
        *size = found->second.size();
    return OM_SUCCESS;
}

OM_return_code logRecord_delete(ca_context_t*, logDB_t* store, OM_uint32 recordId) {
    if (!store)
        return OM_FUNCTION_DECLINED;
    // Extracting the node instead of erasing it keeps the record's size at hand for the total.
    const auto removed = store->records.extract(recordId);
    if (!removed)
        return OM_FUNCTION_DECLINED;
    store->bytes -= removed.mapped().size();
    return OM_SUCCESS;
}

void logDB_setSaveLimit(OM_uint32 megabytes) {
    // kMegabyte has 64 bits, so even the largest argument does not overflow.
    saveLimit = (megabytes == 0 ? kDefaultSaveLimit : megabytes) * kMegabyte;
}
