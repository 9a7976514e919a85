// Where the Unix socket of a local address lies: in a directory that only this user can enter.
#pragma once

#include "platform/xmp/address.h"

namespace xmp {

std::string localDirectory();

// Whether the directory is a real one, this user's, and closed to all others.
bool isPrivateDirectory(const std::string& directory);

// Named after the selectors; after a digest of them when that would make it longer than `limit`.
std::string localPath(const std::string& directory, const Selectors& selectors, std::size_t limit);

} // namespace xmp
