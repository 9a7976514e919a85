/*
 * Splits a dotted path into items, steps through them and joins them again. The text constructors
 * take parts from splitString until it gives an empty one. Callers check isValid before item,
 * which asserts it.
 */
#include "gdmomd/dotted_path.h"

#include "kordelix/assertion.h"
#include "kordelix/trace.h"

#include <algorithm>

KD_TRACE_UNIT("asn1srvc");

namespace {

bool isVoid(const std::string& item) {
    return item == "{}" || item == "\"\"";
}

} // namespace

kdAsPathC::kdAsPathC() {
    KD_TRACE(class_ctor, "kdAsPathC -- Default Ctor");
}

kdAsPathC::kdAsPathC(const std::string* text) : kdAsPathC(text ? text->c_str() : nullptr) {}

kdAsPathC::kdAsPathC(const char* text) {
    KD_TRACE(class_ctor, "kdAsPathC -- Ctor");
    std::string_view rest = text ? text : "";
    for (std::string_view part = splitString(rest); !part.empty(); part = splitString(rest))
        items_.emplace_back(part);
}

kdAsPathC::kdAsPathC(const kdAsPathC& other) : items_(other.items_), position_(other.position_) {
    KD_TRACE(class_ctor, "kdAsPathC -- Ctor");
}

kdAsPathC::~kdAsPathC() {
    KD_TRACE(class_dtor, "~kdAsPathC -- Destructor");
}

std::string_view kdAsPathC::splitString(std::string_view& text) {
    // Leading dots are dropped first, so an empty part can only mean the end of the text. From
    // ".a..b" come "a", with ".b" left, and then "b".
    text.remove_prefix(std::min(text.find_first_not_of('.'), text.size()));
    const std::string_view part = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

const std::string& kdAsPathC::item() const {
    KD_ASSERT(isValid());
    return items_[position_];
}

bool kdAsPathC::currentItemIsVoid() const {
    KD_TRACE(class_lev1, "kdAsPathC: currentItemIsVoid");
    return isValid() && isVoid(item());
}

kdAsPathC& kdAsPathC::operator+=(std::string_view name) {
    KD_TRACE(class_lev1, "kdAsPathC: Adding operator");
    if (name.empty())
        return *this;
    // Moves to the last item, so that the void test looks at that one. Adding c to a.{} gives a.c,
    // and adding it to a.b gives a.b.c with the position still on b.
    position_ = items_.empty() ? 0 : items_.size() - 1;
    if (currentItemIsVoid())
        items_.back() = name;
    else
        items_.push_back(std::string(name));
    return *this;
}

std::unique_ptr<KdStringC> kdAsPathC::print() const {
    KD_TRACE(class_lev1, "kdAsPathC: print");
    if (items_.empty())
        return nullptr;
    auto text = std::make_unique<KdStringC>();
    for (const std::string& each : items_)
        text->append(text->empty() ? "" : ".").append(each);
    return text;
}

bool kdAsPathC::operator==(const kdAsPathC& other) const {
    KD_TRACE(class_lev1, "kdAsPathC: Equality operator");
    // The positions are not compared, only the items.
    return rank(other);
}

bool kdAsPathC::operator!=(const kdAsPathC& other) const {
    KD_TRACE(class_lev1, "kdAsPathC: Not Equality operator");
    return !rank(other);
}
