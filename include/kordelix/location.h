// A position in a source file. Symbols share locations, so they are made in the arena.
#pragma once

#include <string>
#include <string_view>

class KdStreamableC;

class KdGdmoMdLocationC {
public:
    KdGdmoMdLocationC(std::string_view fileName, int line, int column = 0,
                      KdStreamableC* owner = nullptr);

    // Each name is kept once, in the arena.
    const std::string& fileName() const { return *fileName_; }
    int line() const { return line_; }
    int column() const { return column_; }

    // The object in which the reference or declaration stands; null until it is known.
    KdStreamableC* owner() const { return owner_; }
    void setOwner(KdStreamableC* owner) { owner_ = owner; }

    bool operator==(const KdGdmoMdLocationC&) const = default;

private:
    const std::string* fileName_;
    int line_;
    int column_;
    KdStreamableC* owner_;
};

// A new location in the arena.
KdGdmoMdLocationC* kdLocation(std::string_view fileName, int line, int column = 0);
