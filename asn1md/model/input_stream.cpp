/*
 * Reads bytes from a file or a given stream, with push-back and with marks that are offsets from
 * where reading began. While characters are pushed back, position_ is behind the stream's own
 * position; sync() and moveMark() bring the two together by seeking. Failures are kept in
 * readError_ until the next opening. The derived reader adds line numbers, and finds a column by
 * going back on the line and reading it again.
 */
#include "asn1md/model/input_stream.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>

bool KdAsn1MdBaseIStreamC::open(const std::string& path) {
    struct stat status {};
    auto file = std::make_unique<std::ifstream>();
    // Checked beforehand, since on some platforms a directory can be opened for reading and fails
    // only at the first read.
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode))
            file->open(path, std::ios::binary);
        else
            errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    // Saved because open() closes the former file, which may change errno, and the caller is to
    // find the reason for a failure there.
    const int error = errno;
    open(*file);
    readError_ = !file->is_open();
    if (!readError_)
        fileName_ = path;
    // Stored only after open(), because that calls close(), which resets file_. The stream object
    // itself does not move, so stream_ still points to it.
    file_ = std::move(file);
    errno = error;
    return !readError_;
}

void KdAsn1MdBaseIStreamC::open(std::istream& stream) {
    close();
    stream_ = &stream;
    // A stream that cannot tell its position gives -1, which is taken as 0. One handed over at
    // offset 100 gets the origin 100, and a mark of 20 then seeks to 120.
    origin_ = stream.good() ? std::max<std::streamoff>(
                                  stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), 0)
                            : 0;
    position_ = 0;
    readError_ = false;
    ungot_.clear();
}

void KdAsn1MdBaseIStreamC::close() {
    stream_ = nullptr;
    file_.reset();
    fileName_.reset();
}

void KdAsn1MdBaseIStreamC::setFileName(const char* name) {
    fileName_ = name ? std::optional<std::string>(name) : std::nullopt;
}

// Straight from the buffer, which is several times faster than istream::get.
// A line may end in CR LF, which is read as one newline. The position still counts bytes, so that
// marks stay offsets in the file.
int KdAsn1MdBaseIStreamC::readByte() {
    if (!stream_)
        return kEnd;
    if (stream_->good()) {
        try {
            std::streambuf& buffer = *stream_->rdbuf();
            const int byte = buffer.sbumpc();
            if (byte == '\r' && buffer.sgetc() == '\n') {
                ++position_;
                return buffer.sbumpc();
            }
            if (byte != std::istream::traits_type::eof())
                return byte;
            stream_->setstate(std::ios::eofbit);
        } catch (const std::ios::failure&) {
            stream_->setstate(std::ios::badbit);
        }
    }
    readError_ |= stream_->bad();
    return kEnd;
}

// A zero byte in the input gives the same result as the end, so readError_ is what tells them
// apart.
char KdAsn1MdBaseIStreamC::get() {
    const int byte = next();
    readError_ |= byte == kEnd;
    return byte == kEnd ? '\0' : static_cast<char>(byte);
}

int KdAsn1MdBaseIStreamC::gets(std::string& buffer, std::size_t count) {
    buffer.clear();
    while (!readError_ && buffer.size() < count)
        buffer += get();
    return static_cast<int>(buffer.size());
}

void KdAsn1MdBaseIStreamC::skip(std::size_t count) {
    for (; count > 0; --count)
        get();
}

void KdAsn1MdBaseIStreamC::ungets(std::string_view text) {
    position_ -= static_cast<long>(text.size());
    // Reversed, so that the next character to read is at the end of ungot_: "ab" is kept as "ba".
    ungot_.append(text.rbegin(), text.rend());
}

void KdAsn1MdBaseIStreamC::moveMark(long mark) {
    position_ = mark;
    ungot_.clear();
    if (stream_) {
        // seekg does not move a stream that is in a failed state, so the state is cleared first.
        stream_->clear();
        stream_->seekg(origin_ + mark);
    }
}

void KdAsn1MdBaseIStreamC::sync() {
    if (hasUngot())
        moveMark(position_);
    else if (stream_)
        stream_->clear();
}

bool KdAsn1MdIStreamC::open(const std::string& path) {
    line_ = 1;
    nulLine_ = 0;
    lineStarts_.assign(1, 0);
    lastColumn_ = {};
    return KdAsn1MdBaseIStreamC::open(path);
}

void KdAsn1MdIStreamC::open(std::istream& stream) {
    line_ = 1;
    nulLine_ = 0;
    lineStarts_.assign(1, 0);
    lastColumn_ = {};
    KdAsn1MdBaseIStreamC::open(stream);
}

// The count goes on from the last one asked for on the same line, so that many on one long line
// cost no more than one reading of it.
int KdAsn1MdIStreamC::columnOf(const KdAsn1MdIStreamMarkT& mark) {
    if (mark.line < 1 || mark.line > static_cast<int>(lineStarts_.size()))
        return 0;
    const bool goesOn = lastColumn_.line == mark.line && lastColumn_.position <= mark.position;
    Column counted = goesOn ? lastColumn_ : Column{mark.line, lineStarts_[mark.line - 1], 1};
    KdAsn1MdIStreamMarkT here;
    setMark(here);
    moveMark({counted.position, mark.line});
    while (position() < mark.position) {
        const auto byte = static_cast<unsigned char>(get());
        // UTF-8 continuation bytes do not count: five bytes that include one two-byte character
        // move the column from 1 to 5.
        const bool continues = (byte & 0xC0) == 0x80;
        counted.column += continues ? 0 : 1;
    }
    counted.position = position();
    // Puts the reader back, line included. Pushed-back characters were dropped by the moves, but
    // the position had already been set back for them, so they are read again from the stream.
    moveMark(here);
    lastColumn_ = counted;
    return counted.column;
}

void KdAsn1MdIStreamC::moveMark(const KdAsn1MdIStreamMarkT& mark) {
    line_ = mark.line;
    KdAsn1MdBaseIStreamC::moveMark(mark.position);
}
