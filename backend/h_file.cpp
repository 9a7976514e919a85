/*
 * Writes a header's include guard, deriving the name from the file name at both ends so that they
 * match: ident.h gives __IDENT_H__.
 */
#include "backend/h_file.h"

#include "backend/c_text.h"

std::string HFile::UpperCasize(std::string_view fileName) {
    std::string guard = identifierText(fileName);
    // Changes ASCII letters only, whatever the locale.
    for (char& c : guard)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return guard;
}

void HFile::AddProtectStart() {
    Write("#ifndef __${guard}__\n#define __${guard}__\n\n\n",
          "guard"_arg = UpperCasize(FileName()));
}

void HFile::AddProtectEnd() {
    Write("#endif /* __${guard}__ */\n\n", "guard"_arg = UpperCasize(FileName()));
}
