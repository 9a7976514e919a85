// The character source of the scanners: a file or an istream, with push-back, marks and lines.
#pragma once

#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KdAsn1MdBaseIStreamC {
public:
    // False, with readError() set, unless the path is a regular file that can be read. Then errno
    // says why.
    [[nodiscard]] bool open(const std::string& path);

    // The istream is not owned. It is read from where it stands; marks need it to be seekable.
    void open(std::istream& stream);
    void close();

    // Null when none is set. Opening a file sets it.
    const char* fileName() const { return fileName_ ? fileName_->c_str() : nullptr; }
    void setFileName(const char* name);

    bool eof() const { return stream_ && stream_->eof(); }

    // Stays set until the next open.
    bool readError() const { return readError_; }

    // The next byte. When there is none, 0, and readError() is set.
    char get();

    // Up to that many calls of get(), the one that fails included.
    int gets(std::string& buffer, std::size_t count);
    void skip(std::size_t count);

    void unget(char character) {
        --position_;
        ungot_.push_back(character);
    }
    void ungets(std::string_view text);
    void clearUngetList() { ungot_.clear(); }

    // Bytes consumed since the stream was opened: a CR LF, read as one newline, counts two.
    long position() const { return position_; }
    void setMark(long& mark) const { mark = position_; }
    void moveMark(long mark);
    void reSyncToMark(long mark) { moveMark(mark); }

    // Leaves the istream at the next character, even if that was pushed back.
    void sync();

protected:
    static constexpr int kEnd = -1;

    bool hasUngot() const { return !ungot_.empty(); }

    // A byte as an unsigned char, or kEnd. Only a failure to read sets readError().
    int next() {
        ++position_;
        if (ungot_.empty())
            return readByte();
        const auto byte = static_cast<unsigned char>(ungot_.back());
        ungot_.pop_back();
        return byte;
    }

private:
    int readByte();

    std::istream* stream_ = nullptr;
    std::unique_ptr<std::istream> file_;
    std::optional<std::string> fileName_;
    std::string ungot_; // The next character is the last.
    std::streamoff origin_ = 0;
    long position_ = 0;
    bool readError_ = false;
};

struct KdAsn1MdIStreamMarkT {
    long position = 0;
    int line = 0;
};

// Also counts lines, and skips the NUL bytes of its input.
class KdAsn1MdIStreamC : public KdAsn1MdBaseIStreamC {
public:
    // Told the line of a NUL byte, once for each line that has any, even when it is read again.
    using NulHandler = void (*)(int line);

    [[nodiscard]] bool open(const std::string& path);
    void open(std::istream& stream);

    void setNulHandler(NulHandler handler) { nulHandler_ = handler; }

    // 0 at the end of the input. Then readError() tells a failure from the real end.
    char get() {
        const bool wasUngot = hasUngot();
        int byte = next();
        while (byte == 0 && !wasUngot) {
            noteNul();
            byte = next();
        }
        if (byte == '\n' && ++line_ == static_cast<int>(lineStarts_.size()) + 1)
            lineStarts_.push_back(position());
        return byte == kEnd ? '\0' : static_cast<char>(byte);
    }

    void unget(char character) {
        KdAsn1MdBaseIStreamC::unget(character);
        if (character == '\n')
            --line_;
    }

    // The line of the next character.
    int lineNum() const { return line_; }
    void setLineNum(int line) { line_ = line; }

    void setMark(KdAsn1MdIStreamMarkT& mark) const { mark = {position(), line_}; }
    void moveMark(const KdAsn1MdIStreamMarkT& mark);

    // The column of the character at the mark, from 1 and in characters of UTF-8; 0 when the
    // stream has not read the start of its line. The stream reads that line again, and returns.
    int columnOf(const KdAsn1MdIStreamMarkT& mark);

private:
    void noteNul() {
        if (line_ > nulLine_ && nulHandler_)
            nulHandler_(line_);
        nulLine_ = std::max(nulLine_, line_);
    }

    int line_ = 1;
    int nulLine_ = 0; // The last that has been told.
    NulHandler nulHandler_ = nullptr;
    std::vector<long> lineStarts_{0}; // The position of each line that has been reached.

    struct Column {
        int line = 0;
        long position = 0;
        int column = 0;
    };
    Column lastColumn_; // Of the last position asked for.
};
