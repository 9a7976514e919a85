// Loads any text as a model, with the kit's standard documents at hand, and selects what would be
// generated from it. The seeds are the kit's own definitions and some dense models.
#include "parser/selector.h"
#include "tests/support/loaded_model.h"

#include <algorithm>
#include <cctype>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t limit);

namespace {

bool isWordCharacter(unsigned char character) {
    return std::isalnum(character) || character == '-';
}

// Most changes of single octets end in a syntax error. These keep the syntax more often, and so
// reach resolution and the checks.
class TextMutator {
public:
    TextMutator(std::string text, unsigned seed) : text_(std::move(text)), random_(seed) {}

    std::string mutated() {
        switch (below(8)) {
        case 0: replace(piece("\n"), ""); break;
        case 1: text_.insert(piece("\n").at, textOf(piece("\n"))); break;
        case 2: replace(piece(",{};"), textOf(piece(",{};"))); break;
        case 3: replace(piece("=\n"), textOf(piece("=\n"))); break;
        case 4: replace(word(), textOf(word())); break;
        default: replaceByLikeWord(); break;
        }
        return text_;
    }

private:
    struct Span {
        std::size_t at;
        std::size_t size;
    };

    std::size_t below(std::size_t limit) { return random_() % std::max<std::size_t>(limit, 1); }
    std::string textOf(Span span) const { return text_.substr(span.at, span.size); }
    void replace(Span span, const std::string& by) { text_.replace(span.at, span.size, by); }

    // The longest run of such characters around a random place.
    Span run(const auto& belongs) {
        std::size_t first = below(text_.size());
        std::size_t end = first;
        while (first > 0 && belongs(text_[first - 1]))
            --first;
        while (end < text_.size() && belongs(text_[end]))
            ++end;
        return {first, end - first};
    }
    Span word() { return run(isWordCharacter); }
    Span piece(std::string_view ends) {
        return run([&](char character) { return ends.find(character) == ends.npos; });
    }

    // Numbers, identifiers, type names and keywords each have their own shape.
    int shapeOf(Span span) const {
        const auto sort = [](unsigned char character) {
            return std::isdigit(character) ? 0 : std::islower(character) ? 1 : 2;
        };
        return span.size == 0 ? -1
                              : 3 * sort(text_[span.at]) + sort(text_[span.at + span.size - 1]);
    }

    void replaceByLikeWord() {
        constexpr int kTries = 50;
        const Span target = word();
        Span source = word();
        for (int i = 0; i < kTries && shapeOf(source) != shapeOf(target); ++i)
            source = word();
        replace(target, textOf(source));
    }

    std::string text_;
    std::mt19937 random_;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t limit, unsigned seed) {
    if (seed % 4 == 0)
        return LLVMFuzzerMutate(data, size, limit);
    const std::string text = TextMutator({data, data + size}, seed).mutated();
    return text.copy(reinterpret_cast<char*>(data), limit);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kAllWarnings = 3;
    const test::LoadedModel model({reinterpret_cast<const char*>(data), size}, kAllWarnings);
    if (model.ok())
        KdCbSelectorC::Initialise(model.repository(), *KdCbGdmoParserC::CmRepos_p());
    return 0;
}
