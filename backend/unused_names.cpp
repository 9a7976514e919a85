/*
 * Edits the text of a C function in place, judging names by whole words and by the shape of lines
 * rather than by parsing C. markUnusedNames reads from a copy of equal length whose comments and
 * literals are blank, so an offset in the copy plus `function` is the place in the text. It first
 * removes unused locals one at a time, taking a fresh copy after each, and then inserts the marks
 * from the back to the front. markUnusedParameters shares the reading of heads and declarations,
 * but reads the text itself and leaves the question of use to its caller.
 */
#include "backend/unused_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Compares with ASCII ranges, so the result does not depend on the locale.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Stars count as blanks here, so that in "int *p" the scan from the end of the type lands on the
// name.
std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '*'))
        ++at;
    return at;
}

std::size_t wordEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isWordChar(text[at]))
        ++at;
    return at;
}

// Where the name stands as a word in the text, from some position on; npos when nowhere.
std::size_t findWord(std::string_view text, std::string_view name, std::size_t from = 0) {
    // A match inside a longer word is passed over and the search resumes one character on: "count"
    // is not found in "recount" or "count2", but is in "recount + count".
    for (std::size_t at = text.find(name, from); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
        const std::size_t end = at + name.size();
        if (startsWord && (end == text.size() || !isWordChar(text[end])))
            return at;
    }
    return std::string_view::npos;
}

// Whether the name is only ever the left side of "name = ..." at the start of a line.
bool isOnlyAssigned(std::string_view body, std::string_view name) {
    // A name missing from the statements, such as a local that only another local's initialiser
    // reads, counts as not assigned and so gets no mark.
    if (findWord(body, name) == std::string_view::npos)
        return false;
    // Every occurrence has to pass. In "x = x + 1" the second x does not start its line, so x
    // counts as used.
    for (std::size_t at = findWord(body, name); at != std::string_view::npos;
         at = findWord(body, name, at + 1)) {
        std::size_t before = at;
        // Only tabs may stand before the name. Thus "*p = 1" is a use of p, as is an assignment
        // inside a condition.
        while (before > 0 && body[before - 1] == '\t')
            --before;
        const bool startsLine = before == 0 || body[before - 1] == '\n';
        const std::string_view after = body.substr(at + name.size());
        // "x += 1", "x == y" and "x->next = y" fail here, since neither form of a plain assignment
        // follows the name.
        if (!startsLine || !(after.starts_with(" = ") || after.starts_with("= ")))
            return false;
    }
    return true;
}

// One declarator of a declaration line: "*name = init".
struct Declarator {
    std::string_view text;
    // Part of `text`. Both are views of the scanned code, which has to outlive them;
    // dropUnusedLocal also derives the name's offset from this view.
    std::string_view name;
};

// A line "\ttype declarator, declarator;", or nothing when the line is no declaration.
struct Declaration {
    std::size_t start = 0; // Of the line, in the function.
    std::size_t end = 0;   // After its new line.
    // With the blanks after it but without stars: "int " for "int *p, q;". A rebuilt line can
    // therefore append a declarator directly.
    std::string_view type;
    std::vector<Declarator> declarators;
};

// Empty when a declarator is not a plain name with an initialiser.
std::vector<Declarator> declaratorsOf(std::string_view list) {
    std::vector<Declarator> found;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t comma = start;
        // A comma within parentheses or braces does not split: "a = f(1, 2), b" gives "a = f(1,
        // 2)" and "b".
        for (int depth = 0; comma < list.size() && (depth > 0 || list[comma] != ','); ++comma)
            if (list[comma] == '(' || list[comma] == '{')
                ++depth;
            else if (list[comma] == ')' || list[comma] == '}')
                --depth;
        const std::size_t nameStart = skipBlanks(list, start);
        const std::size_t nameEnd = wordEnd(list, nameStart);
        // One declarator without a readable name discards the whole list, which makes
        // parseDeclaration refuse the line.
        if (nameEnd == nameStart)
            return {};
        found.push_back(
            {list.substr(start, comma - start), list.substr(nameStart, nameEnd - nameStart)});
        start = comma + 1;
        while (start < list.size() && list[start] == ' ')
            ++start;
    }
    return found;
}

// Accepts a line by its shape: a tab, one word, a blank or star, a second word, then "=", ";" or
// ",". "\tcount = 0;" has no second word and "\tf(x);" no blank after the first, so both are
// refused. So is "\tstruct s x;", where a third word follows. `declaration` is filled only as far
// as the checks got, so its content counts only on true.
bool parseDeclaration(std::string_view line, Declaration& declaration) {
    if (!line.starts_with('\t') || !line.ends_with(';'))
        return false;
    const std::size_t typeStart = 1;
    const std::size_t typeEnd = wordEnd(line, typeStart);
    const std::string_view type = line.substr(typeStart, typeEnd - typeStart);
    // "return x;" and "else x = 1;" would otherwise have the shape of a declaration.
    if (type.empty() || type == "return" || type == "else")
        return false;
    const std::size_t listStart = skipBlanks(line, typeEnd);
    const std::size_t nameEnd = wordEnd(line, listStart);
    if (listStart == typeEnd || nameEnd == listStart)
        return false;
    // The line ends in ';', which is neither a word character nor a space, so `next` stops within
    // the line and can be read below.
    std::size_t next = nameEnd;
    while (next < line.size() && line[next] == ' ')
        ++next;
    if (line[next] != '=' && line[next] != ';' && line[next] != ',')
        return false;
    // Back over the stars that belong to the first declarator.
    std::size_t first = typeEnd;
    while (first < listStart && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    // Leaves out the final ';' but keeps the first declarator's stars, so that "int *p, q;" gives
    // the list "*p, q".
    std::string_view list = line.substr(first, line.size() - 1 - first);
    while (list.ends_with(' '))
        list.remove_suffix(1);
    declaration.type = line.substr(typeStart, first - typeStart);
    declaration.declarators = declaratorsOf(list);
    return !declaration.declarators.empty();
}

// Takes the last word of each piece between commas: "(const char *s, int n[])" gives s and n, the
// brackets being skipped from the end.
std::vector<std::string_view> parameterNames(std::string_view head) {
    std::vector<std::string_view> names;
    const std::size_t open = head.find('(');
    const std::size_t close = head.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return names;
    const std::string_view list = head.substr(open + 1, close - open - 1);
    std::size_t start = 0;
    // An empty list still makes one pass, which finds no name. After the last piece `start` is one
    // past the size, and the loop ends.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos)
            comma = list.size();
        std::size_t end = comma;
        while (end > start && !isWordChar(list[end - 1]))
            --end;
        std::size_t begin = end;
        while (begin > start && isWordChar(list[begin - 1]))
            --begin;
        const std::string_view name = list.substr(begin, end - begin);
        // A piece that is a single word from its very start is a type without a name, as in
        // "(int)".
        if (!name.empty() && name != "void" && begin != start)
            names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// The declarations that open the body, which starts at `body`.
std::vector<Declaration> declarationsOf(std::string_view function, std::size_t body) {
    std::vector<Declaration> found;
    for (std::size_t start = body; start < function.size();) {
        const std::size_t newline = function.find('\n', start);
        if (newline == std::string_view::npos)
            break;
        Declaration declaration;
        // The first line that is no declaration, even an empty one, ends the run; later
        // declarations are not looked at.
        if (!parseDeclaration(function.substr(start, newline - start), declaration))
            break;
        declaration.start = start;
        declaration.end = newline + 1;
        found.push_back(std::move(declaration));
        start = newline + 1;
    }
    return found;
}

// Drops one declarator that nothing names; false when there is none. `code` is the function
// without its comments and literals.
bool dropUnusedLocal(std::string& text, std::size_t function, std::string_view code) {
    const std::size_t body = code.find("{\n") + 2;
    const std::string_view rest = code.substr(body);
    for (const Declaration& declaration : declarationsOf(code, body))
        for (std::size_t i = 0; i < declaration.declarators.size(); ++i) {
            const Declarator& declarator = declaration.declarators[i];
            // The name is a view into `code`, so the distance between the pointers is its offset
            // there.
            const auto own = static_cast<std::size_t>(declarator.name.data() - code.data());
            const std::size_t first = findWord(rest, declarator.name);
            // Unused means that the first occurrence in the body is the declaration itself and
            // that no second one follows. An occurrence in another local's initialiser keeps the
            // name.
            if (first != own - body ||
                findWord(rest, declarator.name, first + 1) != std::string_view::npos)
                continue;
            // Stays empty when the line declares nothing else, so that the replacement deletes the
            // whole line. Otherwise the line is rebuilt without this one: "\tint *p, q;" becomes
            // "\tint q;" when p is unused.
            std::string line;
            if (declaration.declarators.size() > 1) {
                line.append("\t").append(declaration.type);
                const char* separator = "";
                for (std::size_t j = 0; j < declaration.declarators.size(); ++j)
                    if (j != i) {
                        line.append(separator).append(declaration.declarators[j].text);
                        separator = ", ";
                    }
                line += ";\n";
            }
            text.replace(function + declaration.start, declaration.end - declaration.start, line);
            // Returns after one change, because `code` and the offsets taken from it no longer fit
            // the text.
            return true;
        }
    return false;
}

// "(void) name;" for each parameter that the body does not name, before the statements at
// `statements`, which `rest` begins with.
std::string parameterMarks(std::string_view function, std::size_t open, std::size_t statements,
                           std::string_view rest,
                           const std::function<bool(std::string_view)>& isNamed) {
    // Only the part before "{" is searched for parameters. `isNamed` decides about use, which lets
    // one caller search the body and the other supply its own answer.
    std::string marks;
    for (const std::string_view name : parameterNames(function.substr(0, open)))
        if (!isNamed(name))
            marks.append("\t(void) ").append(name).append(";\n");
    // Apart from the statements, unless they are already apart or there are none.
    const bool hasDeclarations = statements != open + 2;
    if (!marks.empty() && !hasDeclarations && !rest.starts_with('\n') && !rest.starts_with('}'))
        marks += '\n';
    return marks;
}

// The code alone: comments and literals become blanks, and every name keeps its place.
std::string codeOnly(std::string_view text) {
    // Characters are overwritten, never removed, and new lines stay, so offsets and line starts
    // are those of the text.
    std::string code(text);
    for (std::size_t at = 0; at < code.size(); ++at) {
        std::size_t end = at;
        if (code.compare(at, 2, "/*") == 0) {
            end = code.find("*/", at + 2);
            // A comment that is not closed runs to the end.
            end = end == std::string::npos ? code.size() : end + 2;
        } else if (code[at] == '"' || code[at] == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. That skip may pass the end of the code, hence the bound below.
            for (end = at + 1; end < code.size() && code[end] != code[at]; ++end)
                if (code[end] == '\\')
                    ++end;
            end = std::min(end + 1, code.size());
        } else
            continue;
        for (std::size_t i = at; i < end; ++i)
            if (code[i] != '\n')
                code[i] = ' ';
        // The loop's own increment then moves to the first character after the blanked part.
        at = end - 1;
    }
    return code;
}

} // namespace

// Changes nothing when no line with "}" alone follows `function`.
void markUnusedNames(std::string& text, std::size_t function) {
    const std::size_t close = text.rfind("\n}\n");
    if (close == std::string::npos || close < function)
        return;
    std::size_t end = close + 3;
    std::string code = codeOnly(std::string_view(text).substr(function, end - function));
    // Removing one local can free another: with "int a = 1;" and "int *b = &a;", a becomes unused
    // only once b is gone. Each pass finds the end again, as the text has become shorter.
    while (dropUnusedLocal(text, function, code)) {
        end = text.rfind("\n}\n") + 3;
        code = codeOnly(std::string_view(text).substr(function, end - function));
    }

    const std::size_t open = code.find("{\n");
    if (open == std::string::npos)
        return;
    const std::size_t body = open + 2;
    const std::vector<Declaration> declarations = declarationsOf(code, body);
    const std::size_t statements = declarations.empty() ? body : declarations.back().end;
    const std::string_view rest = std::string_view(code).substr(statements);

    // The search covers the declarations too, so a parameter read only by a local's initialiser
    // counts as named.
    std::string marks = parameterMarks(code, open, statements, rest, [&](std::string_view name) {
        return findWord(std::string_view(code).substr(body), name) != std::string_view::npos;
    });

    // A local that is only assigned is marked after its last assignment, at the same indentation.
    std::vector<std::pair<std::size_t, std::string>> assigned;
    for (const Declaration& declaration : declarations)
        for (const Declarator& declarator : declaration.declarators) {
            if (!isOnlyAssigned(rest, declarator.name))
                continue;
            std::size_t last = 0;
            for (std::size_t at = findWord(rest, declarator.name); at != std::string_view::npos;
                 at = findWord(rest, declarator.name, at + 1))
                last = at;
            // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of that
            // line.
            const std::size_t lineStart = rest.rfind('\n', last) + 1;
            const std::size_t lineEnd = rest.find('\n', last) + 1;
            // isOnlyAssigned has ensured that only tabs precede the name, so this copies the
            // indentation: "\t\tx = f();" is followed by "\t\t(void) x;".
            std::string mark(rest.substr(lineStart, last - lineStart));
            mark.append("(void) ").append(declarator.name).append(";\n");
            assigned.emplace_back(function + statements + lineEnd, std::move(mark));
        }
    // Inserting from the last place to the first keeps the remaining offsets valid. The parameter
    // marks come last, as they stand before all of these.
    std::sort(assigned.begin(), assigned.end());
    for (auto at = assigned.rbegin(); at != assigned.rend(); ++at)
        text.insert(at->first, at->second);
    text.insert(function + statements, marks);
}

void markUnusedParameters(std::string& text, std::size_t function,
                          const std::function<bool(std::string_view)>& isNamed) {
    const std::size_t open = text.find("{\n", function);
    if (open == std::string::npos)
        return;
    const std::string_view whole = std::string_view(text).substr(function);
    const std::size_t body = open - function + 2;
    const std::vector<Declaration> declarations = declarationsOf(whole, body);
    const std::size_t statements = declarations.empty() ? body : declarations.back().end;
    // The marks are a string of their own, as the insertion below may invalidate `whole` and the
    // views taken from it.
    const std::string marks =
        parameterMarks(whole, body - 2, statements, whole.substr(statements), isNamed);
    text.insert(function + statements, marks);
}
