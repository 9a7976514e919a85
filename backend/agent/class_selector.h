// The classes that the user wants code for, and which of them answer asynchronously.
#pragma once

#include "kordelix/strings.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

class KdGdmoMdMocC;

class MocSelectorC {
public:
    // Each line is:  ["document":]label [async]
    // A file that cannot be read, and a line that is malformed, only draw warnings.
    void InitFromFile(const std::string& path);

    void AddClassName(const KdGdmoMdMocC* moc);

    // Warns of each line of the file that selects none of the classes.
    template <class Classes>
    void WarnOfUnmatchedLines(const Classes& classes) const {
        std::vector<const SelEntryC*> unmatched;
        for (const auto& [label, sameLabel] : entries_)
            for (const SelEntryC& entry : sameLabel)
                if (entry.line != 0 && std::ranges::none_of(classes, [&](const KdGdmoMdMocC* moc) {
                        return entry.MatchMoc(moc);
                    }))
                    unmatched.push_back(&entry);
        std::ranges::sort(unmatched, {}, &SelEntryC::line);
        for (const SelEntryC* entry : unmatched)
            warnOfUnmatched(*entry);
    }

    // A selection without entries is open: it contains every class.
    bool IsEmpty() const { return entries_.empty(); }
    bool Contains(const KdGdmoMdMocC* moc) const { return IsEmpty() || find(moc); }
    bool IsAsync(const KdGdmoMdMocC* moc) const;

private:
    struct SelEntryC {
        bool MatchMoc(const KdGdmoMdMocC* moc) const;

        std::string label;
        std::optional<std::string> document; // Without its delimiters.
        bool async = false;
        int line = 0; // In the selection file; 0 for one that the generator adds.
    };

    void warnOfUnmatched(const SelEntryC& entry) const;

    static std::optional<SelEntryC> ParseLine(std::string_view line, const std::string& path,
                                              int lineNumber);
    void add(SelEntryC entry);
    const SelEntryC* find(const KdGdmoMdMocC* moc) const;

    // By label, each in the order of arrival.
    std::unordered_map<std::string, std::vector<SelEntryC>> entries_;
    std::string path_; // Of the selection file.
};
