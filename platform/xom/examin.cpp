// Objects as text, for traces.
#include "platform/ber/oid.h"
#include "platform/xom/package.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>

namespace xom {

namespace {

void printToStandardOutput(const char* text) {
    std::fputs(text, stdout);
}

// Never null, since OMPCustomizeOMPexamin puts the default in place of a null; so examinText may
// call it unchecked. It is atomic so that one thread may change it while another prints.
std::atomic<OMPexaminHook> currentHook = printToStandardOutput;

// The attributes that encodeObject gives an encoding are named here, without asking a package. Any
// other type needs the installed package, and without one, or without a name in it, appears as its
// number.
std::string typeText(OM_type type) {
    switch (type) {
    case OM_OBJECT_CLASS: return "OM_OBJECT_CLASS";
    case OM_OBJECT_ENCODING: return "OM_OBJECT_ENCODING";
    case OM_RULES: return "OM_RULES";
    }
    const Package* package = installedPackage();
    const char* name = package ? package->typeName(type) : nullptr;
    return name ? name : std::to_string(type);
}

const char* stringSyntaxName(OM_syntax syntax) {
    switch (syntax) {
    case OM_S_BIT_STRING: return "BIT STRING";
    case OM_S_OCTET_STRING: return "OCTET STRING";
    case OM_S_OBJECT_IDENTIFIER_STRING: return "OBJECT IDENTIFIER";
    case OM_S_OBJECT_DESCRIPTOR_STRING: return "ObjectDescriptor";
    case OM_S_NUMERIC_STRING: return "NumericString";
    case OM_S_PRINTABLE_STRING: return "PrintableString";
    case OM_S_TELETEX_STRING: return "TeletexString";
    case OM_S_VIDEOTEX_STRING: return "VideotexString";
    case OM_S_IA5_STRING: return "IA5String";
    case OM_S_UTC_TIME_STRING: return "UTCTime";
    case OM_S_GENERALISED_TIME_STRING: return "GeneralizedTime";
    case OM_S_GRAPHIC_STRING: return "GraphicString";
    case OM_S_VISIBLE_STRING: return "VisibleString";
    case OM_S_GENERAL_STRING: return "GeneralString";
    default: return "encoding";
    }
}

// The loop variable is unsigned so that an octet above 0x7F cannot become a negative index. 0x4F
// gives digits 4 and 15, hence '4F'H.
std::string hexText(std::string_view octets) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text = "'";
    for (const unsigned char octet : octets)
        text += {kDigits[octet / 16], kDigits[octet % 16]};
    return text + "'H";
}

// A peer's octets never reach a terminal as control characters.
std::string stringText(OM_syntax syntax, std::string_view octets) {
    // An identifier for which oidToText gives no text is still shown, by its octets.
    if (syntax == OM_S_OBJECT_IDENTIFIER_STRING) {
        const std::string dotted = ber::oidToText(octets);
        return dotted.empty() ? hexText(octets) : dotted;
    }
    // The quote is left out too, as it would seem to end the text early: the three octets ab" come
    // out as '616222'H. An empty string passes and prints as "".
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"'; };
    if (syntax == OM_S_BIT_STRING || syntax == OM_S_ENCODING_STRING ||
        !std::all_of(octets.begin(), octets.end(), isPlain))
        return hexText(octets);
    return '"' + std::string(octets) + '"';
}

std::string valueText(const OM_descriptor& value) {
    const OM_syntax syntax = syntaxOf(value);
    if (isString(syntax)) {
        return std::string(stringSyntaxName(syntax)) + ' ' +
               stringText(syntax, view(value.value.string));
    }
    switch (syntax) {
    case OM_S_BOOLEAN: return value.value.boolean ? "BOOLEAN TRUE" : "BOOLEAN FALSE";
    case OM_S_INTEGER: return "INTEGER " + std::to_string(value.value.integer);
    case OM_S_ENUMERATION: return "ENUMERATED " + std::to_string(value.value.enumeration);
    case OM_S_NULL: return "NULL";
    case OM_S_NO_MORE_SYNTAXES: return "(no value)";
    default: return "(syntax " + std::to_string(syntax) + ')';
    }
}

struct Printer {
    std::size_t step;
    std::size_t margin;

    // With margin 4 and step 2, a line at depth 1 has 6 spaces before it. The text lives only for
    // the call, so a hook that keeps it must copy it.
    void line(int depth, const std::string& text) const {
        examinText((std::string(margin + depth * step, ' ') + text + '\n').c_str());
    }

    // Prints an object as its class and a brace, its values one level deeper, and a closing brace.
    // Subobjects come back here with their attribute's name as the label.
    void print(const std::string& label, const OM_descriptor* object, int depth) const {
        // The depth limit bounds the recursion: an object nested deeper than kMaxDepth is cut to
        // "..." instead of being opened.
        if (!object || depth > kMaxDepth)
            return line(depth, label + (object ? "..." : "(no object)"));
        const Contents contents = contentsOf(object);
        line(depth,
             label + (contents.objectClass ? contents.objectClass->name : "(no class)") + " {");
        for (const OM_descriptor& value : contents.values) {
            const std::string name = typeText(value.type) + ": ";
            if (syntaxOf(value) == OM_S_OBJECT)
                print(name, value.value.object, depth + 1);
            else
                line(depth + 1, name + valueText(value));
        }
        line(depth, "}");
    }
};

} // namespace

void examinText(const char* text) {
    currentHook.load()(text);
}

} // namespace xom

// Lines go to the hook as they are made, so those printed before memory ran out remain. The
// closing message is a literal and needs no allocation.
void OMPexamin(const OM_descriptor* object, OM_uint step, OM_uint margin) try {
    xom::Printer{step, margin}.print("", object, 0);
} catch (const std::bad_alloc&) {
    xom::examinText("(out of memory)\n");
}

// Returns the hook that was in force, so that a caller can put it back later; null restores
// standard output.
OMPexaminHook OMPCustomizeOMPexamin(OMPexaminHook hook) {
    return xom::currentHook.exchange(hook ? hook : xom::printToStandardOutput);
}
