#include "platform/nameserver/entries.h"

#include "platform/ber/oid.h"
#include "platform/nameserver/bramix/bramix.h"

#include <charconv>
#include <vector>

namespace nelvo {
namespace {

std::string_view textOf(const bramix_text& word) {
    return {word.begin, word.end};
}

[[noreturn]] void reject(const bramix_text& word, const std::string& reason) {
    throw BadLine{word.line, reason + " \"" + std::string(textOf(word)) + '"'};
}

// All the commands, or all the words.
std::vector<bramix_text> split(bramix_text text, decltype(bramix_word)* take) {
    std::vector<bramix_text> pieces;
    for (bramix_text piece{};; pieces.push_back(piece)) {
        const bramix_result result = take(&text, &piece);
        if (result == BRAMIX_END)
            return pieces;
        if (result != BRAMIX_OK)
            throw BadLine{text.line, bramix_message(result)};
    }
}

std::string selectorOf(const bramix_text& word) {
    constexpr std::string_view kHexPrefix = "0x";
    std::string_view digits = textOf(word);
    if (!digits.starts_with(kHexPrefix))
        return std::string(digits);
    std::string octets;
    for (digits.remove_prefix(kHexPrefix.size()); !digits.empty(); digits.remove_prefix(2)) {
        unsigned char octet = 0;
        if (digits.size() < 2 ||
            std::from_chars(digits.data(), digits.data() + 2, octet, 16).ptr != digits.data() + 2)
            reject(word, "bad hexadecimal value");
        octets += static_cast<char>(octet);
    }
    return octets;
}

Address addressOf(const bramix_text& fields) {
    static const std::map<std::string_view, std::string Address::*> kParts = {
        {"nsap", &Address::nsap},
        {"psel", &Address::psel},
        {"ssel", &Address::ssel},
        {"tsel", &Address::tsel},
    };
    Address address;
    for (const bramix_text& field : split(fields, bramix_word)) {
        const auto words = split(field, bramix_word);
        if (words.size() != 2)
            reject(field, "expected a name and a value in");
        if (const auto part = kParts.find(textOf(words[0])); part != kParts.end())
            address.*part->second = selectorOf(words[1]);
        else if (textOf(words[0]) != "label")
            reject(words[0], "unknown field");
    }
    return address;
}

} // namespace

Entries readEntries(std::string_view text) {
    Entries entries;
    for (const bramix_text& command :
         split({text.data(), text.data() + text.size(), 1}, bramix_command)) {
        const auto words = split(command, bramix_word);
        if (textOf(words[0]) != "ns.add")
            reject(words[0], "unknown command");
        if (words.size() != 3)
            reject(words[0], "expected an identifier and a list after");
        const std::string title = ber::oidFromText(textOf(words[1]));
        if (title.empty())
            reject(words[1], "bad object identifier");
        if (!entries.emplace(title, addressOf(words[2])).second)
            reject(words[1], "second entry for");
    }
    return entries;
}

} // namespace nelvo
