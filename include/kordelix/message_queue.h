// Issued messages, printed at once or kept until their issuer decides.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class KdAsn1MdTypeC;
class KdAsn1MdSubTypeC;
class KdAsn1MdValueC;

enum class KdMsgClass : std::uint16_t {
    Error = 1000,
    Warning = 1001,
    Warning1 = 1002,
    Warning2 = 1003,
    Warning3 = 1004,
    Note = 1005,
    Plain = 1006,
};

class KdMsgQueueC {
public:
    using MsgClass = KdMsgClass;

    struct Msg {
        enum class Kind : std::uint16_t { Plain = 0, Timed = 1, Located = 2, LocatedAsn1 = 3 };

        bool isLocated() const { return kind == Kind::Located || kind == Kind::LocatedAsn1; }

        MsgClass msgClass = MsgClass::Plain;
        Kind kind = Kind::Plain;
        int number = 0;
        std::optional<std::string> progName;
        std::string text;

        // Timed.
        std::int64_t seconds = 0;
        int microseconds = 0;
        long processId = 0;
        std::string hostName;
        std::string userName;

        // Located. The ASN.1 items are never dereferenced.
        std::optional<std::string> fileName;
        int line = 0;
        int weight = 0;
        const KdAsn1MdTypeC* type = nullptr;
        const KdAsn1MdSubTypeC* subType = nullptr;
        const KdAsn1MdValueC* value = nullptr;
    };

    // Records outside the queue, oldest first.
    using Chain = std::vector<Msg>;

    // Writes a finished text; true counts it as printed.
    using OutputFunction = bool (*)(std::ostream&, const std::string&);

    KdMsgQueueC() = default;
    KdMsgQueueC(const KdMsgQueueC&) = delete;
    KdMsgQueueC& operator=(const KdMsgQueueC&) = delete;
    virtual ~KdMsgQueueC() = default;

    virtual bool printMsg(std::ostream& stream, OutputFunction output, const Msg& message) = 0;

    // Records of a class that has not been added are dropped when their turn comes.
    void addMsgClass(MsgClass msgClass, std::ostream& stream, OutputFunction output);
    void removeMsgClass(MsgClass msgClass);

    // How many have been printed.
    int countMsgs(MsgClass msgClass) const;

    // Off at first. Switching it on does not print what is queued.
    void setAutoPrint(bool on) { autoPrint_ = on; }
    bool getAutoPrint() const { return autoPrint_; }

    void queueMsg(Msg message);
    void printMsgs() { printMsgsFromSync(0); }
    void printMsgs(std::ostream& stream) { printMsgsFromSync(stream, 0); }
    void removeMsgs() { removeMsgsFromSync(0); }
    int queueSize() const { return static_cast<int>(queue_.size()); }
    bool isEmpty() const { return queue_.empty(); }

    // A sync point is the queue's length. Nothing is queued under auto-print: see KdMsgHold.
    int getSync() const { return queueSize(); }
    void reSync(int sync) { removeMsgsFromSync(sync); }
    void removeMsgsFromSync(int sync);
    void printMsgsFromSync(int sync);
    void printMsgsFromSync(std::ostream& stream, int sync);
    [[nodiscard]] Chain detachMsgsFromSync(int sync);
    void attachMsgsToEnd(Chain chain);

    // A cursor over the queued records; item() is null when it is not valid.
    void resetFirst() { cursor_ = 0; }
    void resetLast() { cursor_ = queue_.size() - 1; }
    bool isValid() const { return cursor_ < queue_.size(); }
    void next();
    const Msg* item() const { return isValid() ? &queue_[cursor_] : nullptr; }

    Chain::const_iterator begin() const { return queue_.begin(); }
    Chain::const_iterator end() const { return queue_.end(); }

protected:
    Msg* lastMsg() { return queue_.empty() ? nullptr : &queue_.back(); }

private:
    static constexpr std::size_t kNowhere = SIZE_MAX;

    struct ClassEntry {
        MsgClass msgClass;
        std::ostream* stream;
        OutputFunction output;
        int printed;
    };

    void print(const Msg& message, std::ostream* instead);

    std::vector<ClassEntry> classes_;
    // One fault, one message: what has been printed for a line of a file is not printed for it
    // again.
    std::unordered_set<std::string> printedAtPlaces_;
    Chain queue_;
    std::size_t cursor_ = kNowhere;
    bool autoPrint_ = false;
};
