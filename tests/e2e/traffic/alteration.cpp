#include "tests/e2e/traffic/alteration.h"

#include "platform/ber/reader.h"
#include "platform/ber/writer.h"

#include <vector>

namespace test {

namespace {

using ber::Bytes;
using ber::Element;

// An element, after those that hold it.
using Path = std::vector<Element>;

constexpr std::size_t kMaxDepth = 24;

const Bytes kEdgeValues[] = {"",         {"\0", 1},          "\x7f",
                             "\xff",     "\x7f\xff\xff\xff", {"\x80\0\0\0", 4},
                             "\x80\x80", {"\1\0\0\0\0", 5}};

// Each element is as likely to be chosen as any other.
void visit(Bytes elements, Path& path, std::size_t& seen, Path& chosen, Random& random) {
    while (const auto element = ber::takeElement(elements)) {
        path.push_back(*element);
        if (random() % ++seen == 0)
            chosen = path;
        if (element->tag.constructed && path.size() < kMaxDepth)
            visit(element->contents, path, seen, chosen, random);
        path.pop_back();
    }
}

Path choose(Bytes elements, Random& random) {
    Path path, chosen;
    std::size_t seen = 0;
    visit(elements, path, seen, chosen, random);
    return chosen;
}

std::string elementOf(ber::Tag tag, Bytes contents) {
    ber::Writer writer;
    writer.element(tag, contents);
    return std::string(writer.bytes());
}

std::string changed(const Element& element, Bytes donor, Random& random) {
    ber::Tag tag = element.tag;
    std::string contents(element.contents);
    const std::string whole(element.whole);
    switch (random() % 12) {
    case 0: return {};
    case 1: return whole + whole;
    case 2: {
        const Path part = choose(donor, random);
        return part.empty() ? whole : std::string(part.back().whole);
    }
    case 3: tag.number = 1 + random() % 30; break;
    case 4: // In segments, or one level deeper.
        tag.constructed = true;
        contents = whole;
        break;
    case 5: { // Of indefinite length.
        tag.constructed = true;
        std::string header = elementOf(tag, "");
        header.back() = '\x80';
        return header + (element.tag.constructed ? contents : whole) +
               std::string(ber::kEndOfContents);
    }
    case 6: contents.resize(random() % (contents.size() + 1)); break;
    case 7: contents = kEdgeValues[random() % std::size(kEdgeValues)]; break;
    case 8:
        if (!contents.empty())
            contents[random() % contents.size()] = static_cast<char>(random());
        break;
    default: // A neighbouring number or identifier.
        if (!contents.empty())
            contents.back() = static_cast<char>(contents.back() + random() % 9 - 4);
    }
    return elementOf(tag, contents);
}

std::string spliced(Bytes around, Bytes part, const std::string& replacement) {
    return std::string(around).replace(part.data() - around.data(), part.size(), replacement);
}

} // namespace

std::string altered(Bytes elements, Bytes donor, Random& random) {
    const Path path = choose(elements, random);
    if (path.empty())
        return std::string(elements);
    std::string result = changed(path.back(), donor, random);
    for (std::size_t i = path.size() - 1; i > 0; --i)
        result = elementOf(path[i - 1].tag, spliced(path[i - 1].contents, path[i].whole, result));
    return spliced(elements, path.front().whole, result);
}

} // namespace test
