// A generated header.
#pragma once

#include "backend/gen_file.h"

class HFile : public GenFile {
public:
    using GenFile::GenFile;

    // ident.h gives IDENT_H.
    static std::string UpperCasize(std::string_view fileName);

    // The include guard.
    void AddProtectStart();
    void AddProtectEnd();
};
