// The comments, pragmas and directives that have been read and belong to no symbol yet.
#pragma once

#include <climits>
#include <deque>
#include <string>

class KdGdmoMdUSymbC;
class KdTextDirectiveC;

enum class PragmaOrigin { Line = 0, Comment = 1 };

class PendingEntries {
public:
    void addComment(std::string text, int line) { commentList_.push_back({std::move(text), line}); }
    void addPragma(std::string text, int line, PragmaOrigin origin) {
        pragmaList_.push_back({std::move(text), line, origin});
    }

    // The directive also enters the front end's directive repository.
    void addDirective(std::string_view text, int line);

    // Those that begin after the given line stay pending.
    void attachTo(KdGdmoMdUSymbC& symbol, int lastLine = INT_MAX);

    // Does nothing without a current document.
    void attachToDocument();

    void clear();

private:
    struct Comment {
        std::string text;
        int line;
    };

    struct Pragma {
        std::string text;
        int line;
        PragmaOrigin origin;
    };

    std::deque<Comment> commentList_;
    std::deque<Pragma> pragmaList_;
    std::deque<KdTextDirectiveC*> directiveList_;
};

PendingEntries& pendingEntries();
