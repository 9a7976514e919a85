// A generated file. It is written under a temporary name and takes its own on Close, when an
// earlier version moves into the directory "old". Until the run ends, all of that can be undone.
#pragma once

#include "backend/code_text.h"

#include <cstdio>
#include <memory>
#include <vector>

class GenFile {
public:
    // Opens a writer of this class in the output directory. It lives until ValidateAll or
    // InvalidateAll. Throws xfile.
    template <class Writer = GenFile>
    static Writer& Open(std::string_view baseName, std::string_view extension) {
        writers_.push_back(std::make_unique<Writer>(baseName, extension));
        return static_cast<Writer&>(*writers_.back());
    }

    // Ends a run that succeeded. Under -b the earlier versions are deleted.
    static void ValidateAll();

    // Ends a run that failed: the earlier versions come back. New files stay.
    static void InvalidateAll();

    // For Open.
    GenFile(std::string_view baseName, std::string_view extension);
    GenFile(const GenFile&) = delete;
    GenFile& operator=(const GenFile&) = delete;
    virtual ~GenFile() = default;

    // Gives the file its name. Throws xfile, also for any earlier write that failed.
    void Close();

    // The base name and the extension.
    const std::string& FileName() const { return fileName_; }

    template <CodeName... Names>
    void Write(CodeTextOf<Names...> text, const CodeBinding<Names>&... bindings) {
        text.appendTo(pending_, {bindings.argument...});
        named_ |= text.watchedNames();
        flushWhenFull();
    }

    // Like Write, with the indentation before each line that is not empty.
    template <CodeName... Names>
    void WriteLines(CodeTextOf<Names...> text, const CodeBinding<Names>&... bindings) {
        named_ |= text.watchedNames();
        if constexpr (sizeof...(Names) == 0) {
            addIndented(text.text());
        } else {
            lines_.clear();
            text.appendTo(lines_, {bindings.argument...});
            addIndented(lines_);
        }
    }

    // Begins a C function. When it ends, at the next function or at Close, the names that its body
    // leaves unused are marked (backend/unused_names.h); until then its text stays in memory.
    void BeginFunction() {
        EndFunction();
        function_ = pending_.size();
        named_ = 0;
    }

    // Records a watched name (backend/code_text.h) that an argument, not a text, put in the code.
    void Uses(std::string_view name) { named_ |= watchedBit(name); }

    // One tab for each level.
    void Indent() { pending_.append(std::max(indentLevel, 0), '\t'); }
    int indentLevel = 0;

    void AddString(std::string_view text) { Write("${text}", "text"_arg = text); }
    void AddEmptyLine(int count) { pending_.append(std::max(count, 0), '\n'); }
    void AddComment(std::string_view text) { AddComment("", text); }
    void AddComment(std::string_view lead, std::string_view text) {
        Write("/*\n** ${lead}${text}\n*/\n\n", "lead"_arg = lead, "text"_arg = text);
    }
    void AddQuoteInclude(std::string_view name) {
        Write("#include \"${name}.h\"\n", "name"_arg = name);
    }
    void AddBracketInclude(std::string_view name) {
        Write("#include <${name}.h>\n", "name"_arg = name);
    }
    void AddIfDefWin32() { Write("#ifdef WIN32\n"); }
    void AddElseWin32() { Write("#else /* WIN32 */\n"); }
    void AddEndIfWin32() { Write("#endif /* WIN32 */\n"); }

    // The kit's headers, given as "cmip/xom". WIN32 has them all in one directory, and may need
    // one system header where the others need another.
    void AddInterfaceIncludes(const std::vector<std::string_view>& paths,
                              std::string_view onWin32 = {}, std::string_view elsewhere = {});

protected:
    // Where the next text goes, from the start of the function being written.
    std::size_t FunctionOffset() const { return pending_.size() - function_; }

    // `text` holds the function that has just ended from `start` on. By default, the parameters
    // whose names are watched and that its code did not name are marked unused.
    virtual void EndOfFunction(std::string& text, std::size_t start);

private:
    static constexpr std::size_t kFlushSize = 64 * 1024;

    struct CloseStream {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    void Validate();
    void Invalidate();

    void addIndented(std::string_view lines);
    void flush();
    void flushWhenFull() {
        if (function_ == kNoFunction && pending_.size() >= kFlushSize)
            flush();
    }
    void EndFunction();
    void closeStream();
    void moveEarlierVersion();

    static inline std::vector<std::unique_ptr<GenFile>> writers_; // Oldest first.

    std::string fileName_;
    std::string finalPath_;
    std::string temporaryPath_;
    std::string backupPath_;
    std::unique_ptr<std::FILE, CloseStream> stream_;
    static constexpr std::size_t kNoFunction = std::string::npos;

    std::string pending_;
    std::string lines_;
    std::size_t function_ = kNoFunction; // Where the function being written starts in pending_.
    std::uint32_t named_ = 0;            // The watched names that the function's code names.
    int writeError_ = 0;
    bool replaced_ = false; // The earlier version is in "old".
};
