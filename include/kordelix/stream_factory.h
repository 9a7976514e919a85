// The registry from which an importer re-creates an object by the name of its class.
#pragma once

#include "kordelix/streamable.h"

#include <string>
#include <unordered_map>

class KdPStreamFactoryC {
public:
    KdPStreamFactoryC();
    ~KdPStreamFactoryC();

    // The first creator of a name stays.
    void registerCreator(const std::string& className, KdCreatorFunc creator);

    // Null for an unknown name, which makeObject also reports.
    KdCreatorFunc findCreatorFunc(const std::string& className) const;
    std::unique_ptr<KdStreamableC> makeObject(const std::string& className) const;

private:
    std::unordered_map<std::string, KdCreatorFunc> creators_;
};
