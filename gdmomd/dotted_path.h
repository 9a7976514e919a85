// The way to a component of a constructed type, as a.b.c, with a current position.
#pragma once

#include "kordelix/strings.h"

#include <memory>

class kdAsPathC {
public:
    kdAsPathC();

    // The items are the non-empty parts between the dots. Null gives none.
    explicit kdAsPathC(const std::string* text);
    explicit kdAsPathC(const char* text);
    kdAsPathC(const kdAsPathC& other);
    kdAsPathC& operator=(const kdAsPathC& other) = default;
    ~kdAsPathC();

    const std::vector<std::string>& items() const { return items_; }

    void resetFirst() { position_ = 0; }
    bool isValid() const { return position_ < items_.size(); }
    void next() { ++position_; }
    const std::string& item() const;

    // Whether there is a current item, and it is {} or "".
    bool currentItemIsVoid() const;

    // Appends one item, in the place of a void last one. An empty name changes nothing.
    kdAsPathC& operator+=(std::string_view name);

    // Null for a path without items.
    std::unique_ptr<KdStringC> print() const;

    bool operator==(const kdAsPathC& other) const;
    bool operator!=(const kdAsPathC& other) const;

    // True for EQUAL paths.
    bool rank(const kdAsPathC& other) const { return items_ == other.items_; }

    // Takes the next item from the front of the text; empty when there is none.
    static std::string_view splitString(std::string_view& text);

private:
    std::vector<std::string> items_;
    std::size_t position_ = 0;
};
