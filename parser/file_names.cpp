/*
 * Reduces paths and free text to plain names, and asks the file system for the real path of a
 * file.
 */
#include "parser/file_names.h"

#include "kordelix/characters.h"

#include <cstdlib>
#include <memory>

std::string BaseName(std::string_view path) {
    if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // "/a/b/x.1.gdmo" gives "x"; without a dot, find gives npos and substr keeps the whole name.
    return std::string(path.substr(0, path.find('.')));
}

std::string CSymbolize(std::string_view text) {
    std::string symbol(text);
    std::erase_if(symbol, [](char c) { return !chars::isLetterOrDigit(c) && c != '_'; });
    return symbol;
}

std::string realPathOf(const std::string& path) {
    // Given a null buffer, realpath allocates the result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               std::free);
    return resolved ? resolved.get() : path;
}
