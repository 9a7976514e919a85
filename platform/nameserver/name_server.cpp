#include "usr_caNs.h"

#include "platform/nameserver/entries.h"
#include "platform/xom/handle.h"
#include "usr_caEfd.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

nelvo::Entries entries;

constexpr ca_class_t classWithoutInstances(const char* name, const char* oid) {
    ca_class_t descriptor{};
    descriptor.name = name;
    descriptor.oid = oid;
    descriptor.type = CA_T_BASIC;
    return descriptor;
}

std::optional<std::string> readFile(const char* path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "re"), std::fclose);
    std::string text;
    for (int c = 0; file && (c = std::getc(file.get())) != EOF;)
        text += static_cast<char>(c);
    if (file && !std::ferror(file.get()))
        return text;
    std::fprintf(stderr, "%s: %s\n", path, std::strerror(errno));
    return std::nullopt;
}

bool load(const char* path) try {
    const auto text = path ? readFile(path) : std::nullopt;
    if (text)
        entries = nelvo::readEntries(*text);
    return text.has_value();
} catch (const nelvo::BadLine& bad) {
    std::fprintf(stderr, "%s:%u: %s\n", path, bad.line, bad.reason.c_str());
    return false;
}

bool copy(const std::string& part, OM_string& target) {
    target.elements = part.empty() ? nullptr : std::malloc(part.size());
    target.length =
        target.elements ? part.copy(static_cast<char*>(target.elements), part.size()) : 0;
    return target.length == part.size();
}

} // namespace

ca_class_t nsClass[1] = {classWithoutInstances("ns class", "1.3.6.1.4.1.32473.2.2.3.3.1")};
ca_class_t nsEntryClass[1] = {
    classWithoutInstances("ns entry class", "1.3.6.1.4.1.32473.2.2.3.3.2")};

OM_return_code ns_init(ca_context_t*, void*, const char* mainFile, const char* backupFile) try {
    const bool sameFile = mainFile && backupFile && std::strcmp(mainFile, backupFile) == 0;
    return load(mainFile) || (!sameFile && load(backupFile)) ? OM_SUCCESS : OM_FUNCTION_DECLINED;
} catch (const std::bad_alloc&) {
    return OM_MEMORY_INSUFFICIENT;
}

OM_return_code usr_dmi_resolve_address(ca_context_t*, const OM_descriptor* title, ca_dmi_dest_t*,
                                       OM_string* networkAddress, OM_string* presentationSelector,
                                       OM_string* sessionSelector, OM_string* transportSelector) {
    const std::array parts{networkAddress, presentationSelector, sessionSelector,
                           transportSelector};
    for (OM_string* part : parts)
        *part = {};
    if (!title || xom::syntaxOf(*title) != OM_S_OBJECT_IDENTIFIER_STRING)
        return OM_FUNCTION_DECLINED;
    const auto found = entries.find(xom::view(title->value.string));
    if (found == entries.end())
        return OM_FUNCTION_DECLINED;

    const nelvo::Address& address = found->second;
    if (copy(address.nsap, *networkAddress) && copy(address.psel, *presentationSelector) &&
        copy(address.ssel, *sessionSelector) && copy(address.tsel, *transportSelector))
        return OM_SUCCESS;
    for (OM_string* part : parts)
        std::free(std::exchange(*part, {}).elements);
    return OM_MEMORY_INSUFFICIENT;
}
