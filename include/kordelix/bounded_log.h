// A file that becomes its own backup when it reaches a size. Only its first failure is reported,
// on standard error.
#pragma once

#include <string>
#include <string_view>

class KdBoundLogC {
public:
    KdBoundLogC(std::string fileName, std::string backupName, long sizeLimit);
    KdBoundLogC(const KdBoundLogC&) = delete;
    KdBoundLogC& operator=(const KdBoundLogC&) = delete;
    virtual ~KdBoundLogC();

    // An entry is stx(), any number of append(), etx(); it is never split between two files.
    virtual void stx() = 0;
    virtual void append(std::string_view text);
    virtual void etx() = 0;

protected:
    void openFile();
    void lockToEof();
    void seekEof();
    void closeFile();
    void renameFile();

    // Rotates, if an append has asked for it.
    void checkOver();

    void ioError(const char* operation);

private:
    std::string fileName_;
    std::string backupName_;
    long sizeLimit_;
    int descriptor_ = -1;
    bool rotationPending_ = false;
    const char* failedOperation_ = nullptr;
};

// For a file that only this process writes.
class KdSingleUsrLogC : public KdBoundLogC {
public:
    KdSingleUsrLogC(std::string fileName, std::string backupName, long sizeLimit);

    void stx() override {}
    void etx() override { checkOver(); }
};
